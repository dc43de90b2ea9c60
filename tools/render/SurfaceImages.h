// Turning drawing surfaces into PNG images the way the editor's preview shows them: the
// surface's first memory row on top.
#pragma once

#include "DrawingSurface.h"
#include "PngImage.h"

#include <vector>

// Premultiplied BGRA to straight-alpha RGBA.
PngImage SurfaceToPng(const graphics::DrawingSurface& surface);

// The images side by side in a grid of about square shape, on a transparent background.
PngImage ContactSheet(const std::vector<PngImage>& images);
