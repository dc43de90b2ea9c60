// A small font built in code for the font tests: solid glyphs of known sizes, and the
// glyphs a print queued, read back from a layer's queue.
#pragma once

#include "BitmapFontResource.h"
#include "Colorizable2DLayer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace fonttest {

struct GlyphSize {
    unsigned char character;
    int width;
    int height;
};

// a 5 wide, b 6, blank 3, comma and ')' 2, w (wide) 30, T 10 high; '\n', '\r' and '\t'
// have glyphs too, so that drawing one would show. '?' maps to a glyph index nothing fills.
inline const std::vector<GlyphSize> Sizes = {
    {'a', 5, 8},  {'b', 6, 8},  {' ', 3, 8},  {',', 2, 8},  {')', 2, 8},
    {'w', 30, 8}, {'T', 7, 10}, {'\n', 4, 8}, {'\r', 4, 8}, {'\t', 2, 8},
};

inline constexpr std::int32_t MissingGlyphIndex = 200;

// Every glyph gets a texture record (no OpenGL name) unless withTextures is false.
inline std::unique_ptr<vxr::BitmapFontResource> MakeFont(bool withTextures = true) {
    auto font = std::make_unique<vxr::BitmapFontResource>();
    for (const GlyphSize& size : Sizes) {
        auto image = std::make_unique<vxr::ImageResource>(size.width, size.height, vxn::BGRA);
        if (withTextures)
            image->SetTexture(std::make_unique<vxn::GLTexture>(size.width, size.height));
        font->MapCharacter(size.character, font->AddGlyph(std::move(image)));
    }
    font->MapCharacter('?', MissingGlyphIndex);
    return font;
}

struct Placed {
    unsigned char character;
    int x;
    int y;
    std::uint32_t colour;
    bool operator==(const Placed&) const = default;
};

inline std::uint32_t ColourOf(const vxn::ColoredQuad& quad) {
    auto byte = [](float f) { return static_cast<std::uint32_t>(f * 255.0f + 0.5f); };
    return byte(quad.alpha) << 24 | byte(quad.red) << 16 | byte(quad.green) << 8 | byte(quad.blue);
}

// The queued glyphs in queue order, each named by the character whose glyph it shows.
inline std::vector<Placed> Queued(const vxr::BitmapFontResource& font,
                                  const vxn::Colorizable2DLayer& layer) {
    std::map<const vxn::GLTexture*, unsigned char> characterOf;
    for (const GlyphSize& size : Sizes)
        characterOf[font.Glyph(size.character)->Texture()] = size.character;
    std::vector<Placed> placed;
    for (int i = 0; i < layer.Queue().Count(); ++i) {
        const vxn::ColoredQuad& quad = layer.Queue()[i];
        placed.push_back({characterOf[quad.texture], static_cast<int>(quad.vertices[0].x),
                          static_cast<int>(quad.vertices[0].y), ColourOf(quad)});
    }
    return placed;
}

} // namespace fonttest
