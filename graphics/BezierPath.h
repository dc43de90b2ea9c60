// Chains of cubic Bezier segments: the one curve type, used as parameter curves in the
// 512 by 256 box and as generated geometry in image pixels.
#pragma once

#include "ArcTable.h"
#include "LinkedList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace graphics {

// Pi rounded to float, for angles in radians.
inline constexpr float kPi = std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct BezierPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool selected = false;
    float distance = 0.0f; // arc length from the path's start, written by Length
    float randx = 0.0f;    // half-widths of the Randomize offsets
    float randy = 0.0f;
    LinkedListNode<BezierPoint>* node = nullptr; // null for control points inside a segment

    // From recycled blocks: the generator makes and drops hundreds of points a stem.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
};

class BezierPath;

// What MoveSelection moves: the selected point and the handles next to selected points.
// The values are the curve editor's arrow modes.
enum class SelectionMove : int {
    PointOnly = -1,
    PointAndHandles = 0,
    IncomingHandles = 1, // control 2 of each segment that ends at a selected point
    OutgoingHandles = 2, // control 1 of each segment that starts at a selected point
    BothHandles = 3,
};

struct BezierSegment {
    BezierPoint* start = nullptr; // the previous segment's end, or the path's first point
    BezierPoint* end = nullptr;   // owned by the path's point list
    BezierPoint control1;
    BezierPoint control2;
    std::vector<Vec2>* polyline = nullptr;
    BezierPath* path = nullptr;
    float length = 0.0f;
    float startDistance = -1.0f;
    LinkedListNode<BezierSegment>* node = nullptr; // this segment's node in the segment list
    std::shared_ptr<const ArcTable> walk;          // the last walk; used only while it matches

    static void* operator new(std::size_t size); // recycled blocks, as for points
    static void operator delete(void* p, std::size_t size) noexcept;
};

class BezierPath {
public:
    explicit BezierPath(float x0 = 0.0f, float y0 = 0.0f);
    ~BezierPath();
    BezierPath(const BezierPath&) = delete;
    BezierPath& operator=(const BezierPath&) = delete;

    // Structure
    BezierSegment* AddSegment(const BezierPoint& control1, const BezierPoint& control2,
                              const BezierPoint& end);
    BezierSegment* AddSegment(float c1x, float c1y, float c2x, float c2y, float ex, float ey);
    std::unique_ptr<BezierPath> Clone() const;
    void Destroy();

    BezierPoint* FirstPoint() const { return points.OrderedFirstItem(); }
    BezierPoint* LastPoint() const { return points.OrderedLastItem(); }
    BezierSegment* FirstSegment() const { return segments.OrderedFirstItem(); }
    BezierSegment* LastSegment() const { return segments.OrderedLastItem(); }
    int SegmentCount() const { return segments.GetCount(); }

    // Measuring and sampling
    float Length();
    BezierSegment* SegmentAt(float d) const;
    float ParameterAt(float d) const;
    static Vec2 PointAt(const BezierSegment& segment, float t);
    static float TangentAngle(const BezierSegment& segment, float t);
    float EvaluateY(float x) const;
    float HeightExtent() const;
    void Flatten();
    // Appends one segment's flattened points (start, refinement, end), scaled, to a buffer.
    static void FlattenSegment(const BezierSegment& segment, float xScale, float yScale,
                               std::vector<Vec2>& out);
    // Max x - min x over the points Flatten would give; the polyline is left as it is.
    float WidthExtent() const;

    // Transformations
    void Translate(float dx, float dy);
    void Scale(float sx, float sy);
    void Rotate(float a, float cx, float cy);
    void FlipVertical();
    void Straighten(float k);
    void Randomize();
    void Subdivide(float d);
    // Splits one segment of this path at parameter t; `segment` keeps the first piece and the
    // second is returned. Lengths and distances are left for the next Length.
    BezierSegment* SubdivideAt(BezierSegment& segment, float t);
    void AppendTo(BezierPath& destination, bool reverse) const;

    // Code that moves points or control points by hand calls this before the next lookup:
    // SegmentAt and EvaluateY resume forward walks from the segment they found last, which
    // holds only while the path is as it was.
    void Changed();

    // Editing (curve editor)
    BezierPoint* SelectedPoint() const;
    void ClearSelection();
    void InsertPoint(float x, float y);
    void SplitNearest(float x, float y);
    void RemovePoint(BezierPoint* point);
    void MoveSelection(SelectionMove mode, float dx, float dy);
    void ClearToFirstPoint();

    LinkedList<BezierPoint> points;     // owns them; ordered chain = path order
    LinkedList<BezierSegment> segments; // owns them; ordered chain = path order
    std::vector<Vec2> polyline;         // filled by Flatten
    std::uint32_t strokeColour = 0xff000000u;
    std::uint32_t fillColour = 0u; // alpha 0: no fill
    float strokeWidth = 1.0f;
    bool showHandles = false;
    float xScale = 1.0f;
    float yScale = 1.0f;
    bool keepXOrder = false;
    bool lockEndHeights = false;

private:
    std::uint64_t revision; // unique to this path's current state: the lookups' resume key

    BezierSegment* InsertSegmentAfter(BezierSegment& before, BezierPoint* start,
                                      const BezierPoint& control1, const BezierPoint& control2);
    const BezierSegment* FirstSpanning(float x) const;
    BezierPoint* InsertPointWithin(const BezierSegment& segment, float x, float y);
    void AddSegmentAround(float x, float y);
    void SplitAtPoint(BezierSegment& segment, float x, float y);
    void MovePoint(BezierPoint& point, float dx, float dy);
    void MoveHandle(const BezierSegment& segment, BezierPoint& handle, float dx, float dy);
};

} // namespace graphics
