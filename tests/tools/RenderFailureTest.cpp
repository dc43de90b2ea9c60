// frondel-render on bad input: the documented exit codes and messages, promptly, and no
// output files left behind by a failed run.
#include "RenderTool.h"
#include "SampleLeaves.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Runs the built program where it has to fail or stop early, then compares exit code, standard
// error and the contents of a scratch folder. Two tables drive the parameterized suites, one of
// broken leaf files and one of blocked outputs. Separate tests cover a leaf whose growth must be
// cut off and the command line itself. In the suites and the runaway test a run that timed out
// ends the test before its exit code is looked at.
constexpr int kExitOutput = 1, kExitUsage = 2, kExitLeafFile = 255;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string AnyLeaf() {
    // With at() a sample list that became too short throws instead of reading past its end.
    return SampleLeaves().at(1).text;
}

// The first half of a leaf file, cut at a line end so the file stops inside open elements.
std::string TruncatedLeaf() {
    std::string text = AnyLeaf();
    // For a text of 1000 characters the search starts at 500 and the cut falls just behind the
    // next line end. The second half must hold a line end: npos + 1 wraps to 0, which would turn
    // this into the empty file case.
    return text.substr(0, text.find('\n', text.size() / 2) + 1);
}

// The bytes are optional so that a missing file and an empty one stay two cases, each with its own
// message.
struct BadLeafCase {
    const char* what;
    std::optional<std::string> bytes; // none: the file does not exist
    const char* message;              // part of the parser's text on standard error
};

class BadLeafFile : public testing::TestWithParam<BadLeafCase> {};

TEST_P(BadLeafFile, ExitsWith255AndTheParserMessageWritingNothing) {
    const BadLeafCase& c = GetParam();
    ScratchFolder scratch;
    // Without bytes the path is only put together and nothing is created under it.
    std::string leaf = c.bytes ? scratch.Write("leaf.xml", *c.bytes) : scratch / "leaf.xml";
    ProgramResult run =
        RunRender({"--seed", "1", "--svg", scratch / "out.svg", "--png", scratch / "out.png", leaf},
                  kBadInputLimit);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, kExitLeafFile) << run.err;
    // The message must quote the path exactly as it was given on the command line.
    EXPECT_TRUE(Contains(run.err, "XML Parsing error inside file '" + leaf + "'")) << run.err;
    EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    // Both outputs were asked for, so this shows that the leaf is parsed before an output file
    // appears.
    EXPECT_FALSE(fs::exists(scratch / "out.svg") || fs::exists(scratch / "out.png"));
}

// The values are built when GoogleTest registers the tests, before the first one runs. Each what
// becomes part of a test name, so it must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLeafFile,
    testing::Values(BadLeafCase{"missing_file", std::nullopt, "Error: File not found"},
                    BadLeafCase{"empty_file", "", "Error: No XML data"},
                    BadLeafCase{"not_a_leaf", "<?xml version=\"1.0\"?>\n<svg><g/></svg>\n",
                                "First Tag should be 'leaf'"},
                    BadLeafCase{"truncated_leaf", TruncatedLeaf(), "Warning: Unmatched end tag"},
                    BadLeafCase{"crossed_end_tags", "<leaf><stems><stem></stems></stem></leaf>",
                                "Unmatched end tag"},
                    BadLeafCase{"unknown_entity",
                                "<leaf><stems><stem><name>&nope;</name></stem></stems></leaf>",
                                "Error: Unknown character entity"}),
    [](const testing::TestParamInfo<BadLeafCase>& info) { return info.param.what; });

TEST(RunawayLeaf, StopsAtAGenerationLimitWarnsAndStillWrites) {
    ScratchFolder scratch;
    std::string leaf = scratch.Write("runaway.xml", RunawayCycleLeaf());
    ProgramResult run =
        RunRender({"--seed", "3", "--svg", scratch / "r.svg", "--png", scratch / "r.png", leaf},
                  kBadInputLimit);
    ASSERT_FALSE(run.timedOut) << "no end after " << kBadInputLimit.count() << " s";
    // The time goes into the test report and has no influence on the result.
    testing::Test::RecordProperty("seconds", std::to_string(run.seconds));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Just these two words are looked for, so the test does not fix which limit ended the growth.
    EXPECT_TRUE(Contains(run.err, "warning") && Contains(run.err, "limit")) << run.err;
    EXPECT_GT(fs::file_size(scratch / "r.svg"), 0u);
    EXPECT_GT(fs::file_size(scratch / "r.png"), 0u);
}

