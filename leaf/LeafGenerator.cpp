// Growing one stem: its placed centre line, blade, margin teeth and vein, then its sub stems.
#include "LeafGenerator.h"

#include "OffsetAlong.h"
#include "Random.h"
#include "Raster.h"
#include "ValueChecks.h"

#include <cmath>

using graphics::BezierPath;
using graphics::DrawingSurface;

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

} // namespace

GeneratedLeaf LeafGenerator::Generate(LeafDocument& document, DrawingSurface& target) {
    stems = 0;
    depth = 0;
    spacingSteps = 0;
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
    if (a < 0.001f || !Admit(level))
        return nullptr;
    auto node = std::make_unique<GeneratedStem>();
    node->combined = level.combined;
    std::unique_ptr<BezierPath> s = PlaceCentreLine(level, a, b, bx, by, e, f);
    if (!s)
        return nullptr;
    ++stems;
    auto strengthProfile = level.power->Clone();
    strengthProfile->Scale(1.0f, a);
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
    OffsetAlong(*left, *pl, nullptr, a * 0.5f, 0, z);
    OffsetAlong(*right, *pr, nullptr, a * 0.5f, 1, z);
    if (level.hasmargin)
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
    OffsetAlong(left, *m, modifier, size, 0, 1.0f);
    OffsetAlong(right, *m2, modifier, size, 1, 1.0f);
}

void LeafGenerator::GrowVein(StemLevel& level, GeneratedStem& node, BezierPath& s, float a,
                             float z) {
    std::unique_ptr<BezierPath> left = s.Clone();
    std::unique_ptr<BezierPath> right = s.Clone();
    std::unique_ptr<BezierPath> vl = level.thickness->Clone();
    std::unique_ptr<BezierPath> vr = level.thickness->Clone();
    vl->Randomize();
    vr->Randomize();
    OffsetAlong(*left, *vl, nullptr, a * 0.2f, 0, level.veinlength * z);
    OffsetAlong(*right, *vr, nullptr, a * 0.2f, 1, level.veinlength * z);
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

void LeafGenerator::Hit(GenerationLimit which) {
    if (limit == GenerationLimit::None)
        limit = which;
    // Capped teeth still make a leaf; every other guard ends growth where it tripped.
    if (which != GenerationLimit::Teeth)
        stopped = true;
}

GeneratedLeaf Generate(LeafDocument& document, DrawingSurface& target) {
    LeafGenerator generator;
    return generator.Generate(document, target);
}
