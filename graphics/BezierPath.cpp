// Bezier paths: structure and order keys, arc-length measuring and sampling, flattening,
// transformations and the editing operations of the curve editor.
#include "BezierPath.h"

#include "Random.h"
#include "RecycledBlocks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace graphics {

namespace {

// No segment smaller than 1e4 units can ask to refine past this depth (its chords there are
// shorter than 0.18 / pi); only broken input would, and each level doubles its points.
constexpr int kMaxFlattenDepth = 20;

float Distance(float ax, float ay, float bx, float by) {
    float dx = ax - bx;
    float dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

float Distance(const Vec2& a, const Vec2& b) {
    return Distance(a.x, a.y, b.x, b.y);
}

float Distance(const BezierPoint& a, const BezierPoint& b) {
    return Distance(a.x, a.y, b.x, b.y);
}

// A point record with position and ranges only: not selected, no distance, no node.
BezierPoint CopyOf(const BezierPoint& p) {
    BezierPoint copy;
    copy.x = p.x;
    copy.y = p.y;
    copy.randx = p.randx;
    copy.randy = p.randy;
    return copy;
}

BezierPoint Bare(float x, float y) {
    BezierPoint p;
    p.x = x;
    p.y = y;
    return p;
}

Vec2 Lerp(float ax, float ay, float bx, float by, float t) {
    return {ax + t * (bx - ax), ay + t * (by - ay)};
}

Vec2 Lerp(const BezierPoint& a, const BezierPoint& b, float t) {
    return Lerp(a.x, a.y, b.x, b.y, t);
}

Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
    return Lerp(a.x, a.y, b.x, b.y, t);
}

float Clamp(float v, float lo, float hi) {
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

// Keys only matter by their order; when halving leaves no float between two neighbours the
// whole chain is renumbered 0, 1, 2, ... (the chain order itself is unchanged).
template <class T> void Renumber(LinkedList<T>& list) {
    float key = 0.0f;
    for (LinkedListNode<T>* n = list.OrderedFirstNode(); n; n = n->orderedNext) {
        n->order = key;
        key += 1.0f;
    }
}

template <class T>
float MeanKey(LinkedList<T>& list, LinkedListNode<T>* low, LinkedListNode<T>* high) {
    float key = (low->order + high->order) / 2.0f;
    if (low->order < key && key < high->order)
        return key;
    Renumber(list);
    return (low->order + high->order) / 2.0f;
}

// Key for an entry that follows `node` in the ordered chain.
template <class T> float KeyAfter(LinkedList<T>& list, LinkedListNode<T>* node) {
    if (!node->orderedNext)
        return node->order + 1.0f;
    return MeanKey(list, node, node->orderedNext);
}

// Revisions are never reused, so a cursor cannot be taken for another path's or state's.
std::atomic<std::uint64_t> nextRevision{1};

std::uint64_t NewRevision() {
    return nextRevision.fetch_add(1, std::memory_order_relaxed);
}

constexpr float kNoBound = -std::numeric_limits<float>::infinity();

// Where the last SegmentAt and EvaluateY on one path revision found their segment, with what
// they know of the segments before it: the largest running length sum, and the largest end x.
// A query at or beyond that bound cannot match an earlier segment, so its walk may start here
// and finds what the walk from the first segment finds. Per thread, a few paths at a time.
struct LookupCursor {
    std::uint64_t revision = 0;
    struct Resume {
        const LinkedListNode<BezierSegment>* node = nullptr;
        float sumBefore = 0.0f;
        float bound = kNoBound;
    };
    Resume byDistance;
    Resume beforeDistance; // the segment before it, for a query that steps back just over it
    const LinkedListNode<BezierSegment>* byX = nullptr;
    float xBound = kNoBound;
};

thread_local LookupCursor lookupCursors[8];

LookupCursor& CursorFor(std::uint64_t revision) {
    LookupCursor& c = lookupCursors[revision % std::size(lookupCursors)];
    if (c.revision != revision) {
        c = LookupCursor{};
        c.revision = revision;
    }
    return c;
}

// Angle between the directions from `from` to `a` and from `from` to `b`, as the flattening
// test measures it (slopes through atan).
float SlopeTurn(const Vec2& from, const Vec2& a, const Vec2& b) {
    return std::fabs(std::atan((a.y - from.y) / (a.x - from.x)) -
                     std::atan((b.y - from.y) / (b.x - from.x)));
}

// As SlopeTurn, for the directions from `a` and from `b` towards `to`.
float SlopeTurnTowards(const Vec2& a, const Vec2& b, const Vec2& to) {
    return std::fabs(std::atan((to.y - a.y) / (to.x - a.x)) -
                     std::atan((to.y - b.y) / (to.x - b.x)));
}

struct Flattening {
    const BezierSegment& segment;
    float xScale;
    float yScale;
    std::vector<Vec2>& out;

    void Append(float x, float y) { out.push_back({x * xScale, y * yScale}); }

    // A turn that is NaN (a chord of length 0) asks for no refinement.
    void Refine(float a, float b, const Vec2& pa, const Vec2& pb, int depth) {
        float m = (a + b) / 2.0f;
        Vec2 mid = BezierPath::PointAt(segment, m);
        Vec2 q1 = BezierPath::PointAt(segment, a + (b - a) / 3.0f);
        Vec2 q2 = BezierPath::PointAt(segment, a + 2.0f * (b - a) / 3.0f);
        float threshold = 0.18f / Distance(pb, pa);
        bool deeper = depth < kMaxFlattenDepth;
        if (deeper && SlopeTurn(pa, q2, q1) >= threshold)
            Refine(a, m, pa, mid, depth + 1);
        Append(mid.x, mid.y);
        if (deeper && SlopeTurnTowards(q1, q2, pb) >= threshold)
            Refine(m, b, mid, pb, depth + 1);
    }
};

// The running minimum and maximum of the flattened x: a later point replaces only when it
// lies strictly beyond, as the loop over the polyline did.
struct XSpan {
    float lo;
    float hi;
};

void Fold(XSpan& span, float x) {
    if (x < span.lo)
        span.lo = x;
    if (x > span.hi)
        span.hi = x;
}

// A flattened point is a convex mixture of the segment's four x, moved by PointAt's rounding
// and the scaling by far less than this share of the largest of them.
constexpr double kRoundingRoom = 1.0 / 65536.0;

// True when every flattened point strictly inside the segment lies strictly between the
// span's ends: such points can change neither end of the span.
bool InteriorWithin(const BezierSegment& s, float xScale, const XSpan& span) {
    const double x[4] = {s.start->x, s.control1.x, s.control2.x, s.end->x};
    double lo = x[0], hi = x[0], largest = 0.0;
    for (double v : x) {
        if (!std::isfinite(v))
            return false;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        largest = std::max(largest, std::fabs(v));
    }
    if (!std::isfinite(xScale) || !std::isfinite(span.lo) || !std::isfinite(span.hi))
        return false;
    double a = lo * xScale;
    double b = hi * xScale;
    double room = 2.0 * kRoundingRoom * largest * std::fabs(static_cast<double>(xScale));
    return std::min(a, b) - room > span.lo && std::max(a, b) + room < span.hi;
}

// Coordinates and scale small enough that no flattened point overflows or becomes NaN, so a
// segment's own span folds into the path's as its points would.
bool Moderate(const BezierSegment& s, float xScale) {
    constexpr float bound = 1.0e30f;
    float coordinates[8];
    ArcTable::CoordinatesOf(s, coordinates);
    for (float v : coordinates)
        if (!(std::fabs(v) < bound))
            return false;
    return std::fabs(xScale) < bound;
}

// Folds one segment's flattened x (start, refinement, end) into the span, in order.
void FoldFlattened(const BezierSegment& s, float xScale, XSpan& span) {
    thread_local std::vector<Vec2> scratch;
    scratch.clear();
    BezierPath::FlattenSegment(s, xScale, 1.0f, scratch);
    for (const Vec2& p : scratch)
        Fold(span, p.x);
}

XSpan FlattenSegmentSpan(const BezierSegment& s, float xScale) {
    float x0 = s.start->x * xScale;
    XSpan span{x0, x0};
    FoldFlattened(s, xScale, span);
    return span;
}

// Recent segment spans by coordinates and x scale, per thread like the recent walks: a
// blade's profiles are the same curve stem after stem.
class RecentSpans {
public:
    XSpan Of(const BezierSegment& s, float xScale) {
        Entry probe;
        ArcTable::CoordinatesOf(s, probe.coordinates);
        probe.xScale = xScale;
        std::uint32_t bits[9];
        std::memcpy(bits, probe.coordinates, sizeof probe.coordinates);
        std::memcpy(bits + 8, &xScale, sizeof xScale);
        std::uint64_t h = 14695981039346656037ull;
        for (std::uint32_t b : bits)
            h = (h ^ b) * 1099511628211ull;
        Entry& slot = slots[(h ^ (h >> 29)) % kSlots];
        if (!slot.used ||
            std::memcmp(slot.coordinates, probe.coordinates, sizeof slot.coordinates) != 0 ||
            std::memcmp(&slot.xScale, &xScale, sizeof xScale) != 0) {
            slot = probe;
            slot.span = FlattenSegmentSpan(s, xScale);
            slot.used = true;
        }
        return slot.span;
    }

private:
    struct Entry {
        float coordinates[8];
        float xScale = 0.0f;
        XSpan span{0.0f, 0.0f};
        bool used = false;
    };
    static constexpr std::size_t kSlots = 509;
    Entry slots[kSlots];
};

XSpan FlattenedSpan(const BezierSegment& s, float xScale) {
    thread_local RecentSpans recent;
    return recent.Of(s, xScale);
}

void Jitter(float& value, float range) {
    float r = static_cast<float>(Random::Rand()) / 32767.0f;
    value += r * (2.0f * range) - range;
}

void Jitter(BezierPoint& p) {
    Jitter(p.x, p.randx);
    Jitter(p.y, p.randy);
}

void TranslatePoint(BezierPoint& p, float dx, float dy) {
    p.x += dx;
    p.y += dy;
}

void ScalePoint(BezierPoint& p, float sx, float sy) {
    p.x *= sx;
    p.randx *= sx;
    p.y *= sy;
    p.randy *= sy;
}

void RotatePoint(BezierPoint& p, float c, float s, float cx, float cy) {
    float x = p.x;
    float y = p.y;
    p.x = cx + (x - cx) * c - (y - cy) * s;
    p.y = cy + (x - cx) * s + (y - cy) * c;
}

} // namespace

void* BezierPoint::operator new(std::size_t size) {
    return TakeBlock<BezierPoint>(size);
}

void BezierPoint::operator delete(void* p, std::size_t size) noexcept {
    GiveBlock<BezierPoint>(p, size);
}

void* BezierSegment::operator new(std::size_t size) {
    return TakeBlock<BezierSegment>(size);
}

void BezierSegment::operator delete(void* p, std::size_t size) noexcept {
    GiveBlock<BezierSegment>(p, size);
}

// ---- Structure ---------------------------------------------------------------------------

BezierPath::BezierPath(float x0, float y0) : revision(NewRevision()) {
    auto* first = new BezierPoint();
    first->x = x0;
    first->y = y0;
    first->node = points.Add(first, 0.0f);
}

BezierPath::~BezierPath() {
    Destroy();
}

BezierSegment* BezierPath::AddSegment(const BezierPoint& control1, const BezierPoint& control2,
                                      const BezierPoint& end) {
    Changed();
    LinkedListNode<BezierPoint>* last = points.OrderedLastNode();
    if (!last)
        return nullptr; // a destroyed path has no point to start from
    auto* endPoint = new BezierPoint(CopyOf(end));
    endPoint->node = points.Add(endPoint, last->order + 1.0f);

    auto* segment = new BezierSegment();
    segment->start = last->item;
    segment->end = endPoint;
    segment->control1 = CopyOf(control1);
    segment->control2 = CopyOf(control2);
    segment->polyline = &polyline;
    segment->path = this;
    LinkedListNode<BezierSegment>* lastSegment = segments.OrderedLastNode();
    segment->node = segments.Add(segment, (lastSegment ? lastSegment->order : 0.0f) + 1.0f);
    return segment;
}

BezierSegment* BezierPath::AddSegment(float c1x, float c1y, float c2x, float c2y, float ex,
                                      float ey) {
    return AddSegment(Bare(c1x, c1y), Bare(c2x, c2y), Bare(ex, ey));
}

std::unique_ptr<BezierPath> BezierPath::Clone() const {
    const BezierPoint* first = FirstPoint();
    if (!first)
        return std::make_unique<BezierPath>();
    auto copy = std::make_unique<BezierPath>(first->x, first->y);
    copy->FirstPoint()->randx = first->randx;
    copy->FirstPoint()->randy = first->randy;
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext)
        copy->AddSegment(n->item->control1, n->item->control2, *n->item->end)->walk =
            n->item->walk;
    return copy;
}

