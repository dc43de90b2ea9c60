// Contact sheets: pictures copied into a grid, seeds drawn under them in segment digits (no
// font files, so every machine writes the same bytes).
#include "ContactSheet.h"

#include "ExportPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

namespace {

// Composes pictures into one RGBA sheet that grows as they arrive. Placing a picture copies it
// into its cell and records its size and seed; if it exceeds the current cells, a larger sheet is
// allocated and the earlier pictures are moved over. Seeds are drawn only at the end, once the
// cell size is final. Finishing moves the sheet out of the object, so it must be the last call.
constexpr int kPadding = 8;      // pixels around each picture, at scale 1
constexpr int kLabelHeight = 16; // the strip under the picture that holds its seed
constexpr double kDigitHeight = 10, kDigitWidth = 5, kDigitGap = 2.5, kLineWidth = 1.4;

// Segments of a digit cell (x from 0 to 1, y from 0 at the top to 2), and which each digit
// lights: bit 0 top, then upper right, lower right, bottom, lower left, upper left, middle.
constexpr double kSegments[7][4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 1, 2}, {0, 2, 1, 2},
                                    {0, 1, 0, 2}, {0, 0, 0, 1}, {0, 1, 1, 1}};
// For 7, 0x07 sets bits 0, 1 and 2: the top and both right segments. For 8, 0x7f lights all seven.
constexpr unsigned kDigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                         0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// The seed in dark grey, centred in a transparent strip.
PngImage SeedLabel(std::uint32_t seed, int width, int scale) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, kLabelHeight * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    std::string digits = std::to_string(seed);
    // Each digit advances by 7.5 units, and the gap after the last is taken off: three digits give
    // 3 * 7.5 - 2.5 = 20.
    double textWidth = digits.size() * (kDigitWidth + kDigitGap) - kDigitGap;
    // The width comes in pixels but drawing is in scaled units, hence the division. At scale 2, a
    // cell of 232 pixels is 116 units, and a text of 20 starts at 48.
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
    // All segments are gathered in one path and drawn by this single stroke; without it the strip
    // would stay blank.
    cairo_stroke(cr);
    cairo_destroy(cr);
    // The pixels must be taken before the surface is destroyed.
    PngImage label = ImageOfSurface(surface);
    cairo_surface_destroy(surface);
    return label;
}

// Overwrites whole rows without blending. Nothing is clipped, so the caller must make sure the
// rectangle lies inside the sheet.
void Paste(PngImage& sheet, const std::uint8_t* rgba, int width, int height, int x0, int y0) {
    for (int y = 0; y < height; ++y)
        std::memcpy(sheet.Row(y0 + y) + static_cast<std::size_t>(x0) * 4,
                    rgba + static_cast<std::size_t>(y) * width * 4,
                    static_cast<std::size_t>(width) * 4);
}

// Rounding the root up keeps the grid about square: 5 pictures give 3 columns and, with the rows
// rounded up too, 2 rows.
int Columns(int count) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
}

} // namespace

int ContactSheet::Layout::CellW(int scale) const {
    return pictureW + 2 * kPadding * scale;
}

// Padding above and below the picture, then the seed strip. A picture 100 high at scale 2 needs
// 100 + 32 + 32 = 164.
int ContactSheet::Layout::CellH(int scale) const {
    return pictureH + 2 * kPadding * scale + kLabelHeight * scale;
}

// Members are set in the order they are declared, so columns and rows see the count already raised
// to at least 1. The prefix this-> matters: the bare name would be the unraised parameter.
ContactSheet::ContactSheet(int count, int scale)
    : count(std::max(count, 1)), scale(scale), columns(Columns(this->count)),
      rows((this->count + columns - 1) / columns), cells(static_cast<std::size_t>(this->count)) {}

std::uint64_t ContactSheet::Width(int count, int scale, int pictureWidth) {
    return static_cast<std::uint64_t>(Columns(count)) *
           (static_cast<std::uint64_t>(pictureWidth) + 2 * kPadding * scale);
}

std::uint64_t ContactSheet::Height(int count, int scale, int pictureHeight) {
    int columns = Columns(count);
    return static_cast<std::uint64_t>((count + columns - 1) / columns) *
           (static_cast<std::uint64_t>(pictureHeight) + (2 * kPadding + kLabelHeight) * scale);
}

