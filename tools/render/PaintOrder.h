// The order in which the leaf export paints its outlines, the order of the SVG's path
// elements: a stem's blade, its vein, then its sub stems; a combined stem paints all blades
// of its subtree before all of their veins.
#pragma once

#include "BezierPath.h"
#include "GeneratedLeaf.h"

#include <functional>

void ForEachPaintedPath(const GeneratedLeaf& leaf,
                        const std::function<void(const graphics::BezierPath&)>& paint);
