// The painted image: the image part shares the drawing surface's pixels.
#include "Canvas.h"

#include <atomic>

namespace graphics {

namespace {

// Generations of all canvases, so that a canvas made where another was is not taken for it.
std::atomic<std::uint64_t> lastGeneration{0};

} // namespace

Canvas::Canvas(int width, int height) : DrawingSurface(width, height) {
    Changed();
    ShareSurface();
}

void Canvas::Changed() {
    generation = lastGeneration.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Canvas::ShareSurface() {
    // The surface may have been replaced by the painting code: follow its buffer.
    vxr::ImageResource::mode = vxn::BGRA;
    vxr::ImageResource::width = DrawingSurface::width;
    vxr::ImageResource::height = DrawingSurface::height;
    vxr::ImageResource::dataSize = DrawingSurface::pixels.size();
    vxr::ImageResource::pixels = std::shared_ptr<unsigned char[]>(
        std::shared_ptr<unsigned char[]>(), DrawingSurface::pixels.data());
    dataLoaded = true;
}

void Canvas::Prepare(vxn::VXNMain& main) {
    ShareSurface();
    vxr::ImageResource::Prepare(main);
    if (vxn::GLTexture* shown = Texture()) {
        shown->corners[0] = {0.0f, shown->t};
        shown->corners[1] = {shown->s, shown->t};
        shown->corners[2] = {shown->s, 0.0f};
        shown->corners[3] = {0.0f, 0.0f};
    }
}

void Canvas::Draw(vxn::I2DRawGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3, int y3,
                  int x4, int y4) {
    ShareSurface();
    vxr::ImageResource::Draw(target, x1, y1, x2, y2, x3, y3, x4, y4);
}

} // namespace graphics
