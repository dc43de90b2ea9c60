// frondel-render's command line: accepted forms, usage errors and variant file names.
#include "RenderOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// One row of the table below: a command line that must be refused and a piece of the message it
// must produce.
struct UsageErrorCase {
    // Becomes the test's name suffix through the lambda at the end of the table, so it has to be
    // unique there and hold only letters, digits and underscores, as GoogleTest requires.
    const char* what;
    Args args;
    const char* hint; // must appear in the one-line message
};

// Carries no state; it exists so that TEST_P and the table can be tied together by its name.
class RenderOptionsUsageError : public testing::TestWithParam<UsageErrorCase> {};

// Runs once per table row. The checks are all EXPECT and never dereference the options, so a row
// that is wrongly accepted still reports on its message too.
TEST_P(RenderOptionsUsageError, IsRejectedWithAOneLineHint) {
    const UsageErrorCase& c = GetParam();
    ParsedOptions parsed = ParseRenderOptions(c.args);
    EXPECT_FALSE(parsed.options.has_value());
    // A substring match, so the wording around the hint may change freely. Hints with quotes, such
    // as '0', also require the message to quote the rejected value.
    EXPECT_NE(parsed.error.find(c.hint), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
}

// Rows without an output, such as scale_zero, expect the complaint about the value, so a bad value
// has to be reported ahead of the missing output. Several rows sit just past a limit: 4294967296
// is one more than the largest seed accepted below, and scale 9 is one more than the accepted 8.
// In padding_fills_size, 10 pixels at top and bottom use up the height of 20, since 20 - 2 * 10 =
// 0. A repeated option is refused even when both values agree, and the closing quote in '--bogus'
// demands that the name is cut before the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderOptionsUsageError,
    testing::Values(
        UsageErrorCase{"unknown_option", {"--bogus", "leaf.xml"}, "--bogus"},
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
        UsageErrorCase{"seed_above_32_bits", {"--seed", "4294967296", "leaf.xml"}, "4294967296"},
        UsageErrorCase{"seed_with_blank", {"--seed", " 5", "leaf.xml"}, "--seed"},
        UsageErrorCase{"variants_zero", {"--variants", "0", "leaf.xml"}, "'0'"},
        UsageErrorCase{"variants_word", {"--variants", "many", "leaf.xml"}, "'many'"},
        UsageErrorCase{"jobs_zero", {"--jobs", "0", "--svg", "a.svg", "leaf.xml"}, "'0'"},
        UsageErrorCase{"jobs_too_many", {"--jobs", "1025", "--svg", "a.svg", "leaf.xml"},
                       "'1025'"},
        UsageErrorCase{"repeated_file",
                       {"--svg", "a.svg", "--svg=b.svg", "leaf.xml"},
                       "--svg is given 2 times"},
        UsageErrorCase{
            "repeated_seed", {"--seed", "1", "--seed", "1", "x.xml"}, "--seed is given 2 times"},
        UsageErrorCase{"no_output", {"leaf.xml"}, "--svg, --png, --preview"},
        UsageErrorCase{"no_output_but_framing", {"--fit", "leaf.xml"}, "--svg"},
        UsageErrorCase{
            "check_with_output", {"--check", "--png", "a.png", "x.xml"}, "leave out --png"},
        UsageErrorCase{"check_and_watch", {"--check", "--watch", "x.xml"}, "leave out --watch"},
        UsageErrorCase{"padding_without_fit",
                       {"--padding", "4", "--svg", "a.svg", "x.xml"},
                       "--padding needs --fit"},
        UsageErrorCase{
            "padding_negative", {"--fit", "--padding", "-4", "--svg", "a.svg", "x.xml"}, "'-4'"},
        UsageErrorCase{"level_without_params",
                       {"--level", "Stem", "--svg", "a.svg", "x.xml"},
                       "--level needs --params"},
        UsageErrorCase{
            "colour_word", {"--blade-colour", "green", "--svg", "a.svg", "x.xml"}, "'green'"},
        UsageErrorCase{
            "colour_short", {"--vein-colour", "#abc", "--svg", "a.svg", "x.xml"}, "#rrggbb"},
        UsageErrorCase{
            "colour_not_hex", {"--vein-colour", "#12345g", "--svg", "a.svg", "x.xml"}, "'#12345g'"},
        UsageErrorCase{
            "size_without_height", {"--size", "640", "--svg", "a.svg", "x.xml"}, "WIDTHxHEIGHT"},
        UsageErrorCase{"size_zero", {"--size", "0x5", "--svg", "a.svg", "x.xml"}, "'0x5'"},
        UsageErrorCase{"size_huge", {"--size", "9000x5", "--svg", "a.svg", "x.xml"}, "8192"},
        UsageErrorCase{"padding_fills_size",
                       {"--fit", "--padding", "10", "--size", "100x20", "--png", "a.png", "x.xml"},
                       "leaves no room"},
        UsageErrorCase{"rotate_word", {"--rotate", "left", "--svg", "a.svg", "x.xml"}, "'left'"},
        UsageErrorCase{"unknown_with_value", {"--bogus=3", "x.xml"}, "'--bogus'"}),
    [](const testing::TestParamInfo<UsageErrorCase>& info) { return info.param.what; });

