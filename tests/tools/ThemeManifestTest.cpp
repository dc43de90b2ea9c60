// The theme manifest: words, settings and nesting as written, and the mistakes the builder
// reports by line instead of writing a theme.
#include "ThemeAssembler.h"
#include "ThemeManifest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ThemeManifest, NestsByIndentAndKeepsHexColoursApartFromComments) {
    ManifestResult read = ParseManifest("# a comment line\n"
                                        "palette\n"
                                        "    accent #3B7D46   # a comment after a colour\n"
                                        "position 0 colours\n"
                                        "    colour \"colour 0\" text\n"
                                        "\n"
                                        "        state fill=accent/50 font=\"font 2\"\n");
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read.root.children.size(), 2u);
    const ManifestNode& palette = read.root.children[0];
    ASSERT_EQ(palette.children.size(), 1u);
    EXPECT_EQ(palette.children[0].keyword, "accent");
    // The colour stays a word although it begins with the comment sign, while the comment later on
    // the same line is dropped.
    EXPECT_EQ(palette.children[0].words, std::vector<std::string>{"#3B7D46"});
    const ManifestNode& colour = read.root.children[1].children.at(0);
    EXPECT_EQ(colour.Word(0), "colour 0");
    EXPECT_EQ(colour.Word(1), "text");
    const ManifestNode& state = colour.children.at(0);
    // Comment lines and blank lines count too, so that messages point at the line an editor shows.
    EXPECT_EQ(state.line, 7);
    EXPECT_EQ(state.Text("fill", ""), "accent/50");
    EXPECT_EQ(state.Text("font", ""), "font 2");

    // A quote must close on its own line; here the text ends with a newline and the quote is still
    // open.
    EXPECT_EQ(ParseManifest("font \"font 0\n").error, "line 1: unclosed quote");
}

// A manifest that is right but for one mistake, and the message each mistake gives.
TEST(ThemeManifest, MistakesAreReportedWithTheirLine) {
    const std::string palette = "palette\n    text #1E2A21\n";
    const struct {
        std::string manifest;
        std::string error;
    } cases[] = {
        {palette + "position 1 colours\n", "line 3: position 0 must hold the colours"},
        {palette + "position 0 colours\n    colour \"colour 0\" txet\n",
         "line 4: no colour txet"},
        {palette + "position 0 colours\n    colour \"colour 0\" text shade=2\n",
         "line 4: colour does not use shade=2"},
        {"palette\n    text #1E2A2\n", "line 2: no colour for text"},
    };
    for (const auto& c : cases) {
        ManifestResult read = ParseManifest(c.manifest);
        // These manifests are well formed as text, so parsing has to succeed; the mistakes are
        // found only when the tree is assembled.
        ASSERT_TRUE(read) << read.error;
        AssembledTheme theme = AssembleTheme(read.root, "/nonexistent");
        // Looks for the message among all errors, so a case still passes if its mistake leads to
        // further ones.
        EXPECT_NE(std::find(theme.errors.begin(), theme.errors.end(), c.error), theme.errors.end())
            << c.error << " in:\n"
            << c.manifest;
    }
}

} // namespace
