// The curve editor's preset shapes, one per digit key, laid out in a drawing area of the
// given size with integer arithmetic.
#pragma once

#include "BezierPath.h"

namespace graphics {

// Replaces the path by the preset of the digit: "1" flat at 0, "2" a rising line, "3" a
// falling line, "4" a low arch, "5" a high arch, "6" a step up at the middle, "7" a step down
// at the middle, "8" a raised block over the middle third; 0 and 9 leave only the first
// point where it is. False, with the path unchanged, for any other digit or a path without
// a first point.
bool ApplyCurvePreset(BezierPath& path, int digit, int width, int height);

} // namespace graphics