// Sets the value options and flags in a single call, with seed and scale at the largest values
// accepted. Only the help, version, check and watch flags are left out, and they are expected to
// stay false.
TEST(RenderOptions, ReadsEveryOptionWithItsValue) {
    ParsedOptions parsed = ParseRenderOptions(
        {"--seed",         "4294967295", "--svg",         "a.svg",     "--png",      "a.png",
         "--outline",      "o.png",      "--scale",       "8",         "--save",     "s.xml",
         "--params",       "dir",        "--level",       "Leaflet",   "--variants", "3",
         "--jobs",         "5",
         "--sheet",        "sheet.png",  "--stats",       "--preview", "p.png",      "--fit",
         "--padding",      "6",          "--rotate",      "-22.5",     "--size",     "64x48",
         "--blade-colour", "#A0b0C0",    "--vein-colour", "#01020304", "leaf.xml"});
    // Has to be an ASSERT: the next line dereferences the optional, which is undefined when
    // parsing failed.
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    // Refers into `parsed`, which therefore has to outlive it.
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
    EXPECT_EQ(o.jobs, 5);
    EXPECT_EQ(o.sheet, "sheet.png");
    EXPECT_TRUE(o.stats);
    EXPECT_FALSE(o.help || o.version || o.check || o.watch);
    EXPECT_EQ(o.preview, "p.png");
    EXPECT_EQ(o.level, "Leaflet");
    EXPECT_TRUE(o.frame.fit);
    EXPECT_EQ(o.frame.padding, 6);
    // Exact equality is fine here because -22.5 has an exact binary representation.
    EXPECT_EQ(o.frame.rotate, -22.5);
    EXPECT_EQ(o.frame.width, 64);
    EXPECT_EQ(o.frame.height, 48);
    // Six digits carry no alpha, so the colour becomes opaque: #A0b0C0 gives ff in the top byte,
    // then a0b0c0. The mixed case shows that hex digits are read either way.
    EXPECT_EQ(o.colours.blade, 0xffa0b0c0u);
    // The last pair, 04, moves to the top byte and 01 02 03 follow it.
    EXPECT_EQ(o.colours.vein, 0x04010203u); // #rrggbbaa as 0xAARRGGBB
    // Each output name above ends in the extension of its format, so there is nothing to warn
    // about.
    EXPECT_TRUE(o.warnings.empty());
}

TEST(RenderOptions, ValuesFollowTheOptionOrAnEqualsSign) {
    // Three spellings of the same request; the last also puts the leaf file ahead of the options.
    const Args forms[] = {{"--seed=5", "--svg=a.svg", "leaf.xml"},
                          {"--seed", "5", "--svg", "a.svg", "leaf.xml"},
                          {"leaf.xml", "--svg", "a.svg", "--seed", "5"}};
    for (const Args& args : forms) {
        ParsedOptions parsed = ParseRenderOptions(args);
        ASSERT_TRUE(parsed.options.has_value()) << args[0] << ": " << parsed.error;
        // Comparing the optional itself with 5u fails when it is empty, so no separate has_value
        // check is needed.
        EXPECT_EQ(parsed.options->seed, 5u) << args[0];
        EXPECT_EQ(parsed.options->svg, "a.svg") << args[0];
        EXPECT_EQ(parsed.options->leafFile, "leaf.xml") << args[0];
    }
    // After a bare "--" an argument is a file name even with a leading dash; without it, -odd.xml
    // would be refused like the -x row in the table.
    ParsedOptions dashed = ParseRenderOptions({"--svg", "a.svg", "--", "-odd.xml"});
    ASSERT_TRUE(dashed.options.has_value()) << dashed.error;
    EXPECT_EQ(dashed.options->leafFile, "-odd.xml");
}

