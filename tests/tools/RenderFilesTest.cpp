// frondel-render at the edges of the file system: leaf files from pipes and standard input,
// inputs it refuses with a reason, outputs that cannot be written, and the sheet size limit.
#include "RenderTool.h"
#include "SampleLeaves.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kExitOutput = 1, kExitUsage = 2, kExitLeafFile = 255;

// Runs a shell line; RENDER stands for the built program, OUT for the scratch folder.
ProgramResult RunShell(const ScratchFolder& scratch, std::string line) {
    auto replace = [&](const std::string& word, const std::string& with) {
        for (std::size_t at; (at = line.find(word)) != std::string::npos;)
            line.replace(at, word.size(), "'" + with + "'");
    };
    replace("RENDER", RenderCommand({}).front());
    replace("OUT", scratch.Path().string());
    return RunProgram({"/bin/sh", "-c", line}, kBadInputLimit);
}

struct FileCase {
    const char* what;
    const char* line;    // after "cd OUT &&", with leaf.xml present there
    int exitCode;
    const char* message; // part of standard error; "" for none
};

class RenderFiles : public testing::TestWithParam<FileCase> {};

TEST_P(RenderFiles, EndAsDocumentedWithoutLeftovers) {
    const FileCase& c = GetParam();
    ScratchFolder scratch;
    scratch.Write("leaf.xml", SampleLeaves().at(1).text);
    fs::create_directories(scratch.Path() / "folder");
    fs::resize_file(scratch.Write("huge.xml", ""), std::uintmax_t{1} << 30); // sparse
    ProgramResult run = RunShell(scratch, std::string("cd OUT && ") + c.line);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    if (!*c.message) {
        EXPECT_EQ(run.err, "");
    }
    for (const std::string& name : scratch.Listing())
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "left behind: " << name;
    if (c.exitCode == 0) {
        EXPECT_TRUE(fs::exists(scratch.Path() / "out.svg"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RenderFiles,
    testing::Values(
        FileCase{"pipe", "cat leaf.xml | RENDER --seed 1 --svg out.svg -", 0, ""},
        FileCase{"stdin_dash", "RENDER --seed 1 --svg out.svg - < leaf.xml", 0, ""},
        FileCase{"dev_stdin", "cat leaf.xml | RENDER --seed 1 --svg out.svg /dev/stdin", 0, ""},
        FileCase{"check_from_pipe", "cat leaf.xml | RENDER --check - && : > out.svg", 0, ""},
        FileCase{"directory", "RENDER --svg out.svg folder", kExitLeafFile, "is a folder"},
        FileCase{"oversized", "RENDER --svg out.svg huge.xml", kExitLeafFile, "larger than"},
        FileCase{"long_output_name",
                 "RENDER --seed 1 --svg out.svg --png "
                 "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
                 "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
                 "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.png leaf.xml",
                 0, ""},
        FileCase{"stats_to_full_disk", "RENDER --seed 1 --stats --svg out.svg leaf.xml > /dev/full",
                 kExitOutput, "cannot write standard output"},
        FileCase{"help_to_full_disk", "RENDER --help > /dev/full", kExitOutput,
                 "cannot write standard output"},
        // The shell's file size limit: the write fails with EFBIG instead of ending the program.
        FileCase{"file_size_limit", "ulimit -f 8 && RENDER --seed 1 --png big.png leaf.xml",
                 kExitOutput, "File too large"},
        FileCase{"sheet_too_large",
                 "RENDER --variants 25 --scale 8 --sheet sheet.png leaf.xml; s=$?; "
                 "test ! -e sheet.png && exit $s",
                 kExitUsage, "the sheet would be 27840 by 21280 pixels"}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.what; });

// The same leaf through a pipe and from its file grows the same SVG.
TEST(RenderFiles, APipedLeafGrowsLikeItsFile) {
    ScratchFolder scratch;
    scratch.Write("leaf.xml", SampleLeaves().at(1).text);
    ASSERT_EQ(RunShell(scratch, "cd OUT && RENDER --seed 4 --svg a.svg leaf.xml").exitCode, 0);
    ASSERT_EQ(RunShell(scratch, "cd OUT && cat leaf.xml | RENDER --seed 4 --svg b.svg -").exitCode,
              0);
    EXPECT_EQ(ReadFileBytes(scratch / "a.svg"), ReadFileBytes(scratch / "b.svg"));
}

} // namespace
