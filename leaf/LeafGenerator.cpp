// Growing one stem (its placed centre line, blade, margin teeth and vein), then placing its
// sub stems along it.
#include "LeafGenerator.h"

#include "DrawPath.h"
#include "GenerationCost.h"
#include "OffsetAlong.h"
#include "Random.h"
#include "StemFields.h"
#include "ValueChecks.h"

#include <algorithm>
#include <cmath>

using graphics::BezierPath;
using graphics::BezierSegment;
using graphics::DrawingSurface;
using graphics::Vec2;

namespace {

// Splits the centre line at L/5, 2L/5, 3L/5 (and 4L/5 when float rounding keeps r below the
// bound); r is a float while step and bound are doubles, as the stored leaves expect.
void SubdivideEvenly(BezierPath& s) {
    float length = s.Length();
    double step = length / 5.0;
    double bound = 4.0 * length / 5.0;
    for (float r = static_cast<float>(step); r < bound; r = static_cast<float>(r + step)) {
        s.Subdivide(r);
        s.Length();
    }
}

const BezierPath* MarginModifier(const StemLevel& level, const BezierPath& strengthProfile) {
    switch (level.marginsizerelation) {
    case MarginBladeSize:
        return level.shape.get();
    case MarginBladeStrength:
        return &strengthProfile;
    case MarginStrength:
        return level.marginstrength.get();
    default:
        return nullptr;
    }
}

// Spacing walks step along the stem by this distance; ring walks turn by kRingStep radians.
constexpr float kSpacingStep = 0.1f;
constexpr float kRingStep = 0.02f;

// The ring's own pi, spelled 3.1415926f: it rounds to the float just below pi (kPi rounds up),
// and the ring's angles, box positions and sprout positions all derive from it.
constexpr float kRingPi = 3.1415926f;
static_assert(kRingPi == 3.1415925f && kRingPi < graphics::kPi);
// A ring angle theta + pi in [0, 2 pi) to parameter-box x in [0, 512): 256 / pi.
constexpr float kBoxXPerRingRadian = 256.0f / kRingPi;
static_assert(kBoxXPerRingRadian == 81.48733520507812f);
// A spacing-curve height to ring radians, 256 box units being one turn: 2 pi / 256.
constexpr float kRingRadiansPerBoxY = 2.0f * kRingPi / 256.0f;
static_assert(kRingRadiansPerBoxY == 0.02454369142651558f);

Vec2 PointAtDistance(const BezierPath& path, float d) {
    BezierSegment* seg = path.SegmentAt(d);
    if (!seg)
        return {path.FirstPoint()->x, path.FirstPoint()->y};
    return BezierPath::PointAt(*seg, path.ParameterAt(d));
}

float TangentAtDistance(const BezierPath& path, float d) {
    BezierSegment* seg = path.SegmentAt(d);
    return seg ? BezierPath::TangentAngle(*seg, path.ParameterAt(d)) : 0.0f;
}

float SpacingFactor(const StemLevel& sub) {
    return 1.0f + sub.DrawVariation(sub.spacingrandomize);
}

// What a stem costs besides its outlines and sub stems: checking and looking up its level's
// curves, measuring its curvature in the parameter box, placing it (a handful of passes over
// its nodes), and the clones it makes of its level's curves and of its centre line.
double StemWork(const StemLevel& level) {
    double curves = 0.0;
    for (const CurveField& field : CurveFields())
        curves += (level.*field.member)->SegmentCount();
    double line = CloneWalk(*level.curvature);
    double placing = 8.0 * level.curvature->SegmentCount() + EvaluateWalk(*level.straighten) +
                     EvaluateWalk(*level.length_power);
    double work =
        curves + MeasureWalk(SizeOf(*level.curvature)) + placing + line + CloneWalk(*level.power);
    if (level.hasblade)
        work += 2.0 * (line + CloneWalk(*level.shape)) +
                (level.hasmargin ? 2.0 * CloneWalk(*level.margin) : 0.0);
    if (level.hasvein)
        work += 2.0 * (line + CloneWalk(*level.thickness));
    return work;
}

} // namespace

