// Runs graphics::BezierPath and the plain reference path side by side on generated curves and
// random operation sequences; points, keys, lengths, polylines and evaluations must agree
// bit for bit, and both must draw the same number of random values.
#include "BezierPath.h"
#include "Random.h"
#include "ReferencePath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using graphics::BezierPath;
using graphics::BezierPoint;
using graphics::BezierSegment;
using graphics::kPi;
using graphics::Vec2;
using reference::ReferencePath;
using reference::RefPoint;
using reference::RefSegment;
using reference::RefVec;

// splitmix64: the test's own deterministic source, apart from Random::Rand.
class Gen {
public:
    // The seed fixes the whole sequence, so a failing case can be rebuilt from its seed alone.
    explicit Gen(std::uint64_t seed) : state(seed) {}
    // The other draw methods all go through here, one call for each number. Adding or removing a
    // draw in a generator shifts the later values and so changes the cases that a given seed
    // stands for.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // The top 24 bits divided by 2^24 fit a float exactly. Results run from 0 to 16777215/16777216
    // and do not reach 1.
    float Unit() { return static_cast<float>(Next() >> 40) / 16777216.0f; }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Gives 0 to n - 1. n must be positive, since it is the divisor of the remainder.
    int Int(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Unit stays below 1, so a p of 1 is always true and a p of 0 never is.
    bool Chance(float p) { return Unit() < p; }

private:
    std::uint64_t state;
};

// Two NaNs count as equal whatever their payload. Everything else is compared by its raw bits, so
// 0.0 and -0.0 differ here although == calls them equal.
bool SameBits(float a, float b) {
    if (std::isnan(a) && std::isnan(b))
        return true;
    std::uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

std::string Describe(float v) {
    std::ostringstream out;
    out.precision(9);
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out << v << " (0x" << std::hex << bits << ")";
    return out.str();
}

// An empty string means agreement, a convention shared by the comparing and running helpers below.
// Callers chain calls as !(d = FloatDiff(...)).empty() || ..., so evaluation stops at the first
// difference and d still holds its text.
std::string FloatDiff(const std::string& what, float expected, float actual) {
    if (SameBits(expected, actual))
        return "";
    return what + ": expected " + Describe(expected) + ", found " + Describe(actual);
}

// ---- Snapshots: both implementations reduced to the same plain form ----

struct PointSnap {
    // The key is the order value of the point's list node. Control points are in no list, so their
    // snapshots are taken with a key of 0.
    float x = 0, y = 0, distance = 0, randx = 0, randy = 0, key = 0;
    bool selected = false;
};

// Links to points are kept as positions in the point list, because one side links by pointer and
// the other by id, and neither could be compared directly.
struct SegmentSnap {
    int start = -1, end = -1; // insertion indices of the point list; -2 when not in the list
    PointSnap control1, control2;
    float length = 0, startDistance = 0, key = 0;
};

// Both orders are kept because they can differ: a point inserted in the middle of a four-point
// curve is number 4 by insertion but sits between older points along the path.
struct Snapshot {
    std::vector<PointSnap> points;     // insertion order
    std::vector<int> pointOrder;       // ordered chain as insertion indices
    std::vector<SegmentSnap> segments; // insertion order
    std::vector<int> segmentOrder;
    // Filled only when the product is captured. A later problem overwrites an earlier one, so this
    // holds the last one found.
    std::string broken; // product bookkeeping that does not hold
};

PointSnap Snap(const BezierPoint& p, float key) {
    return {p.x, p.y, p.distance, p.randx, p.randy, key, p.selected};
}

PointSnap Snap(const RefPoint& p, float key) {
    return {p.x, p.y, p.distance, p.randx, p.randy, key, p.selected};
}

// Insertion index of a product point, -2 when it is not in the list.
int IndexOfPoint(BezierPath& path, const BezierPoint* point) {
    int i = 0;
    auto it = path.points.First();
    while (auto* n = it.NextNode()) {
        if (n->item == point)
            return i;
        ++i;
    }
    return -2;
}

// Returns -1 when nothing is found, unlike IndexOfPoint. That is what IndexIn gives for a negative
// id, so when SegmentAt finds no segment on either side the two answers compare equal.
int IndexOfSegment(BezierPath& path, const BezierSegment* segment) {
    int i = 0;
    auto it = path.segments.First();
    while (auto* n = it.NextNode()) {
        if (n->item == segment)
            return i;
        ++i;
    }
    return -1;
}

// A negative id means "none" and gives -1. An id that is set but absent from the list gives -2,
// which keeps a dangling link apart from a missing one.
int IndexIn(const std::vector<int>& ids, int id) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            return static_cast<int>(i);
    return id < 0 ? -1 : -2;
}

// The insertion walk over the points has to come first. It fills pointIndex, which the ordered
// walk and the segments' start and end links then use to turn pointers into positions.
Snapshot Take(BezierPath& path) {
    Snapshot s;
    std::map<const void*, int> pointIndex, segmentIndex;
    {
        auto it = path.points.First();
        while (auto* n = it.NextNode()) {
            pointIndex[n->item] = static_cast<int>(s.points.size());
            s.points.push_back(Snap(*n->item, n->order));
            // A point carries a pointer back to its list node. A stale one would not show in the
            // coordinates, so it is checked here.
            if (n->item->node != n)
                s.broken = "point " + std::to_string(s.points.size() - 1) + " node field";
        }
        auto ordered = path.points.OrderedFirst();
        while (auto* n = ordered.NextNode())
            s.pointOrder.push_back(pointIndex[n->item]);
    }
    {
        auto it = path.segments.First();
        while (auto* n = it.NextNode()) {
            const BezierSegment& g = *n->item;
            segmentIndex[n->item] = static_cast<int>(s.segments.size());
            SegmentSnap snap;
            // The count test comes before operator[], which would insert a 0 for an unknown
            // pointer and make a dangling end look like a link to the first point.
            snap.start = pointIndex.count(g.start) ? pointIndex[g.start] : -2;
            snap.end = pointIndex.count(g.end) ? pointIndex[g.end] : -2;
            snap.control1 = Snap(g.control1, 0);
            snap.control2 = Snap(g.control2, 0);
            snap.length = g.length;
            snap.startDistance = g.startDistance;
            snap.key = n->order;
            std::string at = "segment " + std::to_string(s.segments.size());
            // The path and polyline pointers must name the path that holds the segment now. After
            // a clone or an append, a pointer still naming the source path would show up here.
            if (g.path != &path)
                s.broken = at + " path field";
            if (g.polyline != &path.polyline)
                s.broken = at + " polyline field";
            if (g.node != n)
                s.broken = at + " node field";
            // Control points belong to their segment and not to the point list, so a node pointer
            // on one would mean it had been copied from a listed point.
            if (g.control1.node || g.control2.node)
                s.broken = at + " control point with a list node";
            s.segments.push_back(snap);
        }
        auto ordered = path.segments.OrderedFirst();
        while (auto* n = ordered.NextNode())
            s.segmentOrder.push_back(segmentIndex[n->item]);
    }
    return s;
}

// Ids are turned into insertion positions, so the reference may number its points and segments as
// it likes. No bookkeeping is checked on this side, and broken stays empty.
Snapshot Take(const ReferencePath& path) {
    Snapshot s;
    for (int id : path.points.insertion)
        s.points.push_back(Snap(path.Point(id), path.points.Key(id)));
    for (int id : path.points.ordered)
        s.pointOrder.push_back(IndexIn(path.points.insertion, id));
    for (int id : path.segments.insertion) {
        const RefSegment& g = path.Segment(id);
        SegmentSnap snap;
        snap.start = IndexIn(path.points.insertion, g.start);
        snap.end = IndexIn(path.points.insertion, g.end);
        snap.control1 = Snap(g.control1, 0);
        snap.control2 = Snap(g.control2, 0);
        snap.length = g.length;
        snap.startDistance = g.startDistance;
        snap.key = path.segments.Key(id);
        s.segments.push_back(snap);
    }
    for (int id : path.segments.ordered)
        s.segmentOrder.push_back(IndexIn(path.segments.insertion, id));
    return s;
}

// Returns the first field that differs, with position before ranges and distance. withKey is off
// for control points, whose key is only a filler.
std::string ComparePoint(const std::string& at, const PointSnap& e, const PointSnap& a,
                         bool withKey) {
    std::string d;
    if (!(d = FloatDiff(at + " x", e.x, a.x)).empty() ||
        !(d = FloatDiff(at + " y", e.y, a.y)).empty() ||
        !(d = FloatDiff(at + " randx", e.randx, a.randx)).empty() ||
        !(d = FloatDiff(at + " randy", e.randy, a.randy)).empty() ||
        !(d = FloatDiff(at + " distance", e.distance, a.distance)).empty())
        return d;
    if (withKey && !(d = FloatDiff(at + " key", e.key, a.key)).empty())
        return d;
    if (e.selected != a.selected)
        return at + " selected flag differs";
    return "";
}

// Bookkeeping comes first, since the other readings rest on it, and the sizes come before the
// loops, which index both snapshots with the same i. Only the first difference is reported.
std::string Compare(const Snapshot& e, const Snapshot& a) {
    if (!a.broken.empty())
        return "product bookkeeping: " + a.broken;
    if (e.points.size() != a.points.size())
        return std::to_string(e.points.size()) + " points expected, " +
               std::to_string(a.points.size()) + " found";
    if (e.segments.size() != a.segments.size())
        return std::to_string(e.segments.size()) + " segments expected, " +
               std::to_string(a.segments.size()) + " found";
    std::string d;
    for (std::size_t i = 0; i < e.points.size(); ++i)
        if (!(d = ComparePoint("point " + std::to_string(i), e.points[i], a.points[i], true))
                 .empty())
            return d;
    if (e.pointOrder != a.pointOrder)
        return "point path order differs";
    for (std::size_t i = 0; i < e.segments.size(); ++i) {
        const SegmentSnap& x = e.segments[i];
        const SegmentSnap& y = a.segments[i];
        std::string at = "segment " + std::to_string(i);
        // The positions are insertion indices, so "0->1, found 0->2" means that the segment ends
        // at the wrong point even if both points have the same coordinates.
        if (x.start != y.start || x.end != y.end)
            return at + " start/end: expected " + std::to_string(x.start) + "->" +
                   std::to_string(x.end) + ", found " + std::to_string(y.start) + "->" +
                   std::to_string(y.end);
        if (!(d = ComparePoint(at + " control 1", x.control1, y.control1, false)).empty() ||
            !(d = ComparePoint(at + " control 2", x.control2, y.control2, false)).empty() ||
            !(d = FloatDiff(at + " length", x.length, y.length)).empty() ||
            !(d = FloatDiff(at + " start distance", x.startDistance, y.startDistance)).empty() ||
            !(d = FloatDiff(at + " key", x.key, y.key)).empty())
            return d;
    }
    if (e.segmentOrder != a.segmentOrder)
        return "segment path order differs";
    return "";
}

// ---- Building both paths from one description ----

struct ShapePoint {
    float x = 0, y = 0, randx = 0, randy = 0;
};

struct Shape {
    ShapePoint first;
    std::vector<std::array<ShapePoint, 3>> segments; // control 1, control 2, end
};

// The flag and the distance are set to values that the reference points do not get. If AddSegment
// copied either one, the first Check after building would report it.
BezierPoint ProductPoint(const ShapePoint& p) {
    BezierPoint b;
    b.x = p.x;
    b.y = p.y;
    b.randx = p.randx;
    b.randy = p.randy;
    b.selected = true; // AddSegment must not carry the flag over
    b.distance = 7.0f; // nor the distance
    return b;
}

RefPoint ReferencePoint(const ShapePoint& p) {
    RefPoint b;
    b.x = p.x;
    b.y = p.y;
    b.randx = p.randx;
    b.randy = p.randy;
    return b;
}

// The constructor takes only a position, so the first point gets its ranges afterwards. The order
// of the AddSegment calls fixes the insertion indices that the edits below rely on.
std::unique_ptr<BezierPath> BuildProduct(const Shape& shape) {
    auto path = std::make_unique<BezierPath>(shape.first.x, shape.first.y);
    path->FirstPoint()->randx = shape.first.randx;
    path->FirstPoint()->randy = shape.first.randy;
    for (const auto& s : shape.segments)
        path->AddSegment(ProductPoint(s[0]), ProductPoint(s[1]), ProductPoint(s[2]));
    return path;
}

ReferencePath BuildReference(const Shape& shape) {
    ReferencePath path(shape.first.x, shape.first.y);
    // The path holds just its first point at this stage, so the ordered first is that point. This
    // mirrors the product side, where FirstPoint is used before segments are added.
    path.Point(path.points.OrderedFirst()).randx = shape.first.randx;
    path.Point(path.points.OrderedFirst()).randy = shape.first.randy;
    for (const auto& s : shape.segments)
        path.AddSegment(ReferencePoint(s[0]), ReferencePoint(s[1]), ReferencePoint(s[2]));
    return path;
}

// Count is the number of families, used as a loop bound and as the limit of random picks, so it
// must stay last. The numeric values also enter the seeds of RandomCurvesReadTheSame.
enum class Family { Parameter, Pixel, Straight, Vertical, Cusp, Loop, Count };

const char* FamilyName(Family f) {
    switch (f) {
    case Family::Parameter:
        return "parameter";
    case Family::Pixel:
        return "pixel";
    case Family::Straight:
        return "straight";
    case Family::Vertical:
        return "vertical";
    case Family::Cusp:
        return "cusp";
    case Family::Loop:
        return "loop";
    default:
        return "?";
    }
}

// Without ranges nothing is drawn. With them, about three in ten values are exactly 0, so points
// that vary along one axis or not at all also occur.
ShapePoint Ranged(Gen& g, float x, float y, bool ranges) {
    ShapePoint p{x, y, 0, 0};
    if (ranges) {
        p.randx = g.Chance(0.3f) ? 0.0f : g.Uniform(0.0f, 30.0f);
        p.randy = g.Chance(0.3f) ? 0.0f : g.Uniform(0.0f, 30.0f);
    }
    return p;
}

// A parameter curve: x strictly increasing inside the 512 by 256 box.
Shape ParameterShape(Gen& g, int count) {
    // Decided once for the whole shape, so a curve either has ranges on its points in general or
    // has none.
    bool ranges = g.Chance(0.5f);
    Shape s;
    std::vector<float> xs{g.Chance(0.5f) ? 0.0f : g.Uniform(0.0f, 60.0f)};
    float end = g.Chance(0.5f) ? 512.0f : g.Uniform(300.0f, 512.0f);
    // The joints are spaced evenly and then shifted by up to 0.3 of a step, so neighbours stay at
    // least 0.4 of a step apart and x keeps rising. For two segments from 0 to 512 the middle
    // joint falls between 179.2 and 332.8. The shift is multiplied by 0 for the last joint, which
    // therefore lands on the end.
    for (int i = 1; i <= count; ++i)
        xs.push_back(xs[0] +
                     (end - xs[0]) *
                         (static_cast<float>(i) + g.Uniform(-0.3f, 0.3f) * (i < count ? 1 : 0)) /
                         static_cast<float>(count));
    s.first = Ranged(g, xs[0], g.Uniform(0.0f, 256.0f), ranges);
    for (int i = 0; i < count; ++i) {
        float x0 = xs[static_cast<std::size_t>(i)];
        float x3 = xs[static_cast<std::size_t>(i) + 1];
        // Both controls take their x from between the two ends, which keeps the segment inside its
        // own stretch of the x axis.
        ShapePoint c1 = Ranged(g, g.Uniform(x0, x3), g.Uniform(0.0f, 256.0f), ranges);
        ShapePoint c2 = Ranged(g, g.Uniform(x0, x3), g.Uniform(0.0f, 256.0f), ranges);
        ShapePoint e = Ranged(g, x3, g.Uniform(0.0f, 256.0f), ranges);
        s.segments.push_back({c1, c2, e});
    }
    return s;
}

// Geometry in image pixels: chords from 1 to 2000 px in every direction.
Shape PixelShape(Gen& g, Family family, int count) {
    bool ranges = g.Chance(0.3f);
    Shape s;
    float x = g.Uniform(0.0f, 1000.0f);
    float y = g.Uniform(0.0f, 1000.0f);
    s.first = Ranged(g, x, y, ranges);
    for (int i = 0; i < count; ++i) {
        // The exponent is drawn evenly, so a chord of 1 to 10 pixels is as likely as one of 100 to
        // 1000. An even draw of the length itself would give hardly any short segments.
        float length = std::exp(g.Uniform(0.0f, std::log(2000.0f)));
        float angle = family == Family::Vertical ? (g.Chance(0.5f) ? kPi / 2 : -kPi / 2)
                                                 : g.Uniform(-kPi, kPi);
        // Set to 0 outright because the cosine of a float near half pi is tiny but not zero. The
        // end then has exactly the same x as the start.
        float ux = family == Family::Vertical ? 0.0f : std::cos(angle);
        float uy = std::sin(angle);
        float ex = x + ux * length;
        float ey = y + uy * length;
        float nx = -uy, ny = ux; // normal
        float c1x, c1y, c2x, c2y;
        switch (family) {
        case Family::Straight:
        case Family::Vertical:
            // Half of the vertical segments take this branch. Factors from -1 to 2 let a control
            // lie a full chord beyond either end: from y 0 to y 100, it lands between -100 and
            // 200.
            if (family == Family::Vertical && g.Chance(0.5f)) {
                // Same x throughout, bends only in y.
                c1x = x;
                c2x = x;
                c1y = y + g.Uniform(-1.0f, 2.0f) * (ey - y);
                c2y = y + g.Uniform(-1.0f, 2.0f) * (ey - y);
            } else {
                // Both controls lie on the chord itself. a and b are drawn apart, so the second
                // control may come before the first and make the curve run back along the line.
                float a = g.Uniform(0.0f, 1.0f), b = g.Uniform(0.0f, 1.0f);
                c1x = x + a * (ex - x);
                c1y = y + a * (ey - y);
                c2x = x + b * (ex - x);
                c2y = y + b * (ey - y);
            }
            break;
        case Family::Cusp: {
            // Controls crossed so that the curve nearly stops and turns back.
            float e = g.Uniform(-0.05f, 0.05f) * length;
            c1x = ex + nx * length + nx * e;
            c1y = ey + ny * length + ny * e;
            c2x = x + nx * length - ux * e;
            c2y = y + ny * length - uy * e;
            break;
        }
        case Family::Loop: {
            // Each control is pushed past the opposite end and lifted to the same side. With a
            // chord from (0, 0) to (100, 0), a spread of 2 and a lift of 1, they are (200, 100)
            // and (-100, 100), and the curve crosses itself.
            float spread = g.Uniform(1.2f, 3.0f);
            float lift = g.Uniform(0.3f, 1.5f);
            c1x = x + ux * length * spread + nx * length * lift;
            c1y = y + uy * length * spread + ny * length * lift;
            c2x = ex - ux * length * spread + nx * length * lift;
            c2y = ey - uy * length * spread + ny * length * lift;
            break;
        }
        // The Pixel family: control 1 lies around the start and control 2 around the end, with
        // mirrored limits, so both lean inwards more often than outwards.
        default:
            c1x = x + g.Uniform(-0.6f, 0.9f) * length;
            c1y = y + g.Uniform(-0.6f, 0.9f) * length;
            c2x = ex + g.Uniform(-0.9f, 0.6f) * length;
            c2y = ey + g.Uniform(-0.9f, 0.6f) * length;
            break;
        }
        s.segments.push_back(
            {Ranged(g, c1x, c1y, ranges), Ranged(g, c2x, c2y, ranges), Ranged(g, ex, ey, ranges)});
        // The next segment starts where this one ends, which keeps the chain joined.
        x = ex;
        y = ey;
    }
    return s;
}

// The parameter family has its own generator because its x must rise. The others share PixelShape,
// which tells them apart by the family passed on.
Shape RandomShape(Gen& g, Family family, int count) {
    if (family == Family::Parameter)
        return ParameterShape(g, count);
    return PixelShape(g, family, count);
}

// A segment whose four points nearly coincide has no direction to flatten by.
bool Flattenable(const ReferencePath& r) {
    // Checks the extent of all four points as well as the chord. A segment that starts and ends at
    // (10, 10) is refused for its zero chord even when its controls lie far away. One such segment
    // is enough to skip flattening for the whole path.
    for (int id : r.segments.insertion) {
        const RefSegment& s = r.Segment(id);
        const RefPoint& a = r.Point(s.start);
        const RefPoint& b = r.Point(s.end);
        float lox = std::fmin(std::fmin(a.x, b.x), std::fmin(s.control1.x, s.control2.x));
        float hix = std::fmax(std::fmax(a.x, b.x), std::fmax(s.control1.x, s.control2.x));
        float loy = std::fmin(std::fmin(a.y, b.y), std::fmin(s.control1.y, s.control2.y));
        float hiy = std::fmax(std::fmax(a.y, b.y), std::fmax(s.control1.y, s.control2.y));
        float chord = std::hypot(b.x - a.x, b.y - a.y);
        if ((hix - lox) + (hiy - loy) < 0.05f || chord < 0.01f)
            return false;
    }
    return true;
}

// False where EvaluateY would read a segment whose ends share their x (a division by zero).
bool EvaluableAt(const ReferencePath& r, float x) {
    if (r.segments.Empty())
        return true;
    // An x beyond the path's last point counts as evaluable, whatever the segments look like.
    if (x > r.Point(r.Segment(r.segments.OrderedLast()).end).x)
        return true;
    // The first segment in path order whose span holds x decides, with both ends included. On 0 ->
    // 170 -> 340 an x of 170 is judged by the first segment. A segment running right to left has
    // x0 > x3 and so holds no x.
    for (int id : r.segments.ordered) {
        const RefSegment& s = r.Segment(id);
        float x0 = r.Point(s.start).x, x3 = r.Point(s.end).x;
        if (x0 <= x && x <= x3)
            return x0 != x3;
    }
    return true;
}

// Largest coordinate span of the path's points and control points.
float Extent(const ReferencePath& r) {
    // The first point seeds the limits, so the path must have at least one point. The controls
    // count too, since they can lie far outside the curve's ends.
    const RefPoint& f = r.Point(r.points.OrderedFirst());
    float lox = f.x, hix = f.x, loy = f.y, hiy = f.y;
    auto take = [&](const RefPoint& p) {
        lox = std::fmin(lox, p.x);
        hix = std::fmax(hix, p.x);
        loy = std::fmin(loy, p.y);
        hiy = std::fmax(hiy, p.y);
    };
    for (int id : r.points.insertion)
        take(r.Point(id));
    for (int id : r.segments.insertion) {
        take(r.Segment(id).control1);
        take(r.Segment(id).control2);
    }
    return std::fmax(hix - lox, hiy - loy);
}

// ---- Running one step on both sides ----

class Pair {
public:
    // Both sides must start out equal, built from one shape or cloned together, because the steps
    // below apply the same change to each and compare the results.
    Pair(std::unique_ptr<BezierPath> p, ReferencePath r) : product(std::move(p)), ref(r) {}

