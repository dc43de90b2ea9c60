// A second, deliberately plain software rasterizer, written step by step from the drawing rules
// so the differential test can catch misreadings in the product's raster code.
#pragma once

#include "BezierPath.h"
#include "DrawingSurface.h"

#include <cstdint>
#include <vector>

namespace reference {

void FillRect(graphics::DrawingSurface& image, int x, int y, int w, int h, std::uint32_t colour);
void BlendPixel(graphics::DrawingSurface& image, int row, int column, std::uint32_t colour, float s,
                float d);
void DrawDashedLine(graphics::DrawingSurface& image, float width, float x1, float y1, float x2,
                    float y2);
void StrokePolyline(graphics::DrawingSurface& image, const std::vector<graphics::Vec2>& points,
                    std::uint32_t colour, float width);
void FillPolygon(graphics::DrawingSurface& image, const std::vector<graphics::Vec2>& points,
                 std::uint32_t colour);
void DrawPath(graphics::DrawingSurface& image, graphics::BezierPath& path);

} // namespace reference
