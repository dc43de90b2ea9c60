// Parsing rules of the XML reader: tokens, attributes, texts, clear sections, entities, end
// tags, the first-tag check, error positions and resistance to hostile input.
#include "Xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using xml::ParseString;

std::string Str(std::string_view v) {
    return std::string(v);
}

struct CodeCase {
    const char* text;
    int error;
    int line;
    int column;
};

class ParseCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(ParseCodes, GivesCodeAndPosition) {
    const CodeCase& c = GetParam();
    xml::ParseResult r = ParseString(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_EQ(r.column, c.column) << c.text;
    // Only codes 0 and 1 hand back an element.
    EXPECT_EQ(r.element.IsEmpty(), c.error > 1) << c.text;
}

// Positions are those of the first character of the token or entity that caused the error
// (an unmatched end tag: its "<"); the end of the data where it ran out.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseCodes,
    testing::Values(
        CodeCase{"<leaf><stems></stems></leaf>", 0, 0, 0}, CodeCase{"<leaf/>", 0, 0, 0},
        // a closed by b: code 1 when a closes, then code 6 when the root is reached
        CodeCase{"<a></b>", 6, 1, 4}, CodeCase{"<leaf><a></b></leaf>", 6, 1, 10},
        // the end-tag name must not continue past the element name
        CodeCase{"<leaf></leafy>", 6, 1, 7}, CodeCase{"<leaf></le>", 6, 1, 7},
        CodeCase{"<leaf></LEAF >", 0, 0, 0}, CodeCase{"<leaf></leaf/x>", 0, 0, 0},
        // unmatched inner end tag closes up to the element it names
        CodeCase{"<leaf><a><b></a></leaf>", 1, 1, 13},
        CodeCase{"<leaf>\n<a>\n<b></a>\n<c><e></c>\n</leaf>", 1, 3, 4},
        // a stray end tag at the top closes the root
        CodeCase{"<leaf/></x><y/>", 6, 1, 8}, CodeCase{"</x><leaf/>", 11, 0, 0},
        // end of data inside an element
        CodeCase{"<leaf><a>text", 1, 1, 14}, CodeCase{"<leaf>\n  <a>", 1, 2, 6},
        CodeCase{"<leaf", 8, 1, 6}, CodeCase{"<leaf a", 8, 1, 8}, CodeCase{"<leaf a=", 8, 1, 9},
        // no element at all, or not the expected one
        CodeCase{"", 11, 0, 0}, CodeCase{"just text", 11, 0, 0},
        CodeCase{"<!-- only a comment -->", 11, 0, 0}, CodeCase{"<stem/>", 11, 0, 0},
        CodeCase{"<a/><b/>", 11, 0, 0},
        // missing names
        CodeCase{"<leaf><></leaf>", 4, 1, 8}, CodeCase{"<leaf>< ='x'/></leaf>", 4, 1, 9},
        CodeCase{"<leaf><", 4, 1, 8}, CodeCase{"<leaf></>", 5, 1, 9},
        CodeCase{"<leaf></leaf", 5, 1, 13}, CodeCase{"<leaf></leaf x>", 5, 1, 14},
        CodeCase{"<leaf></leaf/>", 5, 1, 13},
        // a start tag holds only names, "=" with values, ">" and "/>"
        CodeCase{"<leaf a=>", 8, 1, 9}, CodeCase{"<leaf 'x'>", 8, 1, 7},
        CodeCase{"<leaf a 'x'>", 8, 1, 9}, CodeCase{"<leaf =>", 8, 1, 7},
        CodeCase{"<leaf a==b>", 8, 1, 9}, CodeCase{"<leaf a=<b>", 8, 1, 9},
        CodeCase{"<leaf <!-- x -->>", 8, 1, 7},
        // clear sections need their closing marker
        CodeCase{"<leaf><!-- open</leaf>", 7, 1, 7}, CodeCase{"<leaf><![CDATA[x]></leaf>", 7, 1, 7},
        CodeCase{"<leaf><PRE>x</pre></leaf>", 7, 1, 7},
        CodeCase{"<leaf><!DOCTYPE x [ <!ENTITY a 'b'> >", 7, 1, 7},
        // an error before any element was opened ends as "no tag", then fails the first tag
        CodeCase{"<!DOCTYPE x [ <!ENTITY a 'b'> ><leaf/>", 11, 0, 0}, CodeCase{"<>", 11, 0, 0},
        // entities
        CodeCase{"<leaf>&bogus;</leaf>", 12, 1, 7}, CodeCase{"<leaf>a & b</leaf>", 12, 1, 9},
        CodeCase{"<leaf>&#;</leaf>", 12, 1, 7}, CodeCase{"<leaf>&#x;</leaf>", 12, 1, 7},
        CodeCase{"<leaf>&#12a;</leaf>", 12, 1, 7}, CodeCase{"<leaf>&#65</leaf>", 12, 1, 7},
        CodeCase{"<leaf>&#x100;</leaf>", 13, 1, 7}, CodeCase{"<leaf>&#256;</leaf>", 13, 1, 7},
        CodeCase{"<leaf>&#99999999999999999999999;</leaf>", 13, 1, 7},
        CodeCase{"<leaf a='&nope;'/>", 12, 1, 10},
        CodeCase{"<leaf>\n\n  x &#1000;<b/></leaf>", 13, 3, 5},
        // the text error comes before the missing name it precedes
        CodeCase{"<leaf>&x;<></leaf>", 12, 1, 7}));

