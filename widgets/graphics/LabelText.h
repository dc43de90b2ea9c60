// What a label draws: its text in a bitmap font, in a colour, aligned, word-wrapped at the
// label's width and with an optional drop shadow, into a text layer of its own that the
// label hangs into its widget layer.
#pragma once

#include "BitmapFontResource.h"
#include "Colorizable2DLayer.h"
#include "TextMarker.h"

#include <cstdint>
#include <string_view>

namespace varnaxwidgets {

class LabelText {
public:
    LabelText(vxr::BitmapFontResource* font, std::int32_t alignment, std::uint32_t textColour,
              vxr::TextShadow shadow);

    // Clears the text layer and prints the text at (0, 0), wrapping at the width (0: not
    // at all). Nothing without a font.
    void Draw(std::string_view text, int width);
    // A label is one line of the font high (0 without a font).
    int LineHeight() const { return font ? font->LineHeight() : 0; }

    vxr::BitmapFontResource* font;
    std::uint32_t textColour;
    // Shadow mode 1 prints the shadow first; the default offset is (1, 2).
    vxr::TextShadow shadow;
    // Of unbounded size; the label hangs it into its widget layer with key 0.
    vxn::Colorizable2DLayer layer;
    // Horizontal: 8 left, 16 right, 32 centre.
    std::int32_t alignment;
};

} // namespace varnaxwidgets
