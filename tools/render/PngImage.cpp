// PNG encoding through libpng, into memory.
#include "PngImage.h"

#include <png.h>

namespace {

// Rows go to libpng one at a time, and the compressed bytes come back through a write callback
// that appends them to a string reached by the io pointer. Both public encoders share this path
// and differ only in where a row comes from: a finished image, or a buffer refilled for each row.
// A libpng error jumps back into Encode, which frees the structures and returns an empty string.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Given in place of null, for which libpng would flush the io pointer as a stdio FILE.
void Flush(png_structp) {}

// Writes the rows that row(y) points at; an empty string when libpng fails.
template <typename RowAt>
std::string Encode(int width, int height, const PngSettings& settings, RowAt row) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // Must be set before the calls below, since an error in one of them lands here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, Flush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, settings.filter);
    if (settings.level >= 0)
        png_set_compression_level(png, settings.level);
    if (settings.strategy >= 0)
        png_set_compression_strategy(png, settings.strategy);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

std::string EncodePng(const PngImage& image, const PngSettings& settings) {
    return Encode(image.width, image.height, settings, [&](int y) {
        return image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
    });
}

std::string EncodePngRows(int width, int height,
                          const std::function<void(int y, std::uint8_t* row)>& fill,
                          const PngSettings& settings) {
    // One buffer serves all rows, as png_write_row is done with a row's bytes when it returns.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    return Encode(width, height, settings, [&](int y) {
        fill(y, row.data());
        return row.data();
    });
}
