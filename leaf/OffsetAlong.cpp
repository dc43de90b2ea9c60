// Outline offsetting: samples a width profile along a guide and fits one cubic per
// profile segment through four offset samples.
#include "OffsetAlong.h"

#include "ValueChecks.h"

#include <cmath>
#include <vector>

using graphics::BezierPath;
using graphics::BezierSegment;
using graphics::Vec2;

namespace {

// Paths beyond this are not measured: arc-length walks over them would not end in time.
constexpr float MeasurableBound = 1.0e6f;

struct Fitted {
    Vec2 c1, c2, end;
};

struct Sample {
    float x; // profile x
    float y; // profile y (the offset before width and modifier)
};

Vec2 PointAtDistance(const BezierPath& path, float d) {
    BezierSegment* seg = path.SegmentAt(d);
    return BezierPath::PointAt(*seg, path.ParameterAt(d));
}

float Distance(Vec2 a, Vec2 b) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Where the next split of the profile lands: the first segment whose running length sum
// passes d (else the last), with the sum before it, as SegmentAt finds them.
struct SplitCursor {
    LinkedListNode<BezierSegment>* node;
    float before = 0.0f;
    float last = 0.0f; // the previous split's distance
};

void Advance(SplitCursor& at, const BezierPath& profile, float d) {
    if (!(d >= at.last)) { // only splits in order may resume; others start over
        at.node = profile.segments.OrderedFirstNode();
        at.before = 0.0f;
    }
    at.last = d;
    while (at.node->orderedNext && !(at.before + at.node->item->length > d)) {
        at.before += at.node->item->length;
        at.node = at.node->orderedNext;
    }
}

// Splits the profile wherever the guide has an interior point, so both bend together. Each
// split is placed on the profile as measured after the splits before it. Those leave the
// segments before the split unchanged and the sums up to them with them, so the search
// resumes there and only the two new pieces are measured; one Length ends it.
void AlignProfile(BezierPath& guide, BezierPath& profile, float lg, float lp) {
    auto* first = guide.points.OrderedFirstNode();
    auto* last = guide.points.OrderedLastNode();
    SplitCursor at{profile.segments.OrderedFirstNode()};
    if (!at.node)
        return;
    bool split = false;
    for (auto* n = first ? first->orderedNext : nullptr; n && n != last; n = n->orderedNext) {
        float d = n->item->distance * lp / lg;
        Advance(at, profile, d);
        BezierSegment& segment = *at.node->item;
        float t = graphics::ArcTable::ParameterAt(segment, d - at.before);
        BezierSegment* second = profile.SubdivideAt(segment, t);
        segment.length = graphics::ArcTable::Measure(segment);
        second->length = graphics::ArcTable::Measure(*second);
        split = true;
    }
    if (split)
        profile.Length();
}

struct Layout {
    const BezierPath& guide;
    const BezierPath* modifier;
    float width;
    float sideAngle;
    float scale;
};

Vec2 Offset(const Layout& at, Sample sample) {
    float g = sample.x * at.scale;
    BezierSegment* seg = at.guide.SegmentAt(g);
    float t = at.guide.ParameterAt(g);
    Vec2 s = BezierPath::PointAt(*seg, t);
    float alpha = BezierPath::TangentAngle(*seg, t) + at.sideAngle;
    float w = sample.y * at.width;
    if (at.modifier)
        w = at.modifier->EvaluateY(sample.x) / 256.0f * w;
    return {s.x + w * std::cos(alpha), s.y + w * std::sin(alpha)};
}

// Control points of the cubic from o[0] to o[3] through o[1] at t1 and o[2] at t2.
bool FitCubic(const Vec2 (&o)[4], float t1, float t2, Fitted& out) {
    float u1 = 1.0f - t1;
    float u2 = 1.0f - t2;
    float a1 = 3.0f * u1 * u1 * t1;
    float b1 = 3.0f * u1 * t1 * t1;
    float a2 = 3.0f * u2 * u2 * t2;
    float b2 = 3.0f * u2 * t2 * t2;
    float det = a1 * b2 - b1 * a2;
    if (det == 0.0f)
        return false;
    float e1 = u1 * u1 * u1;
    float f1 = t1 * t1 * t1;
    float e2 = u2 * u2 * u2;
    float f2 = t2 * t2 * t2;
    float r1x = o[1].x - e1 * o[0].x - f1 * o[3].x;
    float r1y = o[1].y - e1 * o[0].y - f1 * o[3].y;
    float r2x = o[2].x - e2 * o[0].x - f2 * o[3].x;
    float r2y = o[2].y - e2 * o[0].y - f2 * o[3].y;
    out.c1 = {(r1x * b2 - b1 * r2x) / det, (r1y * b2 - b1 * r2y) / det};
    out.c2 = {(a1 * r2x - a2 * r1x) / det, (a1 * r2y - a2 * r1y) / det};
    out.end = o[3];
    return std::isfinite(out.c1.x) && std::isfinite(out.c1.y) && std::isfinite(out.c2.x) &&
           std::isfinite(out.c2.y);
}

// Fits one profile segment; false when its samples are degenerate.
bool FitSegment(const Layout& at, const BezierPath& profile, const BezierSegment& seg, Vec2& start,
                Fitted& out) {
    Vec2 q1 = PointAtDistance(profile, seg.startDistance + 0.25f * seg.length);
    Vec2 q3 = PointAtDistance(profile, seg.startDistance + 0.75f * seg.length);
    const Sample samples[4] = {
        {seg.start->x, seg.start->y}, {q1.x, q1.y}, {q3.x, q3.y}, {seg.end->x, seg.end->y}};
    Vec2 o[4];
    for (int i = 0; i < 4; ++i)
        o[i] = Offset(at, samples[i]);
    float d1 = Distance(o[0], o[1]);
    float d2 = Distance(o[1], o[2]);
    float d3 = Distance(o[2], o[3]);
    if (!(d1 > 0.0f) || !(d2 > 0.0f) || !(d3 > 0.0f))
        return false;
    float sum = d1 + d2 + d3;
    float t1 = d1 / sum;
    float t2 = (d1 + d2) / sum;
    if (t1 == t2 || !FitCubic(o, t1, t2, out))
        return false;
    start = o[0];
    return true;
}

void Replace(BezierPath& guide, Vec2 start, const std::vector<Fitted>& fitted) {
    guide.ClearToFirstPoint();
    graphics::BezierPoint* first = guide.FirstPoint();
    first->x = start.x;
    first->y = start.y;
    first->randx = first->randy = 0.0f;
    first->distance = 0.0f;
    first->selected = false;
    for (const Fitted& f : fitted)
        guide.AddSegment(f.c1.x, f.c1.y, f.c2.x, f.c2.y, f.end.x, f.end.y);
}

} // namespace

bool OffsetAlong(BezierPath& guide, BezierPath& profile, const BezierPath* modifier, float width,
                 int side, float coverage) {
    if (!PathWithin(guide, MeasurableBound) || !PathWithin(profile, MeasurableBound))
        return false;
    float w = profile.WidthExtent();
    float lg = guide.Length();
    float lp = profile.Length();
    if (!(lg > 0.0f) || !(w > 0.0f))
        return false;
    AlignProfile(guide, profile, lg, lp);
    lg = guide.Length();
    const float quarterTurn = graphics::kPi / 2.0f;
    Layout at{guide, modifier, width, side == 0 ? quarterTurn : -quarterTurn, coverage * lg / w};
    if (!std::isfinite(at.scale))
        return false;
    std::vector<Fitted> fitted;
    Vec2 first{};
    for (auto* n = profile.segments.OrderedFirstNode(); n; n = n->orderedNext) {
        Vec2 start;
        Fitted f;
        if (!FitSegment(at, profile, *n->item, start, f))
            continue;
        if (fitted.empty())
            first = start;
        fitted.push_back(f);
    }
    if (fitted.empty())
        return false;
    Replace(guide, first, fitted);
    return true;
}
