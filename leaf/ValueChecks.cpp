// Finiteness and range checks for levels and paths.
#include "ValueChecks.h"

#include "StemFields.h"

#include <cmath>
#include <variant>

namespace {

// Rejects unusable numbers by walking a level's curves, float scalars and variation groups through
// the field tables, stopping at the first bad value. With a finite bound, the comparison here
// fails for infinity as well as NaN, so the path and group checks need no separate finiteness
// test.
bool Within(float v, float bound) {
    return std::fabs(v) <= bound; // false for NaN
}

bool PointWithin(const graphics::BezierPoint& p, float bound) {
    return Within(p.x, bound) && Within(p.y, bound) && Within(p.randx, bound) &&
           Within(p.randy, bound);
}

bool GroupIsSound(const VariationGroup& g) {
    const float bound = 1.0e9f;
    return Within(g.rla, bound) && Within(g.rlbc, bound) && Within(g.rlbl, bound) &&
           Within(g.rlbh, bound);
}

bool Finite(float v) {
    return std::isfinite(v);
}

} // namespace

// An empty path passes, as neither loop finds anything to reject.
bool PathWithin(const graphics::BezierPath& path, float bound) {
    for (auto* n = path.points.FirstNode(); n; n = n->next)
        if (!PointWithin(*n->item, bound))
            return false;
    for (auto* n = path.segments.FirstNode(); n; n = n->next)
        if (!PointWithin(n->item->control1, bound) || !PointWithin(n->item->control2, bound))
            return false;
    return true;
}

bool LevelIsSound(const StemLevel& level, float curveBound) {
    for (const CurveField& field : CurveFields()) {
        const graphics::BezierPath* curve = (level.*field.member).get();
        if (!curve || !PathWithin(*curve, curveBound))
            return false;
    }
    for (const ScalarField& field : ScalarFields()) {
        // get_if gives null for members that are not floats, and those are skipped. Float scalars
        // have no size limit here: 1e30 passes, infinity does not.
        auto* member = std::get_if<float StemLevel::*>(&field.member);
        if (member && !Finite(level.**member))
            return false;
    }
    for (const GroupField& field : GroupFields())
        if (!GroupIsSound(level.*field.member))
            return false;
    return true;
}
