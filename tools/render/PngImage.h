// Straight-alpha RGBA images and their PNG encoding.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PngImage {
    PngImage() = default;
    PngImage(int width, int height)
        : width(width), height(height), rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

    std::uint8_t* Row(int y) { return rgba.data() + static_cast<std::size_t>(y) * width * 4; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // top row first
};

// How rows are filtered and deflated. The default was chosen by measuring every picture of the
// shipped leaves and the dense bench leaf at scales 1, 4 and 8 (bench/png-encoding.sh):
// unfiltered rows at zlib level 4 are smaller and faster than the sub filter at level 6 was for
// each one. Most pixels repeat their neighbours exactly (transparent or white), which deflate
// finds better in the raw bytes; level 4 is the first with lazy matching, without which the
// large smooth areas of scaled pictures grow by half.
struct PngSettings {
    int level = 4;     // zlib level 0 to 9; -1 libpng's default
    int filter = 0x08; // libpng's PNG_FILTER_* bits (0x08 none, 0x10 sub, 0x20 up, ...)
    int strategy = 0;  // zlib strategy (0 default, 1 filtered, 3 RLE); -1 libpng's choice

    // For the export picture at `scale`. At scale 1 level 3 (the fastest matching without
    // laziness) deflates unfiltered rows in about half the time of level 4 and still smaller
    // than the sub filter at level 6 did, for every shipped leaf and the dense one; from scale 2
    // on the smooth areas make it larger than that, so those keep level 4.
    static PngSettings ForPictureScale(int scale) {
        PngSettings settings;
        if (scale == 1)
            settings.level = 3;
        return settings;
    }
};

// The PNG file bytes of an image (8-bit RGBA, no time stamp, so equal images give equal bytes).
std::string EncodePng(const PngImage& image, const PngSettings& settings = {});

// The same for an image handed over a row at a time: fill(y, row) writes row y (top first,
// width * 4 bytes of straight RGBA). Only one row is held, never the whole image.
std::string EncodePngRows(int width, int height,
                          const std::function<void(int y, std::uint8_t* row)>& fill,
                          const PngSettings& settings = {});
