// Files: reading, the codes for missing and empty files, byte-order marks, and the error text
// that OpenLeafXml hands to the editor instead of ending the program.
#include "LeafXml.h"
#include "Encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The tests write small files into a folder of their own and read them back, through ParseFile for
// bare result codes and through OpenLeafXml for the finished message. OpenLeafXml also guesses the
// encoding and makes it current for the process, so the fixture saves that setting and restores it
// afterwards. Message tests compare the whole text, including path, line and column. The last test
// needs no files and checks the table of error texts.
std::string Str(std::string_view v) {
    return std::string(v);
}

class LeafFiles : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs that happen at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("frondel-xml-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        savedEncoding = xml::CurrentEncoding();
    }
    // Removes the folder with its files, and undoes the change of encoding that OpenLeafXml may
    // have made.
    void TearDown() override {
        std::filesystem::remove_all(dir);
        xml::SetCurrentEncoding(savedEncoding);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = (dir / name).string();
        // Binary mode keeps bytes and line ends as given. The stream is a temporary, so the file
        // is flushed and closed before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path dir;
    xml::Encoding savedEncoding = xml::EncodingUtf8;
};

TEST_F(LeafFiles, ParseFileCodes) {
    EXPECT_EQ(xml::ParseFile((dir / "missing.xml").string()).error, xml::ErrorFileNotFound);
    EXPECT_EQ(xml::ParseFile(dir.string()).error, xml::ErrorFileNotFound); // a folder
    EXPECT_EQ(xml::ParseFile(Write("empty.xml", "")).error, xml::ErrorNoXmlData);
    // Well-formed XML is not enough: the outermost element has to be `leaf`.
    EXPECT_EQ(xml::ParseFile(Write("other.xml", "<stems/>")).error, xml::ErrorFirstTagNotFound);
    xml::ParseResult r = xml::ParseFile(Write("ok.xml", "\xEF\xBB\xBF<leaf><stems/></leaf>"));
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(r.element.GetChild(0).GetName()), "stems");
    // Positions count from after the byte-order mark.
    r = xml::ParseFile(Write("bad.xml", "\xEF\xBB\xBF<leaf =/>"));
    EXPECT_EQ(r.error, xml::ErrorUnexpectedToken);
    // "<leaf " fills columns 1 to 6. With the three bytes of the mark counted, this would be 10.
    EXPECT_EQ(r.column, 7); // the "="
}

TEST_F(LeafFiles, OpenLeafXmlSucceedsWithoutMessage) {
    std::string path = Write("new.leaf.xml", "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                                             "<leaf version=\"1.0\">\n  <stems>\n  </stems>\n"
                                             "</leaf>\n");
    xml::LeafXmlResult r = xml::OpenLeafXml(path);
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(Str(*r.element.GetAttribute("version")), "1.0");
}

TEST_F(LeafFiles, OpenLeafXmlFormatsTheErrorText) {
    std::string path = Write("broken.xml", "<leaf>\n  <stems>\n  </stem>\n</leaf>\n");
    xml::LeafXmlResult r = xml::OpenLeafXml(path);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.error, xml::ErrorUnmatchedEndTag);
    EXPECT_EQ(r.message, "XML Parsing error inside file '" + path +
                             "'.\nError: Unmatched end tag\nAt line 3, column 3.\n");

    // Warnings are failures for a leaf file as well; the tree is still handed back.
    path = Write("truncated.xml", "<leaf><stems>");
    r = xml::OpenLeafXml(path);
    EXPECT_EQ(r.error, xml::ErrorMissingEndTag);
    EXPECT_FALSE(r.element.IsEmpty());
    EXPECT_EQ(r.message, "XML Parsing error inside file '" + path +
                             "'.\nWarning: Unmatched end tag\nAt line 1, column 14.\n");

    path = Write("stem.xml", "<stem/>");
    EXPECT_EQ(xml::OpenLeafXml(path).message,
              "XML Parsing error inside file '" + path +
                  "'.\nError: First Tag not found\nAt line 0, column 0.\n"
                  "First Tag should be 'leaf'.\n");

    // Never written, so opening fails before there is a position to report.
    path = (dir / "absent.xml").string();
    EXPECT_EQ(xml::OpenLeafXml(path).message, "XML Parsing error inside file '" + path +
                                                  "'.\nError: File not found\n"
                                                  "At line 0, column 0.\n");
}

TEST_F(LeafFiles, OpenLeafXmlMakesTheGuessedEncodingCurrent) {
    // Starts from a different encoding, so the later check proves that the call changed it.
    xml::SetCurrentEncoding(xml::EncodingUtf8);
    std::string latin = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><leaf>caf\xE9</leaf>";
    xml::LeafXmlResult r = xml::OpenLeafXml(Write("latin.xml", latin));
    ASSERT_TRUE(r.Ok()) << r.message;
    EXPECT_EQ(xml::CurrentEncoding(), xml::EncodingLegacy);
    // Shows that the encoding was set before parsing: in UTF-8, E9 leads three bytes and would
    // swallow the "</" that follows.
    EXPECT_EQ(Str(r.element.GetText(0)), "caf\xE9");

    // An undecided guess (short file) keeps the encoding of the last file.
    r = xml::OpenLeafXml(Write("short.xml", "<leaf/>"));
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(xml::CurrentEncoding(), xml::EncodingLegacy);
}

TEST(ErrorText, EveryCodeHasItsMessage) {
    // The position in the array is the error code, so the order must match the values of
    // ErrorCode. Warnings are scattered among the errors, at 1, 2, 17 and 19.
    const char* expected[] = {
        "No error",
        "Warning: Unmatched end tag",
        "Warning: No XML tag found",
        "Error: No XML data",
        "Error: Missing start tag name",
        "Error: Missing end tag name",
        "Error: Unmatched end tag",
        "Error: Unmatched clear tag end",
        "Error: Unexpected token found",
        "Error: No elements found",
        "Error: File not found",
        "Error: First Tag not found",
        "Error: Unknown character entity",
        "Error: Character code above 255 is forbidden in MultiByte char mode.",
        "Error: unable to convert between WideChar and MultiByte chars",
        "Error: unable to open file for writing",
        "Error: cannot write into file",
        "Warning: Base64-string length is not a multiple of 4",
        "Error: Base64-string contains an illegal character",
        "Warning: Base64-string is truncated",
        "Error: Base64 decode output buffer is too small",
    };
    // The limit is the last index of the array; a new code needs an entry above, a higher limit
    // here and a new first unknown value below.
    for (int code = 0; code <= 20; ++code)
        EXPECT_EQ(Str(xml::ErrorText(static_cast<xml::ErrorCode>(code))), expected[code]) << code;
    // Codes just outside the range on either side must give a fixed text and not index past the
    // table.
    EXPECT_EQ(Str(xml::ErrorText(static_cast<xml::ErrorCode>(21))), "Unknown");
    EXPECT_EQ(Str(xml::ErrorText(static_cast<xml::ErrorCode>(-1))), "Unknown");
}

} // namespace
