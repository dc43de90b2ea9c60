// Kept arc-length walks: the accepted parameters and running chord sums of the adaptive walk
// along one Bezier segment, valid for the coordinates they were walked on.
#pragma once

#include <vector>

namespace graphics {

struct BezierSegment;

// One segment's arc-length walk: every accepted parameter with the running chord sum after it,
// and how the walk ended. Measuring the segment again is then a read and finding a distance a
// binary search. It belongs to the eight coordinates it was walked on and is shared, never
// changed, by the clones of the segment.
struct ArcTable {
    struct Step {
        float sum; // chords accepted so far, this one included
        float t;   // the accepted parameter
    };
    float coordinates[8]; // start, control 1, control 2, end, x then y
    std::vector<Step> steps;
    float length = 0.0f;    // the sum plus the closing chord to the end point
    float endT = 1.0f;      // the parameter after the last step, where a lookup past the sums ends
    bool ordered = true;    // sums never decrease (no NaN): binary search is exact

    bool WalkedOn(const BezierSegment& segment) const;

    // The segment's length as the walk measures it, from its table: its own while it matches,
    // else an equal recent walk, else a new walk that is then kept.
    static float Measure(BezierSegment& segment);
    // The parameter at which the walk passes arc length `local` from the segment's start: a
    // binary search in a matching table, else the walk itself.
    static float ParameterAt(const BezierSegment& segment, float local);
    // Start, control 1, control 2 and end, x then y: what a table is keyed by.
    static void CoordinatesOf(const BezierSegment& segment, float (&out)[8]);
};

} // namespace graphics
