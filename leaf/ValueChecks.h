// Checks that keep absurd numbers from a leaf file out of the generated geometry.
#pragma once

#include "BezierPath.h"
#include "StemLevel.h"

// Every coordinate (first point, control points, end points) and every random range of the
// path is finite and within [-bound, bound].
bool PathWithin(const graphics::BezierPath& path, float bound);

// The level's curves lie within `curveBound` and all its scalars and variation groups are
// finite (groups also within +-1e9, so a range's width stays finite).
bool LevelIsSound(const StemLevel& level, float curveBound);
