// Bitmap fonts without a display: the font body as the writer makes it, and where prints
// put their glyphs, read from the queue of the layer they print into.
#include "BitmapFontResource.h"
#include "FolderResource.h"
#include "FontTestFont.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vxr;
using fonttest::Placed;

// An ordinary text colour that tests can tell apart from the shadow's and from the marker colours.
constexpr std::uint32_t Ink = 0xFF112233u;
constexpr int Line = 10; // the capital T's height

// Prints into a layer and returns the glyphs queued there, in drawing order. Googletest builds a
// new fixture for each test, so one that changes the font, such as its line spacing, does not
// disturb the others.
class FontPrint : public ::testing::Test {
protected:
    std::vector<Placed> Print(int x, int y, int width, const std::string& text,
                              std::int32_t alignment = TextAlign::Left, TextShadow shadow = {}) {
        // Without clearing, the glyphs of the previous print would be returned again along with
        // the new ones.
        layer.Clear();
        font->Print(layer, x, y, width, text, Ink, alignment, shadow);
        return fonttest::Queued(*font, layer);
    }
    // The markers are both input and output: the font writes the answers into the caller's vector,
    // so a test reads them there after the call.
    std::vector<Placed> PrintMarked(std::vector<TextMarker>& markers, int x, int y, int width,
                                    const std::string& text,
                                    std::int32_t alignment = TextAlign::Left,
                                    TextShadow shadow = {}) {
        layer.Clear();
        font->PrintMarked(layer, markers, x, y, width, text, Ink, alignment, shadow);
        return fonttest::Queued(*font, layer);
    }

    std::unique_ptr<BitmapFontResource> font = fonttest::MakeFont();
    vxn::Colorizable2DLayer layer;
};

// Writes a font, loads it through the ordinary loaders and compares what comes back. The spacing
// of -3 also proves that a negative value survives.
TEST(FontFile, WrittenFontReadsBackWithItsMapAndSpacing) {
    auto font = fonttest::MakeFont(false);
    font->guid = Guid{7};
    font->spacing = -3;
    // Glyph 0 is the glyph of 'a', so both characters must come back as the same object, the
    // font's first child.
    font->MapCharacter('A', 0); // shares the glyph of 'a'
    FolderResource root;
    // The folder takes ownership here, so font is empty afterwards and the loaded copy is looked
    // up by its guid.
    root.AddChild(std::move(font));
    ResourceWriter writer;
    ASSERT_TRUE(writer.Write(root));

    ResourceFile file;
    file.RegisterAllLoaders();
    ASSERT_TRUE(file.LoadBytes(writer.Buffer())) << file.errorMessage;
    auto* read = dynamic_cast<BitmapFontResource*>(file.FindObject(Guid{7}));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->spacing, -3);
    EXPECT_EQ(read->tabWidth, 4);
    EXPECT_EQ(read->lineSpacing, 1.0f);
    EXPECT_EQ(read->GlyphCount(), static_cast<int>(fonttest::Sizes.size()));
    EXPECT_EQ(read->GlyphWidth('b'), 6);
    EXPECT_EQ(read->Glyph('A'), read->Glyph('a'));
    EXPECT_EQ(read->Glyph('a'), read->Child(0));
    EXPECT_EQ(read->LineHeight(), Line);
    // The question mark has an entry in the map that leads to no glyph, while 'z' has no glyph
    // either. Callers of Glyph must expect null in both cases.
    EXPECT_EQ(read->characterMap['?'], fonttest::MissingGlyphIndex);
    EXPECT_EQ(read->Glyph('?'), nullptr);
    EXPECT_EQ(read->Glyph('z'), nullptr);

    // Writing the loaded font again must give the same bytes, which covers every value the writer
    // stores, including those not checked one by one above.
    ResourceWriter again;
    ASSERT_TRUE(again.Write(*file.root));
    EXPECT_EQ(again.Buffer(), writer.Buffer());
}

