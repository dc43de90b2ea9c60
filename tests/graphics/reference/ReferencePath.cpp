// Plain Bezier path for the differential test: every operation written out in the most
// literal order of its steps, in 32-bit floats.
#include "ReferencePath.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace reference {

namespace {

float Dist(float ax, float ay, float bx, float by) {
    float dx = ax - bx;
    float dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

float Dist(RefVec a, RefVec b) {
    return Dist(a.x, a.y, b.x, b.y);
}

// Carries over position and random ranges but not selected or distance, so a copied point does not
// inherit the selection or a stale arc length.
RefPoint Copy(const RefPoint& p) {
    RefPoint c;
    c.x = p.x;
    c.y = p.y;
    c.randx = p.randx;
    c.randy = p.randy;
    return c;
}

RefPoint At(float x, float y) {
    RefPoint c;
    c.x = x;
    c.y = y;
    return c;
}

// Maps one random number linearly onto -range to +range: with range 8, r = 0.75 gives 0.75 * 16 -
// 8 = 4. A range of 0 still uses up one Rand call, which keeps the random sequence in step
// whatever the ranges are.
float Draw(float range) {
    float r = static_cast<float>(Random::Rand()) / 32767.0f;
    return r * (2.0f * range) - range;
}

// The first bound is applied first, so reversed bounds leave the second one.
float ClampBetween(float v, float lo, float hi) {
    // With v = 5, lo = 10 and hi = 3, v becomes 10 here and 3 in the next test.
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

} // namespace

// Records the id twice: at the back of insertion, and in ordered by ascending key. Ids index keys
// directly, so they must not be negative.
void KeyedChains::Add(int id, float key) {
    if (static_cast<std::size_t>(id) >= keys.size())
        keys.resize(static_cast<std::size_t>(id) + 1, 0.0f);
    keys[static_cast<std::size_t>(id)] = key;
    insertion.push_back(id);
    auto it = ordered.begin();
    // Stops at the first key that is not smaller, so an equal key goes in front of those already
    // there: adding 1 to keys 0, 1, 2 places it before the old 1.
    while (it != ordered.end() && !(key <= Key(*it)))
        ++it;
    ordered.insert(it, id);
}

// The id must be present in both lists, because erasing at end() is undefined. Its entry in keys
// stays behind.
void KeyedChains::Remove(int id) {
    insertion.erase(std::find(insertion.begin(), insertion.end(), id));
    ordered.erase(std::find(ordered.begin(), ordered.end(), id));
}

// Returns -1 both for the last id and for an id that is not in the chain.
int KeyedChains::OrderedNext(int id) const {
    auto it = std::find(ordered.begin(), ordered.end(), id);
    if (it == ordered.end() || it + 1 == ordered.end())
        return -1;
    return *(it + 1);
}

int KeyedChains::OrderedPrev(int id) const {
    auto it = std::find(ordered.begin(), ordered.end(), id);
    if (it == ordered.end() || it == ordered.begin())
        return -1;
    return *(it - 1);
}

ReferencePath::ReferencePath(float x0, float y0) {
    points.Add(NewPoint(At(x0, y0)), 0.0f);
}

// The id is the index in pointStore. Removing a point unlinks it from the chains without shrinking
// the store, so the other ids stay valid.
int ReferencePath::NewPoint(const RefPoint& p) {
    pointStore.push_back(p);
    return static_cast<int>(pointStore.size()) - 1;
}

int ReferencePath::NewSegment(const RefSegment& s) {
    segmentStore.push_back(s);
    return static_cast<int>(segmentStore.size()) - 1;
}

// Appends at the end of the curve by giving the new point and segment the last key plus 1. The
// constructor's point has key 0, so the first segment and its end point get key 1, the next pair
// 2. The start is the existing last point, shared by id rather than copied.
int ReferencePath::AddSegment(const RefPoint& control1, const RefPoint& control2,
                              const RefPoint& end) {
    int previousLast = points.OrderedLast();
    float pointKey = previousLast < 0 ? 1.0f : points.Key(previousLast) + 1.0f;
    int endId = NewPoint(Copy(end));
    points.Add(endId, pointKey);

    RefSegment s;
    s.start = previousLast;
    s.end = endId;
    s.control1 = Copy(control1);
    s.control2 = Copy(control2);
    s.length = 0.0f;
    // Length and startDistance are placeholders until Length() fills them in.
    s.startDistance = -1.0f;
    int lastSegment = segments.OrderedLast();
    float segmentKey = (lastSegment < 0 ? 0.0f : segments.Key(lastSegment)) + 1.0f;
    int id = NewSegment(s);
    segments.Add(id, segmentKey);
    return id;
}

// Rebuilds the path in curve order, so ids and keys are renumbered. Scales, flags and selection
// are not carried over. Insertion order becomes curve order too, so Randomize may hand its random
// numbers to other segments than in the source.
ReferencePath ReferencePath::Clone() const {
    const RefPoint& first = Point(points.OrderedFirst());
    ReferencePath c(first.x, first.y);
    c.Point(c.points.OrderedFirst()).randx = first.randx;
    c.Point(c.points.OrderedFirst()).randy = first.randy;
    for (int id : segments.ordered) {
        const RefSegment& s = Segment(id);
        c.AddSegment(Copy(s.control1), Copy(s.control2), Copy(Point(s.end)));
    }
    return c;
}

// Any value of which other than 0, 1 or 2 selects the end point. The result is a value, so it
// survives later changes to the stores.
RefVec ReferencePath::Corner(int segment, int which) const {
    const RefSegment& s = Segment(segment);
    const RefPoint& p = which == 0   ? Point(s.start)
                        : which == 1 ? s.control1
                        : which == 2 ? s.control2
                                     : Point(s.end);
    return {p.x, p.y};
}

// Cubic Bezier in its power form. At t = 0.5 the four corners weigh 1/8, 3/8, 3/8 and 1/8; at 0
// and 1 the curve meets its end points.
RefVec ReferencePath::PointAt(int segment, float t) const {
    RefVec p0 = Corner(segment, 0);
    RefVec p1 = Corner(segment, 1);
    RefVec p2 = Corner(segment, 2);
    RefVec p3 = Corner(segment, 3);
    float u = 1.0f - t;
    RefVec r;
    r.x = u * u * u * p0.x + 3.0f * u * u * t * p1.x + 3.0f * u * t * t * p2.x + t * t * t * p3.x;
    r.y = u * u * u * p0.y + 3.0f * u * u * t * p1.y + 3.0f * u * t * t * p2.y + t * t * t * p3.y;
    return r;
}

// Measures each segment as a sum of short chords and stores the running distances on segments and
// points. SegmentAt, ParameterAt and Subdivide read these values, so call this again after the
// geometry changes.
float ReferencePath::Length() {
    float total = 0.0f;
    for (int id : segments.ordered) {
        RefSegment& s = Segment(id);
        s.startDistance = total;
        Point(s.start).distance = total;
        float length = 0.0f;
        RefVec previous = PointAt(id, 0.0f);
        float t = 0.01f;
        float step = 0.01f;
        while (t < 1.0f) {
            RefVec p = PointAt(id, t);
            float h = Dist(p, previous);
            // A chord over 0.5 is rejected: t goes back to the last accepted sample and the step
            // is halved. From t = 0.01 with step 0.01, the next try is at 0.005.
            if (h > 0.5f) {
                t = t - step;
                step = step / 2.0f;
            } else {
                // A chord under 0.25 doubles the step, and the advance below already uses it: t =
                // 0.01 moves on to 0.03.
                if (h < 0.25f)
                    step = 2.0f * step;
                previous = p;
                length += h;
            }
            t = t + step;
        }
        // The walk stops short of t = 1, so this last chord closes the gap to the end point.
        length += Dist(PointAt(id, 1.0f), previous);
        s.length = length;
        total += length;
        Point(s.end).distance = total;
    }
    return total;
}

// Relies on the lengths stored by Length(). The comparison is strict, so a distance on a border
// belongs to the following segment: with lengths 10 and 5, d = 10 gives the second. Distances past
// the end give the last segment.
int ReferencePath::SegmentAt(float d) const {
    float sum = 0.0f;
    for (int id : segments.ordered) {
        sum += Segment(id).length;
        if (sum > d)
            return id;
    }
    return segments.OrderedLast();
}

// Repeats the stepping of Length() so that the chords add up the same way, and returns the first
// accepted sample whose sum passes d. That sample overshoots d by no more than one chord, 0.5.
// Needs current lengths and start distances.
float ReferencePath::ParameterAt(float d) const {
    int id = SegmentAt(d);
    float local = d - Segment(id).startDistance;
    float sum = 0.0f;
    RefVec previous = PointAt(id, 0.0f);
    float t = 0.01f;
    float step = 0.01f;
    while (t < 1.0f) {
        RefVec p = PointAt(id, t);
        float h = Dist(p, previous);
        if (h > 0.5f) {
            t = t - step;
            step = step / 2.0f;
        } else {
            if (h < 0.25f)
                step = 2.0f * step;
            previous = p;
            sum += h;
            if (sum > local)
                return t;
        }
        // The result is not clamped to 1: t = 0.98 with step 0.04 returns 1.02.
        t = t + step;
        if (t >= 1.0f)
            return t;
    }
    return t;
}

// Takes the angle of the curve's first derivative, whose weights for p1 and p2 are written
// multiplied out. At t = 0 it reduces to 3 * (p1 - p0).
float ReferencePath::TangentAngle(int segment, float t) const {
    RefVec p0 = Corner(segment, 0);
    RefVec p1 = Corner(segment, 1);
    RefVec p2 = Corner(segment, 2);
    RefVec p3 = Corner(segment, 3);
    float dx = 3.0f * (1.0f - 4.0f * t + 3.0f * t * t) * p1.x -
               3.0f * (1.0f - t) * (1.0f - t) * p0.x + 3.0f * (2.0f * t - 3.0f * t * t) * p2.x +
               3.0f * t * t * p3.x;
    float dy = 3.0f * (1.0f - 4.0f * t + 3.0f * t * t) * p1.y -
               3.0f * (1.0f - t) * (1.0f - t) * p0.y + 3.0f * (2.0f * t - 3.0f * t * t) * p2.y +
               3.0f * t * t * p3.y;
    float angle = std::atan(dy / dx);
    // atan cannot tell opposite directions apart, so leftward tangents are turned by half a
    // circle: dx = -1, dy = 1 gives -0.785 + 3.142 = 2.356. Results run from -pi/2 to 3pi/2, not
    // -pi to pi.
    if (dx < 0.0f)
        angle += 3.1415926535898f;
    return angle;
}

// Treats the path as a function of x. Right of the last end it holds that end's y; with no
// segments, or an x that no segment spans, it returns -1. Where spans overlap or touch, the first
// segment in curve order wins.
float ReferencePath::EvaluateY(float x) const {
    if (segments.Empty())
        return -1.0f;
    const RefPoint& lastEnd = Point(Segment(segments.OrderedLast()).end);
    if (x > lastEnd.x)
        return lastEnd.y;
    int found = -1;
    for (int id : segments.ordered) {
        const RefSegment& s = Segment(id);
        if (Point(s.start).x <= x && x <= Point(s.end).x) {
            found = id;
            break;
        }
    }
    if (found < 0)
        return -1.0f;
    float x0 = Point(Segment(found).start).x;
    float x3 = Point(Segment(found).end).x;
    float t = (x - x0) / (x3 - x0);
    float lo = x0;
    float hi = x3;
    float w = 1.0f;
    float s = t;
    // Narrows a bracket in five fixed rounds, so the answer is approximate. lo and hi bound x, w
    // is the bracket's width in t, and s is the fraction of it at which t sits. An exact hit
    // changes nothing in the remaining rounds.
    for (int i = 0; i < 5; ++i) {
        float X = PointAt(found, t).x;
        if (X > x) {
            hi = X;
            w = w * s;
            s = (x - w - lo) / (X - lo);
            t = t - w + w * s;
        } else if (X < x) {
            lo = X;
            w = w * (1.0f - s);
            s = (w + x - X) / (hi - X);
            t = t + w * s;
        }
    }
    return PointAt(found, t).y;
}

// Control points count as well, so this can exceed the height of the drawn curve. Start y 40,
// controls 10 and 70 and end 40 give 60. yScale is not applied.
float ReferencePath::HeightExtent() const {
    float lo = Point(points.OrderedFirst()).y;
    float hi = lo;
    auto take = [&](float y) {
        if (y < lo)
            lo = y;
        if (y > hi)
            hi = y;
    };
    for (int id : segments.ordered) {
        const RefSegment& s = Segment(id);
        take(s.control1.y);
        take(s.control2.y);
        take(Point(s.end).y);
    }
    return hi - lo;
}

void ReferencePath::AppendScaled(RefVec p) {
    polyline.push_back({p.x * xScale, p.y * yScale});
}

// Emits the points strictly between a and b in order of t: left half, middle, right half. Each
// half is split further while the slopes to the two third-points differ by too much.
void ReferencePath::Refine(int segment, float a, float b, RefVec pa, RefVec pb) {
    float m = (a + b) / 2.0f;
    RefVec mid = PointAt(segment, m);
    RefVec q1 = PointAt(segment, a + (b - a) / 3.0f);
    RefVec q2 = PointAt(segment, a + 2.0f * (b - a) / 3.0f);
    // The permitted bend in radians shrinks as the chord grows: 0.18 for a chord of 1, 0.018 for a
    // chord of 10. The chord is measured before scaling.
    float threshold = 0.18f / Dist(pb, pa);
    float firstBend = std::fabs(std::atan((q2.y - pa.y) / (q2.x - pa.x)) -
                                std::atan((q1.y - pa.y) / (q1.x - pa.x)));
    if (!(firstBend < threshold))
        Refine(segment, a, m, pa, mid);
    AppendScaled(mid);
    float secondBend = std::fabs(std::atan((pb.y - q1.y) / (pb.x - q1.x)) -
                                 std::atan((pb.y - q2.y) / (pb.x - q2.x)));
    if (!(secondBend < threshold))
        Refine(segment, m, b, mid, pb);
}

// Rebuilds polyline from scratch. Inner joints appear twice, as the end of one segment and the
// start of the next, so two segments give at least six points.
void ReferencePath::Flatten() {
    polyline.clear();
    for (int id : segments.ordered) {
        RefVec start = Corner(id, 0);
        RefVec end = Corner(id, 3);
        AppendScaled(start);
        Refine(id, 0.0f, 1.0f, PointAt(id, 0.0f), PointAt(id, 1.0f));
        AppendScaled(end);
    }
}

// Replaces polyline as a side effect. Unlike HeightExtent it measures the flattened curve, with
// xScale applied.
float ReferencePath::WidthExtent() {
    Flatten();
    if (polyline.empty())
        return 0.0f;
    float lo = polyline.front().x;
    float hi = lo;
    for (const RefVec& p : polyline) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
    }
    return hi - lo;
}

void ReferencePath::Translate(float dx, float dy) {
    auto move = [&](RefPoint& p) {
        p.x += dx;
        p.y += dy;
    };
    // Neighbouring segments share their joint by id, so points are moved through the point chain,
    // once each. Going through segment starts and ends would move joints twice.
    for (int id : points.insertion)
        move(Point(id));
    for (int id : segments.insertion) {
        move(Segment(id).control1);
        move(Segment(id).control2);
    }
}

// Scales about the origin. The random ranges grow with the shape, so Randomize keeps its relative
// strength.
void ReferencePath::Scale(float sx, float sy) {
    auto scale = [&](RefPoint& p) {
        p.x *= sx;
        p.randx *= sx;
        p.y *= sy;
        p.randy *= sy;
    };
    for (int id : points.insertion)
        scale(Point(id));
    for (int id : segments.insertion) {
        scale(Segment(id).control1);
        scale(Segment(id).control2);
    }
}

void ReferencePath::Rotate(float a, float cx, float cy) {
    float c = std::cos(a);
    float s = std::sin(a);
    auto turn = [&](RefPoint& p) {
        // Both results are computed before either is stored, because y still needs the old p.x.
        float x = cx + (p.x - cx) * c - (p.y - cy) * s;
        float y = cy + (p.x - cx) * s + (p.y - cy) * c;
        p.x = x;
        p.y = y;
    };
    for (int id : points.insertion)
        turn(Point(id));
    for (int id : segments.insertion) {
        turn(Segment(id).control1);
        turn(Segment(id).control2);
    }
}

// Mirrors with y -> h - y, where h is measured before anything moves. A shape spanning 10 to 70
// has h = 60 and lands on -10 to 50, so it keeps its place only if its lowest y was 0.
void ReferencePath::FlipVertical() {
    float h = HeightExtent();
    RefPoint& first = Point(points.OrderedFirst());
    first.y = h - first.y;
    for (int id : segments.ordered) {
        RefSegment& s = Segment(id);
        s.control1.y = h - s.control1.y;
        s.control2.y = h - s.control2.y;
        Point(s.end).y = h - Point(s.end).y;
    }
}

// Pulls heights towards the first point's y: k = 0 changes nothing, k = 1 flattens all to y0. With
// y0 = 40 and k = 0.5, 70 becomes 55.
void ReferencePath::Straighten(float k) {
    float y0 = Point(points.OrderedFirst()).y;
    auto pull = [&](float& y) { y = y - (y - y0) * k; };
    for (int id : segments.ordered) {
        RefSegment& s = Segment(id);
        pull(s.control1.y);
        pull(s.control2.y);
        pull(Point(s.end).y);
    }
}

// The order of draws is part of the result: first point, then segments in insertion order, x
// before y. Reordering them changes the shape a given seed produces.
void ReferencePath::Randomize() {
    RefPoint& first = Point(points.OrderedFirst());
    first.x += Draw(first.randx);
    first.y += Draw(first.randy);
    for (int id : segments.insertion) {
        RefSegment& s = Segment(id);
        s.control1.x += Draw(s.control1.randx);
        s.control1.y += Draw(s.control1.randy);
        s.control2.x += Draw(s.control2.randx);
        s.control2.y += Draw(s.control2.randy);
        RefPoint& end = Point(s.end);
        end.x += Draw(end.randx);
        end.y += Draw(end.randy);
    }
}

// Picks a key that sorts directly after the segment: between keys 1 and 2 it is 1.5, and after the
// last key it is that key plus 1.
float ReferencePath::KeyAfter(int segment) const {
    int next = segments.OrderedNext(segment);
    if (next < 0)
        return segments.Key(segment) + 1.0f;
    return (segments.Key(segment) + segments.Key(next)) / 2.0f;
}

// Splits the segment at distance d without changing the curve's shape, by repeated interpolation
// between its corners. With corner x values 0, 10, 20, 30 and t = 0.5, the old segment gets 0, 5,
// 10, 15 and the added one 15, 20, 25, 30. Length() must have run before, and its values are out
// of date afterwards.
void ReferencePath::Subdivide(float d) {
    int id = SegmentAt(d);
    float t = ParameterAt(d);
    RefVec m = PointAt(id, t);
    int mid = NewPoint(At(m.x, m.y));
    points.Add(mid, (points.Key(Segment(id).start) + points.Key(Segment(id).end)) / 2.0f);

    RefVec p0 = Corner(id, 0);
    RefVec p1 = Corner(id, 1);
    RefVec p2 = Corner(id, 2);
    RefVec p3 = Corner(id, 3);
    RefVec e1{p0.x + t * (p1.x - p0.x), p0.y + t * (p1.y - p0.y)};
    RefVec e2{p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y)};
    RefVec e3{p2.x + t * (p3.x - p2.x), p2.y + t * (p3.y - p2.y)};

