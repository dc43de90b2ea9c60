// Pixel layouts of images; the flag values are stored in resource files.
#pragma once

#include <cstdint>

namespace vxn {

enum ColorMode : std::int32_t {
    BGR = 1,
    Palette = 2,
    Grayscale = 4,
    Alpha = 8,
    RGB = 16,
    BGRA = BGR | Alpha,
    RGBA = RGB | Alpha,
    GrayscaleAlpha = Grayscale | Alpha,
    PaletteAlpha = Palette | Alpha,
};

// Bytes one pixel of the mode takes in an image buffer.
constexpr int BytesPerPixel(std::int32_t mode) {
    switch (mode) {
    case BGR:
        return 3;
    case Palette:
    case Grayscale:
    case Alpha:
        return 1;
    case PaletteAlpha:
    case GrayscaleAlpha:
        return 2;
    default:
        return 4;
    }
}

} // namespace vxn
