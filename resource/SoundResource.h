// PCM samples and their wave format, stored raw or LZMA-packed, that fill an audio buffer
// when the resource is prepared.
#pragma once

#include "ChunkReader.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"
#include "SoundBuffer.h"
#include "SoundController.h"
#include "WaveFormat.h"
#include "codecs/LzmaCodec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vxr {

namespace SoundChunk {
inline constexpr std::uint32_t Format = 0x04010101;
inline constexpr std::uint32_t RawSamples = 0x04010801;
inline constexpr std::uint32_t CompressedSamples = 0x04010802;
inline constexpr std::uint32_t Compression = 0x04010803;
} // namespace SoundChunk

// Packed samples that say they decode to more than this are refused.
inline constexpr std::size_t MaxSoundBytes = std::size_t{64} << 20;

class SoundResource : public ResourceBase {
public:
    std::uint32_t GetGID() const override { return Kind::Sound; }
    // Fills the audio buffer from the samples (no buffer without audio).
    void Prepare(vxn::VXNMain& main) override;

    // Reads a sound body; the format and compression chunks come before packed samples.
    void ReadBody(ChunkReader& body);
    // The audio buffer's name for a sound controller; 0 while there is none.
    std::uint32_t BufferName() const { return buffer.Name(); }
    // A new controller of the buffer, started; the registry owns it.
    vxn::SoundController* Play() const;

    std::vector<std::uint8_t> samples;
    vxn::WaveFormat format;
    vxn::SoundBuffer buffer;
    // From the format chunk: what packed samples decode to.
    std::int32_t decodedSize = 0;
    // 0 raw, Compression::Lzma packed (the image codes).
    std::uint32_t compression = 0;
    std::optional<LzmaProperties> lzmaProperties;

private:
    void ReadFormat(ChunkReader& chunk);
    void ReadCompression(ChunkReader& chunk);
    void ReadCompressedSamples(ChunkReader& chunk);
};

} // namespace vxr
