// The values an element gives the state it is shown in: font and sound references, text
// colour and layout, the shadow, and the layout integers of checkbox and slider elements.
// One record for the four element kinds; each kind's property chunk fills its share.
#pragma once

#include "Guid.h"
#include "TextMarker.h"

#include <array>
#include <cstdint>

namespace varnaxwidgets {

// Alignment bits of element text and icons.
namespace LookAlign {
inline constexpr std::int32_t Top = 1;
inline constexpr std::int32_t Bottom = 2;
inline constexpr std::int32_t Middle = 4;
inline constexpr std::int32_t Left = vxr::TextAlign::Left;
inline constexpr std::int32_t Right = vxr::TextAlign::Right;
inline constexpr std::int32_t Center = vxr::TextAlign::Center;
// Centred both ways.
inline constexpr std::int32_t Centered = Middle | Center;
} // namespace LookAlign

// Which of a slider element's twenty-one layout values the slider reads by name.
namespace SliderLayout {
inline constexpr int Count = 21;
// The rule's margins inside the slider.
inline constexpr int RuleLeft = 0;
inline constexpr int Duration = 1;
inline constexpr int RuleTop = 2;
inline constexpr int RuleRight = 3;
inline constexpr int RuleBottom = 4;
inline constexpr int TickLabelX = 5;
inline constexpr int TickLabelY = 6;
// Where the tick marks start across the rule, from the slider's top (or left side).
inline constexpr int TickY = 7;
// ARGB of the tick labels.
inline constexpr int LabelColour = 8;
inline constexpr int ThumbAcrossVertical = 11;
inline constexpr int ThumbAcrossHorizontal = 12;
inline constexpr int IndicatorX = 13;
inline constexpr int IndicatorY = 14;
inline constexpr int RuleStartInset = 16;
inline constexpr int RuleEndInset = 17;
} // namespace SliderLayout

inline constexpr int CheckboxLayoutCount = 5;

struct ElementValues {
    vxr::Guid fontGuid{};
    vxr::Guid soundGuid{};
    std::uint32_t textColour = 0;
    // Milliseconds the element runs for when it is a transition.
    std::int32_t duration = 0;
    std::int32_t textAlignment = LookAlign::Centered;
    std::int32_t iconAlignment = LookAlign::Centered;
    std::int32_t marginLeft = 0;
    std::int32_t marginRight = 0;
    std::int32_t marginTop = 0;
    std::int32_t marginBottom = 0;
    // Not in any record: icons sit against the graphic's edges.
    std::int32_t iconMarginLeft = 0;
    std::int32_t iconMarginRight = 0;
    std::int32_t iconMarginTop = 0;
    std::int32_t iconMarginBottom = 0;
    // Shifts the graphic-relative text and icon placement.
    std::int32_t contentOffsetX = 0;
    std::int32_t contentOffsetY = 0;
    std::int32_t shadowOffsetX = 0;
    std::int32_t shadowOffsetY = 0;
    std::uint32_t shadowColour = 0;
    // Text box elements.
    std::uint32_t selectedColour = 0;
    std::int32_t textboxValue = 0; // kept with the look
    std::uint32_t selectedShadowColour = 0;
    // How far the selection highlight reaches beyond the selected text.
    std::int32_t highlightLeft = 0;
    std::int32_t highlightTop = 0;
    std::int32_t highlightRight = 0;
    std::int32_t highlightBottom = 0;
    // Checkbox elements use the first five, slider elements all of them.
    std::array<std::int32_t, SliderLayout::Count> layout{};
};

} // namespace varnaxwidgets
