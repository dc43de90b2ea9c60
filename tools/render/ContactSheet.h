// The contact sheet of --sheet: the export pictures of all variants in one grid, composed as
// the pictures come, so only the sheet and one picture are held at a time.
#pragma once

#include "PngImage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A grid of about square shape on a transparent background; every cell is padded and has the
// seed of its leaf written under the picture. Sizes grow with `scale` like the pictures; the
// cells take the size of the largest picture.
enum class SheetPlacement { Placed, TooLarge, OutOfMemory };

class ContactSheet {
public:
    // Sheets beyond this many pixels are refused (2 GiB of RGBA).
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 29;

    ContactSheet(int count, int scale);

    // Width and height of a sheet of `count` cells for pictures up to the given size.
    static std::uint64_t Width(int count, int scale, int pictureWidth);
    static std::uint64_t Height(int count, int scale, int pictureHeight);
    // Empty when such a sheet fits the limit, else the reason in one sentence.
    static std::string CheckSize(int count, int scale, int pictureWidth, int pictureHeight);

    // Puts the picture of variant `index` (0 to count - 1) in its cell, in any order. When the
    // sheet would pass the limit or memory runs out, the sheet is unchanged and error says why.
    SheetPlacement Place(int index, const PngImage& picture, std::uint32_t seed,
                         std::string* error);
    // The sheet with every seed under its picture; empty when nothing was placed.
    PngImage Finish();

private:
    struct Cell {
        bool placed = false;
        int width = 0, height = 0;
        std::uint32_t seed = 0;
    };
    struct Layout {
        int pictureW = 0, pictureH = 0;
        int CellW(int scale) const;
        int CellH(int scale) const;
    };

    SheetPlacement Grow(int pictureW, int pictureH, std::string* error);
    // Top left of picture `index` of that width in a sheet of that layout.
    std::pair<int, int> PictureAt(const Layout& at, int index, int width) const;

    int count, scale, columns, rows;
    std::vector<Cell> cells;
    Layout layout;
    PngImage sheet;
};