void BezierPath::Destroy() {
    Changed();
    points.Destroy();
    segments.Destroy();
    polyline.clear();
    polyline.shrink_to_fit();
}

// ---- Measuring and sampling --------------------------------------------------------------

float BezierPath::Length() {
    Changed();
    float total = 0.0f;
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext) {
        BezierSegment& s = *n->item;
        s.startDistance = total;
        s.start->distance = total;
        s.length = ArcTable::Measure(s);
        total += s.length;
        s.end->distance = total;
    }
    return total;
}

void BezierPath::Changed() {
    revision = NewRevision();
}

BezierSegment* BezierPath::SegmentAt(float d) const {
    LookupCursor& cursor = CursorFor(revision);
    LookupCursor::Resume from{segments.OrderedFirstNode(), 0.0f, kNoBound};
    if (cursor.byDistance.node && d >= cursor.byDistance.bound)
        from = cursor.byDistance;
    else if (cursor.beforeDistance.node && d >= cursor.beforeDistance.bound)
        from = cursor.beforeDistance;
    LookupCursor::Resume passed;
    float sum = from.sumBefore;
    float bound = from.bound;
    for (auto* n = from.node; n; n = n->orderedNext) {
        float before = sum;
        sum += n->item->length;
        if (sum > d || !n->orderedNext) { // past the end: the last, where the next may resume
            if (n != cursor.byDistance.node) {
                cursor.beforeDistance = passed;
                cursor.byDistance = {n, before, bound};
            }
            return n->item;
        }
        passed = {n, before, bound};
        if (sum > bound)
            bound = sum;
    }
    return nullptr;
}

