// PNG files read back as 8-bit RGBA pixels, and the coverage comparison of two renderings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RgbaImage {
public:
    // Any PNG libpng reads, converted to RGBA, top row first; empty with a reason on failure.
    static std::optional<RgbaImage> Read(const std::string& path, std::string* error);

    int Width() const { return width; }
    int Height() const { return height; }
    std::uint8_t Alpha(int x, int y) const { return Pixel(x, y)[3]; }
    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    // Pixels with any coverage (alpha above 0).
    std::size_t CoveredCount() const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Mean absolute difference of the premultiplied channels of two images of one size over the
// pixels either covers, in steps of 1/255: near 0 when both show the same colours in the same
// places.
double MeanColourDifference(const RgbaImage& a, const RgbaImage& b);

// Intersection over union of the alpha >= 128 (mostly covered) masks of `a` and of the rows of `b`
// from `bTop` on; `b` must be as wide as `a` and hold a.Height() rows from bTop. 1 when both are
// empty.
double CoverageIoU(const RgbaImage& a, const RgbaImage& b, int bTop = 0);
