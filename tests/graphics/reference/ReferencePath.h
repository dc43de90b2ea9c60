// A second, deliberately plain Bezier path: flat vectors of points and segments with float
// order keys, written step by step so the differential test can catch misreadings in
// graphics::BezierPath.
#pragma once

#include <cstddef>
#include <vector>

namespace reference {

struct RefVec {
    float x = 0.0f;
    float y = 0.0f;
};

struct RefPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool selected = false;
    float distance = 0.0f;
    float randx = 0.0f;
    float randy = 0.0f;
};

struct RefSegment {
    int start = -1; // point ids
    int end = -1;
    RefPoint control1;
    RefPoint control2;
    float length = 0.0f;
    float startDistance = -1.0f;
};

// Two orders over the same ids: the order of addition and the key order, where a new id
// goes before the first id whose key is not smaller.
class KeyedChains {
public:
    void Add(int id, float key);
    void Remove(int id);
    float Key(int id) const { return keys[static_cast<std::size_t>(id)]; }
    bool Empty() const { return insertion.empty(); }
    int OrderedFirst() const { return ordered.empty() ? -1 : ordered.front(); }
    int OrderedLast() const { return ordered.empty() ? -1 : ordered.back(); }
    // Key-order neighbours; -1 at the ends.
    int OrderedNext(int id) const;
    int OrderedPrev(int id) const;

    std::vector<int> insertion;
    std::vector<int> ordered;

private:
    std::vector<float> keys; // by id
};

class ReferencePath {
public:
    explicit ReferencePath(float x0 = 0.0f, float y0 = 0.0f);

    int AddSegment(const RefPoint& control1, const RefPoint& control2, const RefPoint& end);
    ReferencePath Clone() const;

    float Length();
    int SegmentAt(float d) const; // segment id or -1
    float ParameterAt(float d) const;
    RefVec PointAt(int segment, float t) const;
    float TangentAngle(int segment, float t) const;
    float EvaluateY(float x) const;
    float HeightExtent() const;
    void Flatten();
    float WidthExtent();

    void Translate(float dx, float dy);
    void Scale(float sx, float sy);
    void Rotate(float a, float cx, float cy);
    void FlipVertical();
    void Straighten(float k);
    void Randomize();
    void Subdivide(float d);
    void AppendTo(ReferencePath& destination, bool reverse) const;

    int SelectedPoint() const; // point id or -1
    void ClearSelection();
    void InsertPoint(float x, float y);
    void SplitNearest(float x, float y);
    void RemovePoint(int id);
    void MoveSelection(int mode, float dx, float dy);
    void ClearToFirstPoint();

    RefPoint& Point(int id) { return pointStore[static_cast<std::size_t>(id)]; }
    const RefPoint& Point(int id) const { return pointStore[static_cast<std::size_t>(id)]; }
    RefSegment& Segment(int id) { return segmentStore[static_cast<std::size_t>(id)]; }
    const RefSegment& Segment(int id) const { return segmentStore[static_cast<std::size_t>(id)]; }

    // Ids stay valid after removal (nothing is ever erased from the stores).
    std::vector<RefPoint> pointStore;
    std::vector<RefSegment> segmentStore;
    KeyedChains points;
    KeyedChains segments;
    std::vector<RefVec> polyline;
    float xScale = 1.0f;
    float yScale = 1.0f;
    bool keepXOrder = false;
    bool lockEndHeights = false;

private:
    int NewPoint(const RefPoint& p);
    int NewSegment(const RefSegment& s);
    RefVec Corner(int segment, int which) const; // 0 start, 1 control 1, 2 control 2, 3 end
    void Refine(int segment, float a, float b, RefVec pa, RefVec pb);
    void AppendScaled(RefVec p);
    // Key of a segment inserted right after this one in path order.
    float KeyAfter(int segment) const;
};

} // namespace reference
