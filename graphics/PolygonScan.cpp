// Column walk over a polygon's edges with an edge table and an active list, so the cost follows
// the outline instead of width times edges.
#include "PolygonScan.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

// trunc(v) limited to [lo, hi], safe for any finite v.
int TruncClamped(float v, int lo, int hi) {
    if (v <= static_cast<float>(lo))
        return lo;
    if (v >= static_cast<float>(hi))
        return hi;
    return std::clamp(static_cast<int>(v), lo, hi);
}

int FloorClamped(float v, int lo, int hi) {
    return TruncClamped(std::floor(v), lo, hi);
}

} // namespace

PolygonScan::PolygonScan(const std::vector<Vec2>& points, int width) {
    const std::size_t n = points.size();
    if (n == 0)
        return;
    float minX = points[0].x;
    float maxX = points[0].x;
    edges.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % n];
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        const float dx = q.x - p.x;
        if (dx == 0.0f)
            continue; // vertical edges never cross a column
        // trunc(min x) < column <= max x, kept within a little past the image.
        const int first = TruncClamped(std::min(p.x, q.x), -2, width + 1) + 1;
        const int last = FloorClamped(std::max(p.x, q.x), -1, width);
        if (first <= last)
            edges.push_back({p.x, p.y, (q.y - p.y) / dx, first, last, static_cast<int>(i)});
    }
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge& a, const Edge& b) { return a.first < b.first; });
    firstColumn = TruncClamped(minX, 0, width);
    endColumn = TruncClamped(maxX, 0, width);
}

int PolygonScan::Column(int x, float* out) {
    Activate(x);
    const int count = Gather(x, out);
    // Sorting through 35 list records keyed height + 1 when unused yields the same values,
    // except that crossings past height + 1 may come out as height + 1: both lie beyond the
    // last row and paint alike. Equal crossings paint alike in any order.
    std::sort(out, out + count);
    return count;
}

void PolygonScan::Activate(int x) {
    while (nextEdge < edges.size() && edges[nextEdge].first <= x)
        active.push_back(&edges[nextEdge++]);
    for (std::size_t i = 0; i < active.size();) {
        if (active[i]->last < x) {
            active[i] = active.back();
            active.pop_back();
        } else {
            ++i;
        }
    }
}

int PolygonScan::Gather(int x, float* out) {
    std::size_t used = active.size();
    if (used > MaxCrossings) {
        // Only the first crossings in edge order count.
        used = MaxCrossings;
        std::nth_element(active.begin(), active.begin() + (used - 1), active.end(),
                         [](const Edge* a, const Edge* b) { return a->index < b->index; });
    }
    const float column = static_cast<float>(x);
    int count = 0;
    for (std::size_t i = 0; i < used; ++i) {
        const Edge& e = *active[i];
        const float y = (column - e.x1) * e.slope + e.y1;
        // A NaN crossing (an infinite slope met at its own end) is treated like a vertical edge.
        if (!std::isnan(y))
            out[count++] = y;
    }
    return count;
}

} // namespace graphics
