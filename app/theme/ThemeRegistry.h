// The theme registry: the process-wide table of colours, fonts and looks that every widget
// of the editor takes its look from, filled by position from the theme file's root folder.
// A theme that gives fewer resources than there are slots falls back slot by slot.
#pragma once

#include "ThemeResult.h"

#include <array>
#include <cstdint>

namespace vxr {
class BitmapFontResource;
class ResourceBase;
} // namespace vxr

namespace varnaxwidgets {
class ButtonBP;
class CheckboxBP;
class RectangleResource;
class SliderBP;
class TextboxBP;
} // namespace varnaxwidgets

class ThemeRegistry {
public:
    // The children of the root folder, by position.
    enum Position : int {
        Colours,
        Pointers,
        Fonts,
        Rectangles,
        Lines,
        ButtonLooks,
        TextboxLooks,
        CheckboxLooks,
        SliderLooks,
        PositionCount,
    };

    // Checks that all nine positions are there and that the colour data holds three integer
    // items, then fills every slot in position order; the pointer folder is handed to
    // FetchPointers. On failure nothing is filled and no pointer registered.
    ThemeResult Fill(vxr::ResourceBase& root);

    // ARGB colours 0 to 2.
    std::array<std::uint32_t, 3> colours{};
    std::array<vxr::BitmapFontResource*, 7> fonts{};
    // Index 0 is the background, 1 to 7 the rectangles of those numbers.
    std::array<varnaxwidgets::RectangleResource*, 8> rectangles{};
    // Filled, but used by no part of the editor.
    std::array<vxr::ResourceBase*, 2> lines{};
    std::array<varnaxwidgets::ButtonBP*, 2> buttonLooks{};
    std::array<varnaxwidgets::TextboxBP*, 2> textboxLooks{};
    std::array<varnaxwidgets::CheckboxBP*, 2> checkboxLooks{};
    std::array<varnaxwidgets::SliderBP*, 2> sliderLooks{};

    varnaxwidgets::RectangleResource* Background() const { return rectangles[0]; }
};

// The registry of the program; empty until start-up fills it.
ThemeRegistry& Theme();