GeneratedLeaf LeafGenerator::Generate(LeafDocument& document, DrawingSurface& target) {
    Random::Use useRandom(random ? *random : Random::Current());
    stems = 0;
    depth = 0;
    spacingSteps = 0;
    walked = 0.0;
    points = 0;
    limit = GenerationLimit::None;
    stopped = false;
    GeneratedLeaf leaf;
    if (document.root) {
        document.root->target = &target;
        leaf.root = GrowStem(*document.root, 1.0f, 1.0f, -1.0f, -1.0f, 0.0f, false);
    }
    leaf.stemCount = stems;
    leaf.truncated = Truncated();
    leaf.limit = limit;
    leaf.walkLength = walked;
    leaf.pointCount = points;
    return leaf;
}

std::unique_ptr<GeneratedStem> LeafGenerator::GrowStem(StemLevel& level, float a, float b, float bx,
                                                       float by, float e, bool f) {
    if (observer)
        observer(StemCall{&level, a, b, bx, by, e, f, depth + 1});
    if (!level.target)
        return nullptr;
    if (bx == -1.0f)
        bx = 0.0f;
    if (by == -1.0f)
        by = static_cast<float>(level.target->height / 2);
    if (a < 0.001f || !Admit(level) || !AffordWalk(StemWork(level)))
        return nullptr;
    auto node = std::make_unique<GeneratedStem>();
    node->combined = level.combined;
    std::unique_ptr<BezierPath> s = PlaceCentreLine(level, a, b, bx, by, e, f);
    if (!s)
        return nullptr;
    ++stems;
    auto strengthProfile = level.power->Clone();
    strengthProfile->Scale(1.0f, a);
    // Measured and split four times, then measured again by the placement of the sub stems.
    if (!AffordWalk(SplitWalk(SizeOf(*s), 4.0)))
        return node;
    SubdivideEvenly(*s);
    float q = level.length_power->EvaluateY(a * 512.0f) / 256.0f;
    float z = q + level.DrawVariation(level.lengthrandomize) * q;
    if (level.hasblade)
        GrowBlade(level, *node, *s, *strengthProfile, a, z);
    if (level.hasvein)
        GrowVein(level, *node, *s, a, z);
    if (a >= 0.002f) {
        ++depth;
        BranchOut(level, *node, *s, a, e, f);
        --depth;
    }
    return node;
}

// Stops before any random draw, so a refused stem leaves the sequence untouched.
bool LeafGenerator::Admit(const StemLevel& level) {
    if (stopped)
        return false; // a guard tripped: the leaf grown so far is the result
    if (stems >= limits.maxStems) {
        Hit(GenerationLimit::Stems);
        return false;
    }
    if (depth >= limits.maxDepth) {
        Hit(GenerationLimit::Depth);
        return false;
    }
    if (!LevelIsSound(level, limits.geometryBound)) {
        Hit(GenerationLimit::Values);
        return false;
    }
    return true;
}

// Varies the strength, then sizes, randomizes, straightens, flips and places the curvature.
std::unique_ptr<BezierPath> LeafGenerator::PlaceCentreLine(StemLevel& level, float& a, float b,
                                                           float bx, float by, float e, bool f) {
    std::unique_ptr<BezierPath> s = level.curvature->Clone();
    a = a * (1.0f + level.DrawVariation(level.levelstrengthrandomize));
    level.seed = Random::Rand();
    if (!std::isfinite(a) || a > limits.maxStrength) {
        Hit(GenerationLimit::Strength);
        return nullptr;
    }
    float fit = static_cast<float>(level.target->width) / s->Length();
    if (!std::isfinite(fit)) {
        Hit(GenerationLimit::Geometry);
        return nullptr;
    }
    s->Scale(fit, fit);
    s->Scale(level.maxlength, level.maxlength);
    Random::SRand(static_cast<std::uint32_t>(level.seed));
    s->Randomize();
    float k = (level.straighten->EvaluateY(b * 512.0f) - 102.0f) / 102.0f;
    s->Straighten(k);
    if (f)
        s->FlipVertical();
    float fx = s->FirstPoint()->x;
    float fy = s->FirstPoint()->y;
    s->Rotate(e, fx, fy);
    s->Translate(bx - fx, by - fy);
    if (!WithinBounds(*s)) {
        Hit(GenerationLimit::Geometry);
        return nullptr;
    }
    return s;
}

