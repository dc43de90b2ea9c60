// A graphics target whose quads carry a colour, multiplied with the target's own colour.
#pragma once

#include "I2DGraphicsTarget.h"

#include <cstdint>

namespace vxn {

class I2DColorizableGraphicsTarget : public I2DGraphicsTarget {
public:
    using I2DGraphicsTarget::Draw;

    virtual void Draw(const GLTexture& texture, int x, int y, std::uint32_t colour) {
        Draw(texture, x, y, texture.width, texture.height, colour);
    }
    virtual void Draw(const GLTexture& texture, int x, int y, int w, int h, std::uint32_t colour) {
        Draw(texture, x, y, x + w, y, x + w, y + h, x, y + h, colour);
    }
    virtual void Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3, int y3,
                      int x4, int y4, std::uint32_t colour) = 0;

    // The layer colour 0xAARRGGBB, applied to everything the layer and its sub-layers draw.
    std::uint32_t color = 0xFFFFFFFFu;
};

} // namespace vxn