TEST(ParseString, NullTextGivesNoElements) {
    xml::ParseResult r = ParseString(static_cast<const char*>(nullptr));
    EXPECT_EQ(r.error, xml::ErrorNoElements);
    EXPECT_EQ(r.line, 0);
    EXPECT_EQ(r.column, 0);
    EXPECT_TRUE(r.element.IsEmpty());
}

TEST(ParseString, StopsAtFirstZeroByte) {
    std::string text("<leaf a='1'/>\0<<<", 17);
    xml::ParseResult r = ParseString(text);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(Str(*r.element.GetAttribute("a")), "1");
}

TEST(FirstTag, FoundAtTopInsideSingleElementOrAfterDeclaration) {
    xml::ParseResult r = ParseString("<?xml version=\"1.0\"?>\n<leaf id='1'/>");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(r.element.GetName()), "leaf");
    xml::Element root = r.element.Parent();
    ASSERT_FALSE(root.IsEmpty());
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_TRUE(root.GetChild(0).IsDeclaration());
    EXPECT_TRUE(root.GetName().empty());

    // The single top element is searched for the leaf.
    r = ParseString("<a><x/><LEAF id='2'/></a>");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(r.element.GetName()), "LEAF");
    EXPECT_EQ(Str(r.element.Parent().GetName()), "a");

    // A single top element that is the leaf is taken directly; a text beside it keeps the root.
    r = ParseString("<Leaf/>");
    EXPECT_TRUE(r.element.Parent().Parent().IsEmpty());
    r = ParseString("before <leaf/>");
    EXPECT_EQ(Str(r.element.Parent().GetText(0)), "before");
}

TEST(Attributes, QuotedUnquotedAndValueless) {
    xml::ParseResult r = ParseString("<leaf x=12.5 y = '3' z=\"a 'b' c\" flag other=\"\" q=a\"b/>");
    ASSERT_EQ(r.error, 0);
    const xml::Element& e = r.element;
    ASSERT_EQ(e.AttributeCount(), 6);
    EXPECT_EQ(Str(*e.GetAttribute("x")), "12.5");
    EXPECT_EQ(Str(*e.GetAttribute("Y")), "3");
    EXPECT_EQ(Str(*e.GetAttribute("z")), "a 'b' c");
    EXPECT_TRUE(e.HasAttribute("flag"));
    EXPECT_FALSE(e.GetAttribute("flag").has_value());
    EXPECT_EQ(Str(*e.GetAttribute("other")), "");
    EXPECT_EQ(Str(*e.GetAttribute("q")), "a\"b");
    EXPECT_FALSE(e.HasAttribute("missing"));
}

TEST(Attributes, QuoteWithoutPartnerIsOrdinaryText) {
    // The quote scan stops at "<": the value is read as text from the quote on.
    xml::ParseResult r = ParseString("<leaf a=\"b c='d'><x/></leaf>");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(*r.element.GetAttribute("a")), "\"b");
    EXPECT_EQ(Str(*r.element.GetAttribute("c")), "d");
    EXPECT_EQ(r.element.ChildCount(), 1);
}

TEST(Attributes, ValuesAreDecodedNamesAreNot) {
    xml::ParseResult r = ParseString("<leaf a&amp;b='&lt;&#65;&gt;' c=&quot;x&apos;/>");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(r.element.GetAttributeAt(0).name), "a&amp;b");
    EXPECT_EQ(Str(*r.element.GetAttributeAt(0).value), "<A>");
    EXPECT_EQ(Str(*r.element.GetAttribute("c")), "\"x'");
}

