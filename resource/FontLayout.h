// The one walk behind every bitmap font print: lines are measured and broken, then placed
// character by character, drawn into a target or only measured, serving the markers of the
// marker-driven forms.
#pragma once

#include "BitmapFontResource.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vxr {

class FontLayout {
public:
    enum class Form {
        // Print: width 0 or below never wraps, line feeds always move down.
        Plain,
        // PrintMarked and MeasureMarked: markers, a negative width, the per-glyph shadow.
        Marked,
    };

    FontLayout(const BitmapFontResource& font, Form form, std::span<TextMarker> markers);

    // Draws into the target when there is one; fills the markers' results either way.
    void Run(vxn::I2DColorizableGraphicsTarget* target, int x, int y, int width,
             std::string_view text, std::uint32_t colour, std::int32_t alignment,
             TextShadow shadow);

private:
    struct Line {
        int begin;
        int end; // one past the last character placed
        std::int64_t width;
    };

    Line MeasureLine(int begin);
    void PlaceLine(const Line& line);
    void PlaceCharacter(int index);
    void DrawGlyph(unsigned char character);
    // Markers that act on the pen when the placing reaches the position.
    void ActAt(int position);
    void ServeHitQueries(int index, std::int64_t characterX, std::int64_t advance);
    void AnswerEmptyText();
    std::int64_t LineStart(std::int64_t lineWidth) const;
    std::int64_t MeasuredAdvance(unsigned char character) const;

    const BitmapFontResource& font;
    Form form;
    std::span<TextMarker> markers;
    TextMarker* hitQueries[MaxHitQueries] = {};
    int hitQueryCount = 0;

    vxn::I2DColorizableGraphicsTarget* target = nullptr;
    std::string_view text;
    int originX = 0;
    int originY = 0;
    std::int64_t alignWidth = 0;
    std::int64_t wrapWidth = 0;
    bool wrap = false;
    std::int32_t alignment = 0;
    std::uint32_t colour = 0;
    TextShadow shadow;
    std::int64_t penX = 0;
    std::int64_t penY = 0;
};

} // namespace vxr
