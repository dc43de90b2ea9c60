// An image the program paints itself: the editor's outline and leaf pictures and the curve
// editor's drawing area. It is an image resource whose pixels are the raster code's drawing
// surface (BGRA, rows bottom-up), so the raster operations paint it directly. It lives with
// the resources, in the painting code's namespace, so that graphics/ needs no engine.
#pragma once

#include "DrawingSurface.h"
#include "ImageResource.h"

namespace graphics {

class Canvas : public vxr::ImageResource, public DrawingSurface {
public:
    // Width x height pixels of 4 bytes in mode 9 (BGRA); owners clear it before painting.
    Canvas(int width, int height);

    // The surface's names: what painting code reads and writes.
    using DrawingSurface::Clear;
    using DrawingSurface::height;
    using DrawingSurface::pixels;
    using DrawingSurface::width;
    DrawingSurface& Surface() { return *this; }

    // Uploads the current pixels as its texture, with corner coordinates that show the
    // bottom-up rows the right way up; needs a current OpenGL context.
    void Prepare(vxn::VXNMain& main) override;

    // Raw targets draw the current pixels; rows are bottom-up, so the flipped forms show
    // the picture upright.
    using vxr::ImageResource::Draw;
    void Draw(vxn::I2DRawGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3, int y3,
              int x4, int y4) override;

private:
    // The image part refers to the surface's bytes (without owning them).
    void ShareSurface();
};

} // namespace graphics
