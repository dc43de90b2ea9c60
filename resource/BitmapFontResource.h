// A font of one image per glyph: single-byte text printed onto colourizable targets with a
// colour, word wrapping, alignment and a drop shadow, and the marker-driven forms that the
// text box lays its text out with.
#pragma once

#include "ChunkReader.h"
#include "I2DColorizableGraphicsTarget.h"
#include "ImageResource.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"
#include "TextMarker.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vxr {

namespace FontChunk {
// 256 int32 glyph indices, one per byte value; must come before the glyphs.
inline constexpr std::uint32_t CharacterMap = 0x03200101;
// An image body: the next glyph, counted from 0.
inline constexpr std::uint32_t Glyph = 0x03210000;
// int16 pixels added after every glyph.
inline constexpr std::uint32_t Spacing = 0x03200804;
} // namespace FontChunk

inline constexpr int FontCharacterCount = 256;
// Lines are the height of this glyph (capital T) apart.
inline constexpr unsigned char LineHeightCharacter = 'T';
// A map entry that names no glyph.
inline constexpr std::int32_t NoGlyph = -1;

class BitmapFontResource : public ResourceBase {
public:
    BitmapFontResource();

    std::uint32_t GetGID() const override { return Kind::BitmapFont; }

    // Reads a font body; glyph chunks take the bytes the map gave their index so far.
    void ReadBody(ResourceFile& file, ChunkReader& body);

    // Building a font in code: the image becomes the next glyph index (returned).
    int AddGlyph(std::unique_ptr<ImageResource> image);
    // Maps the byte to a glyph index; an index no glyph has leaves the byte without image.
    void MapCharacter(unsigned char character, std::int32_t glyphIndex);

    // Null for bytes without a glyph: they draw nothing and advance by the spacing only.
    ImageResource* Glyph(unsigned char character) const { return glyphs[character]; }
    int GlyphWidth(unsigned char character) const;
    // Spacing plus the glyph's width.
    int Advance(unsigned char character) const { return spacing + GlyphWidth(character); }
    // The height of the capital-T glyph (0 without one).
    int LineHeight() const;
    // How far y moves from one line to the next.
    int LineAdvance() const;
    int GlyphCount() const { return ChildCount(); }

    // Draws the text; width 0 (or below) prints without wrapping. The shadow, when on, is
    // printed whole first.
    void Print(vxn::I2DColorizableGraphicsTarget& target, int x, int y, int width,
               std::string_view text, std::uint32_t colour, std::int32_t alignment,
               TextShadow shadow = {}) const;
    // Draws the text and fills the markers' results; a negative width prints without
    // wrapping, aligned in its absolute value.
    void PrintMarked(vxn::I2DColorizableGraphicsTarget& target, std::span<TextMarker> markers,
                     int x, int y, int width, std::string_view text, std::uint32_t colour,
                     std::int32_t alignment, TextShadow shadow = {}) const;
    // Lays the text out like PrintMarked and fills the results, drawing nothing.
    void MeasureMarked(std::span<TextMarker> markers, int x, int y, int width,
                       std::string_view text, std::int32_t alignment) const;

    std::int32_t tabWidth = 4;
    std::int16_t spacing = 1;
    float lineSpacing = 1.0f;
    // As read or mapped: the glyph index of each byte value.
    std::array<std::int32_t, FontCharacterCount> characterMap;

private:
    ImageResource* GlyphByIndex(std::int32_t index) const;

    std::array<ImageResource*, FontCharacterCount> glyphs{};
};

} // namespace vxr
