// frondel-render --jobs: variants grown on several threads give the very files, messages and
// stats lines of --jobs 1, in the same order, also when a write fails part way.
#include "RenderTool.h"
#include "SampleLeaves.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cctype>
#include <string>

namespace fs = std::filesystem;

namespace {

// The text with every `what` replaced; with `number`, the digits after each `what` dropped.
std::string Replaced(std::string text, const std::string& what, const std::string& with,
                     bool number = false) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        std::size_t end = at + what.size();
        while (number && end < text.size() && (std::isdigit(text[end]) || text[end] == '.'))
            ++end;
        text.replace(at, end - at, with);
        at += with.size();
    }
    return text;
}

struct RenderRun {
    ProgramResult result;
    std::vector<std::string> files;    // names in the output folder
    std::vector<std::string> contents; // in the same order
};

// Runs with the outputs in a folder of its own; paths and times taken out of the text.
RenderRun RenderInto(const ScratchFolder& scratch, const std::string& folder, const std::string& leaf,
               const std::string& jobs, const std::vector<std::string>& extra = {}) {
    fs::path out = scratch.Path() / folder;
    fs::create_directories(out);
    for (const std::string& blocker : extra)
        fs::create_directories(out / blocker);
    std::vector<std::string> args = {"--seed",    "11",
                                     "--variants", "7",
                                     "--jobs",     jobs,
                                     "--svg",      (out / "leaf.svg").string(),
                                     "--png",      (out / "leaf.png").string(),
                                     "--preview",  (out / "fill.png").string(),
                                     "--outline",  (out / "outline.png").string(),
                                     "--sheet",    (out / "sheet.png").string(),
                                     "--stats",    leaf};
    RenderRun run{RunRender(args), {}, {}};
    for (std::string* text : {&run.result.out, &run.result.err}) {
        *text = Replaced(*text, out.string(), "OUT");
        *text = Replaced(*text, "\"milliseconds\": ", "", true);
    }
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(out))
        paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        run.files.push_back(path.filename().string());
        run.contents.push_back(fs::is_regular_file(path) ? ReadFileBytes(path.string()) : "");
    }
    return run;
}

void ExpectSame(const RenderRun& one, const RenderRun& many, const std::string& what) {
    EXPECT_EQ(many.result.exitCode, one.result.exitCode) << what << many.result.err;
    EXPECT_EQ(many.result.out, one.result.out) << what;
    EXPECT_EQ(many.result.err, one.result.err) << what;
    EXPECT_EQ(many.files, one.files) << what;
    EXPECT_TRUE(many.contents == one.contents) << what << ": some file differs";
}

TEST(RenderJobs, ManyThreadsWriteWhatOneWrites) {
    ScratchFolder scratch;
    std::vector<std::pair<std::string, std::string>> leaves;
    for (const SampleLeaf& sample : SampleLeaves())
        leaves.push_back({sample.name, scratch.Write(sample.name + ".xml", sample.text)});
    leaves.push_back({"asset_palmate", std::string(FRONDEL_ASSETS_DIR) +
                                           "/examples/palmate-lobes.xml"});
    for (const auto& [name, leaf] : leaves) {
        RenderRun one = RenderInto(scratch, name + "-1", leaf, "1");
        ASSERT_EQ(one.result.exitCode, 0) << name << one.result.err;
        EXPECT_EQ(one.files.size(), 4u * 7u + 1u) << name;
        ExpectSame(one, RenderInto(scratch, name + "-4", leaf, "4"), name + " --jobs 4");
    }
}

// The fourth variant's SVG cannot be written (a folder has its name): both stop there, with
// the first three variants written and the same message.
TEST(RenderJobs, AFailedWriteStopsAtTheSameVariant) {
    ScratchFolder scratch;
    std::string leaf = scratch.Write("leaf.xml", SampleLeaves().at(0).text);
    RenderRun one = RenderInto(scratch, "one", leaf, "1", {"leaf-3.svg"});
    EXPECT_EQ(one.result.exitCode, 1);
    EXPECT_NE(one.result.err.find("leaf-3.svg"), std::string::npos) << one.result.err;
    EXPECT_EQ(std::count(one.result.out.begin(), one.result.out.end(), '\n'), 4);
    ExpectSame(one, RenderInto(scratch, "many", leaf, "6", {"leaf-3.svg"}), "--jobs 6");
}

} // namespace
