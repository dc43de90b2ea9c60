// Work counted for the generator's cost budgets.
#include "GenerationCost.h"

#include "ValueChecks.h"

#include <algorithm>
#include <cmath>

using graphics::BezierPath;
using graphics::BezierPoint;
using graphics::BezierSegment;

namespace {

// OffsetAlong walks nothing whose coordinates lie beyond this.
constexpr float kMeasurableBound = 1.0e6f;

double Span(const BezierPoint& a, const BezierPoint& b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

double Appending(double segments) {
    return segments * segments / 2.0 * kScanUnits;
}

} // namespace

PathSize SizeOf(const BezierPath& path) {
    PathSize size;
    for (auto* n = path.segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const BezierSegment& s = *n->item;
        double length = Span(*s.start, s.control1) + Span(s.control1, s.control2) +
                        Span(s.control2, *s.end);
        size.length += length;
        size.longest = std::max(size.longest, length);
        size.segments += 1.0;
    }
    return size;
}

double MeasureWalk(const PathSize& size) {
    return size.length + size.segments;
}

double CloneWalk(const BezierPath& path) {
    double segments = path.SegmentCount();
    return segments + Appending(segments);
}

double BuildWalk(double segments) {
    return 2.0 * (segments + Appending(segments));
}

// The guide measured twice; the profile measured, split at each interior guide point and
// measured again; per profile segment two profile and four guide lookups; the result built.
double OffsetWalk(const BezierPath& guide, const BezierPath& profile) {
    if (!PathWithin(guide, kMeasurableBound) || !PathWithin(profile, kMeasurableBound))
        return 0.0;
    PathSize g = SizeOf(guide);
    PathSize p = SizeOf(profile);
    double splits = std::max(0.0, g.segments - 1.0);
    double segments = p.segments + splits;
    double measures = 2.0 * MeasureWalk(g) + (splits + 1.0) * MeasureWalk(p);
    double splitting = splits * (p.longest + segments * kScanUnits);
    double lookups = segments * (2.0 * (p.longest + 1.0) + 4.0 * (g.longest + 1.0));
    double scans = segments * (2.0 * segments + 4.0 * g.segments) * kScanUnits;
    return measures + splitting + lookups + scans + Appending(segments);
}

double StrokeWalk(const BezierPath& path) {
    PathSize p = SizeOf(path);
    return MeasureWalk(p) + 2.0 * Appending(p.segments);
}

double EvaluateWalk(const BezierPath& curve) {
    return 4.0 + curve.SegmentCount() * kScanUnits; // five points, about four units of walk
}

double LookupWalk(const PathSize& size) {
    return size.longest + 1.0 + size.segments * kScanUnits;
}