float BezierPath::ParameterAt(float d) const {
    const BezierSegment* segment = SegmentAt(d);
    if (!segment)
        return 0.0f;
    return ArcTable::ParameterAt(*segment, d - segment->startDistance);
}

Vec2 BezierPath::PointAt(const BezierSegment& segment, float t) {
    const BezierPoint& p0 = *segment.start;
    const BezierPoint& p1 = segment.control1;
    const BezierPoint& p2 = segment.control2;
    const BezierPoint& p3 = *segment.end;
    float u = 1.0f - t;
    float b0 = u * u * u;
    float b1 = 3.0f * u * u * t;
    float b2 = 3.0f * u * t * t;
    float b3 = t * t * t;
    return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
            b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y};
}

float BezierPath::TangentAngle(const BezierSegment& segment, float t) {
    const BezierPoint& p0 = *segment.start;
    const BezierPoint& p1 = segment.control1;
    const BezierPoint& p2 = segment.control2;
    const BezierPoint& p3 = *segment.end;
    float u = 1.0f - t;
    float k0 = 3.0f * u * u;
    float k1 = 3.0f * (1.0f - 4.0f * t + 3.0f * t * t);
    float k2 = 3.0f * (2.0f * t - 3.0f * t * t);
    float k3 = 3.0f * t * t;
    float dx = k1 * p1.x - k0 * p0.x + k2 * p2.x + k3 * p3.x;
    float dy = k1 * p1.y - k0 * p0.y + k2 * p2.y + k3 * p3.y;
    float angle = std::atan(dy / dx);
    if (dx < 0.0f)
        angle += kPi;
    return angle;
}

