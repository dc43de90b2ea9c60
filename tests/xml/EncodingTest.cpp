// Encodings: lead-byte tables, the guess from a file's first bytes, multi-byte characters in
// the parser, and UTF-16 input.
#include "Encoding.h"
#include "WideText.h"
#include "Xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests check how bytes are grouped into characters and which encoding is chosen for them. The
// parser works with one process-wide current encoding, so a test that depends on it sets it
// through EncodingScope, which puts the old one back. GuessEncoding only returns a code and is
// given plain byte strings. UTF-16 input goes through ParseData, which converts it to the current
// encoding before parsing.
std::string Str(std::string_view v) {
    return std::string(v);
}

// Restores the process-wide encoding after a test changes it.
class EncodingScope {
public:
    // The initializer reads the old encoding before the body replaces it.
    explicit EncodingScope(xml::Encoding encoding) : saved(xml::CurrentEncoding()) {
        xml::SetCurrentEncoding(encoding);
    }
    // Runs also when a failed ASSERT leaves the test early, so the changed encoding does not leak
    // into later tests.
    ~EncodingScope() { xml::SetCurrentEncoding(saved); }

private:
    xml::Encoding saved;
};

TEST(LeadBytes, TablesGiveCharacterLengths) {
    struct Case {
        xml::Encoding encoding;
        unsigned byte;
        int length;
    };
    // The bytes sit on both sides of the range limits, such as C1 and C2 in UTF-8. A byte that
    // cannot lead a character counts as length 1, so the parser still moves forward. Shift-JIS has
    // a gap: 9F and E0 lead two bytes, A0 stands alone.
    const Case cases[] = {
        {xml::EncodingUtf8, 0x41, 1},     {xml::EncodingUtf8, 0xC1, 1},
        {xml::EncodingUtf8, 0xC2, 2},     {xml::EncodingUtf8, 0xDF, 2},
        {xml::EncodingUtf8, 0xE0, 3},     {xml::EncodingUtf8, 0xEF, 3},
        {xml::EncodingUtf8, 0xF0, 4},     {xml::EncodingUtf8, 0xF4, 4},
        {xml::EncodingUtf8, 0xF5, 1},     {xml::EncodingUtf8, 0x80, 1},
        {xml::EncodingLegacy, 0xE9, 1},   {xml::EncodingShiftJis, 0x81, 2},
        {xml::EncodingShiftJis, 0x9F, 2}, {xml::EncodingShiftJis, 0xA0, 1},
        {xml::EncodingShiftJis, 0xE0, 2}, {xml::EncodingShiftJis, 0xF0, 1},
        {xml::EncodingGb2312, 0xA0, 1},   {xml::EncodingGb2312, 0xA1, 2},
        {xml::EncodingGb2312, 0xF7, 2},   {xml::EncodingGb2312, 0xF8, 1},
        {xml::EncodingBig5, 0x80, 1},     {xml::EncodingBig5, 0x81, 2},
        {xml::EncodingBig5, 0xFE, 2},     {xml::EncodingBig5, 0xFF, 1},
        {xml::EncodingGbk, 0x81, 2},      {xml::EncodingGbk, 0xFE, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xml::CharLengthTable(c.encoding)[c.byte], c.length)
            << c.encoding << " " << c.byte;
}

TEST(Guess, FromBomBytesAndDeclaration) {
    // Lifts the samples over the 25-byte minimum without adding anything that influences the
    // guess.
    const std::string pad(40, ' ');
    struct Case {
        std::string data;
        int guess; // the code, as tabled
    };
    // Code 0 means undecided. A declared name is checked against the bytes: "utf-8" with E9
    // followed by a space gives 0. Without a declaration the bytes alone decide, giving 1 or 2. In
    // the 200-byte case the word starts at 40+170=210. Samples with zero bytes pass their length,
    // because the string would otherwise end at the first zero.
    const Case cases[] = {
        {"<?xml version='1.0'?>", 0}, // fewer than 25 bytes
        {"\xEF\xBB\xBF" + pad, 1},
        {"<?xml version=\"1.0\"?>" + pad, 1},
        {"<?xml version=\"1.0\"?>\xE9t\xE9" + pad, 2},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>" + pad, 1},
        {"<?xml encoding = ' UTF8 ' ?>" + pad, 1},
        {"<?xml encoding=\"utf-8\"?>caf\xE9 " + pad, 0},
        {"<?xml encoding=\"Shift-JIS\"?>" + pad, 3},
        {"<?xml encoding=\"shiftjis\"?>" + pad, 3},
        {"<?xml encoding='SJIS'?>" + pad, 3},
        {"<?xml encoding='gb2312'?>" + pad, 4},
        {"<?xml encoding='big5-hkscs'?>" + pad, 5},
        {"<?xml encoding='gbk'?>" + pad, 6},
        {"<?xml encoding='iso-8859-1'?>" + pad, 2},
        {"<?xml encoding=''?>" + pad, 2},
        {"<?xml encoding=utf-8?>" + pad, 1},                 // no quote: provisional guess
        {"<?xml encoding=utf-8?>\xE9\xE9" + pad, 2},         // ... which saw a bad lead byte
        {"<?xml ENCODING='gbk'?>" + pad, 1},                 // the word itself is case-sensitive
        {pad + std::string(170, 'x') + "encoding='gbk'", 1}, // past the first 200 bytes
        {std::string("<\0l\0e\0a\0f\0 \0a\0=\0'\0x\0'\0/\0>\0\0\0", 28), 0}, // UTF-16
        {"<?xml version='1.0'?>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\xBF" + pad, 1},
        {std::string("<?xml \0encoding='gbk'?>", 23) + pad, 1}, // byte 0 ends the search
    };
    for (const Case& c : cases)
        EXPECT_EQ(xml::GuessEncoding(c.data), c.guess) << c.data;
}

TEST(MultiByte, CharactersAreCopiedWholeNeverTakenForMarkup) {
    // In UTF-8 the lead byte C3 swallows the "<" that follows it; in a single-byte code page the
    // same bytes end the text properly.
    const std::string text = "<leaf>caf\xC3</leaf>";
    {
        EncodingScope scope(xml::EncodingUtf8);
        // With "<" swallowed, "/leaf>" is read as more text and the element never closes.
        EXPECT_EQ(xml::ParseString(text).error, xml::ErrorMissingEndTag);
    }
    {
        EncodingScope scope(xml::EncodingLegacy);
        xml::ParseResult r = xml::ParseString(text);
        ASSERT_EQ(r.error, 0);
        EXPECT_EQ(Str(r.element.GetText(0)), "caf\xC3");
    }
    {
        // A Shift-JIS second byte may be any value, quotes included.
        EncodingScope scope(xml::EncodingShiftJis);
        // After 81 the first quote belongs to the character and the second one closes the value.
        // In the unquoted value, 83 takes the "=" along in the same way.
        xml::ParseResult r = xml::ParseString("<leaf a='\x81'' b=\x83=/>");
        ASSERT_EQ(r.error, 0);
        EXPECT_EQ(Str(*r.element.GetAttribute("a")), "\x81'");
        EXPECT_EQ(Str(*r.element.GetAttribute("b")), "\x83=");
    }
}

TEST(MultiByte, ColumnsCountCharactersNotBytes) {
    EncodingScope scope(xml::EncodingUtf8);
    // "é" and "€" are one column each.
    xml::ParseResult r = xml::ParseString("<leaf a='\xC3\xA9\xE2\x82\xAC' =/>");
    EXPECT_EQ(r.error, xml::ErrorUnexpectedToken);
    EXPECT_EQ(r.line, 1);
    // `<leaf a='` fills columns 1 to 9, the two characters 10 and 11, the quote 12 and the space
    // 13. Counting bytes would give 17.
    EXPECT_EQ(r.column, 14); // the "="
}

TEST(MultiByte, LeadByteAtTheVeryEndStaysInsideTheData) {
    for (int encoding = 1; encoding <= 6; ++encoding) {
        EncodingScope scope(static_cast<xml::Encoding>(encoding));
        // Tails that promise more bytes than follow in at least one of the encodings: F0 leads
        // four in UTF-8 and 81 leads two in Shift-JIS. The parser must stop at the end of the
        // data.
        for (const char* tail : {"\xF0", "\xF4\x80", "\xE0", "\x81", "\xFE"}) {
            xml::ParseResult r = xml::ParseString(std::string("<leaf a='") + tail);
            // Inside an attribute value only the presence of an error is required; for text and
            // comments the exact code is checked.
            EXPECT_GE(r.error, 1);
            r = xml::ParseString(std::string("<leaf>x") + tail);
            EXPECT_EQ(r.error, xml::ErrorMissingEndTag);
            r = xml::ParseString(std::string("<leaf><!--") + tail);
            EXPECT_EQ(r.error, xml::ErrorUnmatchedEndClearTag);
        }
    }
}

// Builds the bytes by hand, so the result does not depend on the byte order of the machine.
std::string Utf16(std::u16string_view text, bool bigEndian, bool mark) {
    std::string out;
    auto put = [&](char16_t c) {
        char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    if (mark)
        put(0xFEFF);
    for (char16_t c : text)
        put(c);
    return out;
}

TEST(WideText, RecognisesMarksAndLittleEndianText) {
    // The high bytes are not zero throughout: U+6728 has 67, and U+1F343 is stored as the pair
    // D83C DF43.
    const std::u16string doc = u"<leaf name='Fr\u00e9ne \u6728 \U0001F343'/>";
    EXPECT_TRUE(xml::LooksLikeUtf16(Utf16(doc, false, true)));
    EXPECT_TRUE(xml::LooksLikeUtf16(Utf16(doc, true, true)));
    EXPECT_TRUE(xml::LooksLikeUtf16(Utf16(doc, false, false)));
    EXPECT_FALSE(xml::LooksLikeUtf16("<leaf name='x'/>"));
    EXPECT_FALSE(xml::LooksLikeUtf16("<leaf>\xC3\xA9\xE2\x82\xAC</leaf>"));
    EXPECT_FALSE(xml::LooksLikeUtf16(""));
}

TEST(WideText, ConvertsToUtf8AndParses) {
    const std::u16string doc = u"<leaf name='Fr\u00e9ne \u6728 \U0001F343'>t</leaf>";
    // The surrogate pair has to become one four-byte character, F0 9F 8D 83, not two three-byte
    // ones.
    const std::string expected = "Fr\xC3\xA9ne \xE6\x9C\xA8 \xF0\x9F\x8D\x83";
    // ParseData converts to the current encoding, so the expected bytes hold only while UTF-8 is
    // set.
    EncodingScope scope(xml::EncodingUtf8);
    for (bool bigEndian : {false, true}) {
        for (bool mark : {true, false}) {
            if (bigEndian && !mark)
                continue; // only little-endian text is recognised without a mark
            xml::ParseResult r = xml::ParseData(Utf16(doc, bigEndian, mark));
            ASSERT_EQ(r.error, 0) << bigEndian << mark;
            EXPECT_EQ(Str(*r.element.GetAttribute("name")), expected);
            EXPECT_EQ(Str(r.element.GetText(0)), "t");
        }
    }
}

TEST(WideText, LegacyCodePageAndFailures) {
    {
        EncodingScope scope(xml::EncodingLegacy);
        xml::ParseResult r = xml::ParseData(Utf16(u"<leaf n='\u00e9\u20ac\u6728'/>", false, true));
        // A character that the code page lacks is replaced and does not count as a conversion
        // error.
        ASSERT_EQ(r.error, 0);
        EXPECT_EQ(Str(*r.element.GetAttribute("n")), "\xE9\x80?"); // Windows-1252, '?' if absent
    }
    std::u16string lone = u"<leaf n='x'/>";
    // Index 9 is the "x". D800 needs a low surrogate after it but meets the closing quote.
    lone[9] = 0xD800;
    EXPECT_EQ(xml::ParseData(Utf16(lone, false, true)).error, xml::ErrorCharConversion);
    // The opposite case: a low surrogate with no high one before it.
    lone[9] = 0xDC00;
    EXPECT_EQ(xml::ParseData(Utf16(lone, false, true)).error, xml::ErrorCharConversion);
    // The text ends at a zero character; the odd last byte is dropped.
    std::string data = Utf16(u"<leaf/>", false, true) + std::string("\0\0<<<<", 6) + "x";
    EXPECT_EQ(xml::ParseData(data).error, 0);
    // EF FF is skipped like the mark.
    data = "\xEF\xFF" + Utf16(u"<leaf/>", false, false);
    EXPECT_EQ(xml::ParseData(data).error, 0);
}

} // namespace
