// The simplest widget: a line, or a word-wrapped block, of text in a bitmap font, with an
// optional drop shadow. It never takes the focus; a left click fires Click.
#pragma once

#include "IWidgetObject.h"
#include "LabelText.h"

#include <cstdint>
#include <string>

namespace varnaxwidgets {

class Label : public IWidgetObject {
public:
    // At (x, y); the width when above 0 (0 prints unwrapped) and one line of the font high.
    // Shadow mode 1 prints the shadow first.
    Label(IWidgetContainer& container, vxr::BitmapFontResource* font, const std::string& text,
          int x, int y, int width, std::int32_t alignment, std::uint32_t textColour,
          std::int32_t shadowMode = 0, std::int32_t shadowX = 1, std::int32_t shadowY = 2,
          std::uint32_t shadowColour = 0x60808080u);

    // Prints the text at (0, 0), wrapping at the label's width.
    void Draw() override;
    void SetBlueprint(IWidgetBluePrint*) override {}
    bool KeyboardEvent(int, int, int) override { return false; }
    // A left click fires Click; every event is handled.
    bool MouseEvent(int event, int x, int y) override;
    void FocusChanged(bool, IWidgetObject*) override {}

    void SetFont(vxr::BitmapFontResource* font) { print.font = font; }
    vxr::BitmapFontResource* GetFont() const { return print.font; }
    const LabelText& Print() const { return print; }

private:
    LabelText print;
};

} // namespace varnaxwidgets
