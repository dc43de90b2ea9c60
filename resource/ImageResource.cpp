// Image bodies: properties, compression, raw, palette and packed pixel chunks; the pixel
// buffer always holds exactly width x height pixels of the mode; the texture on Prepare.
#include "ImageResource.h"

#include "GLTexture.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"
#include "codecs/JpegCodec.h"
#include "codecs/LzmaCodec.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

namespace vxr {
namespace {

// Any count other than 3 or 4 counts as Alpha, the single-component case.
std::int32_t ModeOfJpegComponents(int components) {
    return components == 3 ? vxn::RGB : components == 4 ? vxn::RGBA : vxn::Alpha;
}

} // namespace

// Buffer sizes have to come from here and not from the mode table: a 2 x 2 RGB image takes 12
// bytes, where the table's four per pixel would give 16.
int ImageResource::BufferBytesPerPixel(std::int32_t mode) {
    return mode == vxn::RGB ? 3 : vxn::BytesPerPixel(mode);
}

// The result of Allocate is dropped, so a refused size shows only as a 0 x 0 image without pixels.
ImageResource::ImageResource(int width, int height, std::int32_t mode) {
    Allocate(width, height, mode);
}

ImageResource::~ImageResource() {
    if (texture)
        texture->Release();
}

// The old pixels go before any check, so a refusal never leaves a buffer that disagrees with the
// size. The mode is kept even then. A side of 0 is a valid empty image and returns true.
bool ImageResource::Allocate(int w, int h, std::int32_t m) {
    mode = m;
    width = w;
    height = h;
    pixels.reset();
    dataSize = 0;
    if (w <= 0 || h <= 0 || w > MaxImageSide || h > MaxImageSide) {
        width = height = 0;
        return w == 0 || h == 0;
    }
    // The side limit comes first and keeps this product small enough for std::size_t. The byte
    // limit still matters: 4096 x 4096 at four bytes a pixel passes the side check but needs 64
    // MiB, over the 16 MiB allowed.
    std::size_t bytes = std::size_t(w) * h * BufferBytesPerPixel(m);
    if (bytes > MaxImageBytes) {
        width = height = 0;
        return false;
    }
    // The trailing parentheses zero the buffer, which is what remains visible wherever a pixel
    // chunk is too short.
    pixels = std::shared_ptr<unsigned char[]>(new unsigned char[bytes]());
    dataSize = bytes;
    return true;
}

// The view does not keep the buffer alive: Allocate drops this image's hold on it.
std::span<const std::uint8_t> ImageResource::PixelBytes() const {
    if (!pixels)
        return {};
    return {pixels.get(), dataSize};
}

void ImageResource::Prepare(vxn::VXNMain& main) {
    ResourceBase::Prepare(main);
    // Queued quads point at the texture record: it is refilled, never replaced, so a
    // prepared-again image (a canvas after each redraw) shows the new texture in place.
    if (!texture)
        texture = std::make_unique<vxn::GLTexture>();
    // Has to come before the assignment, which overwrites the record and with it the old texture's
    // id.
    texture->Release();
    *texture = vxn::GLTexture(width, height);
    GLuint name = 0;
    glGenTextures(1, &name);
    texture->id = name;
    // Upload is given no texture name, so the new texture must be the bound one by then.
    glBindTexture(GL_TEXTURE_2D, name);
    vxn::GLTexture::Upload(pixels.get(), width, height, mode);
}

// Chunks are handled in file order and build on each other: Properties makes the buffer and sets
// late loading, Compression says how packed pixels are decoded. Both must precede the pixel chunk
// they apply to.
bool ImageResource::ReadBody(ResourceFile& file, ChunkReader& body) {
    owner = &file;
    bool accepted = true;
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        ChunkReader part = body.Enter();
        Guid read{};
        switch (chunk.code) {
        case ChunkCode::Guid:
            if (part.ReadGuid(read))
                guid = read;
            break;
        case ImageChunk::Properties:
            // The call stands left of the && so that the chunk is still read after an earlier one
            // was refused.
            accepted = ReadProperties(part) && accepted;
            break;
        case ImageChunk::Compression:
            ReadCompression(part);
            break;
        case ImageChunk::Palette:
            part.ReadRest(palette);
            break;
        case ImageChunk::RawPixels:
        case ImageChunk::CompressedPixels:
            // Only the place and size of the chunk are noted here; the buffer stays zeroed and
            // dataLoaded stays false.
            if (lateLoading) {
                deferredPosition = part.Start();
                deferredSize = chunk.size;
            } else if (chunk.code == ImageChunk::RawPixels) {
                accepted = ReadRawPixels(part) && accepted;
            } else {
                accepted = ReadCompressedPixels(part) && accepted;
            }
            break;
        default:
            break;
        }
    }
    return accepted;
}

bool ImageResource::ReadProperties(ChunkReader& chunk) {
    std::int32_t w = 0, h = 0, m = 0, ignored = 0;
    if (!chunk.ReadI32(w) || !chunk.ReadI32(h) || !chunk.ReadI32(m) || !chunk.ReadI32(ignored))
        return true; // a cut chunk sets nothing
    // Longer than 16 bytes: the late-loading flag, then bytes that are skipped.
    std::uint8_t late = 0;
    if (!chunk.AtEnd() && chunk.ReadU8(late))
        lateLoading = late != 0;
    // This replaces the buffer, so pixels read before a Properties chunk are lost.
    return Allocate(w, h, m);
}

