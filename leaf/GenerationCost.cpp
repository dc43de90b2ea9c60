// Work counted for the generator's cost budgets, as the curve code does it: building and
// cloning append in constant time, measuring walks a segment once and reads its kept walk
// after that, and lookups that move forward resume from the segment they found last.
#include "GenerationCost.h"

#include "ValueChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>

using graphics::BezierPath;
using graphics::BezierPoint;
using graphics::BezierSegment;

namespace {

// OffsetAlong walks nothing whose coordinates lie beyond this.
constexpr float kMeasurableBound = 1.0e6f;

double Span(const BezierPoint& a, const BezierPoint& b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

double Scan(double segments) {
    return segments * kScanUnits;
}

// Finding a distance within one segment of the path: a binary search in its kept walk (a few
// steps per unit of length), or a walk along it when its walk is too long to keep.
double Search(const PathSize& size) {
    return size.longest > kKeptLength ? size.longest : 2.0 + std::log2(1.0 + 4.0 * size.longest);
}

// Measuring the path again: a read of each kept walk, the others walked again.
double Remeasure(const PathSize& size) {
    return size.segments + size.unkept;
}

// One insert's share of renumbering a list of `nodes` (points and segments both): inserts that
// keep halving one gap between whole-number keys exhaust a float's 24 bits, less the bits the
// keys' size takes, and then the whole list is renumbered.
double Renumbering(double nodes) {
    double halvings = std::max(1.0, 23.0 - std::ceil(std::log2(nodes + 1.0)));
    return 2.0 * Scan(nodes) / halvings;
}

// Whether x never goes back along the path: its ends (and, with `controls`, its control points
// too, so that every point of the curve) come in x order from a start at or before 0. Lookups
// by an x that never decreases from 0 then always resume.
bool XOrdered(const BezierPath& path, bool controls) {
    const BezierPoint* first = path.FirstPoint();
    if (!first || !(first->x <= 0.0f))
        return false;
    for (auto* n = path.segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const BezierSegment& s = *n->item;
        if (!(s.start->x <= s.end->x))
            return false;
        if (controls && !(s.start->x <= s.control1.x && s.control1.x <= s.control2.x &&
                          s.control2.x <= s.end->x))
            return false;
    }
    return true;
}

} // namespace

PathSize SizeOf(const BezierPath& path) {
    PathSize size;
    for (auto* n = path.segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const BezierSegment& s = *n->item;
        double length =
            Span(*s.start, s.control1) + Span(s.control1, s.control2) + Span(s.control2, *s.end);
        size.length += length;
        size.longest = std::max(size.longest, length);
        size.segments += 1.0;
        if (length > kKeptLength)
            size.unkept += length;
    }
    return size;
}

double MeasureWalk(const PathSize& size) {
    if (size.length > kMaxKeptLength)
        return std::numeric_limits<double>::infinity();
    return size.length + size.segments;
}

double CloneWalk(const BezierPath& path) {
    return kCopyUnits * path.SegmentCount();
}

// Translated and appended copy by copy, then scaled, cloned and the two randomized.
double BuildWalk(double segments) {
    return (2.0 * kCopyUnits + 4.0) * segments;
}

double SplitWalk(const PathSize& size, double splits) {
    double split = Scan(size.segments) + Search(size) + size.longest + Remeasure(size) + kCopyUnits;
    return MeasureWalk(size) + splits * split + Remeasure(size);
}

// The bounds checked and the width extent read; the guide measured twice (the second time a
// read), the profile measured; at each interior guide point the profile split (one forward
// scan in all, a search and the two pieces walked each time; the keys renumbered now and then)
// and measured once more; then per profile segment two profile and four
// guide lookups, each a search in a kept walk, and the result built. Profile lookups move
// forward; guide lookups do so when the profile's x does.
double OffsetWalk(const BezierPath& guide, const BezierPath& profile, const BezierPath* modifier) {
    if (!PathWithin(guide, kMeasurableBound) || !PathWithin(profile, kMeasurableBound))
        return 0.0;
    PathSize g = SizeOf(guide);
    PathSize p = SizeOf(profile);
    double splits = std::max(0.0, g.segments - 1.0);
    double segments = p.segments + splits;
    double measures =
        2.0 * (g.segments + p.segments) + MeasureWalk(g) + Remeasure(g) + MeasureWalk(p);
    double splitting = Scan(segments) + splits * (p.longest + Search(p) + kCopyUnits +
                                                  Renumbering(segments)) +
                       Remeasure({.segments = segments, .unkept = p.unkept});
    double searches = segments * (2.0 * Search(p) + 4.0 * Search(g));
    bool guideForward = XOrdered(profile, true);
    double scans =
        Scan(segments) + (guideForward ? Scan(g.segments) : segments * 4.0 * Scan(g.segments));
    if (modifier) {
        // Sharing a slot with the profile or (never both) the guide, each modifier lookup and
        // each of that path's lookups starts from the head: half the list on average.
        double profileScans = segments * Scan(segments);
        double guideScans = 2.0 * segments * Scan(g.segments);
        scans += 4.0 * segments * EvaluateWalk(*modifier) + std::max(profileScans, guideScans);
    }
    // The guide's old segments given back, the fitted ones built.
    return measures + splitting + searches + scans + kCopyUnits * (g.segments + segments);
}

double StrokeWalk(const BezierPath& path) {
    PathSize p = SizeOf(path);
    return p.length + (kCopyUnits + 3.0) * p.segments; // flattened, not measured: nothing kept
}

double EvaluateWalk(const BezierPath& curve) {
    return 4.0 + Scan(curve.SegmentCount()); // five points, about four units of walk
}

double ForwardEvaluateWalk(const BezierPath& curve, double count) {
    if (!XOrdered(curve, false))
        return count * EvaluateWalk(curve);
    return 4.0 * count + Scan(curve.SegmentCount());
}

double LookupWalk(const PathSize& size) {
    return Search(size) + Scan(size.segments);
}
