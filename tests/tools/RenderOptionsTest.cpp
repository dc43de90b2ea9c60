// frondel-render's command line: accepted forms, usage errors and variant file names.
#include "RenderOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

struct UsageErrorCase {
    const char* what;
    Args args;
    const char* hint; // must appear in the one-line message
};

class RenderOptionsUsageError : public testing::TestWithParam<UsageErrorCase> {};

TEST_P(RenderOptionsUsageError, IsRejectedWithAOneLineHint) {
    const UsageErrorCase& c = GetParam();
    ParsedOptions parsed = ParseRenderOptions(c.args);
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_NE(parsed.error.find(c.hint), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RenderOptionsUsageError,
    testing::Values(UsageErrorCase{"unknown_option", {"--bogus", "leaf.xml"}, "--bogus"},
                    UsageErrorCase{"single_dash_unknown", {"-x", "leaf.xml"}, "-x"},
                    UsageErrorCase{"no_leaf_file", {"--seed", "3"}, "LEAF_FILE"},
                    UsageErrorCase{"no_arguments", {}, "LEAF_FILE"},
                    UsageErrorCase{"two_leaf_files", {"a.xml", "b.xml"}, "b.xml"},
                    UsageErrorCase{"missing_value_at_end", {"leaf.xml", "--svg"}, "--svg"},
                    UsageErrorCase{"missing_seed_value", {"leaf.xml", "--seed"}, "--seed"},
                    UsageErrorCase{"scale_zero", {"--scale", "0", "leaf.xml"}, "'0'"},
                    UsageErrorCase{"scale_nine", {"--scale", "9", "leaf.xml"}, "'9'"},
                    UsageErrorCase{"scale_fraction", {"--scale", "1.5", "leaf.xml"}, "'1.5'"},
                    UsageErrorCase{"scale_trailing_text", {"--scale", "2x", "leaf.xml"}, "'2x'"},
                    UsageErrorCase{"scale_empty", {"--scale", "", "leaf.xml"}, "--scale"},
                    UsageErrorCase{"seed_negative", {"--seed", "-1", "leaf.xml"}, "'-1'"},
                    UsageErrorCase{
                        "seed_above_32_bits", {"--seed", "4294967296", "leaf.xml"}, "4294967296"},
                    UsageErrorCase{"seed_with_blank", {"--seed", " 5", "leaf.xml"}, "--seed"},
                    UsageErrorCase{"variants_zero", {"--variants", "0", "leaf.xml"}, "'0'"},
                    UsageErrorCase{"variants_word", {"--variants", "many", "leaf.xml"}, "'many'"}),
    [](const testing::TestParamInfo<UsageErrorCase>& info) { return info.param.what; });

TEST(RenderOptions, ReadsEveryOptionWithItsValue) {
    ParsedOptions parsed = ParseRenderOptions(
        {"--seed",     "4294967295", "--svg",   "a.svg",     "--png",   "a.png",    "--outline",
         "o.png",      "--scale",    "8",       "--save",    "s.xml",   "--params", "dir",
         "--variants", "3",          "--sheet", "sheet.png", "--stats", "leaf.xml"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    const RenderOptions& o = *parsed.options;
    EXPECT_EQ(o.leafFile, "leaf.xml");
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 4294967295u);
    EXPECT_EQ(o.svg, "a.svg");
    EXPECT_EQ(o.png, "a.png");
    EXPECT_EQ(o.outline, "o.png");
    EXPECT_EQ(o.scale, 8);
    EXPECT_EQ(o.save, "s.xml");
    EXPECT_EQ(o.params, "dir");
    EXPECT_EQ(o.variants, 3);
    EXPECT_EQ(o.sheet, "sheet.png");
    EXPECT_TRUE(o.stats);
    EXPECT_FALSE(o.help || o.version);
}

TEST(RenderOptions, DefaultsAndTheLeafFileAnywhere) {
    ParsedOptions parsed = ParseRenderOptions({"leaf.xml", "--scale", "1"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    EXPECT_EQ(parsed.options->leafFile, "leaf.xml");
    EXPECT_FALSE(parsed.options->seed.has_value()); // the clock decides
    EXPECT_EQ(parsed.options->scale, 1);
    EXPECT_EQ(parsed.options->variants, 1);
    EXPECT_TRUE(parsed.options->svg.empty() && parsed.options->png.empty());
}

TEST(RenderOptions, HelpAndVersionNeedNoLeafFile) {
    for (const char* flag : {"--help", "-h", "--version"}) {
        ParsedOptions parsed = ParseRenderOptions({flag});
        ASSERT_TRUE(parsed.options.has_value()) << flag << ": " << parsed.error;
        EXPECT_EQ(parsed.options->help, std::string(flag) != "--version") << flag;
        EXPECT_EQ(parsed.options->version, std::string(flag) == "--version") << flag;
    }
}

TEST(RenderOptions, UsageTextNamesEveryOption) {
    std::string usage = RenderUsage();
    for (const char* option :
         {"--seed", "--svg", "--png", "--outline", "--scale", "--save", "--params", "--variants",
          "--sheet", "--stats", "--help", "--version", "LEAF_FILE"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

struct VariantNameCase {
    const char* file;
    int index;
    const char* expected;
};

TEST(VariantFileName, PutsTheIndexBeforeTheExtension) {
    const VariantNameCase cases[] = {
        {"leaf.svg", 0, "leaf-0.svg"},
        {"out/leaf.png", 12, "out/leaf-12.png"},
        {"leaf", 1, "leaf-1"},                   // no extension
        {"leaf.tar.png", 2, "leaf.tar-2.png"},   // only the last extension moves
        {".hidden", 3, ".hidden-3"},             // a dot file has no extension
        {"folder.d/leaf", 4, "folder.d/leaf-4"}, // a dot in a folder is not an extension
        {"/abs/path/x.svg", 5, "/abs/path/x-5.svg"},
    };
    for (const VariantNameCase& c : cases)
        EXPECT_EQ(VariantFileName(c.file, c.index), c.expected) << c.file << " " << c.index;
}

} // namespace
