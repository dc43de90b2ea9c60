// Drawing of a whole Bezier path: its flattened stroke and, for the curve editor, the
// random-range boxes, control handles and point squares.
#include "DrawPath.h"

#include "Raster.h"

#include <cmath>

namespace graphics {

namespace {

constexpr std::uint32_t RangeBoxColour = 0x80e0e0e0u;
constexpr std::uint32_t HandleOuterColour = 0xffffffffu;
constexpr std::uint32_t HandleInnerColour = 0xff808080u;
constexpr std::uint32_t PointSelectedColour = 0xffff4040u;
constexpr std::uint32_t PointColour = 0xffc0c0c0u;

// Points collected from the flattened segments before stroking, one buffer per thread.
std::vector<Vec2>& PolylineBuffer() {
    thread_local std::vector<Vec2> buffer;
    return buffer;
}

// trunc(v) for a rectangle coordinate; false for NaN. Huge values are held where FillRect
// clips them away without overflowing.
bool ToPixel(float v, int& out) {
    if (std::isnan(v))
        return false;
    constexpr float limit = 1.0e9f;
    out = static_cast<int>(std::fmax(-limit, std::fmin(limit, v)));
    return true;
}

void Rect(DrawingSurface& image, float x, float y, float w, float h, std::uint32_t colour) {
    int ix, iy, iw, ih;
    if (ToPixel(x, ix) && ToPixel(y, iy) && ToPixel(w, iw) && ToPixel(h, ih))
        FillRect(image, ix, iy, iw, ih, colour);
}

void RangeBox(DrawingSurface& image, const BezierPoint& p) {
    Rect(image, p.x - p.randx, p.y - p.randy, 2.0f * p.randx + 1.0f, 2.0f * p.randy + 1.0f,
         RangeBoxColour);
}

bool Touches(const BezierSegment& segment) {
    return (segment.start && segment.start->selected) || (segment.end && segment.end->selected);
}

void DrawRangeBoxes(DrawingSurface& image, BezierPath& path) {
    auto points = path.points.OrderedFirst();
    while (BezierPoint* p = points.Next())
        RangeBox(image, *p);
    auto segments = path.segments.OrderedFirst();
    while (BezierSegment* s = segments.Next()) {
        if (Touches(*s)) {
            RangeBox(image, s->control1);
            RangeBox(image, s->control2);
        }
    }
}

void DrawHandle(DrawingSurface& image, const BezierPoint& control, const BezierPoint* end) {
    Rect(image, control.x - 2.0f, control.y - 2.0f, 5.0f, 5.0f, HandleOuterColour);
    Rect(image, control.x - 1.0f, control.y - 1.0f, 3.0f, 3.0f, HandleInnerColour);
    if (end)
        DrawDashedLine(image, 0.5f, control.x, control.y, end->x, end->y);
}

void DrawHandles(DrawingSurface& image, BezierPath& path) {
    auto segments = path.segments.OrderedFirst();
    while (BezierSegment* s = segments.Next()) {
        if (Touches(*s)) {
            DrawHandle(image, s->control1, s->start);
            DrawHandle(image, s->control2, s->end);
        }
    }
}

void DrawPointSquares(DrawingSurface& image, BezierPath& path) {
    auto points = path.points.OrderedFirst();
    while (BezierPoint* p = points.Next())
        Rect(image, p->x - 2.0f, p->y - 2.0f, 5.0f, 5.0f,
             p->selected ? PointSelectedColour : PointColour);
}

// Every segment's flattened points in path order, scaled as Flatten scales them; the path's
// own polyline is left alone.
void Collect(BezierPath& path, std::vector<Vec2>& buffer) {
    buffer.clear();
    auto segments = path.segments.OrderedFirst();
    while (BezierSegment* s = segments.Next())
        BezierPath::FlattenSegment(*s, path.xScale, path.yScale, buffer);
}

} // namespace

void DrawPath(DrawingSurface& image, BezierPath& path) {
    if (image.width <= 0 || image.height <= 0)
        return; // nothing can show, so nothing is flattened
    if (path.showHandles)
        DrawRangeBoxes(image, path);
    std::vector<Vec2>& buffer = PolylineBuffer();
    Collect(path, buffer);
    // Handles are drawn in segment order after flattening, which draws nothing itself.
    if (path.showHandles)
        DrawHandles(image, path);
    StrokePolyline(image, buffer, path.strokeColour, path.strokeWidth);
    if (path.showHandles)
        DrawPointSquares(image, path);
}

} // namespace graphics