    RefSegment added;
    added.start = mid;
    added.end = Segment(id).end;
    added.control1 = At(e2.x + t * (e3.x - e2.x), e2.y + t * (e3.y - e2.y));
    added.control2 = At(e3.x, e3.y);
    float key = KeyAfter(id);
    int addedId = NewSegment(added);
    segments.Add(addedId, key);

    // Fetched by id after NewSegment has extended the store, so no reference is held across that
    // growth. Writing x and y alone keeps the handles' random ranges.
    RefSegment& old = Segment(id);
    old.end = mid;
    old.control1.x = e1.x;
    old.control1.y = e1.y;
    old.control2.x = e1.x + t * (e2.x - e1.x);
    old.control2.y = e1.y + t * (e2.y - e1.y);
}

// Copies this path onto the end of destination, which must be a different path, since AddSegment
// inserts into the chain being walked.
void ReferencePath::AppendTo(ReferencePath& destination, bool reverse) const {
    int begin = reverse ? points.OrderedLast() : points.OrderedFirst();
    const RefPoint& b = Point(begin);
    const RefPoint& last = destination.Point(destination.points.OrderedLast());
    // A gap of 1 or more is bridged by a straight segment whose handles lie on its ends. A smaller
    // gap is absorbed: the source's begin point is dropped and its neighbour joins destination's
    // last point.
    if (Dist(last.x, last.y, b.x, b.y) >= 1.0f) {
        RefPoint join = Copy(last);
        destination.AddSegment(join, Copy(b), Copy(b));
    }
    if (!reverse) {
        for (int id : segments.ordered) {
            const RefSegment& s = Segment(id);
            destination.AddSegment(Copy(s.control1), Copy(s.control2), Copy(Point(s.end)));
        }
    } else {
        for (auto it = segments.ordered.rbegin(); it != segments.ordered.rend(); ++it) {
            const RefSegment& s = Segment(*it);
            // Walking backwards swaps the two handles and makes each segment's start its new end.
            destination.AddSegment(Copy(s.control2), Copy(s.control1), Copy(Point(s.start)));
        }
    }
}

