// Differential test: well-formed documents parsed by this reader and by libxml2 must give the
// same element names, attributes, texts and clear sections. libxml2 keeps white space and
// every text node, so its side is brought into this reader's form (trimmed texts, a comment
// between two texts dropped and the texts joined) before comparing.
#include "Encoding.h"
#include "Xml.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Str(std::string_view v) {
    return std::string(v);
}

std::string Trim(const std::string& s) {
    const char* space = " \t\r\n";
    std::size_t b = s.find_first_not_of(space);
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}

std::string XmlString(const xmlChar* s) {
    return s ? reinterpret_cast<const char*>(s) : "";
}

struct Expected {
    std::vector<std::string> texts;
    std::vector<std::string> clears; // content of comments and CDATA sections
    std::vector<xmlNodePtr> children;
};

// libxml2's children in the order this reader stores them.
Expected Emulate(xmlNodePtr node) {
    Expected out;
    enum class Last { None, Text, Comment, Other };
    Last last = Last::None, beforeLast = Last::None;
    auto push = [&](Last kind) {
        beforeLast = last;
        last = kind;
    };
    for (xmlNodePtr c = node->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE) {
            std::string text = Trim(XmlString(c->content));
            if (text.empty())
                continue;
            if (last == Last::Comment && beforeLast == Last::Text) {
                out.clears.pop_back();
                out.texts.back() += text;
                last = Last::Text;
                beforeLast = Last::None; // what came before no longer matters
                continue;
            }
            out.texts.push_back(text);
            push(Last::Text);
        } else if (c->type == XML_COMMENT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            out.clears.push_back(XmlString(c->content));
            push(c->type == XML_COMMENT_NODE ? Last::Comment : Last::Other);
        } else if (c->type == XML_ELEMENT_NODE) {
            out.children.push_back(c);
            push(Last::Other);
        }
    }
    return out;
}

void Compare(const xml::Element& ours, xmlNodePtr theirs, const std::string& path,
             std::vector<std::string>& faults) {
    std::string name = XmlString(theirs->name);
    if (theirs->ns && theirs->ns->prefix)
        name = XmlString(theirs->ns->prefix) + ":" + name;
    if (Str(ours.GetName()) != name) {
        faults.push_back(path + ": name " + Str(ours.GetName()) + " vs " + name);
        return;
    }
    std::string here = path + "/" + name;
    // libxml2 keeps namespace declarations apart, so attributes compare as sorted lists.
    std::vector<std::string> theirAttributes, ourAttributes;
    for (xmlNsPtr ns = theirs->nsDef; ns; ns = ns->next)
        theirAttributes.push_back((ns->prefix ? "xmlns:" + XmlString(ns->prefix) : "xmlns") + "=" +
                                  XmlString(ns->href));
    for (xmlAttrPtr attr = theirs->properties; attr; attr = attr->next) {
        xmlChar* value = xmlNodeListGetString(theirs->doc, attr->children, 1);
        std::string prefix = attr->ns && attr->ns->prefix ? XmlString(attr->ns->prefix) + ":" : "";
        theirAttributes.push_back(prefix + XmlString(attr->name) + "=" + XmlString(value));
        xmlFree(value);
    }
    for (int i = 0; i < ours.AttributeCount(); ++i) {
        xml::Attribute a = ours.GetAttributeAt(i);
        std::string text = Str(a.name);
        if (a.value)
            text.append("=").append(*a.value);
        ourAttributes.push_back(text);
    }
    std::sort(theirAttributes.begin(), theirAttributes.end());
    std::sort(ourAttributes.begin(), ourAttributes.end());
    if (ourAttributes != theirAttributes)
        faults.push_back(here + ": attributes differ");
    Expected expected = Emulate(theirs);
    std::vector<std::string> texts, clears;
    for (int i = 0; i < ours.TextCount(); ++i)
        texts.push_back(Str(ours.GetText(i)));
    for (int i = 0; i < ours.ClearCount(); ++i)
        clears.push_back(Str(ours.GetClear(i).content));
    if (texts != expected.texts)
        faults.push_back(here + ": texts differ");
    if (clears != expected.clears)
        faults.push_back(here + ": clear sections differ");
    if (static_cast<int>(expected.children.size()) != ours.ChildCount()) {
        faults.push_back(here + ": child count");
        return;
    }
    for (int i = 0; i < ours.ChildCount(); ++i)
        Compare(ours.GetChild(i), expected.children[static_cast<std::size_t>(i)],
                here + "[" + std::to_string(i) + "]", faults);
}

