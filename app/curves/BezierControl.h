// The curve button: a push button whose face is a small picture of its curve; a click
// opens the curve's editor, and closing the editor redraws the picture.
#pragma once

#include "BezierEditor.h"
#include "Button.h"
#include "Canvas.h"

#include <memory>

namespace graphics {

class BezierControl : public varnaxwidgets::Button {
public:
    // The picture's margin to the button's edge on each side.
    static constexpr int PreviewMargin = 8;

    // The editor is made in the same container; no path is attached yet.
    BezierControl(varnaxwidgets::IWidgetContainer& container,
                  varnaxwidgets::IButtonBluePrint* buttonLook);

    // Keeps the look chosen at construction: stores the size as any widget does, then makes
    // a picture 16 pixels narrower and lower than the stored size and redraws it.
    void Resize(int width, int height) override;

    // Draws the editor's path, without handles and scaled from the editor's frame to the
    // picture, and shows it as the button's icon; no path shows no icon. Afterwards the
    // path's handles are switched on.
    void RedrawPreview();

    BezierEditor& Editor() { return editor; }
    Canvas& Preview() const { return *preview; }

private:
    void EditorHidden(empty_event_params, BezierEditor&, Any, std::string);
    void Clicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);

    BezierEditor editor;
    std::unique_ptr<Canvas> preview;
};

} // namespace graphics
