// The drawing area's pointer handling: the mouse table of the curve editor.
#include "EditRegion.h"

#include "BasicPointerTarget.h"
#include "DrawPath.h"
#include "Pointer.h"
#include "PointerEvents.h"
#include "WidgetLayer.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

namespace Event = vxn::PointerEvent;
namespace Key = vxn::ModifierKey;

// Process-wide, like the pointer stack they sit on; null while not pushed.
vxn::PointerToken hoverPointer = nullptr;
vxn::PointerToken dragPointer = nullptr;

// A token that is already set is left alone, so repeated move events push one pointer, not a stack
// of them.
void Push(vxn::PointerToken& token, int type) {
    if (!token)
        token = vxn::ChangePointer(type);
}

// Clearing the token makes a second call harmless and lets Push work again.
void Remove(vxn::PointerToken& token) {
    if (token)
        vxn::RemovePointer(token);
    token = nullptr;
}

// Conversion toward zero, held within int range (a point dragged far away stays far away).
int Trunc(float v) {
    // Converting a float outside the range of int is undefined in C++. The limit also leaves room
    // for the additions in the box tests, and NaN is handled apart because clamp cannot bring it
    // into range.
    constexpr float limit = 1.0e9f;
    return std::isnan(v) ? -static_cast<int>(limit)
                         : static_cast<int>(std::clamp(v, -limit, limit));
}

// The borders do not count: a point at x = 100 is hit from 96 to 104. Near the origin the box is
// shifted inward instead of cut, so a point at x = 2 is hit from 1 to 9.
bool InPointBox(const BezierPoint& p, int x, int y) {
    int left = std::max(0, Trunc(p.x - 5.0f));
    int bottom = std::max(0, Trunc(p.y - 5.0f));
    return left < x && x < left + 10 && bottom < y && y < bottom + 10;
}

// Smaller than a point's box and not held at 0: a handle at x = 100 is hit from 97 to 103.
bool InHandleBox(const BezierPoint& q, int x, int y) {
    int left = Trunc(q.x - 4.0f);
    int bottom = Trunc(q.y - 4.0f);
    return left < x && x < left + 8 && bottom < y && y < bottom + 8;
}

// Handles can be hit only on segments with a selected end.
bool Touched(const BezierSegment& s) {
    return s.start->selected || s.end->selected;
}

bool IsEnd(const BezierPath& path, const BezierPoint* p) {
    return p == path.FirstPoint() || p == path.LastPoint();
}

} // namespace

void RedrawCurve(Canvas& canvas, BezierPath& path) {
    canvas.Clear(0xFF);
    DrawPath(canvas.Surface(), path);
}

// Also called by the editor when it closes or is destroyed, as no release or move event may follow
// to remove them.
void ReleaseEditPointers() {
    Remove(hoverPointer);
    Remove(dragPointer);
}

EditRegion::EditRegion(vxn::WidgetLayer& layer, BezierPath& path, Canvas& canvas)
    : path(path), canvas(canvas) {
    // One callback serves all six events, and the event code tells them apart. The registration
    // holds a pointer to this object, so Unregister has to come before its end.
    region = vxn::RegisterMouseEvent(&layer, this, Callback, Callback, Callback, Callback, Callback,
                                     Callback, nullptr, 0, 0, canvas.width, canvas.height);
}

void EditRegion::Unregister() {
    vxn::UnregisterMouseEvent(region);
    region = nullptr;
}

bool EditRegion::Callback(int event, int px, int py, void* data) {
    return static_cast<EditRegion*>(data)->MouseEvent(event, px, py);
}

bool EditRegion::MouseEvent(int event, int px, int py) {
    int x = px;
    // Mouse rows count downward and curve heights upward: in a canvas 256 high, row 56 is height
    // 200.
    int y = canvas.height - py;
    int modifiers = vxn::ModifierKeys;
    switch (event) {
    case Event::Left:
        return Click(x, y);
    case Event::Middle:
        // Handles that are shown can always be switched off, but they are switched on only for an
        // unscaled path.
        path.showHandles = !path.showHandles && path.xScale == 1.0f && path.yScale == 1.0f;
        Redraw();
        return true;
    case Event::Left | Event::Down:
        return Press(x, y);
    case Event::Left | Event::Up:
        return Release(x, y, modifiers);
    case Event::Right | Event::Up:
        return RightRelease(x, y, modifiers);
    case Event::Move:
        // Press sets dragging, and LetGo ends it.
        return dragging ? Drag(x, y, modifiers) : Hover(x, y);
    default:
        return true;
    }
}

