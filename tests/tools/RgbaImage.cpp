// Reading PNGs with libpng's simplified interface, and comparing alpha coverage.
#include "RgbaImage.h"

#include <png.h>

#include <cmath>
#include <cstring>

// Decodes a PNG file into RGBA bytes and reduces one image or a pair to a single number: a pixel
// count, a mask overlap or a mean colour difference. The comparisons walk the pixels of `a` and
// read `b` at matching coordinates, so the caller settles that the sizes agree beforehand.
std::optional<RgbaImage> RgbaImage::Read(const std::string& path, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error)
            *error = path + ": " + image.message;
        return std::nullopt;
    }
    // PNG_IMAGE_SIZE is worked out from the format, so this comes before the resize: 4 bytes per
    // pixel.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr)) {
        if (error)
            *error = path + ": " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

std::size_t RgbaImage::CoveredCount() const {
    std::size_t n = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        n += rgba[i] > 0;
    return n;
}

double CoverageIoU(const RgbaImage& a, const RgbaImage& b, int bTop) {
    std::size_t both = 0, either = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            bool inA = a.Alpha(x, y) >= 128, inB = b.Alpha(x, y + bTop) >= 128;
            both += inA && inB;
            either += inA || inB;
        }
    // Two masks of 100 pixels each that share 80 give 80 / 120, about 0.67.
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

double MeanColourDifference(const RgbaImage& a, const RgbaImage& b) {
    double total = 0;
    std::size_t covered = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const std::uint8_t *p = a.Pixel(x, y), *q = b.Pixel(x, y);
            // Background empty in both images would otherwise dilute the mean.
            if (p[3] == 0 && q[3] == 0)
                continue;
            ++covered;
            // The four channels weigh a quarter each: opaque white against a transparent pixel
            // adds 255, opaque black only 63.75, from alpha alone.
            for (int c = 0; c < 3; ++c)
                total += std::abs(p[c] * p[3] / 255.0 - q[c] * q[3] / 255.0) / 4;
            total += std::abs(p[3] - q[3]) / 4.0;
        }
    return covered == 0 ? 0.0 : total / static_cast<double>(covered);
}