float BezierPath::EvaluateY(float x) const {
    const BezierSegment* last = LastSegment();
    if (!last)
        return -1.0f;
    if (x > last->end->x)
        return last->end->y;
    const BezierSegment* segment = FirstSpanning(x);
    if (!segment)
        return -1.0f;
    float x0 = segment->start->x;
    float x3 = segment->end->x;
    if (x3 == x0)
        return segment->start->y; // a vertical span has no single parameter for x
    float t = (x - x0) / (x3 - x0);
    float lo = x0;
    float hi = x3;
    float w = 1.0f;
    float s = t;
    for (int i = 0; i < 5; ++i) {
        float X = PointAt(*segment, t).x;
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
    return PointAt(*segment, t).y;
}

// The first segment in path order with start x <= x <= end x.
const BezierSegment* BezierPath::FirstSpanning(float x) const {
    LookupCursor& cursor = CursorFor(revision);
    const LinkedListNode<BezierSegment>* n = segments.OrderedFirstNode();
    float bound = kNoBound;
    if (cursor.byX && x > cursor.xBound) {
        n = cursor.byX;
        bound = cursor.xBound;
    }
    for (; n; n = n->orderedNext) {
        const BezierSegment& s = *n->item;
        if (s.start->x <= x && x <= s.end->x) {
            cursor.byX = n;
            cursor.xBound = bound;
            return &s;
        }
        if (s.end->x > bound)
            bound = s.end->x;
    }
    return nullptr;
}

float BezierPath::HeightExtent() const {
    const BezierPoint* first = FirstPoint();
    if (!first)
        return 0.0f;
    float lo = first->y;
    float hi = first->y;
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext) {
        for (float y : {n->item->control1.y, n->item->control2.y, n->item->end->y}) {
            if (y < lo)
                lo = y;
            if (y > hi)
                hi = y;
        }
    }
    return hi - lo;
}