void LeafGenerator::GrowBlade(StemLevel& level, GeneratedStem& node, const BezierPath& s,
                              const BezierPath& strengthProfile, float a, float z) {
    std::unique_ptr<BezierPath> left = s.Clone();
    std::unique_ptr<BezierPath> right = s.Clone();
    std::unique_ptr<BezierPath> pl = level.shape->Clone();
    std::unique_ptr<BezierPath> pr = level.shape->Clone();
    pl->Randomize();
    pr->Randomize();
    Offset(*left, *pl, nullptr, a * 0.5f, 0, z);
    Offset(*right, *pr, nullptr, a * 0.5f, 1, z);
    if (level.hasmargin && !stopped)
        GrowMargin(level, *left, *right, strengthProfile, a);
    node.blade = Close(std::move(left), *right, *level.target, GeneratedStem::BladeOutlineFill);
}

// Turns both blade edges into guides for a row of teeth. A tooth count of 0 or less grows
// no teeth, but the profiles are still randomized so the draws that follow stay in step.
void LeafGenerator::GrowMargin(StemLevel& level, BezierPath& left, BezierPath& right,
                               const BezierPath& strengthProfile, float a) {
    std::unique_ptr<BezierPath> m = level.margin->Clone();
    m->Translate(0.0f, -128.0f);
    std::unique_ptr<BezierPath> copy = m->Clone();
    float n = level.marginrepeat;
    if (level.relativemarginrepeat)
        n = n * a;
    n = n * (1.0f + level.DrawVariation(level.marginrepeatrandomize));
    if (n > static_cast<float>(limits.maxTeeth)) {
        n = static_cast<float>(limits.maxTeeth);
        Hit(GenerationLimit::Teeth);
    }
    bool teeth = n > 0.0f;
    // The teeth are built as one profile and offset along both blade edges, which the outline
    // then keeps: both edges' teeth must fit in the points left.
    double copies = teeth ? std::ceil(static_cast<double>(n)) + 1.0 : 1.0;
    double built = copies * m->SegmentCount();
    if (!RoomFor(static_cast<std::int64_t>(2.0 * built)) || !AffordWalk(BuildWalk(built)))
        return;
    if (teeth) {
        int i = 0;
        do {
            copy->Translate(512.0f, 0.0f);
            copy->AppendTo(*m, false);
            ++i;
        } while (n > static_cast<float>(i));
        m->Scale(1.0f / n, 1.0f);
    }
    std::unique_ptr<BezierPath> m2 = m->Clone();
    m->Randomize();
    m2->Randomize();
    if (!teeth)
        return;
    float p = level.marginsizeleafpower;
    float size = p > 0.0f ? (1.0f - p) * 0.5f + p * a : 0.5f;
    const BezierPath* modifier = MarginModifier(level, strengthProfile);
    Offset(left, *m, modifier, size, 0, 1.0f);
    Offset(right, *m2, modifier, size, 1, 1.0f);
}

void LeafGenerator::GrowVein(StemLevel& level, GeneratedStem& node, BezierPath& s, float a,
                             float z) {
    std::unique_ptr<BezierPath> left = s.Clone();
    std::unique_ptr<BezierPath> right = s.Clone();
    std::unique_ptr<BezierPath> vl = level.thickness->Clone();
    std::unique_ptr<BezierPath> vr = level.thickness->Clone();
    vl->Randomize();
    vr->Randomize();
    Offset(*left, *vl, nullptr, a * 0.2f, 0, level.veinlength * z);
    Offset(*right, *vr, nullptr, a * 0.2f, 1, level.veinlength * z);
    if (AffordWalk(StrokeWalk(s)))
        Stroke(*level.target, s);
    node.vein = Close(std::move(left), *right, *level.target, GeneratedStem::VeinOutlineFill);
}

