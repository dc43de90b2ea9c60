// Sound bodies: the format chunk with its 16-bit fields, raw or LZMA-packed samples, and
// the audio buffer made from them on Prepare.
#include "SoundResource.h"

#include "ImageResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

namespace vxr {
namespace {

bool ReadU16(ChunkReader& chunk, std::uint16_t& value) {
    std::uint8_t b[2];
    if (!chunk.Read(b, 2))
        return false;
    value = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    return true;
}

void WriteU16(ResourceWriter& writer, std::uint16_t value) {
    writer.U8(static_cast<std::uint8_t>(value));
    writer.U8(static_cast<std::uint8_t>(value >> 8));
}

} // namespace

void SoundResource::Prepare(vxn::VXNMain& main) {
    buffer.Fill(format, samples);
    ResourceBase::Prepare(main);
}

vxn::SoundController* SoundResource::Play() const {
    vxn::SoundController* controller = vxn::SoundController::Create(BufferName());
    controller->Play();
    return controller;
}

void SoundResource::ReadBody(ChunkReader& body) {
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        ChunkReader part = body.Enter();
        if (chunk.code == ChunkCode::Guid) {
            ReadGuidChunk(part);
        } else if (chunk.code == SoundChunk::Format) {
            ReadFormat(part);
        } else if (chunk.code == SoundChunk::Compression) {
            ReadCompression(part);
        } else if (chunk.code == SoundChunk::RawSamples) {
            part.ReadRest(samples);
        } else if (chunk.code == SoundChunk::CompressedSamples) {
            ReadCompressedSamples(part);
        }
    }
}

void SoundResource::ReadFormat(ChunkReader& chunk) {
    // In file order; after a short chunk's first failed read the rest keep their values,
    // and bytes after the fields are passed over with the chunk.
    chunk.ReadI32(decodedSize);
    ReadU16(chunk, format.channels);
    ReadU16(chunk, format.blockAlignment);
    ReadU16(chunk, format.bitsPerSample);
    chunk.ReadU32(format.samplesPerSecond);
    chunk.ReadU32(format.averageBytesPerSecond);
    ReadU16(chunk, format.formatTag);
}

void SoundResource::ReadCompression(ChunkReader& chunk) {
    lzmaProperties.reset();
    if (!chunk.ReadU32(compression) || compression != Compression::Lzma)
        return;
    LzmaProperties properties;
    if (chunk.Read(properties.data(), properties.size()))
        lzmaProperties = properties;
}

void SoundResource::ReadCompressedSamples(ChunkReader& chunk) {
    samples.clear();
    // The decoded size comes from the file: a negative or absurd one is refused.
    if (compression != Compression::Lzma || !lzmaProperties || decodedSize <= 0 ||
        static_cast<std::size_t>(decodedSize) > MaxSoundBytes)
        return;
    std::vector<std::uint8_t> packed;
    if (!chunk.ReadRest(packed))
        return;
    // A damaged stream leaves silence where it could not be decoded.
    samples.assign(static_cast<std::size_t>(decodedSize), 0);
    DecodeLzma(*lzmaProperties, packed, samples);
}

std::unique_ptr<ResourceBase> LoadSoundResource(ResourceFile&, ChunkReader& body) {
    auto sound = std::make_unique<SoundResource>();
    sound->ReadBody(body);
    return sound;
}

void WriteSoundResource(ResourceWriter& writer, const ResourceBase& resource) {
    const auto* sound = dynamic_cast<const SoundResource*>(&resource);
    if (!sound)
        return;
    writer.GuidChunk(sound->guid);
    const vxn::WaveFormat& format = sound->format;
    writer.Begin(SoundChunk::Format);
    writer.I32(static_cast<std::int32_t>(sound->samples.size()));
    WriteU16(writer, format.channels);
    WriteU16(writer, format.blockAlignment);
    WriteU16(writer, format.bitsPerSample);
    writer.U32(format.samplesPerSecond);
    writer.U32(format.averageBytesPerSecond);
    WriteU16(writer, format.formatTag);
    writer.End();
    std::vector<std::uint8_t> packed;
    LzmaProperties properties;
    if (sound->compression == Compression::Lzma && EncodeLzma(sound->samples, packed, properties)) {
        writer.Begin(SoundChunk::Compression);
        writer.U32(Compression::Lzma);
        writer.Bytes(properties);
        writer.End();
        writer.Chunk(SoundChunk::CompressedSamples, packed);
    } else {
        writer.Chunk(SoundChunk::RawSamples, sound->samples);
    }
}

} // namespace vxr