// Decides whether a click or press may edit. An empty result means the handles are shown and the
// caller goes on; false refuses a scaled path; true means this event was used up by switching the
// handles on.
std::optional<bool> EditRegion::Gate() {
    if (path.showHandles)
        return std::nullopt;
    if (path.xScale != 1.0f || path.yScale != 1.0f)
        return false;
    path.showHandles = true;
    Redraw();
    return true;
}

BezierPoint* EditRegion::PointAt(int x, int y) const {
    // Where boxes overlap, the first point in the list wins.
    for (auto* n = path.points.FirstNode(); n; n = n->next)
        if (InPointBox(*n->item, x, y))
            return n->item;
    return nullptr;
}

BezierPoint* EditRegion::HandleAt(int x, int y, BezierSegment** segment) const {
    for (auto* n = path.segments.FirstNode(); n; n = n->next) {
        BezierSegment& s = *n->item;
        if (!Touched(s))
            continue;
        for (BezierPoint* handle : {&s.control1, &s.control2}) {
            if (InHandleBox(*handle, x, y)) {
                *segment = &s;
                return handle;
            }
        }
    }
    return nullptr;
}

// The selection also decides which handles HandleAt can find.
void EditRegion::SelectOnly(BezierPoint& point) {
    path.ClearSelection();
    point.selected = true;
}

void EditRegion::LetGo() {
    grabbedSegment = nullptr;
    grabbedNode = nullptr;
    grabbed = nullptr;
    dragging = false;
}

// For use when the path's items have been replaced: unlike LetGo it also drops the hovered item,
// which would otherwise point at something deleted.
void EditRegion::Forget() {
    LetGo();
    hovered = nullptr;
}

bool EditRegion::Click(int x, int y) {
    if (std::optional<bool> decided = Gate())
        return *decided;
    // A click on empty ground keeps the selection.
    if (BezierPoint* point = PointAt(x, y))
        SelectOnly(*point);
    Redraw();
    return true;
}

bool EditRegion::Press(int x, int y) {
    if (std::optional<bool> decided = Gate())
        return *decided;
    grabbed = nullptr;
    grabbedSegment = nullptr;
    lastX = x;
    lastY = y;
    // Set even when nothing is hit, because a drag with Control or Alt moves or scales the whole
    // curve.
    dragging = true;
    BezierSegment* segment = nullptr;
    // Handles are tried before points, so a handle lying on its point can still be pulled away.
    if (BezierPoint* handle = HandleAt(x, y, &segment)) {
        grabbed = handle;
        grabbedSegment = segment;
        Redraw();
    } else if (BezierPoint* point = PointAt(x, y)) {
        grabbed = point;
        grabbedNode = point->node;
        SelectOnly(*point);
        Redraw();
    }
    return true;
}

bool EditRegion::Release(int x, int y, int modifiers) {
    // Removed before the test below, so the drag pointer goes even if the handles were switched
    // off during the drag.
    Remove(dragPointer);
    if (!path.showHandles)
        return false;
    // The modifiers must match exactly. Shift alone inserts a point, while Shift with Control
    // removes the grabbed one; grabbedNode is null when a handle or nothing was grabbed.
    if (modifiers == Key::Shift) {
        path.InsertPoint(static_cast<float>(x), static_cast<float>(y));
    } else if (modifiers == (Key::Shift | Key::Control) && grabbedNode) {
        path.RemovePoint(grabbedNode->item);
        // The point, and the control points of the segment that went with it, are gone.
        hovered = nullptr;
    }
    LetGo();
    Redraw();
    return true;
}

bool EditRegion::RightRelease(int x, int y, int modifiers) {
    if (!path.showHandles)
        return false;
    // Without Shift the right button just ends a drag.
    if (modifiers == Key::Shift)
        path.SplitNearest(static_cast<float>(x), static_cast<float>(y));
    LetGo();
    Redraw();
    return true;
}

