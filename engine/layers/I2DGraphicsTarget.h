// What images draw themselves onto: a layer that queues textured quads.
#pragma once

#include "GLTexture.h"

namespace vxn {

class I2DGraphicsTarget {
public:
    virtual ~I2DGraphicsTarget() = default;

    // At the image's own size (not the power-of-two texture size).
    virtual void Draw(const GLTexture& texture, int x, int y) {
        Draw(texture, x, y, texture.width, texture.height);
    }
    virtual void Draw(const GLTexture& texture, int x, int y, int w, int h) {
        Draw(texture, x, y, x + w, y, x + w, y + h, x, y + h);
    }
    // Corners top-left, top-right, bottom-right, bottom-left.
    virtual void Draw(const GLTexture& texture, int x1, int y1, int x2, int y2, int x3, int y3,
                      int x4, int y4) = 0;
    // Repeats the image over the rectangle in both directions.
    virtual void DrawTiled(const GLTexture& texture, int x, int y, int w, int h) = 0;
    // Repeats horizontally, stretches vertically.
    virtual void DrawHTiled(const GLTexture& texture, int x, int y, int w, int h) = 0;
    // Repeats vertically, stretches horizontally.
    virtual void DrawVTiled(const GLTexture& texture, int x, int y, int w, int h) = 0;
    virtual void Clear() = 0;
};

} // namespace vxn
