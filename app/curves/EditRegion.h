// The curve editor's drawing area as a pointer region: hit tests on points and handles,
// the handles gate, selection, grabbing and dragging, inserting and removing points, and the
// hover and drag pointers. Events are handled in area coordinates, the path's own: x to the
// right and y upwards from the area's bottom edge.
#pragma once

#include "BezierPath.h"
#include "Canvas.h"

#include <optional>

namespace vxn {
class MouseEventObject;
class WidgetLayer;
} // namespace vxn

namespace graphics {

// The area's picture after an edit: opaque white, then the path.
void RedrawCurve(Canvas& canvas, BezierPath& path);

class EditRegion {
public:
    // Pointer types of the pointer folder shown over a point or handle and while dragging.
    static constexpr int HoverPointerType = 5;
    static constexpr int DragPointerType = 6;
    // A pointer move of this many pixels adds 1 to a scale factor of an alt-drag.
    static constexpr float ScalePixels = 200.0f;

    // Registers a region over the whole canvas on the layer (the canvas's size, from the
    // layer's origin) with every button, hover and move callback.
    EditRegion(vxn::WidgetLayer& layer, BezierPath& path, Canvas& canvas);
    EditRegion(const EditRegion&) = delete;
    EditRegion& operator=(const EditRegion&) = delete;

    // Takes the region off its layer; not called when the layer went first.
    void Unregister();

    // A pointer event at (px, py) from the area's top-left corner; true when handled.
    bool MouseEvent(int event, int px, int py);

    // The point or control point the pointer was last over, or null.
    BezierPoint* Hovered() const { return hovered; }
    // Drops every reference into the path, after an edit that removed points or segments.
    void Forget();

    bool Dragging() const { return dragging; }

private:
    static bool Callback(int event, int px, int py, void* data);

    // The left-button gate: a value when it decides the event (handled or not).
    std::optional<bool> Gate();
    void Redraw() { RedrawCurve(canvas, path); }
    BezierPoint* PointAt(int x, int y) const;
    // The handle hit, and its segment.
    BezierPoint* HandleAt(int x, int y, BezierSegment** segment) const;
    void SelectOnly(BezierPoint& point);
    void LetGo();

    bool Click(int x, int y);
    bool Press(int x, int y);
    bool Release(int x, int y, int modifiers);
    bool RightRelease(int x, int y, int modifiers);
    bool Hover(int x, int y);
    bool Drag(int x, int y, int modifiers);
    // Moves of the whole path, and of the grabbed item (false when nothing is grabbed).
    void MoveWhole(float dx, float dy);
    void ScaleWhole(float sx, float sy);
    bool MoveGrabbed(int x, int dx, int dy);

    vxn::MouseEventObject* region = nullptr;
    BezierPath& path;
    Canvas& canvas;
    BezierPoint* hovered = nullptr;
    bool dragging = false;
    BezierSegment* grabbedSegment = nullptr;
    LinkedListNode<BezierPoint>* grabbedNode = nullptr;
    BezierPoint* grabbed = nullptr;
    int lastX = 0;
    int lastY = 0;
};

// Takes the hover and drag pointers off the pointer stack when they are pushed.
void ReleaseEditPointers();

} // namespace graphics