int ReferencePath::SelectedPoint() const {
    for (int id : points.insertion)
        if (Point(id).selected)
            return id;
    return -1;
}

void ReferencePath::ClearSelection() {
    for (int id : points.insertion)
        Point(id).selected = false;
}

// Inserts a point into the segment whose chord it lies closest to, with level handles 20 to either
// side. On a path without segments it adds one whose second handle, not a point, is at (x, y).
void ReferencePath::InsertPoint(float x, float y) {
    if (segments.Empty()) {
        AddSegment(At(x - 20.0f, y - 20.0f), At(x, y), At(x + 20.0f, y + 20.0f));
        return;
    }
    float best = 10000.0f;
    int found = -1;
    for (int id : segments.insertion) {
        const RefPoint& a = Point(Segment(id).start);
        const RefPoint& b = Point(Segment(id).end);
        // The detour through (x, y) compared with the straight chord: 0 on the chord itself.
        // Nothing is inserted if every detour is 10000 or more.
        float e = Dist(a.x, a.y, x, y) + Dist(b.x, b.y, x, y) - Dist(b.x, b.y, a.x, a.y);
        if (e < best) {
            best = e;
            found = id;
        }
    }
    if (found < 0)
        return;
    int n = NewPoint(At(x, y));
    points.Add(n, (points.Key(Segment(found).start) + points.Key(Segment(found).end)) / 2.0f);

    RefSegment& old = Segment(found);
    // Moves a handle on the wrong side of x across it at half the distance: x = 50 with control2.x
    // = 40 gives 55. This must precede the copy of control2 into the added segment.
    if (x > old.control2.x)
        old.control2.x = x + (x - old.control2.x) / 2.0f;
    if (x < old.control1.x)
        old.control1.x = x - (old.control1.x - x) / 2.0f;
    RefSegment added;
    added.start = n;
    added.end = old.end;
    added.control1 = At(x + 20.0f, y);
    added.control2 = Copy(old.control2);
    float key = KeyAfter(found);
    int addedId = NewSegment(added);
    segments.Add(addedId, key);

    RefSegment& before = Segment(found);
    before.end = n;
    // Only the handle's position is set; its random ranges stay.
    before.control2.x = x - 20.0f;
    before.control2.y = y;
}