void BezierPath::FlattenSegment(const BezierSegment& segment, float xScale, float yScale,
                                std::vector<Vec2>& out) {
    Flattening f{segment, xScale, yScale, out};
    f.Append(segment.start->x, segment.start->y);
    f.Refine(0.0f, 1.0f, PointAt(segment, 0.0f), PointAt(segment, 1.0f), 0);
    f.Append(segment.end->x, segment.end->y);
}

void BezierPath::Flatten() {
    polyline.clear();
    if (polyline.capacity() == 0)
        polyline.reserve(50); // on first use: most paths are never flattened
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext)
        FlattenSegment(*n->item, xScale, yScale, polyline);
}

float BezierPath::WidthExtent() const {
    const BezierSegment* first = FirstSegment();
    if (!first)
        return 0.0f;
    // The ends of all segments first: interiors that cannot reach beyond them are skipped.
    XSpan ends{first->start->x * xScale, first->start->x * xScale};
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext) {
        Fold(ends, n->item->start->x * xScale);
        Fold(ends, n->item->end->x * xScale);
    }
    // Then every point in Flatten's order, as its running minimum and maximum take them.
    XSpan span{first->start->x * xScale, first->start->x * xScale};
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const BezierSegment& s = *n->item;
        if (InteriorWithin(s, xScale, ends)) {
            Fold(span, s.start->x * xScale);
            Fold(span, s.end->x * xScale);
        } else if (Moderate(s, xScale)) {
            XSpan own = FlattenedSpan(s, xScale);
            Fold(span, own.lo);
            Fold(span, own.hi);
        } else {
            FoldFlattened(s, xScale, span); // NaN or overflow: point by point, in order
        }
    }
    return span.hi - span.lo;
}

// ---- Transformations ---------------------------------------------------------------------

void BezierPath::Translate(float dx, float dy) {
    Changed();
    for (auto* n = points.FirstNode(); n; n = n->next)
        TranslatePoint(*n->item, dx, dy);
    for (auto* n = segments.FirstNode(); n; n = n->next) {
        TranslatePoint(n->item->control1, dx, dy);
        TranslatePoint(n->item->control2, dx, dy);
    }
}

void BezierPath::Scale(float sx, float sy) {
    Changed();
    for (auto* n = points.FirstNode(); n; n = n->next)
        ScalePoint(*n->item, sx, sy);
    for (auto* n = segments.FirstNode(); n; n = n->next) {
        ScalePoint(n->item->control1, sx, sy);
        ScalePoint(n->item->control2, sx, sy);
    }
}

void BezierPath::Rotate(float a, float cx, float cy) {
    Changed();
    float c = std::cos(a);
    float s = std::sin(a);
    for (auto* n = points.FirstNode(); n; n = n->next)
        RotatePoint(*n->item, c, s, cx, cy);
    for (auto* n = segments.FirstNode(); n; n = n->next) {
        RotatePoint(n->item->control1, c, s, cx, cy);
        RotatePoint(n->item->control2, c, s, cx, cy);
    }
}

void BezierPath::FlipVertical() {
    Changed();
    BezierPoint* first = FirstPoint();
    if (!first)
        return;
    float h = HeightExtent();
    first->y = h - first->y;
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext) {
        n->item->control1.y = h - n->item->control1.y;
        n->item->control2.y = h - n->item->control2.y;
        n->item->end->y = h - n->item->end->y;
    }
}

void BezierPath::Straighten(float k) {
    Changed();
    BezierPoint* first = FirstPoint();
    if (!first)
        return;
    float y0 = first->y;
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext) {
        for (float* y : {&n->item->control1.y, &n->item->control2.y, &n->item->end->y})
            *y = *y - (*y - y0) * k;
    }
}

