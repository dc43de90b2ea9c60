// The drawing surface every raster operation works on: width, height and a BGRA pixel
// buffer (4 bytes a pixel, blue first) whose rows are stored bottom-up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace graphics {

struct DrawingSurface {
    DrawingSurface() = default;
    DrawingSurface(int width, int height)
        : width(width), height(height),
          pixels(static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 4) {}

    // Writes one byte value into the whole buffer (255: opaque white, 0: transparent black).
    void Clear(std::uint8_t value) { std::fill(pixels.begin(), pixels.end(), value); }

    // Pixel of image row y (counted from the top) and column x; no bounds check.
    std::uint8_t* At(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace graphics
