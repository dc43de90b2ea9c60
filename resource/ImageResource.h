// A picture read from the container: CPU-side pixels in a colour mode, stored raw, LZMA- or
// JPEG-packed, that become an OpenGL texture when the resource is prepared.
#pragma once

#include "ChunkReader.h"
#include "Colorizable2DGraphic.h"
#include "Raw2DGraphic.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vxr {

namespace ImageChunk {
inline constexpr std::uint32_t Properties = 0x02020101;
inline constexpr std::uint32_t Compression = 0x02020102;
inline constexpr std::uint32_t RawPixels = 0x02020501;
inline constexpr std::uint32_t Palette = 0x02020502;
inline constexpr std::uint32_t CompressedPixels = 0x02020601;
} // namespace ImageChunk

namespace Compression {
inline constexpr std::uint32_t Raw = 0;
inline constexpr std::uint32_t Lzma = 0xF0030100;
inline constexpr std::uint32_t Jpeg = 0xF0030300;
} // namespace Compression

// Images larger than this on a side, or in bytes, are refused.
inline constexpr int MaxImageSide = 16384;
inline constexpr std::size_t MaxImageBytes = std::size_t{16} << 20; // 2048 x 2048 BGRA

class ImageResource : public ResourceBase,
                      public vxn::Colorizable2DGraphic,
                      public vxn::Raw2DGraphic {
public:
    ImageResource() = default;
    // Zeroed pixels of the mode's size (for images the program makes or writes).
    ImageResource(int width, int height, std::int32_t mode);
    ~ImageResource() override;

    using vxn::Colorizable2DGraphic::Draw;
    using vxn::Raw2DGraphic::Draw;

    std::uint32_t GetGID() const override { return Kind::Image; }
    // A new texture holding the current pixels, in the same texture record (what queued
    // quads point at); needs a current OpenGL context.
    void Prepare(vxn::VXNMain& main) override;

    // Reads an image body (also an animation frame's); false when a pixel chunk was
    // refused (the image keeps a buffer of exactly its size either way).
    bool ReadBody(ResourceFile& file, ChunkReader& body);

    // Sets the size and mode and a zeroed buffer of exactly that many bytes; false, with
    // no pixels, for negative or absurd sizes.
    bool Allocate(int width, int height, std::int32_t mode);
    // Bytes a pixel of the mode takes in the buffer: what the texture upload reads (three
    // for RGB, unlike the four of the mode table).
    static int BufferBytesPerPixel(std::int32_t mode);
    // Pixel bytes of width x height x bytes per pixel (the writer's source).
    std::span<const std::uint8_t> PixelBytes() const;

    std::vector<std::uint8_t> palette; // empty: none
    bool dataLoaded = false;
    ResourceFile* owner = nullptr;
    std::optional<std::array<std::uint8_t, 5>> lzmaProperties;
    std::uint32_t compression = Compression::Raw;
    // Pixel data left in the file by late loading.
    bool lateLoading = false;
    std::uint32_t deferredSize = 0;
    std::uint64_t deferredPosition = 0;

protected:
    // False for a size that is refused.
    bool ReadProperties(ChunkReader& chunk);
    void ReadCompression(ChunkReader& chunk);
    // Pixels chunk contents: copied, or decoded into the buffer.
    bool ReadRawPixels(ChunkReader& chunk);
    bool ReadCompressedPixels(ChunkReader& chunk);
};

} // namespace vxr