// Closes the outline (left side out, right side back), strokes it and turns it into a fill.
// An outline beyond the drawable range is dropped instead of drawn.
std::unique_ptr<BezierPath> LeafGenerator::Close(std::unique_ptr<BezierPath> left,
                                                 const BezierPath& right, DrawingSurface& target,
                                                 std::uint32_t fill) {
    right.AppendTo(*left, true);
    if (!WithinBounds(*left)) {
        Hit(GenerationLimit::Geometry);
        return nullptr;
    }
    std::int64_t count = left->points.GetCount();
    if (!RoomFor(count) || !AffordWalk(StrokeWalk(*left)))
        return nullptr;
    points += count;
    Stroke(target, *left);
    left->strokeWidth = 0.0f;
    left->fillColour = fill;
    return left;
}

void LeafGenerator::Stroke(DrawingSurface& target, BezierPath& path) {
    if (!strokeSurface) {
        graphics::DrawPath(target, path);
        return;
    }
    float width = path.strokeWidth;
    path.xScale = path.yScale = strokeScale;
    path.strokeWidth = width * strokeScale;
    graphics::DrawPath(*strokeSurface, path);
    path.xScale = path.yScale = 1.0f;
    path.strokeWidth = width;
}

bool LeafGenerator::WithinBounds(const BezierPath& path) const {
    return PathWithin(path, limits.geometryBound);
}

// OffsetAlong once its walks are paid for; a guide it cannot afford keeps its content.
bool LeafGenerator::Offset(BezierPath& guide, BezierPath& profile, const BezierPath* modifier,
                           float width, int side, float coverage) {
    if (stopped || !AffordWalk(OffsetWalk(guide, profile, modifier)))
        return false;
    return OffsetAlong(guide, profile, modifier, width, side, coverage);
}

// Counts work against the walk budget; false (and growth ends) when it would overrun it.
bool LeafGenerator::AffordWalk(double length) {
    if (stopped)
        return false;
    if (!(walked + length <= limits.maxWalkLength)) {
        Hit(GenerationLimit::WalkLength);
        return false;
    }
    walked += length;
    return true;
}

// Whether `count` more points fit beside the ones kept; growth ends when they do not.
bool LeafGenerator::RoomFor(std::int64_t count) {
    if (stopped)
        return false;
    if (count > limits.maxPoints - points) {
        Hit(GenerationLimit::Points);
        return false;
    }
    return true;
}

void LeafGenerator::Hit(GenerationLimit which) {
    if (limit == GenerationLimit::None)
        limit = which;
    // Capped teeth still make a leaf; every other guard ends growth where it tripped.
    if (which != GenerationLimit::Teeth)
        stopped = true;
}

// ---- Sub-stem placement ----

// What one BranchOut call shares between its sub levels: the parent and the accumulator.
struct LeafGenerator::Placement {
    StemLevel& level;
    GeneratedStem& node;
    BezierPath& stem;
    float strength;
    float angle;
    bool flip;
    float length;     // L
    float k;          // 512 / L: stem distance to parameter-box x
    double lookup;    // work of one point or tangent lookup on the stem
    float acc = 0.0f; // distance walked since the last sprout, across sub levels
    Vec2 centre{};    // Circular centre, where a Circular tip grows
};

// One spacing walk over [0, end).
struct LeafGenerator::Walk {
    enum Sides { SideA, SideB, Pair, Alternate };
    float end;
    float factor; // need is compared with factor x acc x rel
    Sides sides;
    float sf; // spacing factor
    int count = 0;
};

