// Splitting a rectangle into the quads that repeat a texture over it. Power-of-two images
// need one quad (the repeat wrap mode tiles them); other sizes need one quad per tile.
#pragma once

#include "GLTexture.h"

#include <functional>

namespace vxn {

struct TileQuad {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Top-left, top-right, bottom-right, bottom-left.
    TexCoord coords[4];
};

using TileSink = std::function<void(const TileQuad&)>;

// Repeats in both directions. Images without area give no quads.
void TileBoth(const GLTexture& texture, int x, int y, int w, int h, const TileSink& sink);
// Repeats horizontally, stretches vertically.
void TileHorizontally(const GLTexture& texture, int x, int y, int w, int h, const TileSink& sink);
// Repeats vertically, stretches horizontally.
void TileVertically(const GLTexture& texture, int x, int y, int w, int h, const TileSink& sink);

} // namespace vxn
