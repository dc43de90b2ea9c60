// A target for CPU-side pixels that are uploaded again whenever they are drawn.
#pragma once

#include <cstdint>

namespace vxn {

class I2DRawGraphicsTarget {
public:
    virtual ~I2DRawGraphicsTarget() = default;

    virtual void Draw(const void* pixels, int width, int height, std::int32_t mode, int x, int y) {
        Draw(pixels, width, height, mode, x, y, width, height);
    }
    virtual void Draw(const void* pixels, int width, int height, std::int32_t mode, int x, int y,
                      int w, int h) {
        Draw(pixels, width, height, mode, x, y, x + w, y, x + w, y + h, x, y + h);
    }
    // The pixel buffer must stay valid until the target is cleared.
    virtual void Draw(const void* pixels, int width, int height, std::int32_t mode, int x1, int y1,
                      int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Pixels whose owner counts their changes: *generation takes a value new in the program
    // whenever they may have changed, and lives as long as they do. A target that compares
    // frames can tell a change by it instead of by the bytes; the others draw as above.
    virtual void DrawCounted(const void* pixels, const std::uint64_t* generation, int width,
                             int height, std::int32_t mode, int x1, int y1, int x2, int y2, int x3,
                             int y3, int x4, int y4) {
        (void)generation;
        Draw(pixels, width, height, mode, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    virtual void Clear() = 0;
};

} // namespace vxn
