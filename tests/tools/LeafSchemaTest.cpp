// The leaf-file schema in docs/ against every shipped leaf and every leaf file the program
// writes, checked by xmllint.
#include "RenderTool.h"
#include "SampleLeaves.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Each test hands files to xmllint or frondel-render and judges them by exit code. ExpectValid
// holds the one positive schema check, and the tests around it differ in where the files come
// from: the assets, the program's own --save output, an XML block cut out of the documentation, or
// text made wrong on purpose. Generated files go into a ScratchFolder local to the test.
const std::string kSchema = std::string(FRONDEL_DOCS_DIR) + "/leaf.xsd";

// The expectation is not fatal, so a caller's loop goes on to the next leaf and one run names all
// the invalid files.
void ExpectValid(const std::string& file) {
    ProgramResult run = RunProgram({XMLLINT_PATH, "--noout", "--schema", kSchema, file}, kRunLimit);
    EXPECT_EQ(run.exitCode, 0) << file << ":\n" << run.err;
}

std::vector<std::string> ShippedLeaves() {
    std::vector<std::string> leaves{std::string(FRONDEL_ASSETS_DIR) + "/new.leaf.xml"};
    // The folder is read at run time, so a new example is covered without a change here. The order
    // of the entries is unspecified and must not matter to callers.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(std::string(FRONDEL_ASSETS_DIR) + "/examples"))
        if (entry.path().extension() == ".xml")
            leaves.push_back(entry.path().string());
    return leaves;
}

TEST(LeafSchema, IsItselfAValidSchema) {
    ProgramResult run = RunProgram({XMLLINT_PATH, "--noout", kSchema}, kRunLimit);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(LeafSchema, AcceptsEveryShippedLeaf) {
    for (const std::string& leaf : ShippedLeaves())
        ExpectValid(leaf);
}

TEST(LeafSchema, AcceptsEveryLeafFileTheProgramWrites) {
    ScratchFolder scratch;
    std::vector<std::string> sources = ShippedLeaves();
    for (const SampleLeaf& sample : SampleLeaves())
        sources.push_back(scratch.Write(sample.name + ".xml", sample.text));
    // Escaped markup, quotes, a trailing space and two-byte UTF-8 in the names: saving has to
    // escape them again, or the saved file would not even parse.
    sources.push_back(scratch.Write(
        "odd-names.xml", LeafXml({StemXml(0, "&lt;Odd &amp; \"quoted\"&gt; ", "", {1}),
                                  StemXml(1, "caf\xc3\xa9", "<rlaangle>0.5</rlaangle>")})));
    int k = 0;
    for (const std::string& source : sources) {
        // The counter keeps the names apart (saved-0.xml, saved-1.xml and so on), since two
        // sources may share a file name.
        std::string saved = scratch / ("saved-" + std::to_string(k++) + ".xml");
        ProgramResult run = RunRender({"--save", saved, source});
        ASSERT_EQ(run.exitCode, 0) << source << ": " << run.err;
        ExpectValid(saved);
    }
}

// The commented example of the format documentation: valid, clean and growing a leaf.
TEST(LeafSchema, TheDocumentedExampleHolds) {
    std::string doc = ReadFileBytes(std::string(FRONDEL_DOCS_DIR) + "/leaf-format.md");
    std::size_t heading = doc.find("## Example");
    // A missing heading gives npos, and a search from npos finds nothing, so begin is npos as
    // well. Then begin + 7 wraps to 6 and end may be a real position, which is why all three are
    // checked before the text is cut.
    std::size_t begin = doc.find("```xml\n", heading);
    std::size_t end = doc.find("```", begin + 7);
    ASSERT_TRUE(heading != std::string::npos && begin != std::string::npos &&
                end != std::string::npos);
    ScratchFolder scratch;
    std::string leaf = scratch.Write("example.xml", doc.substr(begin + 7, end - begin - 7));
    ExpectValid(leaf);
    ProgramResult check = RunRender({"--check", leaf});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    ProgramResult run = RunRender({"--seed", "3", "--fit", "--stats", leaf});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The comma belongs to the pattern: without it a count such as 12 would match too.
    EXPECT_EQ(run.out.find("\"stems\": 1,"), std::string::npos) << "only the midrib grew";
}

TEST(LeafSchema, RefusesWhatTheFormatDoesNotHold) {
    ScratchFolder scratch;
    std::string ns = "<leaf xmlns=\"http://frondel.org/2026/leaf\"><stems><stem>";
    for (const char* stem : {"<maxlenght>0.2</maxlenght>", "<hasblade>yes</hasblade>",
                             "<distribution>6</distribution>", "<maxlength>0,2</maxlength>"}) {
        std::string file = scratch.Write("bad.xml", ns + stem + "</stem></stems></leaf>\n");
        ProgramResult run =
            RunProgram({XMLLINT_PATH, "--noout", "--schema", kSchema, file}, kRunLimit);
        // Any non-zero code counts as a refusal, because xmllint has several codes for failure.
        EXPECT_NE(run.exitCode, 0) << stem;
    }
}

} // namespace