struct UnwritableCase {
    const char* what;
    const char* option;
    const char* target;  // inside the scratch folder
    const char* blocker; // what is in the way: "file" or "folder" of that name, or ""
    int reason;          // the errno the message must give in words
};

class UnwritableOutput : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableOutput, ExitsWith1NamingPathAndReasonLeavingNoFile) {
    const UnwritableCase& c = GetParam();
    ScratchFolder scratch;
    std::string leaf = scratch.Write("leaf.xml", AnyLeaf());
    // The file has the fixed name blocker, so a row of this kind needs a target below it: for
    // blocker/leaf.png the parent is a file, which gives ENOTDIR.
    if (std::string(c.blocker) == "file")
        scratch.Write("blocker", "not a folder");
    // Here the folder takes the name of the target itself. The entry inside it lets the last check
    // see that the run did not clear the folder away to make room.
    if (std::string(c.blocker) == "folder")
        fs::create_directories(scratch.Path() / c.target / "inside");
    // Taken once leaf and blocker are in place, so the comparison after the run shows just what
    // the run added or removed.
    std::vector<std::string> before = scratch.Listing();
    std::string target = scratch / c.target;
    ProgramResult run = RunRender({"--seed", "1", c.option, target, leaf});
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, kExitOutput) << run.err;
    EXPECT_TRUE(Contains(run.err, target)) << run.err;
    // The expected words come from the C library, so they are not spelled out in the table.
    EXPECT_TRUE(Contains(run.err, std::strerror(c.reason))) << run.err;
    EXPECT_EQ(scratch.Listing(), before) << "a partial or temporary file was left";
    if (std::string(c.blocker) == "folder") {
        EXPECT_TRUE(fs::is_directory(scratch.Path() / c.target / "inside"));
    }
}

// Rows without a blocker rely on the folder missing not being there, which gives ENOENT.
INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableOutput,
    testing::Values(
        UnwritableCase{"svg_in_missing_folder", "--svg", "missing/leaf.svg", "", ENOENT},
        UnwritableCase{"png_under_a_file", "--png", "blocker/leaf.png", "file", ENOTDIR},
        UnwritableCase{"outline_in_missing_folder", "--outline", "missing/o.png", "", ENOENT},
        UnwritableCase{"svg_onto_a_folder", "--svg", "taken.svg", "folder", EISDIR},
        UnwritableCase{"png_onto_a_folder", "--png", "taken.png", "folder", EISDIR},
        UnwritableCase{"save_onto_a_folder", "--save", "taken.xml", "folder", EISDIR}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.what; });

TEST(RenderUsage, ErrorsExitWith2AndAOneLineHint) {
    // The test creates none of these leaf files. Code 2 instead of 255 therefore shows that the
    // arguments are judged before a leaf is opened. The scales 0 and 9 lie on either side of the
    // accepted range.
    const std::vector<std::string> cases[] = {
        {"--bogus", "leaf.xml"},     {"--scale", "0", "leaf.xml"}, {"--scale", "9", "leaf.xml"},
        {"--seed", "x", "leaf.xml"}, {"a.xml", "b.xml"},           {},
        {"leaf.xml", "--svg"}};
    for (const std::vector<std::string>& args : cases) {
        ProgramResult run = RunRender(args);
        std::string shown = args.empty() ? "(none)" : args[0];
        EXPECT_EQ(run.exitCode, kExitUsage) << shown << ": " << run.err;
        // Must come before the one-line check: for an empty text find gives npos and size() - 1
        // wraps to the same value, so that check would pass.
        ASSERT_FALSE(run.err.empty()) << shown;
        // The first line end must also be the last character, which means one finished line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
        EXPECT_TRUE(Contains(run.err, "--help")) << shown << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << shown;
    }
}

TEST(RenderUsage, HelpAndVersionPrintToStandardOutput) {
    ProgramResult help = RunRender({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(Contains(help.out, "usage: frondel-render [options] LEAF_FILE")) << help.out;
    ProgramResult version = RunRender({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(Contains(version.out, "frondel-render ")) << version.out;
    EXPECT_TRUE(help.err.empty() && version.err.empty());
}

} // namespace
