// Drawing of a whole Bezier path into a drawing surface: its flattened stroke and, when the
// path shows its handles (the curve editor), the random-range boxes, control handles and
// point squares.
#pragma once

#include "BezierPath.h"
#include "DrawingSurface.h"

namespace graphics {

// Strokes the path's segments, flattened with its scales, with its stroke colour and width;
// the path's own polyline is left alone.
void DrawPath(DrawingSurface& image, BezierPath& path);

} // namespace graphics