bool EditRegion::Hover(int x, int y) {
    if (!path.showHandles)
        return false;
    BezierSegment* segment = nullptr;
    BezierPoint* hit = PointAt(x, y);
    if (!hit)
        hit = HandleAt(x, y, &segment);
    if (hit) {
        // A miss removes the pointer but leaves hovered as it was, so the editor's range keys keep
        // their target.
        hovered = hit;
        Push(hoverPointer, HoverPointerType);
    } else {
        Remove(hoverPointer);
    }
    return true;
}

bool EditRegion::Drag(int x, int y, int modifiers) {
    if (!path.showHandles)
        return false;
    float dx = static_cast<float>(x - lastX);
    float dy = static_cast<float>(y - lastY);
    if (modifiers != Key::Alt)
        Push(dragPointer, DragPointerType);
    switch (modifiers) {
    case Key::Control:
        MoveWhole(dx, dy);
        break;
    case Key::Shift | Key::Control:
        MoveWhole(0.0f, dy);
        break;
    case Key::Alt:
        // The factor is 1 plus the movement's share of ScalePixels, so no movement leaves the size
        // alone. It applies to the curve as it stands, so successive events multiply.
        ScaleWhole(dx / ScalePixels + 1.0f, dy / ScalePixels + 1.0f);
        break;
    case Key::Alt | Key::Shift:
        ScaleWhole(1.0f, dy / ScalePixels + 1.0f);
        break;
    default:
        if (!MoveGrabbed(x, x - lastX, y - lastY))
            return true;
    }
    // The next event measures its movement from here, not from the press.
    lastX = x;
    lastY = y;
    Redraw();
    return true;
}

void EditRegion::MoveWhole(float dx, float dy) {
    path.Changed();
    for (auto* n = path.segments.FirstNode(); n; n = n->next) {
        BezierSegment& s = *n->item;
        s.control1.x += dx;
        s.control1.y += dy;
        s.control2.x += dx;
        s.control2.y += dy;
    }
    for (auto* n = path.points.FirstNode(); n; n = n->next) {
        BezierPoint& p = *n->item;
        // With keepXOrder the first and last point keep their x and follow in height only; the
        // control points move fully.
        if (!path.keepXOrder || !IsEnd(path, &p))
            p.x += dx;
        p.y += dy;
    }
}

// About the origin. Scaling x alone by 1 leaves x as it is, so one function serves both.
void EditRegion::ScaleWhole(float sx, float sy) {
    path.Changed();
    for (auto* n = path.segments.FirstNode(); n; n = n->next) {
        BezierSegment& s = *n->item;
        s.control1.x *= sx;
        s.control1.y *= sy;
        s.control2.x *= sx;
        s.control2.y *= sy;
    }
    for (auto* n = path.points.FirstNode(); n; n = n->next) {
        BezierPoint& p = *n->item;
        // The ends keep their x here too, under the same rule as in MoveWhole.
        if (!path.keepXOrder || !IsEnd(path, &p))
            p.x *= sx;
        p.y *= sy;
    }
}

// Answers false when nothing is held, and Drag then skips the redraw.
bool EditRegion::MoveGrabbed(int x, int dx, int dy) {
    if (!grabbed)
        return false;
    if (grabbedSegment) {
        path.Changed();
        grabbed->y += static_cast<float>(dy);
        // Judged by the mouse, not the handle: on a segment from x = 100 to 200, a mouse at 210
        // still changes the handle's height but, with keepXOrder, not its x.
        bool outside = static_cast<float>(x) < grabbedSegment->start->x ||
                       static_cast<float>(x) > grabbedSegment->end->x;
        if (!path.keepXOrder || !outside)
            grabbed->x += static_cast<float>(dx);
    } else {
        // Press has selected the grabbed point alone, so moving the selection moves that point and
        // its handles.
        path.MoveSelection(graphics::SelectionMove::PointAndHandles, static_cast<float>(dx),
                           static_cast<float>(dy));
    }
    return true;
}

} // namespace graphics