void BezierPath::Randomize() {
    Changed();
    if (BezierPoint* first = FirstPoint())
        Jitter(*first);
    for (auto* n = segments.FirstNode(); n; n = n->next) {
        Jitter(n->item->control1);
        Jitter(n->item->control2);
        Jitter(*n->item->end);
    }
}

BezierSegment* BezierPath::InsertSegmentAfter(BezierSegment& before, BezierPoint* start,
                                              const BezierPoint& control1,
                                              const BezierPoint& control2) {
    Changed();
    auto* segment = new BezierSegment();
    segment->start = start;
    segment->end = before.end;
    segment->control1 = CopyOf(control1);
    segment->control2 = CopyOf(control2);
    segment->polyline = &polyline;
    segment->path = this;
    segment->node = segments.Add(segment, KeyAfter(segments, before.node), before.node);
    return segment;
}

BezierPoint* BezierPath::InsertPointWithin(const BezierSegment& segment, float x, float y) {
    Changed();
    auto* point = new BezierPoint(Bare(x, y));
    float key = MeanKey(points, segment.start->node, segment.end->node);
    point->node = points.Add(point, key, segment.start->node);
    return point;
}

void BezierPath::Subdivide(float d) {
    BezierSegment* segment = SegmentAt(d);
    if (!segment)
        return;
    SubdivideAt(*segment, ParameterAt(d));
}

BezierSegment* BezierPath::SubdivideAt(BezierSegment& segment, float t) {
    Vec2 m = PointAt(segment, t);
    BezierPoint* mid = InsertPointWithin(segment, m.x, m.y);
    Vec2 e1 = Lerp(*segment.start, segment.control1, t);
    Vec2 e2 = Lerp(segment.control1, segment.control2, t);
    Vec2 e3 = Lerp(segment.control2, *segment.end, t);
    Vec2 c1 = Lerp(e2, e3, t);
    BezierSegment* second = InsertSegmentAfter(segment, mid, Bare(c1.x, c1.y), Bare(e3.x, e3.y));
    Vec2 c2 = Lerp(e1, e2, t);
    segment.end = mid;
    segment.control1.x = e1.x;
    segment.control1.y = e1.y;
    segment.control2.x = c2.x;
    segment.control2.y = c2.y;
    return second;
}

void BezierPath::AppendTo(BezierPath& destination, bool reverse) const {
    const BezierPoint* begin = reverse ? LastPoint() : FirstPoint();
    const BezierPoint* tail = destination.LastPoint();
    if (!begin || !tail)
        return;
    // Taken before appending, so that a path appended to itself copies only what it had.
    std::vector<const BezierSegment*> order;
    for (auto* n = segments.OrderedFirstNode(); n; n = n->orderedNext)
        order.push_back(n->item);
    if (Distance(*tail, *begin) >= 1.0f)
        destination.AddSegment(*tail, *begin, *begin);
    if (!reverse) {
        for (const BezierSegment* s : order)
            destination.AddSegment(s->control1, s->control2, *s->end);
    } else {
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            destination.AddSegment((*it)->control2, (*it)->control1, *(*it)->start);
    }
}

// ---- Editing -----------------------------------------------------------------------------

BezierPoint* BezierPath::SelectedPoint() const {
    for (auto* n = points.FirstNode(); n; n = n->next)
        if (n->item->selected)
            return n->item;
    return nullptr;
}

void BezierPath::ClearSelection() {
    for (auto* n = points.FirstNode(); n; n = n->next)
        n->item->selected = false;
}

void BezierPath::AddSegmentAround(float x, float y) {
    AddSegment(x - 20.0f, y - 20.0f, x, y, x + 20.0f, y + 20.0f);
}

void BezierPath::InsertPoint(float x, float y) {
    if (!segments.FirstNode()) {
        AddSegmentAround(x, y);
        return;
    }
    BezierSegment* best = nullptr;
    float bound = 10000.0f;
    for (auto* n = segments.FirstNode(); n; n = n->next) {
        const BezierSegment& s = *n->item;
        float e = Distance(s.start->x, s.start->y, x, y) + Distance(s.end->x, s.end->y, x, y) -
                  Distance(*s.end, *s.start);
        if (e < bound) {
            bound = e;
            best = n->item;
        }
    }
    if (best)
        SplitAtPoint(*best, x, y);
}