void LeafGenerator::BranchOut(StemLevel& level, GeneratedStem& node, BezierPath& stem,
                              float strength, float angle, bool flip) {
    float length = stem.Length();
    Placement at{level, node,          stem,           strength,
                 angle, flip,          length,         512.0f / length,
                 LookupWalk(SizeOf(stem))};
    // The collection's own cursor: a sub level that leads back here ends this walk when the
    // inner call has run the cursor to the end.
    level.subLevels.BeginForward();
    while (StemLevel* sub = level.subLevels.NextForward()) {
        if (!AffordWalk(EvaluateWalk(*sub->stemspacing))) // the visit and its first draws
            return;
        sub->target = level.target;
        Distribute(at, *sub);
        if (sub->tip)
            Tip(at, *sub);
    }
}

void LeafGenerator::Distribute(Placement& at, StemLevel& sub) {
    float l = at.length;
    switch (sub.distribution) {
    case Free: {
        Walk walk{l, 1.0f, Walk::SideA, SpacingFactor(sub)};
        WalkSpacing(at, sub, walk);
        walk.sides = Walk::SideB; // the second walk keeps the first one's spacing factor
        WalkSpacing(at, sub, walk);
        break;
    }
    case Opposite: {
        Walk walk{l * at.level.veinlength, 1.0f, Walk::Pair, SpacingFactor(sub)};
        WalkSpacing(at, sub, walk);
        break;
    }
    case Top:
    case Bottom:
    case Alter: {
        Walk::Sides sides = sub.distribution == Top      ? Walk::SideA
                            : sub.distribution == Bottom ? Walk::SideB
                                                         : Walk::Alternate;
        Walk walk{l, 2.0f, sides, SpacingFactor(sub)};
        WalkSpacing(at, sub, walk);
        break;
    }
    case Circular:
        Ring(at, sub);
        break;
    default:
        break; // unknown placement: no stems besides a tip
    }
}

void LeafGenerator::WalkSpacing(Placement& at, StemLevel& sub, Walk& walk) {
    float rel = sub.relativespacing ? at.strength : 1.0f;
    // Each step looks up the spacing curve, forward; the sprouts pay for their own lookups
    // and for the scan that resumes the walk after them.
    double planned = std::min(std::ceil(static_cast<double>(walk.end) / kSpacingStep),
                              static_cast<double>(limits.maxWalkSteps));
    if (!AffordWalk(ForwardEvaluateWalk(*sub.stemspacing, std::max(planned, 0.0))))
        return;
    int steps = 0;
    for (float p = 0.0f; p < walk.end; p = p + kSpacingStep) {
        if (!Step())
            return;
        if (++steps > limits.maxWalkSteps) { // also keeps p far below where +0.1 stalls
            Hit(GenerationLimit::SpacingSteps);
            return;
        }
        at.acc = at.acc + kSpacingStep;
        if (at.acc != 0.0f) {
            float need = sub.stemspacing->EvaluateY(p * at.k) * (at.length / 256.0f) * walk.sf;
            if (need < walk.factor * at.acc * rel) {
                Sprout(at, sub, walk, p);
                at.acc = 0.0f;
                walk.sf = SpacingFactor(sub);
            }
        }
    }
}

// The stem grown in between may take the lookups' resume slots: every lookup here, and the
// spacing walk's next one, is paid as a scan from the head.
void LeafGenerator::Sprout(Placement& at, StemLevel& sub, Walk& walk, float p) {
    if (!AffordWalk(2.0 * at.lookup + EvaluateWalk(*sub.angle) + EvaluateWalk(*at.level.power) +
                    EvaluateWalk(*sub.stemspacing)))
        return;
    float x = p * at.k;
    float base = sub.angle->EvaluateY(x) / 256.0f * 8.0f - 4.0f;
    float tangent = TangentAtDistance(at.stem, p);
    float off = sub.DrawVariation(sub.anglerandomize) + base;
    float off2 = walk.sides == Walk::Pair ? sub.DrawVariation(sub.anglerandomize) + base : 0.0f;
    Vec2 point = PointAtDistance(at.stem, p * at.strength);
    float strength = at.level.power->EvaluateY(x) / 256.0f * at.strength;
    float position = p / at.length;
    bool f = at.flip;
    // Side A keeps the parent's flip and turns by +off; side B mirrors both.
    float angleA = f ? tangent - off : tangent + off;
    bool sideA = walk.sides == Walk::SideA || walk.sides == Walk::Pair ||
                 (walk.sides == Walk::Alternate && walk.count % 2 == 0);
    if (walk.sides == Walk::Pair) {
        Plant(at, sub, strength, position, point, angleA, f);
        Plant(at, sub, strength, position, point, f ? tangent + off2 : tangent - off2, !f);
        return;
    }
    if (sideA)
        Plant(at, sub, strength, position, point, angleA, f);
    else
        Plant(at, sub, strength, position, point, f ? tangent + off : tangent - off, !f);
    if (walk.sides == Walk::Alternate)
        ++walk.count;
}

