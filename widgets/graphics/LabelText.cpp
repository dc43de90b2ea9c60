// Printing a label's text.
#include "LabelText.h"

namespace varnaxwidgets {

// Holds a label's font and print settings and reprints its text on each Draw, clearing the layer
// first so that a missing font leaves no old text behind.
LabelText::LabelText(vxr::BitmapFontResource* font, std::int32_t alignment,
                     std::uint32_t textColour, vxr::TextShadow shadow)
    : font(font), textColour(textColour), shadow(shadow), alignment(alignment) {}

void LabelText::Draw(std::string_view text, int width) {
    layer.Clear();
    if (font)
        font->Print(layer, 0, 0, width, text, textColour, alignment, shadow);
}

} // namespace varnaxwidgets
