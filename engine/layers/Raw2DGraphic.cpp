// Raw images: pixel storage and their placement on raw targets.
#include "Raw2DGraphic.h"

namespace vxn {

// Allocates a zeroed block of pixels or takes a given one, and hands it to a raw target as a quad.
// The shorter Draw and DrawFlipped forms work out corners and end in the four-corner Draw, which
// alone calls the target.
Raw2DGraphic::Raw2DGraphic(int width, int height, std::int32_t mode)
    : width(width > 0 ? width : 0), height(height > 0 ? height : 0), mode(mode) {
    // Uses the clamped members, not the parameters they share names with: a width of -4 becomes 0,
    // so nothing is allocated and pixels stays null.
    dataSize = static_cast<std::size_t>(this->width) * this->height * BytesPerPixel(mode);
    if (dataSize > 0)
        pixels = std::shared_ptr<unsigned char[]>(new unsigned char[dataSize]());
}

Raw2DGraphic::Raw2DGraphic(std::shared_ptr<unsigned char[]> data, std::size_t size, int width,
                           int height, std::int32_t mode)
    : pixels(std::move(data)), dataSize(size), width(width), height(height), mode(mode) {}

void Raw2DGraphic::Draw(I2DRawGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3,
                        int y3, int x4, int y4) {
    // Too little data for the size would be read past its end.
    std::size_t needed = static_cast<std::size_t>(width) * height * BytesPerPixel(mode);
    if (pixels && needed > 0 && dataSize >= needed)
        target.DrawCounted(pixels.get(), GenerationCounter(), width, height, mode, x1, y1, x2, y2,
                           x3, y3, x4, y4);
}

void Raw2DGraphic::Draw(I2DRawGraphicsTarget& target, int x, int y, int w, int h) {
    Draw(target, x, y, x + w, y, x + w, y + h, x, y + h);
}

void Raw2DGraphic::Draw(I2DRawGraphicsTarget& target, int x, int y) {
    Draw(target, x, y, width, height);
}

void Raw2DGraphic::DrawFlipped(I2DRawGraphicsTarget& target, int x, int y, int w, int h) {
    // The corner order starts at the bottom left, so the first pixel row lands on y + h: with y 10
    // and h 20, at 30.
    Draw(target, x, y + h, x + w, y + h, x + w, y, x, y);
}

void Raw2DGraphic::DrawFlipped(I2DRawGraphicsTarget& target, int x, int y) {
    DrawFlipped(target, x, y, width, height);
}

} // namespace vxn