// Circular: a ring of stems around one centre, spaced by angle instead of distance.
void LeafGenerator::Ring(Placement& at, StemLevel& sub) {
    float rel = sub.relativespacing ? at.strength : 1.0f;
    at.centre =
        PointAtDistance(at.stem, at.length * at.strength * at.level.veinlength * sub.sprout);
    float b = TangentAtDistance(at.stem, at.length) + at.angle;
    float sf = SpacingFactor(sub);
    if (!AffordWalk(2.0 * at.lookup +
                    ForwardEvaluateWalk(*sub.stemspacing, 2.0f * kRingPi / kRingStep)))
        return;
    for (float theta = -kRingPi; theta < kRingPi; theta = theta + kRingStep) {
        if (!Step())
            return;
        at.acc = at.acc + kRingStep;
        if (at.acc == 0.0f)
            continue;
        float x = (theta + kRingPi) * kBoxXPerRingRadian;
        float need = sub.stemspacing->EvaluateY(x) * kRingRadiansPerBoxY * sf;
        if (!(need < 2.0f * at.acc * rel))
            continue;
        if (!AffordWalk(EvaluateWalk(*at.level.power) + EvaluateWalk(*sub.stemspacing)))
            return;
        float off = sub.DrawVariation(sub.anglerandomize) + theta;
        float strength = at.level.power->EvaluateY(x) / 256.0f * at.strength;
        float position = (theta + kRingPi) / (2.0f * kRingPi);
        bool flip = off < 0.0f ? !at.flip : at.flip;
        Plant(at, sub, strength, position, at.centre, at.flip ? b - off : b + off, flip);
        at.acc = 0.0f;
        sf = SpacingFactor(sub);
    }
}

// One more stem of the sub level at the end of the parent (or at the Circular centre).
void LeafGenerator::Tip(Placement& at, StemLevel& sub) {
    if (!AffordWalk(2.0 * at.lookup + EvaluateWalk(*at.level.power)))
        return;
    if (sub.distribution == Circular) {
        float strength = at.level.power->EvaluateY(256.0f) / 256.0f * at.strength;
        Plant(at, sub, strength, 0.5f, at.centre, 0.0f, at.flip);
        return;
    }
    Vec2 point = PointAtDistance(at.stem, at.length * sub.sprout);
    float strength = at.level.power->EvaluateY(512.0f) / 256.0f * at.strength;
    float angle = TangentAtDistance(at.stem, at.length);
    Plant(at, sub, strength, 1.0f, point, angle, at.flip);
}

void LeafGenerator::Plant(Placement& at, StemLevel& sub, float strength, float position, Vec2 base,
                          float angle, bool flip) {
    at.node.AddChild(GrowStem(sub, strength, position, base.x, base.y, angle, flip));
}

// Counts one spacing or ring step against the generation's budget.
bool LeafGenerator::Step() {
    if (stopped)
        return false;
    if (spacingSteps >= limits.maxSpacingSteps) {
        Hit(GenerationLimit::SpacingSteps);
        return false;
    }
    ++spacingSteps;
    return true;
}

GeneratedLeaf Generate(LeafDocument& document, DrawingSurface& target) {
    LeafGenerator generator;
    return generator.Generate(document, target);
}