    // Captures both sides in full, so it also catches damage to points and segments that an
    // operation should have left alone.
    std::string Check(const std::string& where) {
        std::string d = Compare(Take(ref), Take(*product));
        return d.empty() ? "" : where + ": " + d;
    }

    // Runs an operation on both sides; the draws each makes must match too.
    template <class P, class R>
    std::string Run(const std::string& where, P onProduct, R onReference, std::uint32_t seed = 1) {
        // Seeding again before each side gives both the same random sequence. Draws is read after
        // SRand and only its growth is compared, so the count does not depend on earlier use. The
        // number of draws matters even if the shapes agree, because an extra draw would shift the
        // random values of whatever runs next.
        Random::SRand(seed);
        std::uint64_t before = Random::Draws();
        onReference(ref);
        std::uint64_t refDraws = Random::Draws() - before;
        Random::SRand(seed);
        before = Random::Draws();
        onProduct(*product);
        std::uint64_t productDraws = Random::Draws() - before;
        if (refDraws != productDraws)
            return where + ": " + std::to_string(refDraws) + " draws expected, " +
                   std::to_string(productDraws) + " made";
        return Check(where);
    }

    // Every reading of the path on both sides.
    std::string Queries(const std::string& where, Gen& g) {
        // The order of the readings matters. Length runs on both sides and the paths are checked
        // again before the distance readings, which pick their distances from the stored segment
        // lengths and start distances.
        std::string d;
        if (!(d = FloatDiff(where + " HeightExtent", ref.HeightExtent(), product->HeightExtent()))
                 .empty())
            return d;
        // A path with a first point but no segments has nothing to sample, so only the readings
        // that still have an answer are compared.
        if (ref.segments.Empty()) {
            d = FloatDiff(where + " EvaluateY on a bare point", ref.EvaluateY(10.0f),
                          product->EvaluateY(10.0f));
            if (d.empty())
                d = FloatDiff(where + " Length on a bare point", ref.Length(), product->Length());
            return d;
        }
        float total = ref.Length();
        if (!(d = FloatDiff(where + " Length", total, product->Length())).empty())
            return d;
        if (!(d = Check(where + " after Length")).empty())
            return d;

        // Takes the places where the answer can tip over: both ends, beyond them on either side,
        // each segment's start, and 99.9 percent along it. A segment that starts at 120 and is 50
        // long adds 120 and 169.95.
        std::vector<float> ds{0.0f, total, total + 3.0f, -1.0f, total * 0.5f};
        for (int id : ref.segments.ordered) {
            ds.push_back(ref.Segment(id).startDistance);
            ds.push_back(ref.Segment(id).startDistance + ref.Segment(id).length * 0.999f);
        }
        for (int i = 0; i < 16; ++i)
            ds.push_back(g.Uniform(0.0f, total));
        for (float dist : ds) {
            // The two sides name segments differently, so both answers become insertion positions,
            // with -1 for none on either side.
            int refSeg = IndexIn(ref.segments.insertion, ref.SegmentAt(dist));
            int prodSeg = IndexOfSegment(*product, product->SegmentAt(dist));
            if (refSeg != prodSeg)
                return where + " SegmentAt(" + Describe(dist) + "): expected segment " +
                       std::to_string(refSeg) + ", found " + std::to_string(prodSeg);
            if (!(d = FloatDiff(where + " ParameterAt(" + Describe(dist) + ")",
                                ref.ParameterAt(dist), product->ParameterAt(dist)))
                     .empty())
                return d;
        }

        // Walks the product's segments and the reference ids in step. This relies on the Check
        // above, which has shown that both lists have the same length.
        int index = 0;
        auto it = product->segments.First();
        while (auto* n = it.NextNode()) {
            int id = ref.segments.insertion[static_cast<std::size_t>(index)];
            // The fixed values cover both ends and two exact fractions. The random ones are drawn
            // afresh for each segment.
            for (float t : {0.0f, 1.0f, 0.5f, 0.25f, g.Unit(), g.Unit()}) {
                std::string at = where + " segment " + std::to_string(index) + " t " + Describe(t);
                RefVec e = ref.PointAt(id, t);
                Vec2 a = BezierPath::PointAt(*n->item, t);
                if (!(d = FloatDiff(at + " PointAt x", e.x, a.x)).empty() ||
                    !(d = FloatDiff(at + " PointAt y", e.y, a.y)).empty() ||
                    !(d = FloatDiff(at + " TangentAngle", ref.TangentAngle(id, t),
                                    BezierPath::TangentAngle(*n->item, t)))
                         .empty())
                    return d;
            }
            ++index;
        }

        // Limits are taken from the path's points alone, as those are where segments meet.
        float lo = ref.Point(ref.points.OrderedFirst()).x, hi = lo;
        for (int id : ref.points.insertion) {
            lo = std::fmin(lo, ref.Point(id).x);
            hi = std::fmax(hi, ref.Point(id).x);
        }
        // Covers x well past the right end, just before the left end, and exactly on each point,
        // where two segments may both claim it. The random values spill over by 5 on both sides.
        std::vector<float> xs{hi + 50.0f, lo - 1.0f};
        for (int id : ref.points.insertion)
            xs.push_back(ref.Point(id).x);
        for (int i = 0; i < 24; ++i)
            xs.push_back(g.Uniform(lo - 5.0f, hi + 5.0f));
        for (float x : xs) {
            // Skips x values that fall in a segment without width, where the division has no
            // useful result to compare.
            if (!EvaluableAt(ref, x))
                continue;
            if (!(d = FloatDiff(where + " EvaluateY(" + Describe(x) + ")", ref.EvaluateY(x),
                                product->EvaluateY(x)))
                     .empty())
                return d;
        }

        // Leaving here also skips WidthExtent, which is compared only after both paths have been
        // flattened.
        if (!Flattenable(ref))
            return "";
        // The scales are set to the same values on both sides, in four of ten calls. The others
        // flatten with the scales the paths already have.
        if (g.Chance(0.4f)) {
            float sx = g.Uniform(0.3f, 2.0f), sy = g.Uniform(0.3f, 2.0f);
            ref.xScale = product->xScale = sx;
            ref.yScale = product->yScale = sy;
        }
        ref.Flatten();
        product->Flatten();
        // The sizes must match before the points are compared by index. A differing count means
        // that the two sides split the curve at different places.
        if (ref.polyline.size() != product->polyline.size())
            return where + " Flatten: " + std::to_string(ref.polyline.size()) +
                   " points expected, " + std::to_string(product->polyline.size()) + " found";
        for (std::size_t i = 0; i < ref.polyline.size(); ++i) {
            std::string at = where + " polyline point " + std::to_string(i);
            if (!(d = FloatDiff(at + " x", ref.polyline[i].x, product->polyline[i].x)).empty() ||
                !(d = FloatDiff(at + " y", ref.polyline[i].y, product->polyline[i].y)).empty())
                return d;
        }
        d = FloatDiff(where + " WidthExtent", ref.WidthExtent(), product->WidthExtent());
        // Back to 1 so that a scale chosen for this reading does not affect later operations on
        // the same pair.
        ref.xScale = product->xScale = 1.0f;
        ref.yScale = product->yScale = 1.0f;
        return d;
    }

