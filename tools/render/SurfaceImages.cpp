// Surface to PNG conversion and contact sheets.
#include "SurfaceImages.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
    if (alpha == 0 || alpha == 255)
        return alpha == 0 ? 0 : channel;
    int straight = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(std::min(straight, 255));
}

} // namespace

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

PngImage ContactSheet(const std::vector<PngImage>& images) {
    if (images.empty())
        return {};
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(images.size()))));
    int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    int cellW = 0, cellH = 0;
    for (const PngImage& image : images) {
        cellW = std::max(cellW, image.width);
        cellH = std::max(cellH, image.height);
    }
    PngImage sheet(columns * cellW, rows * cellH);
    for (std::size_t k = 0; k < images.size(); ++k) {
        const PngImage& image = images[k];
        int x0 = static_cast<int>(k % columns) * cellW, y0 = static_cast<int>(k / columns) * cellH;
        for (int y = 0; y < image.height; ++y)
            std::memcpy(sheet.Row(y0 + y) + x0 * 4,
                        image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4,
                        static_cast<std::size_t>(image.width) * 4);
    }
    return sheet;
}
