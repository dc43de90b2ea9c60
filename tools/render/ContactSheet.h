// The contact sheet of --sheet: the export pictures of all variants in one grid.
#pragma once

#include "PngImage.h"

#include <cstdint>
#include <vector>

struct SheetCell {
    PngImage image;
    std::uint32_t seed = 0;
};

// A grid of about square shape on a transparent background; every cell is padded and has the
// seed of its leaf written under the picture. Sizes grow with `scale` like the pictures.
PngImage ContactSheet(const std::vector<SheetCell>& cells, int scale);
