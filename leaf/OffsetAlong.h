// Lays a width profile along a guide path and replaces the guide with the curve running
// beside it: the one operation behind blades, veins and margin teeth.
#pragma once

#include "BezierPath.h"

// side 0 offsets clockwise of the direction in the y-down plane, side 1 anticlockwise.
// coverage is the fraction of the guide's length that the profile's x range spans.
// modifier may be null. The profile is subdivided in place (its shape is unchanged).
// When no profile segment yields a curve (degenerate samples, a profile without width, a
// guide without length or with non-finite coordinates) the guide keeps its previous content.
// Returns whether the guide was replaced.
bool OffsetAlong(graphics::BezierPath& guide, graphics::BezierPath& profile,
                 const graphics::BezierPath* modifier, float width, int side, float coverage);
