// An image the program paints itself: the editor's outline and leaf pictures and the curve
// editor's drawing area. It is an image resource whose pixels are the raster code's drawing
// surface (BGRA, rows bottom-up), so the raster operations paint it directly. It lives with
// the resources, in the painting code's namespace, so that graphics/ needs no engine.
#pragma once

#include "DrawingSurface.h"
#include "ImageResource.h"

#include <cstdint>

namespace graphics {

// Every way to paint it counts as a change (a new generation), so that a frame showing it
// is drawn again once and only then; the surface is private so that no painting can go
// around the count.
class Canvas : public vxr::ImageResource, private DrawingSurface {
public:
    // Width x height pixels of 4 bytes in mode 9 (BGRA); owners clear it before painting.
    Canvas(int width, int height);

    using DrawingSurface::height;
    using DrawingSurface::width;

    // Painting: handing out the surface counts as a change, so paint it before the next
    // frame is drawn and hold it no longer. Writable Pixels() count the same way.
    DrawingSurface& Surface() {
        Changed();
        return *this;
    }
    void Clear(std::uint8_t value) {
        Changed();
        DrawingSurface::Clear(value);
    }
    // Reading, which changes nothing.
    const DrawingSurface& View() const { return *this; }
    const std::uint8_t* At(int x, int y) const {
        return const_cast<Canvas*>(this)->DrawingSurface::At(x, y);
    }
    // New with every change, and unique in the program: with the canvas's pixels it tells
    // what they hold.
    std::uint64_t Generation() const { return generation; }

    // Uploads the current pixels as its texture, with corner coordinates that show the
    // bottom-up rows the right way up; needs a current OpenGL context.
    void Prepare(vxn::VXNMain& main) override;

    // Raw targets draw the current pixels; rows are bottom-up, so the flipped forms show
    // the picture upright.
    using vxr::ImageResource::Draw;
    void Draw(vxn::I2DRawGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3, int y3,
              int x4, int y4) override;

protected:
    const std::uint64_t* GenerationCounter() const override { return &generation; }
    void PixelsWritable() override { Changed(); }

private:
    void Changed();
    // The image part refers to the surface's bytes (without owning them).
    void ShareSurface();

    std::uint64_t generation = 0;
};

} // namespace graphics
