// Sub-stem placement: walks a grown stem and sprouts the stems of each sub level along it.
#include "LeafGenerator.h"

using graphics::BezierPath;
using graphics::BezierSegment;
using graphics::Vec2;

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

namespace {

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

} // namespace

void LeafGenerator::BranchOut(StemLevel& level, GeneratedStem& node, BezierPath& stem,
                              float strength, float angle, bool flip) {
    float length = stem.Length();
    Placement at{level, node, stem, strength, angle, flip, length, 512.0f / length};
    // The collection's own cursor: a sub level that leads back here ends this walk when the
    // inner call has run the cursor to the end.
    level.subLevels.BeginForward();
    while (StemLevel* sub = level.subLevels.NextForward()) {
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

void LeafGenerator::Sprout(Placement& at, StemLevel& sub, Walk& walk, float p) {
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
    if (spacingSteps >= limits.maxSpacingSteps) {
        Hit(GenerationLimit::SpacingSteps);
        return false;
    }
    ++spacingSteps;
    return true;
}