    std::unique_ptr<BezierPath> product;
    ReferencePath ref;
};

Pair MakePair(const Shape& s) {
    return Pair(BuildProduct(s), BuildReference(s));
}

// The index must mean the same point as points.insertion[index] does on the reference side, since
// edits name their targets by it.
BezierPoint* ProductPointAt(BezierPath& p, int index) {
    return p.points.GetNode(index)->item;
}

// ---- Construction and readings ----

TEST(PathReferenceDifferential, RandomCurvesReadTheSame) {
    for (int family = 0; family < static_cast<int>(Family::Count); ++family) {
        for (int round = 0; round < 30; ++round) {
            // With 30 rounds for each family the seeds do not overlap: family 2, round 5 gives
            // 2006.
            Gen g(static_cast<std::uint64_t>(family * 1000 + round + 1));
            Family f = static_cast<Family>(family);
            Shape shape = RandomShape(g, f, 1 + g.Int(5));
            Pair pair = MakePair(shape);
            std::string where = std::string(FamilyName(f)) + " curve " + std::to_string(round);
            // Compared before the readings, so a fault in building is reported as such and not as
            // a wrong length or evaluation.
            std::string d = pair.Check(where + " as built");
            if (d.empty())
                d = pair.Queries(where, g);
            ASSERT_EQ(d, "");
        }
    }
}

TEST(PathReferenceDifferential, HandPickedCurves) {
    struct Case {
        const char* name;
        Shape shape;
    };
    // A shape lists its first point and then, for each segment, control 1, control 2 and the end.
    // Two more numbers after a position are its ranges, so {10, 20, 3, 4} is a point at (10, 20)
    // with ranges 3 and 4.
    const Case cases[] = {
        {"straight 0..100", {{0, 0}, {{{{33, 0}, {66, 0}, {100, 0}}}}}},
        {"parameter ends at 512", {{0, 100}, {{{{100, 50}, {300, 200}, {512, 80}}}}}},
        {"two parameter segments",
         {{20, 10}, {{{{60, 40}, {90, 200}, {200, 128}}}, {{{250, 60}, {400, 250}, {512, 0}}}}}},
        {"one pixel", {{5, 5}, {{{{5.3f, 5.2f}, {5.7f, 5.9f}, {6, 5}}}}}},
        {"2000 px arc", {{0, 0}, {{{{0, 1100}, {900, 2000}, {2000, 2000}}}}}},
        {"right to left", {{400, 100}, {{{{300, 120}, {200, 80}, {100, 100}}}}}},
        {"vertical line", {{50, 0}, {{{{50, 100}, {50, 200}, {50, 300}}}}}},
        {"cusp", {{0, 0}, {{{{100, 100}, {0, 100}, {100, 0.5f}}}}}},
        {"loop", {{0, 0}, {{{{300, 150}, {-200, 150}, {100, 0}}}}}},
        {"ranged", {{10, 20, 3, 4}, {{{{30, 40, 1, 2}, {50, 60, 5, 6}, {70, 80, 7, 8}}}}}},
    };
    // One generator serves the whole table, so a new entry in the middle changes the random
    // samples of the entries after it.
    Gen g(77);
    for (const Case& c : cases) {
        Pair pair = MakePair(c.shape);
        std::string d = pair.Check(c.name);
        if (d.empty())
            d = pair.Queries(c.name, g);
        // The clone is tried only once the original has passed, so a failure named "clone" belongs
        // to Clone itself.
        if (d.empty()) {
            // A clone must read the same and keep the ranges.
            Pair cloned(pair.product->Clone(), pair.ref.Clone());
            d = cloned.Check(std::string(c.name) + " clone");
            if (d.empty())
                d = cloned.Queries(std::string(c.name) + " clone", g);
        }
        EXPECT_EQ(d, "") << c.name;
    }
}

TEST(PathReferenceDifferential, RandomizeDrawsInTheSameOrder) {
    for (int round = 0; round < 60; ++round) {
        Gen g(static_cast<std::uint64_t>(round) + 5000);
        Family f = static_cast<Family>(g.Int(static_cast<int>(Family::Count)));
        Shape shape = RandomShape(g, f, 1 + g.Int(6));
        // Gives about seven in ten of the segments' points fresh ranges, so most rounds have
        // plenty to randomize even where the shape came without any. The first point keeps what
        // the generator gave it.
        for (auto& s : shape.segments)
            for (auto& p : s)
                if (g.Chance(0.7f)) {
                    p.randx = g.Uniform(0.0f, 40.0f);
                    p.randy = g.Uniform(0.0f, 40.0f);
                }
        Pair pair = MakePair(shape);
        // Insert a few segments so insertion order and path order differ.
        for (int i = 0; i < 3; ++i) {
            // Length is called on both sides, on the product for its effect alone, so that both
            // subdivide with measured segment lengths. The distance comes from the reference and
            // is shared.
            float dist = g.Uniform(0.1f, 0.9f) * pair.ref.Length();
            pair.product->Length();
            std::string d = pair.Run(
                "subdivide", [&](BezierPath& p) { p.Subdivide(dist); },
                [&](ReferencePath& r) { r.Subdivide(dist); });
            ASSERT_EQ(d, "");
        }
        // A new seed for each round. Run applies it to both sides, so if one side drew x and y in
        // another order, the number of draws would match but the positions would not.
        auto seed = static_cast<std::uint32_t>(g.Next());
        std::string d = pair.Run(
            "randomize round " + std::to_string(round), [](BezierPath& p) { p.Randomize(); },
            [](ReferencePath& r) { r.Randomize(); }, seed);
        ASSERT_EQ(d, "");
    }
}

// ---- Editing on a ranged parameter curve ----

struct Edit {
    // An edit is kept as a pair of functions, one for each side, which must ask for the same
    // change. The name only labels a failure.
    const char* name;
    std::function<void(BezierPath&)> onProduct;
    std::function<void(ReferencePath&)> onReference;
};

// The returned functions are stored and run later, so they capture by value: the arguments are
// gone by then. The mode is a plain number from -1 to 3, which the product side casts to
// SelectionMove. Both flags are set with each edit, so nothing carries over from an earlier one.
Edit Select(const char* name, std::vector<int> picked, int mode, float dx, float dy, bool keep,
            bool lock) {
    return {name,
            [=](BezierPath& p) {
                p.keepXOrder = keep;
                p.lockEndHeights = lock;
                for (int i : picked)
                    ProductPointAt(p, i)->selected = true;
                p.MoveSelection(static_cast<graphics::SelectionMove>(mode), dx, dy);
            },
            [=](ReferencePath& r) {
                r.keepXOrder = keep;
                r.lockEndHeights = lock;
                for (int i : picked)
                    r.Point(r.points.insertion[static_cast<std::size_t>(i)]).selected = true;
                r.MoveSelection(mode, dx, dy);
            }};
}

Edit Insert(const char* name, float x, float y) {
    return {name, [=](BezierPath& p) { p.InsertPoint(x, y); },
            [=](ReferencePath& r) { r.InsertPoint(x, y); }};
}

Edit Split(const char* name, float x, float y) {
    return {name, [=](BezierPath& p) { p.SplitNearest(x, y); },
            [=](ReferencePath& r) { r.SplitNearest(x, y); }};
}

// The index counts in insertion order. The curve below has points 0 to 3, so the first point that
// an insert or a split adds is number 4, wherever it lies on the curve.
Edit Remove(const char* name, int index) {
    return {name, [=](BezierPath& p) { p.RemovePoint(ProductPointAt(p, index)); },
            [=](ReferencePath& r) {
                r.RemovePoint(r.points.insertion[static_cast<std::size_t>(index)]);
            }};
}

TEST(PathReferenceDifferential, HandPickedEdits) {
    // 0 -> 170 -> 340 -> 512, every handle with its own ranges.
    const Shape curve{{0, 100, 0, 5},
                      {{{{40, 60, 3, 4}, {120, 180, 6, 7}, {170, 140, 2, 9}}},
                       {{{220, 90, 1, 1}, {300, 30, 8, 2}, {340, 70, 0, 3}}},
                       {{{400, 120, 5, 0}, {470, 220, 4, 6}, {512, 200, 0, 0}}}}};
    const Shape bare{{256, 128}, {}};
    struct Case {
        const char* name;
        const Shape* shape;
        std::vector<Edit> edits;
    };
    // The edits of a case run one after another on the same pair, and Run compares both sides
    // after each. Remove at index 4 therefore depends on the insert or split before it.
    const std::vector<Case> cases = {
        {"insert near the curve", &curve, {Insert("insert", 90, 130)}},
        {"insert right of control 2", &curve, {Insert("insert", 150, 150)}},
        {"insert left of control 1", &curve, {Insert("insert", 200, 110)}},
        {"insert twice in one segment",
         &curve,
         {Insert("first", 260, 60), Insert("second", 300, 50)}},
        {"insert far away", &curve, {Insert("insert", 9000, 9000)}},
        {"insert on a bare point", &bare, {Insert("insert", 100, 50)}},
        {"split nearest", &curve, {Split("split", 300, 50)}},
        {"split twice", &curve, {Split("first", 10, 10), Split("second", 10, 10)}},
        {"split a bare point", &bare, {Split("split", 100, 50)}},
        {"remove middle", &curve, {Remove("remove", 1)}},
        {"remove first", &curve, {Remove("remove", 0)}},
        {"remove last", &curve, {Remove("remove", 3)}},
        {"remove an inserted point", &curve, {Insert("insert", 90, 130), Remove("remove", 4)}},
        {"remove a split point", &curve, {Split("split", 300, 50), Remove("remove", 4)}},
        {"move point only", &curve, {Select("move", {1}, -1, 15, -12, false, false)}},
        {"move point and handles", &curve, {Select("move", {1}, 0, 15, -12, false, false)}},
        {"move control 2 handles", &curve, {Select("move", {1, 2}, 1, 30, 5, false, false)}},
        {"move control 1 handles", &curve, {Select("move", {1, 2}, 2, -30, 5, false, false)}},
        {"move both handles", &curve, {Select("move", {0, 3}, 3, 25, 25, false, false)}},
        {"keep x order clamps the point", &curve, {Select("move", {2}, 0, 400, 10, true, false)}},
        {"keep x order clamps handles", &curve, {Select("move", {1}, 3, -300, 10, true, false)}},
        {"keep x order holds the ends", &curve, {Select("move", {0}, 0, 50, 10, true, false)}},
        {"lock end heights", &curve, {Select("move", {3}, 0, 5, 40, false, true)}},
        {"lock end heights spares the middle",
         &curve,
         {Select("move", {1}, -1, 5, 40, true, true)}},
        {"clear to first point",
         &curve,
         {Insert("insert", 90, 130),
          {"clear", [](BezierPath& p) { p.ClearToFirstPoint(); },
           [](ReferencePath& r) { r.ClearToFirstPoint(); }},
          Insert("insert again", 40, 40)}},
    };
    Gen g(91);
    for (const Case& c : cases) {
        Pair pair = MakePair(*c.shape);
        std::string d;
        for (const Edit& e : c.edits) {
            d = pair.Run(std::string(c.name) + ": " + e.name, e.onProduct, e.onReference);
            // After a difference the two sides have parted, so later edits would only report the
            // consequences.
            if (!d.empty())
                break;
        }
        if (d.empty())
            d = pair.Queries(c.name, g);
        EXPECT_EQ(d, "") << c.name;
    }
}

// The gaps cover a perfect fit, lengths of 0.5 and 0.99, then length 1 along x, along y and on the
// diagonal (0.6, 0.8), and last a gap of 50. Forward and reversed joins are both tried with each.
TEST(PathReferenceDifferential, HandPickedAppends) {
    // The destination ends at (100, 50); the source begins (forward) or ends (reversed) at an
    // offset from it, around the one-unit joining threshold.
    const Vec2 gaps[] = {{0, 0}, {0.5f, 0}, {0.99f, 0}, {1, 0}, {0, -1}, {0.6f, 0.8f}, {30, 40}};
    const Shape destination{{0, 0, 1, 2}, {{{{30, 10, 1, 1}, {70, 40, 2, 2}, {100, 50, 3, 4}}}}};
    Gen g(5);
    for (bool reverse : {false, true}) {
        for (const Vec2& gap : gaps) {
            Shape source{{0, 0, 5, 6},
                         {{{{20, 30, 1, 0}, {40, -10, 0, 1}, {60, 20, 2, 3}}},
                          {{{80, 50, 4, 4}, {90, 0, 1, 1}, {120, 10, 7, 8}}}}};
            // (bx, by) is the source point that meets the destination: its first point going
            // forward, its last when reversed.
            float bx = reverse ? 120.0f : 0.0f, by = reverse ? 10.0f : 0.0f;
            // Shifts the source so that this point lands at (100, 50) plus the gap. Reversed and
            // without a gap, dx is -20 and dy is 40, which takes (120, 10) to (100, 50).
            float dx = 100.0f + gap.x - bx, dy = 50.0f + gap.y - by;
            source.first.x += dx;
            source.first.y += dy;
            for (auto& seg : source.segments)
                for (auto& p : seg) {
                    p.x += dx;
                    p.y += dy;
                }
            Pair pair = MakePair(destination);
            // Both sources are built anew for each gap and stay alive while Run calls the
            // functions that refer to them. Only the destinations are compared.
            auto productSource = BuildProduct(source);
            ReferencePath refSource = BuildReference(source);
            std::string where = std::string(reverse ? "reversed" : "forward") + " gap (" +
                                Describe(gap.x) + ", " + Describe(gap.y) + ")";
            std::string d = pair.Run(
                where, [&](BezierPath& p) { productSource->AppendTo(p, reverse); },
                [&](ReferencePath& r) { refSource.AppendTo(r, reverse); });
            if (d.empty())
                d = pair.Queries(where, g);
            EXPECT_EQ(d, "");
        }
    }
}

// ---- Random operation sequences ----

enum Op {
    OpTranslate,
    OpScale,
    OpRotate,
    OpFlip,
    OpStraighten,
    OpRandomize,
    OpSubdivide,
    // The same as OpSubdivide except that the lengths are not measured first, so whatever earlier
    // steps left stored is used.
    OpSubdivideStale,
    OpAppendOnto,
    OpAppendFrom,
    OpInsert,
    OpSplit,
    OpRemove,
    OpMove,
    OpClearSelection,
    OpClone,
    OpClear,
    OpQueries,
    // Bounds the random pick, so it must stay last. Adding or moving an entry changes which
    // operations a seed leads to.
    OpCount
};

// A point that is removable without leaving a segment starting at the removed point.
bool SafeToRemove(const ReferencePath& r, int id) {
    // A path of one point has nothing to spare, and removing it would leave no first point for the
    // steps that follow.
    if (r.points.insertion.size() < 2)
        return false;
    int a = -1, b = -1;
    // Notes the first two segments that touch the point, in insertion order and not in path order.
    for (int s : r.segments.insertion) {
        if (r.Segment(s).start == id || r.Segment(s).end == id) {
            if (a < 0)
                a = s;
            else if (b < 0)
                b = s;
        }
    }
    // Between two segments, the older one must end at the point and the newer one start there. An
    // end of the path touches just one segment and is accepted. A point touching none is refused.
    if (a >= 0 && b >= 0)
        return r.Segment(a).end == id && r.Segment(b).start == id;
    return a >= 0;
}

// Moves a shape so that its beginning point lies at (x, y) plus a small or large gap.
void PlaceBeginning(Shape& s, bool reverse, float x, float y, Gen& g) {
    // This is a reference into the shape, so both offsets must be worked out before the moves
    // below change the point it refers to.
    const ShapePoint& begin = reverse && !s.segments.empty() ? s.segments.back()[2] : s.first;
    float gapAngle = g.Uniform(-kPi, kPi);
    // One in five shapes joins exactly, two in five leave a gap below one unit and two in five a
    // gap from 1 to 300, so both sides of the joining threshold are met often.
    float gap = g.Chance(0.2f)   ? 0.0f
                : g.Chance(0.5f) ? g.Uniform(0.0f, 0.99f)
                                 : g.Uniform(1.0f, 300.0f);
    float dx = x + gap * std::cos(gapAngle) - begin.x;
    float dy = y + gap * std::sin(gapAngle) - begin.y;
    auto move = [&](ShapePoint& p) {
        p.x += dx;
        p.y += dy;
    };
    move(s.first);
    for (auto& seg : s.segments)
        for (auto& p : seg)
            move(p);
}

std::string RunSequence(std::uint64_t seed) {
    // One generator supplies the shapes, the operations and their arguments, so the seed named in
    // a failure is enough to repeat the whole run.
    Gen g(seed);
    Family family = static_cast<Family>(g.Int(static_cast<int>(Family::Count)));
    Pair pair = MakePair(RandomShape(g, family, 1 + g.Int(4)));
    std::string where = "sequence " + std::to_string(seed) + " (" + FamilyName(family) + ")";
    std::string d = pair.Check(where + " as built");
    // Stops at the first difference, since the two sides no longer match after it.
    for (int step = 0; step < 28 && d.empty(); ++step) {
        // Subdividing, inserting and appending make the path grow. Beyond 40 segments it is cut
        // back to its first point, which takes the place of this step's operation and keeps the
        // comparisons short.
        if (pair.ref.segments.insertion.size() > 40) {
            d = pair.Run(
                where + " clear", [](BezierPath& p) { p.ClearToFirstPoint(); },
                [](ReferencePath& r) { r.ClearToFirstPoint(); });
            continue;
        }
        Op op = static_cast<Op>(g.Int(OpCount));
        std::string at = where + " step " + std::to_string(step) + " op " + std::to_string(op);
        // Refers to the pair's own member, so it stays valid when a clone or an append assigns a
        // new path to it.
        ReferencePath& r = pair.ref;
        bool hasSegments = !r.segments.Empty();
        switch (op) {
        case OpTranslate: {
            float dx = g.Uniform(-100.0f, 100.0f), dy = g.Uniform(-100.0f, 100.0f);
            d = pair.Run(
                at + " translate", [&](BezierPath& p) { p.Translate(dx, dy); },
                [&](ReferencePath& q) { q.Translate(dx, dy); });
            break;
        }
        case OpScale: {
            // Large paths only shrink, so that coordinates stay those of an image.
            float top = Extent(r) > 2500.0f ? 0.9f : 2.5f;
            // One factor in five is negative and mirrors that axis. For a path spanning more than
            // 2500 the largest factor is 0.9 instead of 2.5.
            float sx = g.Uniform(0.3f, top) * (g.Chance(0.2f) ? -1.0f : 1.0f);
            float sy = g.Uniform(0.3f, top) * (g.Chance(0.2f) ? -1.0f : 1.0f);
            d = pair.Run(
                at + " scale", [&](BezierPath& p) { p.Scale(sx, sy); },
                [&](ReferencePath& q) { q.Scale(sx, sy); });
            break;
        }
        case OpRotate: {
            float a = g.Uniform(-kPi, kPi), cx = g.Uniform(-200.0f, 700.0f),
                  cy = g.Uniform(-200.0f, 700.0f);
            d = pair.Run(
                at + " rotate", [&](BezierPath& p) { p.Rotate(a, cx, cy); },
                [&](ReferencePath& q) { q.Rotate(a, cx, cy); });
            break;
        }
        case OpFlip:
            d = pair.Run(
                at + " flip", [](BezierPath& p) { p.FlipVertical(); },
                [](ReferencePath& q) { q.FlipVertical(); });
            break;
        case OpStraighten: {
            // Covers the plain ends 0 and 1, a value of either sign and a mild one. The random
            // entries are drawn whichever one is picked.
            const float ks[] = {0.0f, 1.0f, g.Uniform(-1.0f, 1.0f), g.Uniform(0.0f, 0.9f)};
            float k = ks[g.Int(4)];
            if (k == 1.0f && g.Chance(0.7f))
                k = 0.5f; // a fully straightened path stays flat for the rest of the run
            d = pair.Run(
                at + " straighten", [&](BezierPath& p) { p.Straighten(k); },
                [&](ReferencePath& q) { q.Straighten(k); });
            break;
        }
        case OpRandomize: {
            auto seed32 = static_cast<std::uint32_t>(g.Next());
            d = pair.Run(
                at + " randomize", [](BezierPath& p) { p.Randomize(); },
                [](ReferencePath& q) { q.Randomize(); }, seed32);
            break;
        }
        case OpSubdivide:
        case OpSubdivideStale: {
            if (!hasSegments)
                break;
            // The results of Length are not used here. The calls bring the stored lengths up to
            // date on both sides, which the stale variant leaves out.
            if (op == OpSubdivide) {
                r.Length();
                pair.product->Length();
            }
            // Summed from the stored lengths, because a call to Length would measure them again
            // and undo the point of the stale variant.
            float total = 0.0f;
            for (int id : r.segments.ordered)
                total += r.Segment(id).length;
            // Without any stored length there is no distance to cut at, so the step does nothing.
            if (total <= 0.0f)
                break;
            float dist = g.Uniform(0.02f, 0.98f) * total;
            d = pair.Run(
                at + " subdivide", [&](BezierPath& p) { p.Subdivide(dist); },
                [&](ReferencePath& q) { q.Subdivide(dist); });
            break;
        }
        case OpAppendOnto: {
            bool reverse = g.Chance(0.5f);
            Shape s = RandomShape(g, static_cast<Family>(g.Int(static_cast<int>(Family::Count))),
                                  1 + g.Int(3));
            const RefPoint& last = r.Point(r.points.OrderedLast());
            PlaceBeginning(s, reverse, last.x, last.y, g);
            // The source goes away at the end of this case while the path lives on, so the path
            // must own what it took and hold no pointers into the source.
            auto source = BuildProduct(s);
            ReferencePath refSource = BuildReference(s);
            d = pair.Run(
                at + " append onto", [&](BezierPath& p) { source->AppendTo(p, reverse); },
                [&](ReferencePath& q) { refSource.AppendTo(q, reverse); });
            break;
        }
        case OpAppendFrom: {
            bool reverse = g.Chance(0.5f);
            Shape s = RandomShape(g, static_cast<Family>(g.Int(static_cast<int>(Family::Count))),
                                  1 + g.Int(2));
            // When reversed, the path is taken up from its last point, so that is the point the
            // destination has to end near.
            const RefPoint& begin =
                r.Point(reverse ? r.points.OrderedLast() : r.points.OrderedFirst());
            // The destination ends near this path's beginning.
            PlaceBeginning(s, true, begin.x, begin.y, g);
            auto destination = BuildProduct(s);
            ReferencePath refDestination = BuildReference(s);
            // Done without Run because the result lands in another object than the pair's own, so
            // the draws are not counted here. The comparison follows once the destinations have
            // replaced the pair's paths.
            pair.product->AppendTo(*destination, reverse);
            r.AppendTo(refDestination, reverse);
            // This frees the old product path. Later steps then work on the segments that were
            // appended, which must not lean on the path they came from.
            pair.product = std::move(destination);
            pair.ref = refDestination;
            d = pair.Check(at + " append from");
            break;
        }
        case OpInsert: {
            float x = g.Uniform(-50.0f, 600.0f), y = g.Uniform(-50.0f, 300.0f);
            // Random positions mostly miss the curve, so six in ten inserts start from a point on
            // it and move by at most 3 units along each axis.
            if (hasSegments && g.Chance(0.6f)) {
                // Near the curve, as a click on it would be.
                int id = r.segments.insertion[static_cast<std::size_t>(
                    g.Int(static_cast<int>(r.segments.insertion.size())))];
                RefVec p = r.PointAt(id, g.Uniform(0.1f, 0.9f));
                x = p.x + g.Uniform(-3.0f, 3.0f);
                y = p.y + g.Uniform(-3.0f, 3.0f);
            }
            d = pair.Run(
                at + " insert", [&](BezierPath& p) { p.InsertPoint(x, y); },
                [&](ReferencePath& q) { q.InsertPoint(x, y); });
            break;
        }
        case OpSplit: {
            float x = g.Uniform(-50.0f, 1500.0f), y = g.Uniform(-50.0f, 1500.0f);
            d = pair.Run(
                at + " split", [&](BezierPath& p) { p.SplitNearest(x, y); },
                [&](ReferencePath& q) { q.SplitNearest(x, y); });
            break;
        }
        case OpRemove: {
            int index = g.Int(static_cast<int>(r.points.insertion.size()));
            int id = r.points.insertion[static_cast<std::size_t>(index)];
            // Removals that would not keep the chain joined are passed over, and the step then
            // changes nothing.
            if (!SafeToRemove(r, id))
                break;
            d = pair.Run(
                at + " remove point " + std::to_string(index),
                [&](BezierPath& p) { p.RemovePoint(ProductPointAt(p, index)); },
                [&](ReferencePath& q) { q.RemovePoint(id); });
            break;
        }
        case OpMove: {
            int count = static_cast<int>(r.points.insertion.size());
            // A full selection is drawn, one flag for each point. Half of the time one point is
            // picked on top, which makes empty selections rarer without ruling them out.
            std::vector<bool> picked(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                picked[static_cast<std::size_t>(i)] = g.Chance(0.25f);
            if (g.Chance(0.5f))
                picked[static_cast<std::size_t>(g.Int(count))] = true;
            bool keep = g.Chance(0.5f), lock = g.Chance(0.5f);
            // Gives -1 to 3, the same modes as the hand-picked edits use.
            int mode = g.Int(5) - 1;
            float dx = g.Uniform(-40.0f, 40.0f), dy = g.Uniform(-40.0f, 40.0f);
            // -3 is not a result that the lookups can give. It stands until the functions below
            // have run and written their answers.
            int productSelected = -3, refSelected = -3;
            d = pair.Run(
                at + " move mode " + std::to_string(mode),
                [&](BezierPath& p) {
                    p.keepXOrder = keep;
                    p.lockEndHeights = lock;
                    // Writes the flag of each point, set or not, so the selection from an earlier
                    // move is replaced and not added to.
                    for (int i = 0; i < count; ++i)
                        ProductPointAt(p, i)->selected = picked[static_cast<std::size_t>(i)];
                    // Asked before the move, while both sides hold the same flags and positions.
                    // The answers are compared as insertion indices after Run.
                    BezierPoint* s = p.SelectedPoint();
                    productSelected = s ? IndexOfPoint(p, s) : -1;
                    p.MoveSelection(static_cast<graphics::SelectionMove>(mode), dx, dy);
                },
                [&](ReferencePath& q) {
                    q.keepXOrder = keep;
                    q.lockEndHeights = lock;
                    for (int i = 0; i < count; ++i)
                        q.Point(q.points.insertion[static_cast<std::size_t>(i)]).selected =
                            picked[static_cast<std::size_t>(i)];
                    int s = q.SelectedPoint();
                    refSelected = s < 0 ? -1 : IndexIn(q.points.insertion, s);
                    q.MoveSelection(mode, dx, dy);
                });
            // The selected point is not part of the snapshots, so it is compared apart, and only
            // when the move itself agreed.
            if (d.empty() && refSelected != productSelected)
                d = at + " SelectedPoint: expected " + std::to_string(refSelected) + ", found " +
                    std::to_string(productSelected);
            break;
        }
        case OpClearSelection:
            d = pair.Run(
                at + " clear selection", [](BezierPath& p) { p.ClearSelection(); },
                [](ReferencePath& q) { q.ClearSelection(); });
            break;
        case OpClone: {
            Pair cloned(pair.product->Clone(), pair.ref.Clone());
            // The run goes on with the clones and the original product path is freed, so a clone
            // that still shared points or segments with it would show in later steps.
            pair.product = std::move(cloned.product);
            pair.ref = cloned.ref;
            d = pair.Check(at + " clone");
            break;
        }
        case OpClear:
            // Taken only three times in ten, because it leaves a bare point on which many later
            // operations have little to do.
            if (!g.Chance(0.3f))
                break;
            d = pair.Run(
                at + " clear to first point", [](BezierPath& p) { p.ClearToFirstPoint(); },
                [](ReferencePath& q) { q.ClearToFirstPoint(); });
            break;
        case OpQueries:
        default:
            d = pair.Queries(at + " queries", g);
            break;
        }
    }
    // A last full reading, since a sequence may end without having drawn OpQueries and its steps
    // compare only the stored state.
    if (d.empty())
        d = pair.Queries(where + " final", g);
    return d;
}

TEST(PathReferenceDifferential, RandomOperationSequences) {
    // The returned text names the seed, the step and the operation, and ASSERT_EQ ends the test at
    // the first seed that fails.
    for (std::uint64_t seed = 1; seed <= 200; ++seed)
        ASSERT_EQ(RunSequence(seed), "");
}

} // namespace
