// The style table and the labels made from it.
#include "LabelStyle.h"

#include "Label.h"
#include "ThemeRegistry.h"

#include <cstdint>

namespace {

struct StyleRow {
    int font;
    int colour;
    bool shadow;
    std::int32_t alignment;
};

// Alignment bits of a label: 8 left, 32 centred.
constexpr std::int32_t Left = 8;
constexpr std::int32_t Centred = 32;

constexpr StyleRow Styles[] = {
    {0, 0, false, Left},    // Text
    {0, 0, true, Left},     // ShadedText
    {4, 1, true, Left},     // Title
    {5, 1, false, Left},    // DialogTitle
    {2, 1, false, Left},    // Note
    {0, 2, false, Centred}, // About
};

// A drop shadow one pixel right and down; without one the label keeps its defaults, which
// show nothing while the shadow is off.
constexpr int ShadowOffset = 1;
constexpr std::uint32_t ShadowColour = 0x40000000u;
constexpr int DefaultShadowX = 1;
constexpr int DefaultShadowY = 2;
constexpr std::uint32_t DefaultShadowColour = 0x60808080u;

} // namespace

varnaxwidgets::Label* MakeLabel(varnaxwidgets::IWidgetContainer& parent, LabelStyle style,
                                const std::string& text, int x, int y, int width) {
    const StyleRow& row = Styles[static_cast<int>(style)];
    const ThemeRegistry& theme = Theme();
    return new varnaxwidgets::Label(parent, theme.fonts[row.font], text, x, y, width, row.alignment,
                                    theme.colours[row.colour], row.shadow ? 1 : 0,
                                    row.shadow ? ShadowOffset : DefaultShadowX,
                                    row.shadow ? ShadowOffset : DefaultShadowY,
                                    row.shadow ? ShadowColour : DefaultShadowColour);
}
