// Differential test: hand-written, generated and shipped well-formed documents parsed by this
// reader and by libxml2 must give the same element names, attributes, texts and clear sections.
#include "Encoding.h"
#include "LibXmlCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Random well-formed documents over the features both readers share.
class Generator {
public:
    explicit Generator(unsigned seed) : rng(seed) {}

    // Produces only well-formed text: comments may surround the root, but loose text may not. The
    // root is named "leaf" in every document because the reader under test looks for that element.
    std::string Document() {
        std::string out;
        if (Chance(2))
            out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        if (Chance(3))
            out += "<!--" + CommentText() + "-->\n";
        Element(out, "leaf", 0);
        if (Chance(3))
            out += "\n<!--" + CommentText() + "-->";
        return out;
    }

private:
    // True once in oneIn draws, so Chance(4) is a quarter and a larger number means less often.
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    // n must be above zero, as it is the divisor; the result runs from 0 to n - 1.
    int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    // None of the names holds a colon, so libxml2 sees no undeclared namespace prefix. The 10 has
    // to follow the length of the list.
    std::string Name() {
        static const char* names[] = {"stem", "curve", "segment", "x",   "Point",
                                      "a_b",  "c-d.e", "id",      "rla", "t9"};
        return names[Pick(10)];
    }

    std::string Entity() {
        static const char* named[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
        switch (Pick(3)) {
        case 0:
            return named[Pick(5)];
        case 1:
            // Yields codes 33 to 126, from "&#33;" to "&#126;". The blank, 32, is left out because
            // this reader keeps a blank written as an entity at the edge of a text, while the
            // comparison trims libxml2's side after decoding.
            return "&#" + std::to_string(33 + Pick(94)) + ";";
        default: {
            std::ostringstream hex;
            hex << "&#x" << std::hex << (33 + Pick(94)) << ";"; // XML allows only a small x
            return hex.str();
        }
        }
    }

    // Characters allowed raw in both contexts; never "<", "&", "]" or either quote.
    std::string Plain(int length) {
        static const char* pieces[] = {"a", "c", "X", "Z", "0", "9",        " ",           ".",
                                       ",", ";", ":", "-", "_", "+",        "*",           "/",
                                       "=", "(", ">", "?", "!", "\xC3\xA9", "\xE2\x82\xAC"};
        std::string out;
        // length counts pieces, not bytes, since the last two pieces take two and three bytes.
        // Zero gives an empty string.
        for (int i = 0; i < length; ++i)
            out += pieces[Pick(static_cast<int>(std::size(pieces)))];
        return out;
    }

    std::string Text() {
        std::string out = Chance(2) ? "\n    " : "";
        // n is drawn once, in the loop's initializer; drawing it in the condition would change the
        // limit on each pass.
        for (int i = 0, n = 1 + Pick(4); i < n; ++i)
            out += Chance(3) ? Entity() : Plain(1 + Pick(8));
        return out + (Chance(2) ? "  \n" : "");
    }

    std::string CommentText() {
        std::string out = Plain(Pick(12));
        // Replacing each dash also rules out a body that ends in "-", which would be malformed
        // right before "-->".
        std::replace(out.begin(), out.end(), '-', '~'); // XML comments hold no "--"
        return out;
    }

    void Attributes(std::string& out) {
        std::vector<std::string> used;
        for (int i = 0, n = Pick(4); i < n; ++i) {
            std::string name = Name();
            // XML forbids repeating an attribute in one tag. A repeated name uses up its turn, so
            // n is an upper limit and not the exact count.
            if (std::find(used.begin(), used.end(), name) != used.end())
                continue;
            used.push_back(name);
            char quote = Chance(2) ? '"' : '\'';
            std::string value;
            for (int k = 0, m = Pick(4); k < m; ++k)
                value += Chance(3) ? Entity() : Plain(1 + Pick(6));
            // Written as references, the line feed and tab survive libxml2's attribute
            // normalization; raw ones would turn into blanks there and differ.
            if (Chance(4))
                value += "&#10;&#9;";
            out += " " + name + (Chance(3) ? " = " : "=") + quote + value + quote;
        }
    }

    void Element(std::string& out, const std::string& name, int depth) {
        out += "<" + name;
        Attributes(out);
        // Elements at depth 4 get no content, which bounds the recursion. Shallower ones get 0 to
        // 5 items.
        int items = depth >= 4 ? 0 : Pick(6);
        // An empty element is written either self-closed or as a start and end tag, and both
        // readers must treat the two alike.
        if (items == 0 && Chance(2)) {
            out += Chance(2) ? "/>" : " />";
            return;
        }
        out += ">";
        for (int i = 0; i < items; ++i) {
            switch (Pick(5)) {
            case 0:
            case 1:
                // Two texts in a row form one run of characters in the document, so the readers
                // see a single text.
                out += Text();
                break;
            case 2:
                out += "<!--" + CommentText() + "-->";
                break;
            // The section ends in raw "<", "&" and quotes, which both readers must hand back
            // undecoded.
            case 3:
                // The blank keeps libxml2 from joining two neighbouring sections.
                out += " <![CDATA[" + Plain(Pick(10)) + "<&'\"]]>";
                break;
            default:
                Element(out, Name(), depth + 1);
                break;
            }
        }
        out += "</" + name + (Chance(4) ? " >" : ">");
    }

    std::mt19937 rng;
};

TEST(Differential, HandWrittenDocumentsAgree) {
    const char* documents[] = {
        "<leaf/>",
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<leaf xmlns=\"urn:x\" version=\"1.0\">\n"
        "  <stems>\n    <stem>\n      <id>0</id>\n      <name>Stem &amp; co</name>\n"
        "      <power type=\"bezier\" segments=\"1\">\n"
        "        <firstpoint  x=\"0.00\" y=\"0.00\" randx=\"0.00\" randy=\"0.00\"  />\n"
        "          <segment>\n"
        "            <controlpoint id=\"1\"  x=\"120.00\" y=\"150.00\" randx=\"0.00\" "
        "randy=\"0.00\"  />\n"
        "          </segment>\n      </power>\n      <substems>\n      </substems>\n"
        "    </stem>\n  </stems>\n</leaf>\n",
        "<leaf>one<!-- c -->two<![CDATA[ raw <x> ]]>three<b a='1'/>four</leaf>",
        "<leaf a=\"&lt;&#65;&#x42;&gt;\" b='\"' c=\"'\">&quot;&apos;</leaf>",
    };
    for (const char* document : documents) {
        std::vector<std::string> faults = LibXmlDifferences(document);
        // The message is built only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(faults.empty()) << document << "\n" << faults.front();
    }
}

TEST(Differential, GeneratedDocumentsAgree) {
    // The encoding is a shared setting, and the documents hold two-byte and three-byte UTF-8
    // characters.
    xml::SetCurrentEncoding(xml::EncodingUtf8);
    // The fixed seed repeats the same sequence, so the index in a failure message leads back to
    // the same document.
    Generator generator(20240611u);
    for (int i = 0; i < 2000; ++i) {
        std::string document = generator.Document();
        std::vector<std::string> faults = LibXmlDifferences(document);
        // Stops at the first document that differs, unlike the hand-written cases, which all run.
        ASSERT_TRUE(faults.empty()) << "document " << i << ":\n"
                                    << document << "\n"
                                    << faults.front();
    }
}

// The default leaf and the examples that ship with the program.
TEST(Differential, ProjectLeafFilesAgree) {
    const char* root = std::getenv("FRONDEL_SOURCE_DIR");
    if (!root)
        GTEST_SKIP() << "FRONDEL_SOURCE_DIR names no source tree";
    std::filesystem::path assets = std::filesystem::path(root) / "assets";
    // Must hold before the loop, because the directory iterator throws when the folder does not
    // exist.
    ASSERT_TRUE(std::filesystem::exists(assets / "new.leaf.xml")) << assets;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".xml")
            continue;
        // Binary mode keeps line ends as they are on platforms that would otherwise translate
        // them.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration. A file that
        // cannot be opened gives an empty string, which then fails the check for "<stem>".
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::string> faults = LibXmlDifferences(bytes);
        EXPECT_TRUE(faults.empty()) << entry.path() << ": " << faults.front();
        EXPECT_NE(bytes.find("<stem>"), std::string::npos) << entry.path();
        ++files;
    }
    // Without a minimum, an empty folder or a wrong extension would let the test pass having
    // compared nothing.
    EXPECT_GE(files, 5) << "the default leaf and at least four examples";
}

} // namespace