std::string ContactSheet::CheckSize(int count, int scale, int pictureWidth, int pictureHeight) {
    std::uint64_t w = Width(count, scale, pictureWidth), h = Height(count, scale, pictureHeight);
    // Besides the pixel limit, a row of four bytes a pixel must fit a signed 32-bit number, and so
    // must the height.
    if (w * h <= kMaxPixels && w <= INT32_MAX / 4 && h <= INT32_MAX)
        return {};
    return "the sheet would be " + std::to_string(w) + " by " + std::to_string(h) +
           " pixels, more than " + std::to_string(kMaxPixels) +
           " in all (give fewer --variants or a smaller --scale or --size)";
}

// Cells fill row by row: with 3 columns, index 4 is column 1, row 1. Narrower pictures are
// centred, shorter ones stay at the top: 60 wide in a 100 wide space moves right by 20.
std::pair<int, int> ContactSheet::PictureAt(const Layout& at, int index, int width) const {
    int pad = kPadding * scale;
    return {index % columns * at.CellW(scale) + pad + (at.pictureW - width) / 2,
            index / columns * at.CellH(scale) + pad};
}

// A new sheet with cells for pictures up to the given size; the pictures placed so far move
// into their larger cells.
SheetPlacement ContactSheet::Grow(int pictureW, int pictureH, std::string* error) {
    *error = CheckSize(count, scale, pictureW, pictureH);
    if (!error->empty())
        return SheetPlacement::TooLarge;
    Layout grown{pictureW, pictureH};
    // Built beside the old sheet, so a failed allocation leaves the old one and its layout as they
    // were. For a while both are held in memory.
    PngImage larger;
    try {
        larger = PngImage(columns * grown.CellW(scale), rows * grown.CellH(scale));
    } catch (const std::bad_alloc&) {
        *error = "not enough memory for a sheet of " + std::to_string(columns * grown.CellW(scale)) +
                 " by " + std::to_string(rows * grown.CellH(scale)) + " pixels";
        return SheetPlacement::OutOfMemory;
    }
    for (int k = 0; k < count; ++k) {
        const Cell& cell = cells[static_cast<std::size_t>(k)];
        if (!cell.placed)
            continue;
        // One position in the old layout to read from, one in the new to write to; the picture
        // keeps its recorded width in both.
        auto [x, y] = PictureAt(layout, k, cell.width);
        auto [nx, ny] = PictureAt(grown, k, cell.width);
        for (int row = 0; row < cell.height; ++row)
            std::memcpy(larger.Row(ny + row) + static_cast<std::size_t>(nx) * 4,
                        sheet.Row(y + row) + static_cast<std::size_t>(x) * 4,
                        static_cast<std::size_t>(cell.width) * 4);
    }
    // Sheet and layout change together, after the copies, since positions computed from one are
    // only right for the other.
    sheet = std::move(larger);
    layout = grown;
    return SheetPlacement::Placed;
}

SheetPlacement ContactSheet::Place(int index, const PngImage& picture, std::uint32_t seed,
                                   std::string* error) {
    if (index < 0 || index >= count) {
        *error = "no cell " + std::to_string(index) + " in a sheet of " + std::to_string(count);
        return SheetPlacement::TooLarge;
    }
    // The layout starts at 0 by 0, so the first picture with any size allocates the sheet. Width
    // and height grow separately: 100 by 50, then 80 by 70, makes room for 100 by 70.
    if (picture.width > layout.pictureW || picture.height > layout.pictureH) {
        SheetPlacement grown = Grow(std::max(picture.width, layout.pictureW),
                                    std::max(picture.height, layout.pictureH), error);
        if (grown != SheetPlacement::Placed)
            return grown;
    }
    // Computed after any growth, because a new layout moves the cells.
    auto [x, y] = PictureAt(layout, index, picture.width);
    Paste(sheet, picture.rgba.data(), picture.width, picture.height, x, y);
    cells[static_cast<std::size_t>(index)] = {true, picture.width, picture.height, seed};
    return SheetPlacement::Placed;
}

PngImage ContactSheet::Finish() {
    int cellW = layout.CellW(scale), pad = kPadding * scale;
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const Cell& cell = cells[static_cast<std::size_t>(k)];
        // A cell that never got a picture stays without a seed as well.
        if (!cell.placed)
            continue;
        any = true;
        // The label is as wide as the cell, so pasting it at the cell's left edge centres the seed
        // under the picture.
        PngImage label = SeedLabel(cell.seed, cellW, scale);
        Paste(sheet, label.rgba.data(), label.width, label.height, k % columns * cellW,
              k / columns * layout.CellH(scale) + pad + layout.pictureH + pad);
    }
    return any ? std::move(sheet) : PngImage();
}
