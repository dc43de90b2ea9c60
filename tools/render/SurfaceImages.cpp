// Surface to PNG conversion.
#include "SurfaceImages.h"

#include <algorithm>

namespace {

// Converts premultiplied BGRA surface pixels to straight-alpha RGBA, either as a whole image or
// one row at a time while the PNG is being encoded. Both entry points share this byte loop, which
// swaps red and blue and divides the alpha out through Unpremultiply.
void StraightRgba(const std::uint8_t* src, std::uint8_t* dst, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; i += 4) {
        std::uint8_t a = src[i + 3];
        dst[i + 0] = Unpremultiply(src[i + 2], a);
        dst[i + 1] = Unpremultiply(src[i + 1], a);
        dst[i + 2] = Unpremultiply(src[i + 0], a);
        dst[i + 3] = a;
    }
}

} // namespace

std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
    // Alpha 0 would divide by zero below, and alpha 255 needs no change.
    if (alpha == 0 || alpha == 255)
        return alpha == 0 ? 0 : channel;
    // Half the alpha is added to round to nearest: channel 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128. A channel larger than its alpha would pass 255, hence the clamp.
    int straight = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(std::min(straight, 255));
}

PngImage SurfaceToPng(const graphics::DrawingSurface& surface) {
    PngImage image(surface.width, surface.height);
    StraightRgba(surface.pixels.data(), image.rgba.data(), surface.pixels.size());
    return image;
}

std::string EncodeSurfacePng(const graphics::DrawingSurface& surface,
                             const PngSettings& settings) {
    std::size_t stride = static_cast<std::size_t>(surface.width) * 4;
    return EncodePngRows(
        surface.width, surface.height,
        [&](int y, std::uint8_t* row) {
            StraightRgba(surface.pixels.data() + static_cast<std::size_t>(y) * stride, row, stride);
        },
        settings);
}
