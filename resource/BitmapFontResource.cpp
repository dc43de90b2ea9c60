// Font bodies (character map, glyph images, spacing), their writer and the print forms.
#include "BitmapFontResource.h"

#include "FontLayout.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

namespace vxr {

// Loads, edits and writes bitmap fonts, and hands text to FontLayout for drawing or measuring. Two
// tables indexed by character work together: characterMap holds glyph numbers, which are stored in
// the file, and glyphs holds the matching image pointers for quick access. AddGlyph and
// MapCharacter keep them in step, so changes should go through these two. A new font maps every
// character to NoGlyph.
BitmapFontResource::BitmapFontResource() {
    characterMap.fill(NoGlyph);
}

void BitmapFontResource::ReadBody(ResourceFile& file, ChunkReader& body) {
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        ChunkReader part = body.Enter();
        switch (chunk.code) {
        case ChunkCode::Guid:
            ReadGuidChunk(part);
            break;
        // Must come before the glyph chunks: AddGlyph links each image by the map as it stands at
        // that moment.
        case FontChunk::CharacterMap:
            for (std::int32_t& entry : characterMap)
                if (!part.ReadI32(entry))
                    break;
            // The break inside the loop ends only the loop, at the first entry that cannot be
            // read; this one leaves the switch.
            break;
        case FontChunk::Glyph: {
            auto image = std::make_unique<ImageResource>();
            image->ReadBody(file, part);
            AddGlyph(std::move(image));
            break;
        }
        case FontChunk::Spacing: {
            // Signed 16-bit value, low byte first: FE FF is read as -2.
            std::uint8_t bytes[2];
            if (part.Read(bytes, sizeof bytes))
                spacing = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
            break;
        }
        default:
            break;
        }
    }
}

int BitmapFontResource::AddGlyph(std::unique_ptr<ImageResource> image) {
    int index = ChildCount();
    // Taken before the move, which leaves image null.
    ImageResource* added = image.get();
    AddChild(std::move(image));
    // Several characters may share a glyph: if A and a both map to 3, the fourth image added
    // serves both.
    for (int c = 0; c < FontCharacterCount; ++c)
        if (characterMap[c] == index)
            glyphs[c] = added;
    return index;
}

// The glyph may still be to come; AddGlyph then links it when its number is reached.
void BitmapFontResource::MapCharacter(unsigned char character, std::int32_t glyphIndex) {
    characterMap[character] = glyphIndex;
    glyphs[character] = GlyphByIndex(glyphIndex);
}

ImageResource* BitmapFontResource::GlyphByIndex(std::int32_t index) const {
    return index >= 0 ? dynamic_cast<ImageResource*>(Child(index)) : nullptr;
}

int BitmapFontResource::GlyphWidth(unsigned char character) const {
    const ImageResource* glyph = glyphs[character];
    return glyph ? glyph->Width() : 0;
}

// One reference character sets the height for all text; without its image the height is 0.
int BitmapFontResource::LineHeight() const {
    const ImageResource* glyph = glyphs[LineHeightCharacter];
    return glyph ? glyph->Height() : 0;
}

int BitmapFontResource::LineAdvance() const {
    // The fraction is cut off: 1.25 times a height of 15 is 18.75 and gives 18.
    return static_cast<int>(lineSpacing * static_cast<float>(LineHeight()));
}

void BitmapFontResource::Print(vxn::I2DColorizableGraphicsTarget& target, int x, int y, int width,
                               std::string_view text, std::uint32_t colour, std::int32_t alignment,
                               TextShadow shadow) const {
    if (text.empty())
        return;
    // The shadow is a complete pass of its own, drawn first so that the text covers it. Other
    // shadow kinds have no effect here.
    if (shadow.kind == ShadowKind::Drop)
        FontLayout(*this, FontLayout::Form::Plain, {})
            .Run(&target, x + shadow.offsetX, y + shadow.offsetY, width, text, shadow.colour,
                 alignment, {});
    FontLayout(*this, FontLayout::Form::Plain, {})
        .Run(&target, x, y, width, text, colour, alignment, {});
}

void BitmapFontResource::PrintMarked(vxn::I2DColorizableGraphicsTarget& target,
                                     std::span<TextMarker> markers, int x, int y, int width,
                                     std::string_view text, std::uint32_t colour,
                                     std::int32_t alignment, TextShadow shadow) const {
    // Unlike Print, passes the shadow on to a single layout run.
    FontLayout(*this, FontLayout::Form::Marked, markers)
        .Run(&target, x, y, width, text, colour, alignment, shadow);
}

void BitmapFontResource::MeasureMarked(std::span<TextMarker> markers, int x, int y, int width,
                                       std::string_view text, std::int32_t alignment) const {
    // The same layout as PrintMarked but without a target, so nothing is drawn and results can
    // only come back through the markers.
    FontLayout(*this, FontLayout::Form::Marked, markers)
        .Run(nullptr, x, y, width, text, 0, alignment, {});
}

std::unique_ptr<ResourceBase> LoadBitmapFontResource(ResourceFile& file, ChunkReader& body) {
    auto font = std::make_unique<BitmapFontResource>();
    font->ReadBody(file, body);
    return font;
}

void WriteBitmapFontResource(ResourceWriter& writer, const ResourceBase& resource) {
    const auto* font = dynamic_cast<const BitmapFontResource*>(&resource);
    if (!font)
        return;
    writer.GuidChunk(font->guid);
    // Written ahead of the glyphs because reading links them by this map.
    writer.Begin(FontChunk::CharacterMap);
    for (std::int32_t entry : font->characterMap)
        writer.I32(entry);
    writer.End();
    writer.Begin(FontChunk::Spacing);
    writer.U8(static_cast<std::uint8_t>(font->spacing));
    // Made unsigned before the shift; -2 is written as FE, then FF.
    writer.U8(static_cast<std::uint8_t>(static_cast<std::uint16_t>(font->spacing) >> 8));
    writer.End();
    // Child order keeps the glyph numbers in the map valid when the font is read again.
    for (int i = 0; i < font->ChildCount(); ++i)
        if (const ImageResource* glyph = dynamic_cast<const ImageResource*>(font->Child(i)))
            writer.Write(*glyph, FontChunk::Glyph);
}

} // namespace vxr