void BezierPath::SplitAtPoint(BezierSegment& segment, float x, float y) {
    BezierPoint* point = InsertPointWithin(segment, x, y);
    BezierPoint& c1 = segment.control1;
    BezierPoint& c2 = segment.control2;
    if (point->x > c2.x)
        c2.x = point->x + (point->x - c2.x) / 2.0f;
    if (point->x < c1.x)
        c1.x = point->x - (c1.x - point->x) / 2.0f;
    InsertSegmentAfter(segment, point, Bare(point->x + 20.0f, point->y), c2);
    segment.end = point;
    segment.control2.x = point->x - 20.0f; // a moved handle keeps its random ranges
    segment.control2.y = point->y;
}

void BezierPath::SplitNearest(float x, float y) {
    if (!segments.FirstNode()) {
        AddSegmentAround(x, y);
        return;
    }
    BezierSegment* best = nullptr;
    float bound = std::numeric_limits<float>::infinity();
    for (auto* n = segments.FirstNode(); n; n = n->next) {
        const BezierSegment& s = *n->item;
        float e = Distance(s.start->x, s.start->y, x, y) + Distance(s.end->x, s.end->y, x, y);
        if (e < bound || !best) {
            bound = e;
            best = n->item;
        }
    }
    Length();
    Subdivide(best->startDistance + best->length / 2.0f);
}

void BezierPath::RemovePoint(BezierPoint* point) {
    Changed();
    if (!point || !point->node || point->node->owner != &points)
        return; // control points and other paths' points are not ours to remove
    BezierSegment* a = nullptr;
    BezierSegment* b = nullptr;
    for (auto* n = segments.FirstNode(); n && !b; n = n->next) {
        if (n->item->start != point && n->item->end != point)
            continue;
        if (a)
            b = n->item;
        else
            a = n->item;
    }
    if (!a)
        return; // the only point of the path stays
    if (b) {
        // The segment that ends here absorbs the one that starts here, whichever was added
        // first; otherwise a segment would be left pointing at the removed point.
        BezierSegment* in = a->end == point ? a : b;
        BezierSegment* out = in == a ? b : a;
        if (in->end != point || out->start != point)
            return;
        in->control2.x = out->control2.x;
        in->control2.y = out->control2.y;
        in->end = out->end;
        a = out;
    }
    segments.Remove(a->node);
    delete a;
    points.Remove(point->node);
    delete point;
}

void BezierPath::MovePoint(BezierPoint& p, float dx, float dy) {
    bool isEnd = &p == FirstPoint() || &p == LastPoint();
    if (!keepXOrder)
        p.x += dx;
    else if (!isEnd)
        p.x = Clamp(p.x + dx, p.node->orderedPrev->item->x, p.node->orderedNext->item->x);
    if (!(lockEndHeights && isEnd))
        p.y += dy;
}

void BezierPath::MoveHandle(const BezierSegment& segment, BezierPoint& handle, float dx, float dy) {
    handle.x += dx;
    handle.y += dy;
    if (keepXOrder)
        handle.x = Clamp(handle.x, segment.start->x, segment.end->x);
}

void BezierPath::MoveSelection(SelectionMove mode, float dx, float dy) {
    Changed();
    using enum SelectionMove;
    BezierPoint* selected = SelectedPoint();
    if (selected && (mode == PointOnly || mode == PointAndHandles))
        MovePoint(*selected, dx, dy);
    if (mode == PointOnly)
        return;
    bool firstHandles = mode == PointAndHandles || mode == OutgoingHandles || mode == BothHandles;
    bool secondHandles = mode == PointAndHandles || mode == IncomingHandles || mode == BothHandles;
    for (auto* n = segments.FirstNode(); n; n = n->next) {
        BezierSegment& s = *n->item;
        if (s.start->selected && firstHandles)
            MoveHandle(s, s.control1, dx, dy);
        if (s.end->selected && secondHandles)
            MoveHandle(s, s.control2, dx, dy);
    }
}

void BezierPath::ClearToFirstPoint() {
    Changed();
    BezierPoint* first = FirstPoint();
    segments.Destroy();
    for (auto* n = points.FirstNode(); n;) {
        auto* next = n->next;
        if (n->item != first) {
            delete n->item;
            points.Remove(n);
        }
        n = next;
    }
}

} // namespace graphics
