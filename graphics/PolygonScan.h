// Column walk over a closed polygon: for each integer column the crossings of the polygon's
// edges, found through an edge table sorted by first column and a list of active edges.
#pragma once

#include "BezierPath.h"

#include <cstddef>
#include <vector>

namespace graphics {

class PolygonScan {
public:
    // At most this many crossings of one column are used, the first ones in edge order.
    static constexpr int MaxCrossings = 35;

    // Edges (p0, p1), ..., (p(n-1), p0); the points must be finite.
    PolygonScan(const std::vector<Vec2>& points, int width);

    // Columns to walk: [FirstColumn, EndColumn).
    int FirstColumn() const { return firstColumn; }
    int EndColumn() const { return endColumn; }

    // Ascending crossings of column x into out (room for MaxCrossings); returns their count.
    // Columns must be asked for in increasing order. Crossings may lie anywhere, infinities
    // included, but are never NaN.
    int Column(int x, float* out);

private:
    struct Edge {
        float x1, y1, slope;
        int first, last; // columns with trunc(min x) < column <= max x
        int index;       // position in the polygon, which decides the 35 used
    };

    void Activate(int x);
    int Gather(int x, float* out);

    std::vector<Edge> edges; // sorted by first column
    std::vector<const Edge*> active;
    std::size_t nextEdge = 0;
    int firstColumn = 0;
    int endColumn = 0;
};

} // namespace graphics