// The order of the parts matters: here the glyph is written before the character map. Although
// each map entry is 0 and a glyph 0 exists, no character reaches it, and the line height stays 0.
// The glyph still counts as a child of the font.
TEST(FontFile, GlyphsBeforeTheMapHaveNoCharacters) {
    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.Begin(Kind::BitmapFont);
    ImageResource glyph(4, 4, vxn::BGRA);
    writer.Write(glyph, FontChunk::Glyph);
    writer.Begin(FontChunk::CharacterMap);
    for (int i = 0; i < FontCharacterCount; ++i)
        writer.I32(0);
    // Closes the map, the font and the folder, in the reverse order of their opening.
    writer.End();
    writer.End();
    writer.End();
    ResourceFile file;
    file.RegisterAllLoaders();
    ASSERT_TRUE(file.LoadBytes(writer.Buffer()));
    auto* read = dynamic_cast<BitmapFontResource*>(file.root->Child(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GlyphCount(), 1);
    EXPECT_EQ(read->Glyph('a'), nullptr);
    EXPECT_EQ(read->LineHeight(), 0);
}

// Replaces one byte at a time, from offset 14 to the end, with three values: zero, 7F and FF. The
// last two make a count or length very large or negative when they hit its top byte. There is no
// expectation inside the loop; loading may fail, and whatever does load only has to get through
// measuring.
TEST(FontFile, DamagedBytesLoadWithoutReadingPastTheirBodies) {
    FolderResource root;
    root.AddChild(fonttest::MakeFont(false));
    ResourceWriter writer;
    ASSERT_TRUE(writer.Write(root));
    const std::vector<std::uint8_t>& bytes = writer.Buffer();
    for (std::size_t at = 14; at < bytes.size(); ++at)
        for (std::uint8_t value : {0x00, 0x7F, 0xFF}) {
            std::vector<std::uint8_t> damaged = bytes;
            damaged[at] = value;
            ResourceFile file([](const std::string&, const std::string&) {});
            file.RegisterAllLoaders();
            // The damage may make the load fail or turn the child into another kind of object, and
            // both leave font null.
            auto* font = file.LoadBytes(damaged)
                             ? dynamic_cast<BitmapFontResource*>(file.root->Child(0))
                             : nullptr;
            // Two default markers and a hit query, with a text that holds blanks, a comma, a tab,
            // a missing glyph, a line feed and an overwide 'w', take the measuring through most of
            // its branches.
            std::vector<TextMarker> markers(3);
            markers[2].kind = MarkerKind::HitQuery;
            if (font)
                font->MeasureMarked(markers, 0, 0, 20, "aa ba,\tT?\nw", TextAlign::Center);
        }
}

// The text "ab" is 13 wide, 6 for 'a' and 7 for 'b', each being the glyph's width plus the spacing
// of 1. Centring divides whole numbers: 87 / 2 gives 43, so the text starts at 53. An alignment of
// 0 behaves like left.
TEST_F(FontPrint, GlyphsFollowEachOtherByWidthAndSpacing) {
    struct Case {
        std::int32_t alignment;
        int width;
        int firstX;
    } cases[] = {
        {TextAlign::Left, 0, 10},
        {TextAlign::Right, 100, 97},  // 10 + 100 - 13
        {TextAlign::Center, 100, 53}, // 10 + (100 - 13) / 2
        {0, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(Print(10, 4, c.width, "ab", c.alignment),
                  (std::vector<Placed>{{'a', c.firstX, 4, Ink}, {'b', c.firstX + 6, 4, Ink}}));
    }
}

// Each line as its characters and its first x.
std::vector<std::string> Lines(const std::vector<Placed>& placed, int top) {
    std::vector<std::string> lines;
    for (const Placed& p : placed) {
        std::size_t line = static_cast<std::size_t>((p.y - top) / Line);
        if (lines.size() <= line)
            lines.resize(line + 1);
        if (lines[line].empty())
            lines[line] = std::to_string(p.x) + ":";
        lines[line] += static_cast<char>(p.character);
    }
    return lines;
}

// In "aa aa aa" the fourth 'a' would end at 22, past 20, so the line breaks after the blank, which
// stays on the upper line. In "aaaaa" there is no break point: three letters take 18, a fourth 24,
// so the word is split. A width of 0 turns wrapping off. In the right aligned print, "aa " is 16
// wide and starts at 4, while "aa" is 12 wide and starts at 8.
TEST_F(FontPrint, LongTextWrapsAtTheLastBreakPointOrInsideAWord) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        // Advances: a 6, blank 4, comma and ')' 3.
        {"aa aa aa", 20, {"0:aa ", "0:aa ", "0:aa"}},
        {"aa,aa)aa", 20, {"0:aa,", "0:aa)", "0:aa"}},
        {"aaaaa", 20, {"0:aaa", "0:aa"}},
        // The overflowing character is the last one: no break.
        {"aaaa", 20, {"0:aaaa"}},
        // Wider than the whole width: a line of its own.
        {"awa", 20, {"0:a", "0:w", "0:a"}},
        {"aaaaa", 0, {"0:aaaaa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(Print(0, 0, c.width, c.text), 0), c.lines);
    }
    // A wrapped line is aligned by its own width, the break's blank included.
    EXPECT_EQ(Lines(Print(0, 0, 20, "aa aa aa", TextAlign::Right), 0),
              (std::vector<std::string>{"4:aa ", "4:aa ", "8:aa"}));
}

// An empty line keeps its height, so in "a\n\nb" the 'b' sits two lines down. The line spacing is
// a factor on the line height: 1.5 times 10 gives 15.
TEST_F(FontPrint, LineFeedStartsALineOneLineHeightLower) {
    EXPECT_EQ(Print(10, 5, 0, "a\nb"),
              (std::vector<Placed>{{'a', 10, 5, Ink}, {'b', 10, 5 + Line, Ink}}));
    EXPECT_EQ(Lines(Print(0, 0, 0, "a\n\nb"), 0), (std::vector<std::string>{"0:a", "", "0:b"}));
    font->lineSpacing = 1.5f;
    EXPECT_EQ(Print(0, 0, 0, "a\nb").back().y, 15);
}

// The shadow lies 1 to the right and 2 down. Queuing all of it before the text keeps the shadow of
// 'b' from covering the 'a' beside it. An empty text queues no shadow either.
TEST_F(FontPrint, DropShadowIsPrintedWholeFirst) {
    TextShadow shadow;
    shadow.kind = ShadowKind::Drop;
    std::uint32_t grey = shadow.colour;
    EXPECT_EQ(Print(10, 4, 0, "ab", TextAlign::Left, shadow),
              (std::vector<Placed>{
                  {'a', 11, 6, grey}, {'b', 17, 6, grey}, {'a', 10, 4, Ink}, {'b', 16, 4, Ink}}));
    EXPECT_TRUE(Print(10, 4, 0, "", TextAlign::Left, shadow).empty());
}

// With 'a' 6 wide and blanks 4 wide, the four blanks start at 6, the tab's own glyph at 22, and
// 'b' at 25.
TEST_F(FontPrint, TabsReturnsAndMissingGlyphs) {
    // A tab: four blanks, then its own glyph; a return draws nothing and does not move.
    EXPECT_EQ(Print(0, 0, 0, "a\tb"), (std::vector<Placed>{{'a', 0, 0, Ink},
                                                           {' ', 6, 0, Ink},
                                                           {' ', 10, 0, Ink},
                                                           {' ', 14, 0, Ink},
                                                           {' ', 18, 0, Ink},
                                                           {'\t', 22, 0, Ink},
                                                           {'b', 25, 0, Ink}}));
    EXPECT_EQ(Print(0, 0, 0, "a\rb"), (std::vector<Placed>{{'a', 0, 0, Ink}, {'b', 6, 0, Ink}}));
    // An index without a glyph draws nothing and advances by the spacing only.
    EXPECT_EQ(Print(0, 0, 0, "a?b"), (std::vector<Placed>{{'a', 0, 0, Ink}, {'b', 7, 0, Ink}}));
}

TextMarker Marker(MarkerKind kind, int position, int value = 0, int extra = 0) {
    TextMarker marker;
    marker.kind = kind;
    marker.position = position;
    marker.value = value;
    marker.extra = extra;
    // A value no print here produces, so a marker that was never answered can be told from one
    // answered with 0.
    marker.resultX = marker.resultY = -99;
    return marker;
}

// A query exactly on a middle counts as past it: 3 gives character 1, and 9 gives 2, the text's
// length, meaning behind the last character. The middle of 'b' is 6 plus 7 / 2 rounded down.
// Queries left of the text give 0. Only the first ten are answered, so the last keeps its -99.
TEST_F(FontPrint, HitQueriesFindTheFirstCharacterWhoseMiddleLiesRight) {
    // Advances 6 and 7: middles at 3 and 9.
    std::vector<TextMarker> markers;
    for (int x : {2, 4, 12, -5, 3, 8, 9, 0, 1, 2})
        markers.push_back(Marker(MarkerKind::HitQuery, 0, x));
    markers.push_back(Marker(MarkerKind::HitQuery, 0, 2)); // an eleventh: not served
    font->MeasureMarked(markers, 10, 0, 0, "ab", TextAlign::Left);
    std::vector<int> found;
    for (const TextMarker& m : markers)
        found.push_back(m.resultX);
    EXPECT_EQ(found, (std::vector<int>{0, 1, 2, 0, 1, 1, 2, 0, 0, 0, -99}));
    // Relative to the print's x, after alignment.
    std::vector<TextMarker> right = {Marker(MarkerKind::HitQuery, 0, 89),
                                     Marker(MarkerKind::HitQuery, 0, 90)};
    // The text starts 87 to the right of the print's x, which puts the middle of 'a' at 90. The
    // query at 89 is still left of it and the one at 90 is not.
    font->MeasureMarked(right, 10, 0, 100, "ab", TextAlign::Right); // starts at 10 + 87
    EXPECT_EQ(right[0].resultX, 0);
    EXPECT_EQ(right[1].resultX, 1);
}

// Without characters, the answer is the point where the alignment would start an empty line: half
// the width, all of it, or 0. A negative width counts by its absolute value. The inline object's
// width of 30 and its drop of 5 have no effect here, and the print's own 7, 9 is not part of the
// answer.
TEST_F(FontPrint, EmptyTextAnswersPositionsByAlignment) {
    struct Case {
        std::int32_t alignment;
        int width;
        int x;
    } cases[] = {{TextAlign::Center, 80, 40},
                 {TextAlign::Right, 80, 80},
                 {TextAlign::Left, 80, 0},
                 {TextAlign::Center, -80, 40}};
    for (const Case& c : cases) {
        std::vector<TextMarker> markers = {Marker(MarkerKind::PositionQuery, 0),
                                           Marker(MarkerKind::InlineObject, 0, 30, 5),
                                           Marker(MarkerKind::HitQuery, 0, 10)};
        EXPECT_TRUE(PrintMarked(markers, 7, 9, c.width, "", c.alignment).empty());
        for (int i : {0, 1}) {
            EXPECT_EQ(markers[i].resultX, c.x);
            EXPECT_EQ(markers[i].resultY, 0);
        }
        EXPECT_EQ(markers[2].resultX, 0);
    }
}

// A colour change at position 1 takes effect from 'b' on and leaves 'a' as it was. Reported
// positions are relative to the print's origin: 'b' is drawn at 16 but answers 6.
TEST_F(FontPrint, MarkersReportPositionsAndChangeColours) {
    constexpr std::uint32_t Blue = 0xFF0000FFu, Dark = 0x80000000u;
    TextShadow shadow;
    shadow.kind = ShadowKind::Drop;
    std::vector<TextMarker> markers = {
        Marker(MarkerKind::PositionQuery, 1), Marker(MarkerKind::PositionQuery, 2),
        Marker(MarkerKind::ColourChange, 1, static_cast<int>(Blue)),
        Marker(MarkerKind::ShadowColourChange, 1, static_cast<int>(Dark))};
    // The shadow goes glyph by glyph, just before each glyph.
    EXPECT_EQ(PrintMarked(markers, 10, 4, 0, "ab", TextAlign::Left, shadow),
              (std::vector<Placed>{{'a', 11, 6, shadow.colour},
                                   {'a', 10, 4, Ink},
                                   {'b', 17, 6, Dark},
                                   {'b', 16, 4, Blue}}));
    EXPECT_EQ(markers[0].resultX, 6);
    EXPECT_EQ(markers[1].resultX, 13); // the text length: after the last character
    EXPECT_EQ(markers[1].resultY, 0);

    // Measuring answers the same and draws nothing.
    std::vector<TextMarker> measured = markers;
    // The copied markers already hold the right answers, so they are overwritten first. Otherwise
    // a measuring call that wrote nothing would pass.
    measured[0].resultX = measured[1].resultX = -1;
    font->MeasureMarked(measured, 10, 4, 0, "ab", TextAlign::Left);
    EXPECT_EQ(measured[0].resultX, 6);
    EXPECT_EQ(measured[1].resultX, 13);
}

// The object is 20 wide and lowers what follows by 3, but it reports its own position before that
// drop, at 6, 0. The 'b' starts at 25 rather than 26, one less, as much as the spacing. The end is
// then 25 + 7 = 32.
TEST_F(FontPrint, InlineObjectsMakeRoomAndMoveDown) {
    std::vector<TextMarker> markers = {Marker(MarkerKind::InlineObject, 1, 20, 3),
                                       Marker(MarkerKind::PositionQuery, 2)};
    EXPECT_EQ(PrintMarked(markers, 0, 0, 0, "ab"),
              (std::vector<Placed>{{'a', 0, 0, Ink}, {'b', 25, 3, Ink}}));
    EXPECT_EQ(markers[0].resultX, 6);
    EXPECT_EQ(markers[0].resultY, 0);
    EXPECT_EQ(markers[1].resultX, 32);
    EXPECT_EQ(markers[1].resultY, 3);
    // The object counts in the line width: right alignment leaves room for it.
    PrintMarked(markers, 0, 0, 100, "ab", TextAlign::Right);
    EXPECT_EQ(markers[0].resultX, 100 - 32 + 6);
}

// The text is 44 wide, so in a width of -50 it is aligned right at 6 and stays on one line. In the
// last case the query stands behind the line feed, on an empty line that is centred at 25 and one
// line lower, because the positive width keeps wrapping on.
TEST_F(FontPrint, MarkedFormsWrapOnlyForPositiveWidthsAndWhenSwitchedOn) {
    std::vector<TextMarker> none;
    EXPECT_EQ(Lines(PrintMarked(none, 0, 0, 20, "aa aa aa"), 0),
              (std::vector<std::string>{"0:aa ", "0:aa ", "0:aa"}));
    // A negative width aligns in its absolute value and never wraps.
    EXPECT_EQ(Lines(PrintMarked(none, 0, 0, -50, "aa aa aa", TextAlign::Right), 0),
              (std::vector<std::string>{"6:aa aa aa"}));
    std::vector<TextMarker> off = {Marker(MarkerKind::WrapSwitch, 0, 0)};
    EXPECT_EQ(Lines(PrintMarked(off, 0, 0, 20, "aa aa aa"), 0),
              (std::vector<std::string>{"0:aa aa aa"}));
    // Wrapping off: a line feed starts the line again at the same height.
    EXPECT_EQ(PrintMarked(none, 0, 0, 0, "a\nb"),
              (std::vector<Placed>{{'a', 0, 0, Ink}, {'b', 0, 0, Ink}}));
    std::vector<TextMarker> end = {Marker(MarkerKind::PositionQuery, 2)};
    PrintMarked(end, 0, 0, 50, "a\n", TextAlign::Center);
    EXPECT_EQ(end[0].resultX, 25);
    EXPECT_EQ(end[0].resultY, Line);
}

// A tab in the marked form is one blank followed by the tab's glyph, not the four blanks of the
// plain form. The query agrees with the drawing: 6 + 4 + 3 = 13, where 'b' starts.
TEST_F(FontPrint, MarkedTabsDrawWhatTheyMeasure) {
    std::vector<TextMarker> markers = {Marker(MarkerKind::PositionQuery, 2)};
    EXPECT_EQ(PrintMarked(markers, 0, 0, 0, "a\tb"),
              (std::vector<Placed>{
                  {'a', 0, 0, Ink}, {' ', 6, 0, Ink}, {'\t', 10, 0, Ink}, {'b', 13, 0, Ink}}));
    EXPECT_EQ(markers[0].resultX, 13);
}

} // namespace
