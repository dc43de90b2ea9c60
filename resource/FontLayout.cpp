// Line breaking, alignment, tabs, line feeds, shadows and markers of a bitmap font print.
#include "FontLayout.h"

#include <cstdlib>

namespace vxr {
namespace {

// The break comes after one of these, so the character stays on the line it ends.
bool IsBreakPoint(unsigned char c) {
    return c == ' ' || c == ',' || c == ')';
}

int Clamp32(std::int64_t value) {
    return static_cast<int>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

} // namespace

// Meant for a single Run: the hit query table fills there and is not emptied again.
FontLayout::FontLayout(const BitmapFontResource& font, Form form, std::span<TextMarker> markers)
    : font(font), form(form), markers(markers) {}

void FontLayout::Run(vxn::I2DColorizableGraphicsTarget* drawTarget, int x, int y, int width,
                     std::string_view printed, std::uint32_t textColour, std::int32_t align,
                     TextShadow textShadow) {
    target = drawTarget;
    text = printed;
    originX = x;
    originY = y;
    alignment = align;
    colour = textColour;
    shadow = textShadow;
    // Only the marked forms know negative widths: aligned in their absolute value.
    alignWidth = form == Form::Marked ? std::llabs(width) : width;
    wrapWidth = alignWidth;
    // Taken from the signed width: a marked width of -200 aligns within 200 but starts with
    // wrapping off, until a WrapSwitch marker turns it on.
    wrap = width > 0;
    penX = x;
    penY = y;

    const int length = static_cast<int>(text.size());
    for (TextMarker& marker : markers)
        if (marker.kind == MarkerKind::HitQuery && hitQueryCount < MaxHitQueries) {
            // The text length is the answer when no character's middle lies beyond the query's
            // value. Queries past MaxHitQueries keep the result they came with.
            marker.resultX = length;
            hitQueries[hitQueryCount++] = &marker;
        }
    if (length == 0) {
        AnswerEmptyText();
        return;
    }
    // Each round moves on: a measured line holds at least one character, or is empty before a line
    // feed that is then stepped over.
    for (int begin = 0; begin < length;) {
        Line line = MeasureLine(begin);
        PlaceLine(line);
        begin = line.end;
        // The line feed itself isn't drawn, but markers on it act at the end of its line, before
        // the pen moves down.
        if (begin < length && text[begin] == '\n')
            ActAt(begin++);
        else if (begin == length)
            ActAt(length);
        // With wrapping off the marked forms keep every line on the same y.
        if (form == Form::Plain || wrap)
            penY += font.LineAdvance();
    }
    // After a final line feed the loop ends without serving markers at the text's end. For "ab\n"
    // those at 3 act here, at the start of the empty last line.
    if (text.back() == '\n') {
        penX = LineStart(0);
        ActAt(length);
    }
}

FontLayout::Line FontLayout::MeasureLine(int begin) {
    const int length = static_cast<int>(text.size());
    std::int64_t width = 0;
    int breakAt = -1;
    std::int64_t breakWidth = 0;
    for (int i = begin; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            return {begin, i, width};
        std::int64_t before = width;
        for (const TextMarker& marker : markers) {
            if (marker.position != i)
                continue;
            // Must match what ActAt adds to the pen, or aligned lines would start in the wrong
            // place. A 20 pixel object with spacing 1 adds 19.
            if (marker.kind == MarkerKind::InlineObject)
                width += marker.value - font.spacing;
            else if (marker.kind == MarkerKind::WrapSwitch)
                wrap = marker.value != 0;
        }
        width += MeasuredAdvance(c);
        // Noted before the overflow test, so a space that itself crosses the wrap width still ends
        // this line.
        if (IsBreakPoint(c)) {
            breakAt = i;
            breakWidth = width;
        }
        // The text's last character never causes a break; it stays on the line even past the wrap
        // width.
        if (!wrap || width <= wrapWidth || i == length - 1)
            continue;
        // With width 50 and advances of 10, "abc defg" overflows at 'e' (60) and goes back to the
        // space: the line is "abc " with width 40, and the next begins at 'd'.
        if (breakAt >= 0)
            return {begin, breakAt + 1, breakWidth};
        // A character wider than the whole width still takes a line of its own.
        return i > begin ? Line{begin, i, before} : Line{begin, i + 1, width};
    }
    return {begin, length, width};
}

void FontLayout::PlaceLine(const Line& line) {
    penX = LineStart(line.width);
    for (int i = line.begin; i < line.end; ++i)
        PlaceCharacter(i);
}

void FontLayout::PlaceCharacter(int index) {
    // Markers act first, so a colour change already applies to this character, and an inline
    // object's width stays out of the hit test because startX is taken afterwards.
    ActAt(index);
    auto c = static_cast<unsigned char>(text[index]);
    std::int64_t startX = penX;
    if (c == '\t') {
        // The marked forms draw what they measured: one blank, then the tab's own glyph.
        int blanks = form == Form::Plain ? font.tabWidth : 1;
        for (int i = 0; i < blanks; ++i)
            DrawGlyph(' ');
        DrawGlyph(c);
    } else if (c != '\r') {
        DrawGlyph(c);
    }
    ServeHitQueries(index, startX - originX, penX - startX);
}

void FontLayout::DrawGlyph(unsigned char c) {
    ImageResource* glyph = font.Glyph(c);
    // Without a target only the drawing is left out; the pen moves the same, so measured and
    // printed marker results agree.
    if (target && glyph) {
        int x = Clamp32(penX);
        int y = Clamp32(penY);
        // Drawn before the glyph, which then covers it. Going glyph by glyph lets a
        // ShadowColourChange take effect in the middle of the text.
        if (form == Form::Marked && shadow.kind == ShadowKind::Drop)
            glyph->Draw(*target, x + shadow.offsetX, y + shadow.offsetY, shadow.colour);
        glyph->Draw(*target, x, y, colour);
    }
    penX += font.Advance(c);
}

void FontLayout::ActAt(int position) {
    // Markers sharing a position act in span order: a query listed after an inline object reports
    // the pen already moved past it.
    for (TextMarker& marker : markers) {
        if (marker.position != position)
            continue;
        switch (marker.kind) {
        case MarkerKind::InlineObject:
            marker.resultX = Clamp32(penX - originX);
            marker.resultY = Clamp32(penY - originY);
            // The shift stays for the rest of the line and the lines below, since penY is never
            // set back.
            penY += marker.extra;
            penX += marker.value - font.spacing;
            break;
        case MarkerKind::PositionQuery:
            marker.resultX = Clamp32(penX - originX);
            marker.resultY = Clamp32(penY - originY);
            break;
        case MarkerKind::ColourChange:
            colour = static_cast<std::uint32_t>(marker.value);
            break;
        case MarkerKind::ShadowColourChange:
            shadow.colour = static_cast<std::uint32_t>(marker.value);
            break;
        default:
            break;
        }
    }
}

void FontLayout::ServeHitQueries(int index, std::int64_t characterX, std::int64_t advance) {
    // For a character at 30 with advance 11 the middle is 35: a query value of 34 picks it, 35
    // goes on to a later one. Only x counts, and the lowest index wins.
    std::int64_t middle = characterX + advance / 2;
    for (int i = 0; i < hitQueryCount; ++i)
        if (hitQueries[i]->value < middle && index < hitQueries[i]->resultX)
            hitQueries[i]->resultX = index;
}

// Hit queries need nothing here, as Run has already set them to the length, 0.
void FontLayout::AnswerEmptyText() {
    for (TextMarker& marker : markers)
        if (marker.kind == MarkerKind::InlineObject || marker.kind == MarkerKind::PositionQuery) {
            marker.resultX = Clamp32(LineStart(0) - originX);
            marker.resultY = 0;
        }
}

// In a width of 200, a line of 150 starts 50 in when right-aligned and 25 in when centred. A line
// wider than alignWidth starts left of the origin.
std::int64_t FontLayout::LineStart(std::int64_t lineWidth) const {
    switch (alignment) {
    case TextAlign::Right:
        return originX + alignWidth - lineWidth;
    case TextAlign::Center:
        return originX + (alignWidth - lineWidth) / 2;
    default:
        return originX;
    }
}

std::int64_t FontLayout::MeasuredAdvance(unsigned char c) const {
    // Counts the blank that PlaceCharacter draws before the tab's glyph in this form.
    if (c == '\t' && form == Form::Marked)
        return font.Advance(' ') + font.Advance(c);
    return font.Advance(c);
}

} // namespace vxr
