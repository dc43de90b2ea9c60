// An image held as CPU-side pixels, shared between copies, drawn onto raw targets.
#pragma once

#include "ColorMode.h"
#include "I2DRawGraphicsTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vxn {

class Raw2DGraphic {
public:
    Raw2DGraphic() = default;
    // Zeroed pixels of the mode's size.
    Raw2DGraphic(int width, int height, std::int32_t mode);
    Raw2DGraphic(std::shared_ptr<unsigned char[]> data, std::size_t size, int width, int height,
                 std::int32_t mode);
    virtual ~Raw2DGraphic() = default;
    // Copies share the pixels; the last holder releases them.
    Raw2DGraphic(const Raw2DGraphic&) = default;
    Raw2DGraphic& operator=(const Raw2DGraphic&) = default;

    virtual void Draw(I2DRawGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3, int y3,
                      int x4, int y4);
    virtual void Draw(I2DRawGraphicsTarget& target, int x, int y, int w, int h);
    virtual void Draw(I2DRawGraphicsTarget& target, int x, int y);
    // First pixel row at the bottom.
    virtual void DrawFlipped(I2DRawGraphicsTarget& target, int x, int y, int w, int h);
    virtual void DrawFlipped(I2DRawGraphicsTarget& target, int x, int y);

    const unsigned char* Pixels() const { return pixels.get(); }
    // Writable pixels: images that count their changes take handing them out as one.
    unsigned char* Pixels() {
        PixelsWritable();
        return pixels.get();
    }
    std::size_t DataSize() const { return dataSize; }
    long Holders() const { return pixels.use_count(); }
    int Width() const { return width; }
    int Height() const { return height; }
    std::int32_t Mode() const { return mode; }

protected:
    // Images whose owner counts every change to their pixels give the count, so that
    // targets need not compare the bytes (I2DRawGraphicsTarget::DrawCounted); by default
    // nobody can tell, as copies share the pixels and hand them out.
    virtual const std::uint64_t* GenerationCounter() const { return nullptr; }
    virtual void PixelsWritable() {}

    std::shared_ptr<unsigned char[]> pixels;
    std::size_t dataSize = 0;
    int width = 0;
    int height = 0;
    std::int32_t mode = BGRA;
};

} // namespace vxn