TEST(Declarations, TrailingQuestionMarkIsDropped) {
    xml::ParseResult r =
        ParseString("<?xml version=\"1.0\" encoding='utf-8' standalone=yes?><leaf/>");
    ASSERT_EQ(r.error, 0);
    xml::Element declaration = r.element.Parent().GetChild(0);
    EXPECT_TRUE(declaration.IsDeclaration());
    EXPECT_EQ(Str(declaration.GetName()), "xml");
    ASSERT_EQ(declaration.AttributeCount(), 3);
    EXPECT_EQ(Str(*declaration.GetAttribute("version")), "1.0");
    EXPECT_EQ(Str(*declaration.GetAttribute("standalone")), "yes");
    EXPECT_EQ(declaration.ChildCount(), 0);

    // A lone "?" is a name of its own: dropped to nothing, it leaves a nameless attribute.
    r = ParseString("<?xml version='1.0' ?><leaf/>");
    xml::Element lone = r.element.Parent().GetChild(0);
    ASSERT_EQ(lone.AttributeCount(), 2);
    EXPECT_EQ(Str(lone.GetAttributeAt(1).name), "");
    EXPECT_FALSE(lone.GetAttributeAt(1).value.has_value());
}

TEST(Declarations, GreaterThanClosesWithoutContent) {
    xml::ParseResult r = ParseString("<?a x?><?b?><leaf/>");
    ASSERT_EQ(r.error, 0);
    xml::Element root = r.element.Parent();
    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.GetChild(0).ChildCount(), 0);
    EXPECT_TRUE(root.GetChild(0).HasAttribute("x"));
    EXPECT_EQ(Str(root.GetChild(2).GetName()), "leaf");
}

TEST(Texts, TrimmedDecodedAndSplitByMarkup) {
    xml::ParseResult r =
        ParseString("<leaf>\n  one &amp; two \t<a/>  \r\n <b/> &#32;three&#x41;&#X61; </leaf>");
    ASSERT_EQ(r.error, 0);
    ASSERT_EQ(r.element.TextCount(), 2);
    EXPECT_EQ(Str(r.element.GetText(0)), "one & two");
    EXPECT_EQ(Str(r.element.GetText(1)), " threeAa");
    ASSERT_EQ(r.element.ItemCount(), 4);
    EXPECT_EQ(r.element.GetItemKind(0), xml::Element::Item::Text);
    EXPECT_EQ(r.element.GetItemKind(1), xml::Element::Item::Element);
    EXPECT_EQ(r.element.GetItemKind(2), xml::Element::Item::Element);
    EXPECT_EQ(r.element.GetItemKind(3), xml::Element::Item::Text);
    EXPECT_EQ(r.element.GetItemIndex(3), 1);
}

TEST(Texts, MarkupCharactersOutsideTagsStayText) {
    xml::ParseResult r = ParseString("<leaf> a > b = \"c\" /> d </leaf>");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(r.element.GetText(0)), "a > b = \"c\" /> d");
}

TEST(Texts, NamedEntitiesInAnyCase) {
    xml::ParseResult r = ParseString("<leaf>&AMP;&Lt;&gT;&QUOT;&ApOs;&#0065;</leaf>");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(r.element.GetText(0)), "&<>\"'A");
}

TEST(Texts, MergeAroundComments) {
    xml::ParseResult r = ParseString("<leaf>a<!-- x -->b<!--y-->c</leaf>");
    ASSERT_EQ(r.error, 0);
    ASSERT_EQ(r.element.TextCount(), 1);
    EXPECT_EQ(Str(r.element.GetText(0)), "abc");
    EXPECT_EQ(r.element.ClearCount(), 0);
    EXPECT_EQ(r.element.ItemCount(), 1);
}

TEST(Texts, NoMergeWithoutTextRightBeforeTheComment) {
    // Only "text, comment" as the last two items joins: not a leading comment, not a comment
    // after an element or a CDATA section, not the second of two comments.
    xml::ParseResult r = xml::ParseString(
        "<leaf><!--1-->a<x/><!--2-->b<![CDATA[c]]><!--3-->d<!--4--> \n <!--5-->e</leaf>");
    ASSERT_EQ(r.error, 0);
    const xml::Element& e = r.element;
    ASSERT_EQ(e.TextCount(), 4);
    EXPECT_EQ(Str(e.GetText(0)), "a");
    EXPECT_EQ(Str(e.GetText(1)), "b");
    EXPECT_EQ(Str(e.GetText(2)), "d");
    EXPECT_EQ(Str(e.GetText(3)), "e");
    ASSERT_EQ(e.ClearCount(), 6);
    const char* contents[] = {"1", "2", "c", "3", "4", "5"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Str(e.GetClear(i).content), contents[i]);
}

TEST(Texts, LongMergeChainStaysLinear) {
    std::string text = "<leaf>";
    for (int i = 0; i < 200000; ++i)
        text += "a<!---->";
    text += "a</leaf>";
    xml::ParseResult r = ParseString(text);
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(r.element.GetText(0).size(), 200001u);
}

