// Software rasterizer: rectangles, blending, dashed lines, anti-aliased polylines and
// polygons, drawn into a DrawingSurface (whole paths: DrawPath.h).
#pragma once

#include "BezierPath.h"
#include "DrawingSurface.h"

#include <cstdint>
#include <vector>

namespace graphics {

// Colours are 0xAARRGGBB. Coordinates are image pixels from the top-left, y down.
void FillRect(DrawingSurface& image, int x, int y, int w, int h, std::uint32_t colour);
void BlendPixel(DrawingSurface& image, int row, int column, std::uint32_t colour, float s, float d);
void DrawDashedLine(DrawingSurface& image, float width, float x1, float y1, float x2, float y2);
void StrokePolyline(DrawingSurface& image, const std::vector<Vec2>& points, std::uint32_t colour,
                    float width);
void FillPolygon(DrawingSurface& image, const std::vector<Vec2>& points, std::uint32_t colour);

} // namespace graphics
