// Contact sheets: pictures copied into a grid, seeds drawn under them in segment digits (no
// font files, so every machine writes the same bytes).
#include "ContactSheet.h"

#include "ExportPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kPadding = 8;      // pixels around each picture, at scale 1
constexpr int kLabelHeight = 16; // the strip under the picture that holds its seed
constexpr double kDigitHeight = 10, kDigitWidth = 5, kDigitGap = 2.5, kLineWidth = 1.4;

// Segments of a digit cell (x from 0 to 1, y from 0 at the top to 2), and which each digit
// lights: bit 0 top, then upper right, lower right, bottom, lower left, upper left, middle.
constexpr double kSegments[7][4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 1, 2}, {0, 2, 1, 2},
                                    {0, 1, 0, 2}, {0, 0, 0, 1}, {0, 1, 1, 1}};
constexpr unsigned kDigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                         0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// The seed in dark grey, centred in a transparent strip.
PngImage SeedLabel(std::uint32_t seed, int width, int scale) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, kLabelHeight * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    std::string digits = std::to_string(seed);
    double textWidth = digits.size() * (kDigitWidth + kDigitGap) - kDigitGap;
    double x = (static_cast<double>(width) / scale - textWidth) / 2;
    double top = (kLabelHeight - kDigitHeight) / 2, half = kDigitHeight / 2;
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    cairo_set_line_width(cr, kLineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (char digit : digits) {
        for (int s = 0; s < 7; ++s) {
            if (!(kDigitSegments[digit - '0'] >> s & 1u))
                continue;
            const double* seg = kSegments[s];
            cairo_move_to(cr, x + seg[0] * kDigitWidth, top + seg[1] * half);
            cairo_line_to(cr, x + seg[2] * kDigitWidth, top + seg[3] * half);
        }
        x += kDigitWidth + kDigitGap;
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    PngImage label = ImageOfSurface(surface);
    cairo_surface_destroy(surface);
    return label;
}

void Paste(PngImage& sheet, const PngImage& image, int x0, int y0) {
    for (int y = 0; y < image.height; ++y)
        std::memcpy(sheet.Row(y0 + y) + static_cast<std::size_t>(x0) * 4,
                    image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4,
                    static_cast<std::size_t>(image.width) * 4);
}

} // namespace

PngImage ContactSheet(const std::vector<SheetCell>& cells, int scale) {
    if (cells.empty())
        return {};
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells.size()))));
    int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    int pictureW = 0, pictureH = 0;
    for (const SheetCell& cell : cells) {
        pictureW = std::max(pictureW, cell.image.width);
        pictureH = std::max(pictureH, cell.image.height);
    }
    int pad = kPadding * scale;
    int cellW = pictureW + 2 * pad, cellH = pictureH + 2 * pad + kLabelHeight * scale;
    PngImage sheet(columns * cellW, rows * cellH);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const PngImage& image = cells[k].image;
        int x0 = static_cast<int>(k % columns) * cellW, y0 = static_cast<int>(k / columns) * cellH;
        Paste(sheet, image, x0 + pad + (pictureW - image.width) / 2, y0 + pad);
        Paste(sheet, SeedLabel(cells[k].seed, cellW, scale), x0, y0 + pad + pictureH + pad);
    }
    return sheet;
}
