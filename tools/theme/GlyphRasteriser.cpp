// FreeType rendering of the 256 codes into glyph images.
#include "GlyphRasteriser.h"

#include "Windows1252Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Renders the character codes of a font face into alpha images and gathers them in a bitmap font.
// RasteriseFont opens the face, works out one set of line metrics, then turns each code into a
// glyph index and calls GlyphImage only for an index it has not met yet. Library owns the FreeType
// handles and releases the face before the library on every return, early ones included. A failure
// leaves the font empty and fills in the error.
struct Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

// Shared by all glyphs of a font, which puts the baseline on the same row in each image. The
// ascent is the number of rows above the baseline.
struct LineMetrics {
    int ascent = 0;
    int height = 0;
};

// Dark text on light panels reads thin with plain coverage; a gentle curve gives the
// antialiased edges a little more weight.
unsigned char Weighted(unsigned char coverage) {
    // An exponent below 1 lifts the middle values and keeps both ends: 128 becomes 147, while 0
    // and 255 stay.
    return static_cast<unsigned char>(std::lround(255 * std::pow(coverage / 255.0, 0.8)));
}

std::unique_ptr<vxr::ImageResource> GlyphImage(FT_Face face, FT_UInt index,
                                               const LineMetrics& line) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return nullptr;
    FT_GlyphSlot slot = face->glyph;
    // The advance is in 1/64 pixels, and adding 32 rounds it: 480 (7.5 pixels) becomes 8.
    int width = static_cast<int>((slot->advance.x + 32) >> 6);
    auto image = std::make_unique<vxr::ImageResource>(width, line.height, vxn::Alpha);
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column) {
            int x = slot->bitmap_left + static_cast<int>(column);
            // bitmap_top counts up from the baseline: with ascent 12 and top 9 the bitmap starts
            // at row 3.
            int y = line.ascent - slot->bitmap_top + static_cast<int>(row);
            // Parts that overhang the advance or the line are cut off; otherwise they would land
            // in another row or outside the image.
            if (x < 0 || y < 0 || x >= width || y >= line.height)
                continue;
            unsigned char coverage = bitmap.buffer[row * bitmap.pitch + column];
            unsigned char& pixel = image->Pixels()[std::size_t(y) * width + x];
            pixel = std::max(pixel, Weighted(coverage));
        }
    image->compression = vxr::Compression::Lzma;
    image->dataLoaded = true;
    return image;
}

} // namespace

RasterisedFont RasteriseFont(const FontRequest& request) {
    RasterisedFont result;
    Library ft;
    // Each call needs the one before it, so the chain stops at the first failure.
    if (FT_Init_FreeType(&ft.library) != 0 ||
        FT_New_Face(ft.library, request.facePath.c_str(), 0, &ft.face) != 0 ||
        FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(request.pixelSize)) != 0) {
        result.error = "cannot open the face " + request.facePath;
        return result;
    }
    LineMetrics line;
    // FreeType gives the hinted ascent and descent in whole pixels (26.6 fixed point).
    line.ascent = static_cast<int>((ft.face->size->metrics.ascender + 63) >> 6);
    // The descender is negative below the baseline, so it is negated before rounding up: -200
    // gives 263 >> 6 = 4 rows.
    line.height = line.ascent + static_cast<int>((-ft.face->size->metrics.descender + 63) >> 6);
    auto font = std::make_unique<vxr::BitmapFontResource>();
    font->spacing = 0;
    // Glyph images by face glyph index, so codes that share a glyph share its image.
    std::map<FT_UInt, int> made;
    // Index of the zero-width glyph, made at the first control code.
    int empty = -1;
    for (int code = 0; code < vxr::FontCharacterCount; ++code) {
        std::uint32_t point = Windows1252CodePoint(static_cast<unsigned char>(code));
        bool control = point < 0x20 || point == 0x7F;
        // Done before the lookup, so that both spaces find the same glyph index.
        if (point == 0xA0)
            point = ' ';
        if (control) {
            if (empty < 0)
                empty = font->AddGlyph(std::make_unique<vxr::ImageResource>(0, line.height,
                                                                            vxn::Alpha));
            font->MapCharacter(static_cast<unsigned char>(code), empty);
            continue;
        }
        // The five unused codes keep their C1 values: glyph index 0, the missing box.
        FT_UInt index = point >= 0x80 && point < 0xA0 ? 0 : FT_Get_Char_Index(ft.face, point);
        auto known = made.find(index);
        if (known == made.end()) {
            std::unique_ptr<vxr::ImageResource> image = GlyphImage(ft.face, index, line);
            if (!image) {
                result.error = "cannot render code " + std::to_string(code);
                return result;
            }
            // The image is added two lines below, so the child count is still the index it will
            // get.
            known = made.emplace(index, font->ChildCount()).first;
            font->MapCharacter(static_cast<unsigned char>(code), known->second);
            font->AddGlyph(std::move(image));
        } else {
            font->MapCharacter(static_cast<unsigned char>(code), known->second);
        }
    }
    result.font = std::move(font);
    return result;
}
