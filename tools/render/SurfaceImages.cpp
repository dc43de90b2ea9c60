// Surface to PNG conversion.
#include "SurfaceImages.h"

#include <algorithm>

std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
    if (alpha == 0 || alpha == 255)
        return alpha == 0 ? 0 : channel;
    int straight = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(std::min(straight, 255));
}

PngImage SurfaceToPng(const graphics::DrawingSurface& surface) {
    PngImage image(surface.width, surface.height);
    const std::uint8_t* src = surface.pixels.data();
    std::uint8_t* dst = image.rgba.data();
    for (std::size_t i = 0, n = surface.pixels.size(); i < n; i += 4) {
        std::uint8_t a = src[i + 3];
        dst[i + 0] = Unpremultiply(src[i + 2], a);
        dst[i + 1] = Unpremultiply(src[i + 1], a);
        dst[i + 2] = Unpremultiply(src[i + 0], a);
        dst[i + 3] = a;
    }
    return image;
}
