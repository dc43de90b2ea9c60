// The curve editor: a frame in the middle of the screen with a 512 by 256 drawing area that
// shows the attached curve over the parameter box, the commands Close, Flip and Save, and
// mouse and keyboard editing of points, handles and random ranges. It edits the attached
// path in place; closing fires "Hide".
#pragma once

#include "Basic2DRawGraphicsLayer.h"
#include "BezierPath.h"
#include "Button.h"
#include "Canvas.h"
#include "EditRegion.h"
#include "EventChain.h"
#include "Frame.h"
#include "ResizableRect.h"

#include <memory>
#include <string>

namespace vxn {
class IntervalObject;
}

namespace graphics {

// What SaveFailed reports: the file and the system's reason.
struct curve_save_failed_params {
    std::string error;
};

class BezierEditor {
public:
    static constexpr int AreaWidth = 512;
    static constexpr int AreaHeight = 256;
    static constexpr int FrameWidth = 536;
    static constexpr int FrameHeight = 314;
    // Milliseconds between two steps of a held arrow key.
    static constexpr int ArrowRepeatInterval = 25;
    static constexpr const char* SaveFile = "svg/parameter.svg";

    // The frame is made in the container on top, hidden, with the theme's rectangles 2 and 6
    // as its looks and button look 0 for its buttons.
    explicit BezierEditor(varnaxwidgets::IWidgetContainer& container);
    // Deletes the frame (and the buttons in it) unless its container deleted it first.
    ~BezierEditor();
    BezierEditor(const BezierEditor&) = delete;
    BezierEditor& operator=(const BezierEditor&) = delete;

    // Attaches the path (not owned) with a new edit region over the drawing area; null
    // detaches it and leaves no region.
    void SetPath(BezierPath* path);
    // Shows and activates the frame with the curve drawn.
    void Open();
    // Hides the frame and fires Hide.
    void Close();
    void Flip();
    // Writes the curve to SaveFile. A failure fires SaveFailed, or is shown in a message box
    // when nobody listens.
    bool Save();

    BezierPath* GetPath() const { return path; }
    varnaxwidgets::Frame& GetFrame() const { return *frame; }
    Canvas& GetCanvas() const { return *canvas; }
    EditRegion* GetEditRegion() const { return editRegion.get(); }
    bool ArrowRepeating() const { return arrowRepeat != nullptr; }

    EventChain<empty_event_params, BezierEditor> Hide;
    EventChain<curve_save_failed_params, BezierEditor> SaveFailed;
    // The w, a, s, d keys change the hovered item's random ranges.
    bool rangeKeys = false;

private:
    static void CloseClicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any data,
                             std::string);
    static void FlipClicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any data,
                            std::string);
    static void SaveClicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any data,
                            std::string);
    static void ArrowStep(vxn::IntervalObject*, void* data);

    void MakeButtons(varnaxwidgets::IButtonBluePrint* look);
    void KeyPressed(varnaxwidgets::keyboard_event_params key, varnaxwidgets::Frame&, Any,
                    std::string);
    // Each answers whether the key was one of its keys and acted.
    bool RangeKey(const varnaxwidgets::keyboard_event_params& key);
    bool PresetKey(const varnaxwidgets::keyboard_event_params& key);
    bool ArrowKey(const varnaxwidgets::keyboard_event_params& key);
    void StopArrowRepeat();
    void ReleaseRegion();
    void Redraw() { RedrawCurve(*canvas, *path); }

    // The frame's own instances of the theme's rectangles.
    std::unique_ptr<varnaxwidgets::ResizableRect> look;
    std::unique_ptr<varnaxwidgets::ResizableRect> activeLook;
    // In the container's widget list, which may delete it first.
    varnaxwidgets::Frame* frame = nullptr;
    varnaxwidgets::Lifetime::Watch frameAlive;
    BezierPath* path = nullptr;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<EditRegion> editRegion;
    varnaxwidgets::OwnedLayer<vxn::Basic2DRawGraphicsLayer> rawLayer;
    // Owned by the frame.
    varnaxwidgets::Button* closeButton = nullptr;
    varnaxwidgets::Button* flipButton = nullptr;
    varnaxwidgets::Button* saveButton = nullptr;
    int areaWidth = AreaWidth;
    int areaHeight = AreaHeight;
    int arrowKey = 0;
    graphics::SelectionMove arrowMode = graphics::SelectionMove::PointAndHandles;
    vxn::IntervalObject* arrowRepeat = nullptr;
};

} // namespace graphics
