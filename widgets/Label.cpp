// The label widget around its text print.
#include "Label.h"

namespace varnaxwidgets {

namespace {

constexpr int LabelPointer = 1;
constexpr int LeftClick = 1;

} // namespace

Label::Label(IWidgetContainer& container, vxr::BitmapFontResource* font, const std::string& text,
             int x, int y, int width, std::int32_t alignment, std::uint32_t textColour,
             std::int32_t shadowMode, std::int32_t shadowX, std::int32_t shadowY,
             std::uint32_t shadowColour)
    : IWidgetObject(container),
      print(font, alignment, textColour,
            {static_cast<vxr::ShadowKind>(shadowMode), shadowX, shadowY, shadowColour}) {
    pointerType = LabelPointer;
    skipFocus = true;
    // Puts the print's layer inside the widget's own layer, so the text moves and hides with the
    // label.
    GetLayer()->Add(&print.layer, 0);
    this->text = text;
    Move(x, y);
    // Resize stores a value only when above 0, so a width of 0 leaves the stored width at 0 and
    // Draw prints unwrapped.
    Resize(width, print.LineHeight());
}

void Label::Draw() {
    print.Draw(text, width);
}

bool Label::MouseEvent(int event, int, int) {
    // A Click handler may destroy the label; FireChain's result can be ignored because no member
    // is touched afterwards.
    if (event == LeftClick)
        FireChain(Click);
    return true;
}

} // namespace varnaxwidgets
