// Finiteness and range checks for levels and paths.
#include "ValueChecks.h"

#include <cmath>

namespace {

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
    const graphics::BezierPath* curves[] = {level.curvature.get(),    level.power.get(),
                                            level.shape.get(),        level.thickness.get(),
                                            level.length_power.get(), level.straighten.get(),
                                            level.margin.get(),       level.marginstrength.get(),
                                            level.stemspacing.get(),  level.angle.get()};
    for (const graphics::BezierPath* curve : curves)
        if (!curve || !PathWithin(*curve, curveBound))
            return false;
    const float scalars[] = {level.veinlength, level.maxlength, level.marginsizeleafpower,
                             level.marginrepeat, level.sprout};
    for (float v : scalars)
        if (!Finite(v))
            return false;
    return GroupIsSound(level.anglerandomize) && GroupIsSound(level.spacingrandomize) &&
           GroupIsSound(level.lengthrandomize) && GroupIsSound(level.marginrepeatrandomize) &&
           GroupIsSound(level.levelstrengthrandomize);
}
