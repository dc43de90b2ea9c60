// The curve button's picture and its link to the editor.
#include "BezierControl.h"

#include "DrawPath.h"
#include "GLTexture.h"
#include "VXNMain.h"

#include <algorithm>

namespace graphics {

namespace {

// A prepared canvas shows its image rows downward, but a curve's heights go upward, as the
// editor's drawing area shows them: the picture is shown with its first stored row, the
// top of the parameter box, at the top.
void ShowHeightsUpward(Canvas& picture) {
    if (vxn::GLTexture* texture = picture.Texture()) {
        texture->corners[0] = {0.0f, 0.0f};
        texture->corners[1] = {texture->s, 0.0f};
        texture->corners[2] = {texture->s, texture->t};
        texture->corners[3] = {0.0f, texture->t};
    }
}

} // namespace

BezierControl::BezierControl(varnaxwidgets::IWidgetContainer& container,
                             varnaxwidgets::IButtonBluePrint* buttonLook)
    : Button(buttonLook, container), editor(container) {
    editor.Hide.Register(this, &BezierControl::EditorHidden);
    SetText("");
    preview = std::make_unique<Canvas>(100, 100);
    Click.Register(this, &BezierControl::Clicked);
}

void BezierControl::Resize(int newWidth, int newHeight) {
    varnaxwidgets::Lifetime::Watch self = Observe();
    IWidgetObject::Resize(newWidth, newHeight);
    if (!self.Alive())
        return;
    // From the stored size: a request of 0 or less keeps its side, and a side of 16 or less
    // still gets a picture of one pixel.
    SetIcon(Icon::Normal, nullptr);
    preview = std::make_unique<Canvas>(std::max(1, width - 2 * PreviewMargin),
                                       std::max(1, height - 2 * PreviewMargin));
    RedrawPreview();
}

void BezierControl::RedrawPreview() {
    BezierPath* path = editor.GetPath();
    if (!path) {
        SetIcon(Icon::Normal, nullptr);
        return;
    }
    float keptX = path->xScale;
    float keptY = path->yScale;
    varnaxwidgets::Frame& frame = editor.GetFrame();
    path->xScale = static_cast<float>(preview->width) / static_cast<float>(frame.GetOuterWidth());
    path->yScale = static_cast<float>(preview->height) / static_cast<float>(frame.GetOuterHeight());
    preview->Clear(0xFF);
    path->showHandles = false;
    DrawPath(preview->Surface(), *path);
    path->showHandles = true;
    if (vxn::VXNMain* main = vxn::VXNMain::Instance()) {
        preview->Prepare(*main);
        ShowHeightsUpward(*preview);
    }
    SetIcon(Icon::Normal, preview.get());
    path->xScale = keptX;
    path->yScale = keptY;
}

void BezierControl::EditorHidden(empty_event_params, BezierEditor&, Any, std::string) {
    RedrawPreview();
}

void BezierControl::Clicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string) {
    editor.Open();
}

} // namespace graphics