// Counterpart of the no_output row: either flag makes a run without any output file acceptable.
TEST(RenderOptions, CheckAndStatsAreEnoughToRun) {
    // The explicit Args lets the braced list deduce its element type, which the range-based for
    // needs.
    for (const Args& args : {Args{"--check", "leaf.xml"}, Args{"--stats", "leaf.xml"}}) {
        ParsedOptions parsed = ParseRenderOptions(args);
        EXPECT_TRUE(parsed.options.has_value()) << args[0] << ": " << parsed.error;
    }
}

// Four outputs give three warnings, since leaf.PNG matches despite its capitals. A mismatch only
// warns, and the options are still returned.
TEST(RenderOptions, WarnsOfAnExtensionThatDoesNotMatchTheFormat) {
    ParsedOptions parsed = ParseRenderOptions({"--svg", "leaf.png", "--png", "leaf.PNG", "--save",
                                               "copy.leaf", "--preview", "p", "leaf.xml"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    const std::vector<std::string>& w = parsed.options->warnings;
    // Stops the test on a wrong count, because the lines below index up to w[2].
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NE(w[0].find("--svg writes SVG, but 'leaf.png' does not end in .svg"), std::string::npos)
        << w[0];
    // The preview warning comes before the one for --save although the command line names --save
    // first, so the order is not that of the arguments.
    EXPECT_NE(w[1].find("'p'"), std::string::npos) << w[1];
    EXPECT_NE(w[2].find("'copy.leaf'"), std::string::npos) << w[2];
}

TEST(RenderOptions, DefaultsAndTheLeafFileAnywhere) {
    // --stats is there so that the missing output is no error.
    ParsedOptions parsed = ParseRenderOptions({"leaf.xml", "--scale", "1", "--stats"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    EXPECT_EQ(parsed.options->leafFile, "leaf.xml");
    EXPECT_FALSE(parsed.options->seed.has_value()); // the clock decides
    // Given on the command line, so this checks the smallest accepted scale and not the default.
    EXPECT_EQ(parsed.options->scale, 1);
    EXPECT_EQ(parsed.options->variants, 1);
    EXPECT_EQ(parsed.options->jobs, 0); // one per core
    EXPECT_TRUE(parsed.options->svg.empty() && parsed.options->png.empty());
    EXPECT_FALSE(parsed.options->frame.Any());
    // Both colours read as zero when no colour option is given.
    EXPECT_FALSE(parsed.options->colours.blade || parsed.options->colours.vein);
}

// Each flag stands alone on the command line, where an empty one is refused for lacking LEAF_FILE.
TEST(RenderOptions, HelpAndVersionNeedNoLeafFile) {
    for (const char* flag : {"--help", "-h", "--version"}) {
        ParsedOptions parsed = ParseRenderOptions({flag});
        ASSERT_TRUE(parsed.options.has_value()) << flag << ": " << parsed.error;
        // The std::string makes this compare text; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(parsed.options->help, std::string(flag) != "--version") << flag;
        EXPECT_EQ(parsed.options->version, std::string(flag) == "--version") << flag;
    }
}

// The list is kept by hand, so a new option is covered only once it is added here.
TEST(RenderOptions, UsageTextNamesEveryOption) {
    std::string usage = RenderUsage();
    for (const char* option :
         {"--seed",  "--svg",     "--png",    "--preview",  "--outline",      "--scale",
          "--save",  "--params",  "--level",  "--variants", "--jobs",  "--sheet",        "--stats",
          "--fit",   "--padding", "--rotate", "--size",     "--blade-colour", "--vein-colour",
          "--check", "--watch",   "--help",   "--version",  "LEAF_FILE"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

struct VariantNameCase {
    const char* file;
    int index;
    const char* expected;
};

TEST(VariantFileName, PutsTheIndexBeforeTheExtension) {
    // The index is written without padding and may have several digits: 12 turns out/leaf.png into
    // out/leaf-12.png, with the folder kept.
    const VariantNameCase cases[] = {
        {"leaf.svg", 0, "leaf-0.svg"},
        {"out/leaf.png", 12, "out/leaf-12.png"},
        {"leaf", 1, "leaf-1"},                   // no extension
        {"leaf.tar.png", 2, "leaf.tar-2.png"},   // only the last extension moves
        {".hidden", 3, ".hidden-3"},             // a dot file has no extension
        {"folder.d/leaf", 4, "folder.d/leaf-4"}, // a dot in a folder is not an extension
        {"/abs/path/x.svg", 5, "/abs/path/x-5.svg"},
    };
    // EXPECT lets the remaining rows run after a failure, and the message names the row.
    for (const VariantNameCase& c : cases)
        EXPECT_EQ(VariantFileName(c.file, c.index), c.expected) << c.file << " " << c.index;
}

} // namespace
