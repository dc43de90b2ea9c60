// The plain second generator: growth, outline offsetting and sub-stem placement written out
// step by step, with every random draw in its documented place.
#include "ReferenceGenerator.h"

#include "DrawPath.h"
#include "Random.h"

#include <cmath>

namespace reference {

using graphics::BezierPath;
using graphics::BezierPoint;
using graphics::BezierSegment;
using graphics::Vec2;

namespace {

constexpr float HalfPi = 1.5707964f;

// Turns a distance along the path into a segment and a curve parameter. The path must have a
// segment at d and current distances, so callers run Length after changing a path.
Vec2 PointAtDistance(const BezierPath& path, float d) {
    BezierSegment* seg = path.SegmentAt(d);
    float t = path.ParameterAt(d);
    return BezierPath::PointAt(*seg, t);
}

float TangentAtDistance(const BezierPath& path, float d) {
    BezierSegment* seg = path.SegmentAt(d);
    float t = path.ParameterAt(d);
    return BezierPath::TangentAngle(*seg, t);
}

float Distance(Vec2 a, Vec2 b) {
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Weights of the four control points of a cubic at one parameter.
struct Bernstein {
    float b0, b1, b2, b3;
};

// The weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Bernstein At(float t) {
    float u = 1.0f - t;
    return {u * u * u, 3.0f * u * u * t, 3.0f * u * t * t, t * t * t};
}

} // namespace

// The first draw chooses between the symmetric range around 0 and the alternative one, and the
// second picks a place in it. Both are consumed on either path, so later draws keep their position
// in the stream. With negateLowEnd, a range of -0.1 to 0.25 becomes 0.1 to 0.25.
float DrawVariation(const VariationGroup& group, bool negateLowEnd) {
    float r1 = static_cast<float>(Random::Rand()) / 32767.0f;
    float low = -group.rla;
    float high = group.rla;
    // The comparison is strict, so a probability of 0 leaves the symmetric range in force even
    // when the draw is 0.
    if (group.rlbc > r1) {
        low = negateLowEnd ? -group.rlbl : group.rlbl;
        high = group.rlbh;
    }
    float r2 = static_cast<float>(Random::Rand()) / 32767.0f;
    return low + (high - low) * r2;
}

// Gives 1 + 3n points for n segments, as each later start is the end already stored.
std::vector<Vec2> PathPoints(const BezierPath& path) {
    std::vector<Vec2> out;
    out.push_back({path.FirstPoint()->x, path.FirstPoint()->y});
    for (auto* n = path.segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const BezierSegment& s = *n->item;
        out.push_back({s.control1.x, s.control1.y});
        out.push_back({s.control2.x, s.control2.y});
        out.push_back({s.end->x, s.end->y});
    }
    return out;
}

// Replaces the guide with a curve running beside it at the profile's height. The profile is
// changed too, because it receives the guide's interior split points, so callers pass clones. On
// false the guide keeps its geometry, though the profile may already be split.
bool OffsetAlong(BezierPath& guide, BezierPath& profile, const BezierPath* modifier, float width,
                 int side, float coverage) {
    // 1. Extents and lengths.
    float W = profile.WidthExtent();
    float Lg = guide.Length();
    float Lp = profile.Length();

    // 2. Give the profile a split wherever the guide has an interior point.
    auto* firstNode = guide.points.OrderedFirstNode();
    auto* lastNode = guide.points.OrderedLastNode();
    for (auto* n = firstNode; n; n = n->orderedNext) {
        if (n == firstNode || n == lastNode)
            continue;
        // Lp and Lg stay at the values measured before the first split. On a guide 100 long, a
        // point at 25 splits a profile 512 long at 128.
        profile.Subdivide(n->item->distance * Lp / Lg);
        // Splitting changes the segments, so the profile is measured again before the next
        // distance is looked up.
        profile.Length();
    }

    // 3. Profile x to guide distance.
    Lg = guide.Length();
    // With coverage 0.5, a guide 100 long and a profile 512 wide, profile x = 512 lands at
    // distance 50.
    float scale = coverage * Lg / W;
    float sideAngle = side == 0 ? HalfPi : -HalfPi;

    struct Fitted {
        Vec2 c1, c2, end;
    };
    std::vector<Fitted> fitted;
    Vec2 firstStart{};

    // 4. Four offset samples per profile segment, fitted with one cubic.
    for (auto* n = profile.segments.OrderedFirstNode(); n; n = n->orderedNext) {
        const BezierSegment& ps = *n->item;
        // The inner samples lie at a quarter and three quarters of the segment's length, not of
        // its parameter, so uneven control points do not bunch them together.
        Vec2 q1 = PointAtDistance(profile, ps.startDistance + 0.25f * ps.length);
        Vec2 q3 = PointAtDistance(profile, ps.startDistance + 0.75f * ps.length);
        const float xs[4] = {ps.start->x, q1.x, q3.x, ps.end->x};
        const float ys[4] = {ps.start->y, q1.y, q3.y, ps.end->y};
        Vec2 O[4];
        for (int i = 0; i < 4; ++i) {
            float X = xs[i];
            float g = X * scale;
            BezierSegment* seg = guide.SegmentAt(g);
            float t = guide.ParameterAt(g);
            Vec2 S = BezierPath::PointAt(*seg, t);
            // A quarter turn from the tangent gives the direction of the offset; the side decides
            // which way to turn.
            float alpha = BezierPath::TangentAngle(*seg, t) + sideAngle;
            // The modifier is read at the profile's x, not at the guide distance, and 256 stands
            // for full size. A height of 10 with width 2 gives 20, and a modifier value of 128
            // reduces it to 10.
            float w = ys[i] * width;
            if (modifier)
                w = modifier->EvaluateY(X) / 256.0f * w;
            O[i] = {S.x + w * std::cos(alpha), S.y + w * std::sin(alpha)};
        }
        float d1 = Distance(O[0], O[1]);
        float d2 = Distance(O[1], O[2]);
        float d3 = Distance(O[2], O[3]);
        // Written as negated comparisons so that NaN distances are skipped along with zero ones.
        // Dropping a segment leaves no gap, because the next curve kept starts at the previous
        // end.
        if (!(d1 > 0.0f) || !(d2 > 0.0f) || !(d3 > 0.0f))
            continue;
        // The inner samples get parameters in proportion to the chord lengths: chords of 1, 2 and
        // 1 give 0.25 and 0.75.
        float t1 = d1 / (d1 + d2 + d3);
        float t2 = (d1 + d2) / (d1 + d2 + d3);
        // Rounding can make the two equal when the middle chord is tiny beside the others. The
        // determinant below would then be 0.
        if (t1 == t2)
            continue;
        // B(t) = b0 O0 + b1 C1 + b2 C2 + b3 O3 through O1 at t1 and O2 at t2 (Cramer's rule).
        Bernstein e1 = At(t1);
        Bernstein e2 = At(t2);
        // For parameters 0.25 and 0.75 this is 0.421875 squared minus 0.140625 squared, about
        // 0.158.
        float det = e1.b1 * e2.b2 - e1.b2 * e2.b1;
        // The end points are known, so their share is moved to the right-hand side, leaving two
        // unknown controls for each axis.
        float r1x = O[1].x - e1.b0 * O[0].x - e1.b3 * O[3].x;
        float r1y = O[1].y - e1.b0 * O[0].y - e1.b3 * O[3].y;
        float r2x = O[2].x - e2.b0 * O[0].x - e2.b3 * O[3].x;
        float r2y = O[2].y - e2.b0 * O[0].y - e2.b3 * O[3].y;
        Vec2 c1{(r1x * e2.b2 - e1.b2 * r2x) / det, (r1y * e2.b2 - e1.b2 * r2y) / det};
        Vec2 c2{(e1.b1 * r2x - e2.b1 * r1x) / det, (e1.b1 * r2y - e2.b1 * r1y) / det};
        if (fitted.empty())
            firstStart = O[0];
        // Only the end is stored, since each curve starts where the one before it stops. The very
        // first start is kept separately.
        fitted.push_back({c1, c2, O[3]});
    }
    if (fitted.empty())
        return false;

    // 5. The guide becomes the fitted chain; its style fields stay.
    guide.ClearToFirstPoint();
    BezierPoint* first = guide.FirstPoint();
    first->x = firstStart.x;
    first->y = firstStart.y;
    // The first point object is reused, so its old jitter, distance and selection have to be reset
    // by hand.
    first->randx = 0.0f;
    first->randy = 0.0f;
    first->distance = 0.0f;
    first->selected = false;
    for (const Fitted& f : fitted)
        guide.AddSegment(f.c1.x, f.c1.y, f.c2.x, f.c2.y, f.end.x, f.end.y);
    return true;
}

std::unique_ptr<Stem> Generator::Generate(LeafDocument& document,
                                          graphics::DrawingSurface& target) {
    // GrowStem draws on its level's target, so the root must have one before growth starts. The
    // two -1 arguments ask for the default start at the left edge, halfway up.
    document.root->target = &target;
    return GrowStem(*document.root, 1.0f, 1.0f, -1.0f, -1.0f, 0.0f, false);
}

std::unique_ptr<Stem> Generator::GrowStem(StemLevel& level, float a, float b, float bx, float by,
                                          float e, bool f) {
    // Recorded ahead of the strength test, so the log also holds calls that return no stem.
    calls.push_back({&level, a, b, bx, by, e, f});
    graphics::DrawingSurface& T = *level.target;
    // 1-2.
    if (bx == -1.0f)
        bx = 0.0f;
    // The division is in integers: a height of 501 starts the stem at 250.
    if (by == -1.0f)
        by = static_cast<float>(T.height / 2);
    // Children get a share of their parent's strength, so this cut-off stops the recursion once
    // strengths have faded, even for a level that is its own sub level. It comes before any random
    // draw and so leaves the stream untouched.
    if (a < 0.001f)
        return nullptr;
    // 3-4.
    auto node = std::make_unique<Stem>();
    node->combined = level.combined;
    std::unique_ptr<BezierPath> s = level.curvature->Clone();
    // 5-6.
    a = a * (1.0f + DrawVariation(level.levelstrengthrandomize));
    // Drawn after the strength variation and then used to restart the generator, so the jitter and
    // later variations of this stem follow from the stored seed.
    level.seed = Random::Rand();
    // 7.
    float Lt = s->Length();
    // The curve is first brought to the target's width in arc length, then reduced by maxlength:
    // on a width of 680 and with 0.2 it becomes 136 long.
    float fit = static_cast<float>(T.width) / Lt;
    s->Scale(fit, fit);
    s->Scale(level.maxlength, level.maxlength);
    // 8.
    Random::SRand(static_cast<std::uint32_t>(level.seed));
    s->Randomize();
    // 9-10.
    float k = (level.straighten->EvaluateY(b * 512.0f) - 102.0f) / 102.0f;
    // The straighten curve is read at the stem's position on its parent. A value of 102 gives 0
    // and 204 gives 1.
    s->Straighten(k);
    if (f)
        s->FlipVertical();
    // 11.
    float fx = s->FirstPoint()->x;
    float fy = s->FirstPoint()->y;
    // Turning about the stem's own start keeps that point fixed, so the translation that follows
    // puts it exactly on the requested position. The start is read after the flip, which may have
    // moved it.
    s->Rotate(e, fx, fy);
    s->Translate(bx - fx, by - fy);
    // 12.
    std::unique_ptr<BezierPath> N = level.power->Clone();
    // Widths follow the strength while x keeps its 0 to 512 scale. This copy serves as one of the
    // margin modifiers.
    N->Scale(1.0f, a);
    // 13. r is a float, step and bound are doubles.
    float L = s->Length();
    double step = static_cast<double>(L) / 5.0;
    double bound = 4.0 * static_cast<double>(L) / 5.0;
    // For a length of 100 the splits fall at 20, 40 and 60, and 80 is excluded because it equals
    // the bound. At other lengths, rounding r to float can decide about the fourth split, so the
    // mix of float and double has to stay.
    for (float r = static_cast<float>(step); r < bound; r = static_cast<float>(r + step)) {
        s->Subdivide(r);
        s->Length();
    }
    // 14.
    float q = level.length_power->EvaluateY(a * 512.0f) / 256.0f;
    // The variation is relative to q: with q = 0.8 and a draw of -0.1 the coverage becomes 0.72.
    float Z = q + DrawVariation(level.lengthrandomize) * q;
    // 15.
    if (level.hasblade) {
        // Each side needs its own guide and profile, as OffsetAlong rewrites both. The separate
        // profiles also get separate jitter, left before right.
        std::unique_ptr<BezierPath> left = s->Clone();
        std::unique_ptr<BezierPath> right = s->Clone();
        std::unique_ptr<BezierPath> pl = level.shape->Clone();
        std::unique_ptr<BezierPath> pr = level.shape->Clone();
        pl->Randomize();
        pr->Randomize();
        OffsetAlong(*left, *pl, nullptr, a * 0.5f, 0, Z);
        OffsetAlong(*right, *pr, nullptr, a * 0.5f, 1, Z);
        if (level.hasmargin) {
            std::unique_ptr<BezierPath> m = level.margin->Clone();
            // Moves the neutral height 128 to 0, so flat parts of the margin leave the outline
            // where it is.
            m->Translate(0.0f, -128.0f);
            std::unique_ptr<BezierPath> copy = m->Clone();
            float n = level.marginrepeat;
            if (level.relativemarginrepeat)
                n = n * a;
            n = n * (1.0f + DrawVariation(level.marginrepeatrandomize, true));
            if (n > 0.0f) {
                int i = 0;
                do {
                    // The copy moves on before it is appended, so the first one follows directly
                    // after the original. For n = 2.3 the loop runs three times, giving four
                    // periods in all.
                    copy->Translate(512.0f, 0.0f);
                    copy->AppendTo(*m, false);
                    i = i + 1;
                } while (n > static_cast<float>(i));
            }
            m->Scale(1.0f / n, 1.0f);
            // Cloned before the jitter is applied, so both sides have the same number of teeth but
            // vary independently.
            std::unique_ptr<BezierPath> m2 = m->Clone();
            m->Randomize();
            m2->Randomize();
            float p = level.marginsizeleafpower;
            // With p = 0.5 a strength of 1 gives 0.25 + 0.5 = 0.75, and 0.5 gives 0.5. Without a
            // positive p the size no longer depends on strength.
            float size = p > 0.0f ? (1.0f - p) * 0.5f + p * a : 0.5f;
            const BezierPath* modifier = nullptr;
            switch (level.marginsizerelation) {
            case 1:
                modifier = level.shape.get();
                break;
            case 2:
                modifier = N.get();
                break;
            case 3:
                modifier = level.marginstrength.get();
                break;
            // Any other relation leaves the modifier null, so the margin keeps its full depth
            // along the whole edge.
            default:
                break;
            }
            // The guides are now the blade's edges, so the margin is laid on top of them. Coverage
            // is 1 because those edges already end where the blade does.
            OffsetAlong(*left, *m, modifier, size, 0, 1.0f);
            OffsetAlong(*right, *m2, modifier, size, 1, 1.0f);
        }
        right->AppendTo(*left, true);
        graphics::DrawPath(T, *left);
        // Set after drawing, so the surface sees the style inherited from the stem curve and the
        // recorded outline gets this one.
        left->strokeWidth = 0.0f;
        left->fillColour = 0xff208000u;
        node->hasBlade = true;
        node->blade = PathPoints(*left);
        node->bladeFill = left->fillColour;
        node->bladeStrokeWidth = left->strokeWidth;
    }
    // 16.
    if (level.hasvein) {
        // Starts again from the stem curve, so the vein does not depend on what the blade step
        // produced.
        std::unique_ptr<BezierPath> left = s->Clone();
        std::unique_ptr<BezierPath> right = s->Clone();
        std::unique_ptr<BezierPath> vl = level.thickness->Clone();
        std::unique_ptr<BezierPath> vr = level.thickness->Clone();
        vl->Randomize();
        vr->Randomize();
        OffsetAlong(*left, *vl, nullptr, a * 0.2f, 0, level.veinlength * Z);
        OffsetAlong(*right, *vr, nullptr, a * 0.2f, 1, level.veinlength * Z);
        graphics::DrawPath(T, *s);
        right->AppendTo(*left, true);
        graphics::DrawPath(T, *left);
        left->strokeWidth = 0.0f;
        left->fillColour = 0xff104080u;
        node->hasVein = true;
        node->vein = PathPoints(*left);
        node->veinFill = left->fillColour;
        node->veinStrokeWidth = left->strokeWidth;
    }
    // 17.
    if (a >= 0.002f)
        BranchOut(level, *node, *s, a, e, f);
    // Stems with a strength from 0.001 up to 0.002 get here without having branched.
    return node;
}

void Generator::BranchOut(StemLevel& level, Stem& node, BezierPath& stem, float strength,
                          float angle, bool flip) {
    const float L = stem.Length();
    // Converts a distance on the stem into the 0 to 512 scale of the parameter curves.
    const float k = 512.0f / L;
    // Reset by a sprout and not at the start of a walk, so distance left over from one walk brings
    // the next one's first stem closer.
    float acc = 0.0f; // shared by every sub level and every walk of this call

    auto grow = [&](StemLevel& S, float childStrength, float position, Vec2 at, float childAngle,
                    bool childFlip) {
        std::unique_ptr<Stem> child =
            GrowStem(S, childStrength, position, at.x, at.y, childAngle, childFlip);
        if (child)
            node.children.push_back(std::move(child));
    };

    // Side A keeps the parent's flip, side B inverts it.
    auto growSide = [&](StemLevel& S, float childStrength, float position, Vec2 at, float tangent,
                        float off, bool sideA) {
        // For tangent 0 and off 0.5 an unflipped parent sends side A to 0.5 and side B to -0.5. A
        // flipped parent swaps the two, which mirrors the whole branch.
        if (sideA)
            grow(S, childStrength, position, at, flip ? tangent - off : tangent + off, flip);
        else
            grow(S, childStrength, position, at, flip ? tangent + off : tangent - off, !flip);
    };

    // Sprout at distance p: one stem on the given side, or the Opposite pair.
    auto sprout = [&](StemLevel& S, float p, bool pair, bool sideA) {
        float x = p * k;
        // Maps curve heights 0 to 256 onto -4 to 4 radians: 128 gives 0 and 180 gives 1.625.
        float base = S.angle->EvaluateY(x) / 256.0f * 8.0f - 4.0f;
        float tangent = TangentAtDistance(stem, p);
        float off = DrawVariation(S.anglerandomize) + base;
        float off2 = 0.0f;
        // Both angles are drawn before either stem grows, because GrowStem restarts the generator
        // with a new seed.
        if (pair)
            off2 = DrawVariation(S.anglerandomize) + base;
        // The position is scaled by strength while the tangent is taken at p itself: p = 80 on a
        // stem of strength 0.5 sprouts at distance 40.
        Vec2 P = PointAtDistance(stem, p * strength);
        float childStrength = level.power->EvaluateY(x) / 256.0f * strength;
        float position = p / L;
        if (pair) {
            growSide(S, childStrength, position, P, tangent, off, true);
            growSide(S, childStrength, position, P, tangent, off2, false);
        } else {
            growSide(S, childStrength, position, P, tangent, off, sideA);
        }
    };

    level.subLevels.BeginForward();
    while (StemLevel* sub = level.subLevels.NextForward()) {
        StemLevel& S = *sub;
        // The sub level inherits the surface here, before GrowStem dereferences it.
        S.target = level.target;
        // With relative spacing, a stem of strength 0.5 has to cover twice the distance before the
        // next sprout.
        const float rel = S.relativespacing ? strength : 1.0f;
        float sf = 1.0f;

        // One spacing walk over [0, end); onSprout(p) places the stems of one sprout.
        auto walk = [&](float end, bool doubled, auto&& onSprout) {
            for (float p = 0.0f; p < end; p += 0.1f) {
                acc += 0.1f;
                if (acc == 0.0f)
                    continue;
                // A spacing of 32 on a stem 100 long asks for 12.5 units, or half that when the
                // walk counts double.
                float need = S.stemspacing->EvaluateY(p * k) * (L / 256.0f) * sf;
                float have = doubled ? 2.0f * acc * rel : acc * rel;
                if (need < have) {
                    onSprout(p);
                    acc = 0.0f;
                    // Drawn after the sprout's stems have grown, so it comes from the stream as
                    // the last child left it. Moving it earlier would change every later stem.
                    sf = 1.0f + DrawVariation(S.spacingrandomize);
                }
            }
        };

        Vec2 K{};
        if (S.distribution == Circular)
            K = PointAtDistance(stem, L * strength * level.veinlength * S.sprout);

        switch (S.distribution) {
        case Free:
            sf = 1.0f + DrawVariation(S.spacingrandomize);
            // The second walk goes over the full length again for the other side. It takes over
            // acc and sf as the first walk left them, with no new draw in between.
            walk(L, false, [&](float p) { sprout(S, p, false, true); });
            walk(L, false, [&](float p) { sprout(S, p, false, false); });
            break;
        case Opposite:
            sf = 1.0f + DrawVariation(S.spacingrandomize);
            // Pairs stop where the vein's length factor ends, unlike the other walks, which use
            // the whole stem.
            walk(L * level.veinlength, false, [&](float p) { sprout(S, p, true, true); });
            break;
        case Top:
            sf = 1.0f + DrawVariation(S.spacingrandomize);
            walk(L, true, [&](float p) { sprout(S, p, false, true); });
            break;
        case Bottom:
            sf = 1.0f + DrawVariation(S.spacingrandomize);
            walk(L, true, [&](float p) { sprout(S, p, false, false); });
            break;
        case Alter: {
            int n = 0;
            sf = 1.0f + DrawVariation(S.spacingrandomize);
            walk(L, true, [&](float p) {
                // Even sprouts go to side A and odd ones to side B. The count rises even when the
                // child is too weak to exist.
                sprout(S, p, false, n % 2 == 0);
                n += 1;
            });
            break;
        }
        case Circular: {
            float B = TangentAtDistance(stem, L) + angle;
            sf = 1.0f + DrawVariation(S.spacingrandomize);
            // Sweeps one full turn instead of the stem's length. The angle is mapped onto the
            // curves' x scale, so theta = 0 reads them at about 256.
            for (float theta = -3.1415925f; theta < 3.1415926f; theta += 0.02f) {
                acc += 0.02f;
                float x = (theta + 3.1415926f) * 81.48733520507812f;
                float need = S.stemspacing->EvaluateY(x) * 0.02454369142651558f * sf;
                if (need < 2.0f * acc * rel) {
                    float off = DrawVariation(S.anglerandomize) + theta;
                    float childStrength = level.power->EvaluateY(x) / 256.0f * strength;
                    float position = (theta + 3.1415926f) / 6.2831852f;
                    // Stems on the negative half of the turn are mirrored relative to the parent,
                    // judged by the angle after its variation.
                    bool childFlip = off < 0.0f ? !flip : flip;
                    float childAngle = flip ? B - off : B + off;
                    grow(S, childStrength, position, K, childAngle, childFlip);
                    acc = 0.0f;
                    sf = 1.0f + DrawVariation(S.spacingrandomize);
                }
            }
            break;
        }
        default:
            break;
        }

        if (S.tip) {
            if (S.distribution != Circular) {
                Vec2 P = PointAtDistance(stem, L * S.sprout);
                // The power curve is read at its very end. With the default curve that is 0, so
                // GrowStem returns nothing and no tip stem appears.
                float childStrength = level.power->EvaluateY(512.0f) / 256.0f * strength;
                grow(S, childStrength, 1.0f, P, TangentAtDistance(stem, L), flip);
            } else {
                // For the circular layout the tip stem shares the centre point K, uses the middle
                // of the power curve and points along angle 0.
                float childStrength = level.power->EvaluateY(256.0f) / 256.0f * strength;
                grow(S, childStrength, 0.5f, K, 0.0f, flip);
            }
        }
    }
}

} // namespace reference