// The position chooses the segment but not the split point, which is halfway along its arc length.
// The chord length is not subtracted here, unlike in InsertPoint.
void ReferencePath::SplitNearest(float x, float y) {
    if (segments.Empty()) {
        AddSegment(At(x - 20.0f, y - 20.0f), At(x, y), At(x + 20.0f, y + 20.0f));
        return;
    }
    float best = std::numeric_limits<float>::max();
    int found = -1;
    for (int id : segments.insertion) {
        const RefPoint& a = Point(Segment(id).start);
        const RefPoint& b = Point(Segment(id).end);
        float e = Dist(a.x, a.y, x, y) + Dist(b.x, b.y, x, y);
        if (e < best) {
            best = e;
            found = id;
        }
    }
    if (found < 0)
        return;
    // Refreshes the distances that the next line and Subdivide read.
    Length();
    Subdivide(Segment(found).startDistance + Segment(found).length / 2.0f);
}

void ReferencePath::RemovePoint(int id) {
    points.Remove(id);
    int a = -1;
    int b = -1;
    for (int s : segments.insertion) {
        if (Segment(s).start == id || Segment(s).end == id) {
            if (a < 0)
                a = s;
            else if (b < 0)
                b = s;
        }
    }
    if (a >= 0 && b >= 0) {
        Segment(a).control2.x = Segment(b).control2.x;
        Segment(a).control2.y = Segment(b).control2.y;
        Segment(a).end = Segment(b).end;
        segments.Remove(b);
    } else if (a >= 0) {
        // An end point touches a single segment, which goes with it; the neighbouring point
        // becomes the new end.
        segments.Remove(a);
    }
}

