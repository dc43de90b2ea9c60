// Straight-alpha RGBA images and their PNG encoding.
#pragma once

#include <cstdint>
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

// The PNG file bytes of an image (8-bit RGBA, no time stamp, so equal images give equal bytes).
std::string EncodePng(const PngImage& image);