// Parses with both readers and lists every difference.
std::vector<std::string> Differences(const std::string& document) {
    std::vector<std::string> faults;
    xmlDocPtr doc =
        xmlReadMemory(document.data(), static_cast<int>(document.size()), "doc.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return {"libxml2 rejected the document"};
    xml::ParseResult ours = xml::ParseString(document);
    if (ours.error != 0)
        faults.push_back("error " + std::to_string(ours.error) + " at " +
                         std::to_string(ours.line) + ":" + std::to_string(ours.column));
    else
        Compare(ours.element, xmlDocGetRootElement(doc), "", faults);
    xmlFreeDoc(doc);
    return faults;
}

// Random well-formed documents over the features both readers share.
class Generator {
public:
    explicit Generator(unsigned seed) : rng(seed) {}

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
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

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
        for (int i = 0; i < length; ++i)
            out += pieces[Pick(static_cast<int>(std::size(pieces)))];
        return out;
    }

    std::string Text() {
        std::string out = Chance(2) ? "\n    " : "";
        for (int i = 0, n = 1 + Pick(4); i < n; ++i)
            out += Chance(3) ? Entity() : Plain(1 + Pick(8));
        return out + (Chance(2) ? "  \n" : "");
    }

    std::string CommentText() {
        std::string out = Plain(Pick(12));
        std::replace(out.begin(), out.end(), '-', '~'); // XML comments hold no "--"
        return out;
    }

    void Attributes(std::string& out) {
        std::vector<std::string> used;
        for (int i = 0, n = Pick(4); i < n; ++i) {
            std::string name = Name();
            if (std::find(used.begin(), used.end(), name) != used.end())
                continue;
            used.push_back(name);
            char quote = Chance(2) ? '"' : '\'';
            std::string value;
            for (int k = 0, m = Pick(4); k < m; ++k)
                value += Chance(3) ? Entity() : Plain(1 + Pick(6));
            if (Chance(4))
                value += "&#10;&#9;";
            out += " " + name + (Chance(3) ? " = " : "=") + quote + value + quote;
        }
    }

    void Element(std::string& out, const std::string& name, int depth) {
        out += "<" + name;
        Attributes(out);
        int items = depth >= 4 ? 0 : Pick(6);
        if (items == 0 && Chance(2)) {
            out += Chance(2) ? "/>" : " />";
            return;
        }
        out += ">";
        for (int i = 0; i < items; ++i) {
            switch (Pick(5)) {
            case 0:
            case 1:
                out += Text();
                break;
            case 2:
                out += "<!--" + CommentText() + "-->";
                break;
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
        std::vector<std::string> faults = Differences(document);
        EXPECT_TRUE(faults.empty()) << document << "\n" << faults.front();
    }
}

TEST(Differential, GeneratedDocumentsAgree) {
    xml::SetCurrentEncoding(xml::EncodingUtf8);
    Generator generator(20240611u);
    for (int i = 0; i < 2000; ++i) {
        std::string document = generator.Document();
        std::vector<std::string> faults = Differences(document);
        ASSERT_TRUE(faults.empty()) << "document " << i << ":\n"
                                    << document << "\n"
                                    << faults.front();
    }
}

TEST(Differential, ProjectLeafFilesAgree) {
    const char* root = std::getenv("FRONDEL_SOURCE_DIR");
    std::filesystem::path assets = std::filesystem::path(root ? root : ".") / "assets";
    int files = 0;
    if (std::filesystem::exists(assets)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
            if (entry.path().extension() != ".xml")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), {});
            std::vector<std::string> faults = Differences(bytes);
            EXPECT_TRUE(faults.empty()) << entry.path() << ": " << faults.front();
            ++files;
        }
    }
    if (files == 0)
        GTEST_SKIP() << "no leaf files under " << assets;
}

} // namespace