TEST(ClearSections, KeptVerbatimWithTheirMarkers) {
    xml::ParseResult r = ParseString("<!DOCTYPE leaf SYSTEM \"x.dtd\"><leaf>"
                                     "<![CDATA[ <a> &amp; ]]><!--<b/>--><PRE> <c>\n</PRE>"
                                     "</leaf>");
    ASSERT_EQ(r.error, 0);
    xml::Element root = r.element.Parent();
    ASSERT_EQ(root.ClearCount(), 1);
    EXPECT_EQ(Str(root.GetClear(0).open), "<!DOCTYPE");
    EXPECT_EQ(Str(root.GetClear(0).content), " leaf SYSTEM \"x.dtd\"");
    EXPECT_EQ(Str(root.GetClear(0).close), ">");
    const xml::Element& e = r.element;
    ASSERT_EQ(e.ClearCount(), 3);
    EXPECT_EQ(Str(e.GetClear(0).content), " <a> &amp; ");
    EXPECT_EQ(Str(e.GetClear(0).close), "]]>");
    EXPECT_EQ(Str(e.GetClear(1).open), "<!--");
    EXPECT_EQ(Str(e.GetClear(1).content), "<b/>");
    EXPECT_EQ(Str(e.GetClear(2).open), "<PRE>");
    EXPECT_EQ(Str(e.GetClear(2).content), " <c>\n");
    EXPECT_EQ(e.ChildCount(), 0);
}

TEST(ClearSections, DoctypeWithInternalSubsetEndsAtBracket) {
    xml::ParseResult r = ParseString("<!DOCTYPE leaf [ <!ENTITY e \"v\"> ]><leaf/>");
    ASSERT_EQ(r.error, 0);
    xml::ClearSection c = r.element.Parent().GetClear(0);
    EXPECT_EQ(Str(c.content), " leaf [ <!ENTITY e \"v\"> ");
    EXPECT_EQ(Str(c.close), "]>");
}

TEST(ClearSections, MarkersAreCaseSensitive) {
    // "<pre>" is an ordinary element, "<!doctype" is neither marker nor tag name.
    xml::ParseResult r = ParseString("<leaf><pre>x</pre></leaf>");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(Str(r.element.GetChild("pre").GetText(0)), "x");
    r = ParseString("<!doctype leaf><leaf/>");
    EXPECT_EQ(r.error, xml::ErrorMissingEndTag); // "!doctype" stays open
    EXPECT_EQ(Str(r.element.Parent().GetName()), "!doctype");
}

TEST(EndTags, UnmatchedInnerTagsCloseEveryLevelUpToTheMatch) {
    xml::ParseResult r = ParseString("<leaf><a><b><c></a><d/></leaf>");
    ASSERT_EQ(r.error, xml::ErrorMissingEndTag);
    xml::Element a = r.element.GetChild("a");
    EXPECT_EQ(a.ChildCount(), 1);
    EXPECT_EQ(a.GetChild(0).GetChild(0).GetName(), "c");
    EXPECT_EQ(Str(r.element.GetChild(1).GetName()), "d"); // parsing went on in leaf
}

TEST(EndTags, EndOfDataClosesAllOpenElements) {
    xml::ParseResult r = ParseString("<leaf><a><b>text");
    ASSERT_EQ(r.error, xml::ErrorMissingEndTag);
    xml::Element b = r.element.GetChild("a").GetChild("b");
    ASSERT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.TextCount(), 0); // no markup came after the text
}

TEST(DeepNesting, AMillionLevelsParseWithoutRecursion) {
    constexpr int kDepth = 1000000;
    std::string text = "<leaf>";
    for (int i = 0; i < kDepth; ++i)
        text += "<a>";
    for (int i = 0; i < kDepth; ++i)
        text += "</a>";
    text += "</leaf>";
    xml::ParseResult r = ParseString(text);
    ASSERT_EQ(r.error, 0);
    xml::Element e = r.element;
    int depth = 0;
    while (e.ChildCount() == 1) {
        e = e.GetChild(0);
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);

    // Unclosed, and closed by a stray tag that unwinds every level.
    text.resize(6 + 3 * kDepth);
    EXPECT_EQ(ParseString(text).error, xml::ErrorMissingEndTag);
    EXPECT_EQ(ParseString(text + "</x>").error, xml::ErrorUnmatchedEndTag);
}

TEST(HostileInput, ArbitraryBytesNeverBreakTheParser) {
    // A fixed pseudo-random stream over the characters that matter to the tokenizer.
    static const char kChars[] = "<>/?!=\"'&#;x -[]CDATA\nPRE\xC3\xA9\xF0\x81\xFF\0leaf";
    const std::string alphabet(kChars, sizeof kChars - 1);
    std::uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        int length = static_cast<int>(next() % 64);
        for (int i = 0; i < length; ++i)
            text += alphabet[next() % alphabet.size()];
        xml::ParseResult r = ParseString(text);
        EXPECT_GE(r.error, 0);
        EXPECT_LE(r.error, 13);
        EXPECT_EQ(r.element.IsEmpty(), r.error > 1);
    }
}

} // namespace