// Mode -1 moves the point alone, 0 the point and its handles, 1 the incoming handle, 2 the
// outgoing one, 3 both handles. The point moved is the first selected one by insertion, while
// handles follow every selected point.
void ReferencePath::MoveSelection(int mode, float dx, float dy) {
    int s = SelectedPoint();
    if (s >= 0 && (mode == -1 || mode == 0)) {
        RefPoint& p = Point(s);
        bool isEnd = s == points.OrderedFirst() || s == points.OrderedLast();
        if (!keepXOrder) {
            p.x += dx;
        } else if (!isEnd) {
            // End points have a neighbour on one side only, so they were excluded above and keep
            // their x. With neighbours at 30 and 105, moving 70 by 50 stops at 105.
            float lo = Point(points.OrderedPrev(s)).x;
            float hi = Point(points.OrderedNext(s)).x;
            p.x = ClampBetween(p.x + dx, lo, hi);
        }
        if (!(lockEndHeights && isEnd))
            p.y += dy;
    }
    if (mode == -1)
        return;
    for (int id : segments.insertion) {
        RefSegment& seg = Segment(id);
        // Read after the point has moved, so the handles are clamped to the new span.
        float lo = Point(seg.start).x;
        float hi = Point(seg.end).x;
        if (Point(seg.start).selected && (mode == 0 || mode == 2 || mode == 3)) {
            seg.control1.x += dx;
            seg.control1.y += dy;
            if (keepXOrder)
                seg.control1.x = ClampBetween(seg.control1.x, lo, hi);
        }
        if (Point(seg.end).selected && (mode == 0 || mode == 1 || mode == 3)) {
            seg.control2.x += dx;
            seg.control2.y += dy;
            if (keepXOrder)
                seg.control2.x = ClampBetween(seg.control2.x, lo, hi);
        }
    }
}

void ReferencePath::ClearToFirstPoint() {
    while (!segments.Empty())
        segments.Remove(segments.insertion.front());
    int keep = points.OrderedFirst();
    // Iterates over a copy, because Remove erases from insertion during the loop.
    std::vector<int> all = points.insertion;
    for (int id : all)
        if (id != keep)
            points.Remove(id);
}

} // namespace reference