void ImageResource::ReadCompression(ChunkReader& chunk) {
    std::uint32_t code = 0;
    if (!chunk.ReadU32(code))
        return;
    compression = code;
    // Properties from an earlier chunk must not be paired with the new code. If the five bytes are
    // cut short, none are set and LZMA pixels are refused later.
    lzmaProperties.reset();
    LzmaProperties read{};
    if (code == Compression::Lzma && chunk.Read(read.data(), read.size()))
        lzmaProperties = read;
}

bool ImageResource::ReadRawPixels(ChunkReader& chunk) {
    // A short chunk fills the start of the buffer; a long one is cut at its size.
    std::size_t take = std::min<std::uint64_t>(chunk.Remaining(), dataSize);
    // With no buffer, take is 0 and the null pointer is never read into.
    if (take > 0 && !chunk.Read(pixels.get(), take))
        return false;
    dataLoaded = true;
    // For a 48-byte buffer, a 100-byte chunk gives 48 bytes and true; a 40-byte chunk fills 40,
    // leaves 8 zeros and returns false.
    return take == dataSize;
}

bool ImageResource::ReadCompressedPixels(ChunkReader& chunk) {
    if (compression == Compression::Lzma) {
        std::vector<std::uint8_t> packed;
        if (!lzmaProperties || !chunk.ReadRest(packed))
            return false;
        bool decoded = pixels && DecodeLzma(*lzmaProperties, packed, {pixels.get(), dataSize});
        // Set whether or not decoding worked; the return value tells the two apart.
        dataLoaded = true;
        return decoded;
    }
    if (compression == Compression::Jpeg) {
        std::vector<std::uint8_t> decoded;
        int components = 1;
        // Decoding goes into a separate vector because the component count, and so the buffer
        // size, is known only afterwards.
        bool clean = DecodeJpeg(chunk, width, height, decoded, components);
        int w = width, h = height;
        // The mode follows the JPEG; the buffer keeps the size of the properties.
        if (!Allocate(w, h, ModeOfJpegComponents(components)))
            return false;
        // The copy is bounded by both sizes, so a picture that decodes shorter or longer than the
        // properties say cannot overrun either buffer.
        if (dataSize > 0 && !decoded.empty())
            std::memcpy(pixels.get(), decoded.data(), std::min(decoded.size(), dataSize));
        dataLoaded = true;
        return clean && decoded.size() == dataSize;
    }
    // With any other compression code the chunk is passed over and the buffer stays as it was.
    return true;
}

std::unique_ptr<ResourceBase> LoadImageResource(ResourceFile& file, ChunkReader& body) {
    auto image = std::make_unique<ImageResource>();
    // The result is not checked: an image with refused pixels is still returned, at its size.
    image->ReadBody(file, body);
    return image;
}

void WriteImageResource(ResourceWriter& writer, const ResourceBase& resource) {
    const auto* image = dynamic_cast<const ImageResource*>(&resource);
    if (!image)
        return;
    writer.GuidChunk(image->guid);
    writer.Begin(ImageChunk::Properties);
    writer.I32(image->Width());
    writer.I32(image->Height());
    writer.I32(image->Mode());
    writer.I32(0);
    // The flag makes the chunk 17 bytes long instead of 16, which is how the reader notices it.
    if (image->lateLoading)
        writer.U8(1);
    writer.End();
    if (!image->palette.empty())
        writer.Chunk(ImageChunk::Palette, image->palette);
    std::span<const std::uint8_t> pixels = image->PixelBytes();
    std::vector<std::uint8_t> packed;
    LzmaProperties properties{};
    // JPEG only for the modes a JPEG decodes to; other modes keep their pixels raw.
    std::int32_t mode = image->Mode();
    int components = ImageResource::BufferBytesPerPixel(mode);
    // Maps the byte count back to a mode: RGB gives 3 and matches, while a four-byte mode other
    // than RGBA does not and is written raw.
    bool jpegMode = mode == ModeOfJpegComponents(components);
    // Encoding happens inside the condition, so a failed encode falls through to raw pixels before
    // any Compression chunk is written.
    if (image->compression == Compression::Lzma && EncodeLzma(pixels, packed, properties)) {
        writer.Begin(ImageChunk::Compression);
        writer.U32(Compression::Lzma);
        writer.Bytes(properties);
        writer.End();
        writer.Chunk(ImageChunk::CompressedPixels, packed);
    } else if (image->compression == Compression::Jpeg && jpegMode &&
               EncodeJpeg(pixels, image->Width(), image->Height(), components, 90, packed)) {
        writer.Begin(ImageChunk::Compression);
        writer.U32(Compression::Jpeg);
        writer.End();
        writer.Chunk(ImageChunk::CompressedPixels, packed);
    } else {
        // No Compression chunk is needed: raw pixels have their own chunk code.
        writer.Chunk(ImageChunk::RawPixels, pixels);
    }
}

} // namespace vxr
