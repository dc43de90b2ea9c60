// What a bitmap font print is told besides the text: the alignment, the drop shadow, and the
// markers of the marker-driven forms that report positions, make room for inline objects
// and change colours part way through the text.
#pragma once

#include <cstdint>

namespace vxr {

// Horizontal alignment of a print, compared as a whole value (any other value prints left).
namespace TextAlign {
inline constexpr std::int32_t Left = 8;
inline constexpr std::int32_t Right = 16;
inline constexpr std::int32_t Center = 32;
// The horizontal bits of a look's alignment word.
inline constexpr std::int32_t HorizontalBits = Left | Right | Center;
} // namespace TextAlign

enum class ShadowKind : std::int32_t {
    None = 0,
    Drop = 1,
};

struct TextShadow {
    ShadowKind kind = ShadowKind::None;
    std::int32_t offsetX = 1;
    std::int32_t offsetY = 2;
    std::uint32_t colour = 0x60808080u;
};

enum class MarkerKind : std::int32_t {
    // value: the object's width; extra: pixels added to y after it; results: its position.
    InlineObject = 1,
    // results: the position of the character.
    PositionQuery = 2,
    // value: the new text colour.
    ColourChange = 3,
    // value: the new shadow colour.
    ShadowColourChange = 4,
    // value: an x offset; result x: the first character whose middle lies right of it.
    HitQuery = 5,
    // value: 0 turns wrapping off, anything else on.
    WrapSwitch = 6,
};

struct TextMarker {
    MarkerKind kind = MarkerKind::PositionQuery;
    // Character index at which the marker applies.
    std::int32_t position = 0;
    std::int32_t value = 0;
    std::int32_t extra = 0;
    // Relative to the print's x and y; a hit query's character index in resultX.
    std::int32_t resultX = 0;
    std::int32_t resultY = 0;
};

// Hit queries beyond this many in one marker list get no answer.
inline constexpr int MaxHitQueries = 10;

} // namespace vxr
