// Sound resources on files the writer made: the format chunk, raw and LZMA-packed samples,
// refused sizes, and the audio buffer made on Prepare, played twice or without a device.
#include "SoundResource.h"
#include "../engine/NullAudio.h"
#include "ImageResource.h"
#include "ScriptedWindowSystem.h"
#include "TestResources.h"
#include "VXNMain.h"

#include <gtest/gtest.h>

#include <AL/al.h>

#include <numeric>

namespace {

using namespace vxr;
using resource_test::LibraryFile;

// Low byte first: 16 is written as 10 00 in hex.
void U16(ResourceWriter& writer, std::uint16_t value) {
    writer.U8(static_cast<std::uint8_t>(value));
    writer.U8(static_cast<std::uint8_t>(value >> 8));
}

// A format chunk of the given size (20 or more), 16-bit stereo at 22050 per second.
void FormatChunk(ResourceWriter& writer, std::int32_t decodedSize, std::uint32_t size = 20) {
    writer.Begin(SoundChunk::Format);
    // The size is signed, which lets a test store -1. The fields add up to 4 + 3 * 2 + 2 * 4 + 2 =
    // 20 bytes, the least a full chunk can have; the byte rate 88200 is 22050 * 4.
    writer.I32(decodedSize);
    U16(writer, 2);    // channels
    U16(writer, 4);    // block alignment
    U16(writer, 16);   // bits per sample
    writer.U32(22050); // samples per second
    writer.U32(88200); // average bytes per second
    U16(writer, 1);    // format tag
    // Filler past the known fields, with a nonzero value that would show up if it were read as one
    // of them.
    for (std::uint32_t extra = 20; extra < size; ++extra)
        writer.U8(0xEE);
    writer.End();
}

// The byte counter wraps after 255, so byte 256 is 0 again and longer ramps repeat every 256
// bytes.
std::vector<std::uint8_t> Ramp(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

TEST(SoundResource, LongFormatChunkIsPassedOver) {
    LibraryFile reader;
    SoundResource* sound = reader.ReadNode<SoundResource>(Kind::Sound, [](ResourceWriter& writer) {
        // Four filler bytes follow the 20 known ones. The samples are found afterwards only if the
        // reader moves on by the chunk's stated size and not by the fields it used.
        FormatChunk(writer, 8, 24);
        writer.Chunk(SoundChunk::RawSamples, Ramp(8));
    });
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->decodedSize, 8);
    EXPECT_EQ(sound->format.channels, 2);
    EXPECT_EQ(sound->format.blockAlignment, 4);
    EXPECT_EQ(sound->format.bitsPerSample, 16);
    EXPECT_EQ(sound->format.samplesPerSecond, 22050u);
    EXPECT_EQ(sound->format.averageBytesPerSecond, 88200u);
    EXPECT_EQ(sound->format.formatTag, 1);
    EXPECT_EQ(sound->samples, Ramp(8));
}

TEST(SoundResource, RawAndPackedSamplesWriteAndReadBack) {
    for (std::uint32_t compression : {Compression::Raw, Compression::Lzma}) {
        SCOPED_TRACE(compression);
        FolderResource root;
        auto sound = std::make_unique<SoundResource>();
        // The GUID is how the sound is found again in the tree that was read.
        sound->guid = Guid{4};
        sound->format = audiotest::Mono16();
        sound->samples = Ramp(5000);
        sound->compression = compression;
        root.AddChild(std::move(sound));
        LibraryFile reader;
        ASSERT_NE(reader.WriteAndRead(root), nullptr);
        auto* back = dynamic_cast<SoundResource*>(reader.file.FindObject(Guid{4}));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->compression, compression);
        // The LZMA properties are present exactly when the samples were packed; a raw sound must
        // come back without them.
        EXPECT_EQ(back->lzmaProperties.has_value(), compression == Compression::Lzma);
        EXPECT_EQ(back->samples, Ramp(5000));
        EXPECT_EQ(back->format.samplesPerSecond, 8000u);
        EXPECT_EQ(back->format.bitsPerSample, 16);
    }
}

// The samples field is the number of bytes expected after reading, where 0 means the packed data
// was refused. The two flags choose which chunks are written and in which order.
struct PackedCase {
    const char* name;
    std::int32_t decodedSize;
    bool formatFirst;
    bool compressionChunk;
    std::size_t samples;
};

TEST(SoundResource, PackedSamplesNeedTheirChunksAndASaneSize) {
    const std::vector<std::uint8_t> plain = Ramp(1000);
    // One packed stream of 1000 plain bytes serves every case; only the stated size and the
    // surrounding chunks differ.
    std::vector<std::uint8_t> packed;
    LzmaProperties properties;
    ASSERT_TRUE(EncodeLzma(plain, packed, properties));
    const PackedCase cases[] = {
        {"in order", 1000, true, true, 1000},
        // A damaged or short stream leaves silence after what it decoded.
        {"more than packed", 1500, true, true, 1500},
        {"negative size", -1, true, true, 0},
        {"absurd size", 0x7FFFFFFF, true, true, 0},
        {"format after samples", 1000, false, true, 0},
        {"no compression chunk", 1000, true, false, 0},
    };
    for (const PackedCase& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryFile reader;
        SoundResource* sound =
            reader.ReadNode<SoundResource>(Kind::Sound, [&](ResourceWriter& writer) {
                // The samples are unpacked with what has been read up to their chunk. A format
                // chunk that comes later brings the decoded size too late, and the sound ends up
                // with no samples.
                if (c.formatFirst)
                    FormatChunk(writer, c.decodedSize);
                if (c.compressionChunk) {
                    writer.Begin(SoundChunk::Compression);
                    writer.U32(Compression::Lzma);
                    writer.Bytes(properties);
                    writer.End();
                }
                writer.Chunk(SoundChunk::CompressedSamples, packed);
                if (!c.formatFirst)
                    FormatChunk(writer, c.decodedSize);
            });
        // A refused size or a lacking chunk does not lose the resource: the node is still there,
        // only its samples are empty.
        ASSERT_NE(sound, nullptr);
        // This has to stop the test on a mismatch, because the comparison below reads 1000 bytes
        // from the samples. With a stated size of 1500, those 1000 are compared and the last 500
        // are not.
        ASSERT_EQ(sound->samples.size(), c.samples);
        if (c.samples > 0) {
            EXPECT_TRUE(std::equal(plain.begin(), plain.end(), sound->samples.begin()));
        }
    }
}

TEST(SoundResource, ShortFormatChunkKeepsTheFieldsItLacks) {
    LibraryFile reader;
    SoundResource* sound = reader.ReadNode<SoundResource>(Kind::Sound, [](ResourceWriter& writer) {
        // The chunk holds 4 + 2 + 1 = 7 bytes: the size, the channels and half of the block
        // alignment. The half field is not taken, so it and all later fields stay 0.
        writer.Begin(SoundChunk::Format);
        writer.I32(8);
        U16(writer, 1);
        writer.U8(4);
        writer.End();
        writer.Chunk(SoundChunk::RawSamples, Ramp(3));
    });
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->format.channels, 1);
    EXPECT_EQ(sound->format.blockAlignment, 0);
    EXPECT_EQ(sound->format.formatTag, 0);
    // Raw samples keep the length of their own chunk, 3 bytes, although the format chunk states 8.
    EXPECT_EQ(sound->samples, Ramp(3));
}

// A written sound file read back, with a main object to prepare it with.
class PreparedSound : public ::testing::Test {
protected:
    void SetUp() override {
        main = std::make_unique<vxn::VXNMain>(std::make_unique<platform::ScriptedWindowSystem>());
        FolderResource root;
        auto sound = std::make_unique<SoundResource>();
        sound->format = audiotest::Mono16();
        sound->samples = audiotest::Silence(3000);
        sound->compression = Compression::Lzma;
        root.AddChild(std::move(sound));
        ASSERT_NE(reader.WriteAndRead(root), nullptr);
        // The sound was written without a GUID, so it is fetched by position as the root's only
        // child.
        resource = dynamic_cast<SoundResource*>(reader.file.root->Child(0));
        ASSERT_NE(resource, nullptr);
    }
    // Audio shuts down while the main object still exists. The reader and its sound go later, when
    // the fixture itself is destroyed.
    void TearDown() override {
        vxn::ShutdownAudio();
        main.reset();
    }

    std::unique_ptr<vxn::VXNMain> main;
    LibraryFile reader;
    // Points into the tree that reader owns, so it is good only while that tree stays loaded.
    SoundResource* resource = nullptr;
};

TEST_F(PreparedSound, PlaysTwiceAtOnce) {
    // Chosen before audio starts, so the test needs no sound hardware.
    audiotest::UseNullBackend();
    ASSERT_TRUE(vxn::InitializeAudio());
    reader.file.root->Prepare(*main);
    ASSERT_NE(resource->BufferName(), 0u);
    ALint size = 0;
    alGetBufferi(resource->BufferName(), AL_SIZE, &size);
    // Three seconds of 16-bit mono at 8000 samples per second: 3 * 8000 * 2 = 48000 bytes. The
    // buffer holds the unpacked samples, not the LZMA stream.
    EXPECT_EQ(size, 48000);
    vxn::SoundController* first = resource->Play();
    vxn::SoundController* second = resource->Play();
    ASSERT_TRUE(first->valid && second->valid);
    // An OpenAL source plays one thing at a time, so overlapping plays of the one buffer need a
    // source each.
    EXPECT_NE(first->source, second->source);
    for (vxn::SoundController* controller : {first, second}) {
        ALint state = 0;
        alGetSourcei(controller->source, AL_SOURCE_STATE, &state);
        EXPECT_EQ(state, AL_PLAYING);
    }
    // Preparing again replaces the buffer; the controllers of the old one go with it.
    reader.file.root->Prepare(*main);
    EXPECT_NE(resource->BufferName(), 0u);
    // The registry is empty now, so first and second must not be used past this point.
    EXPECT_EQ(vxn::SoundController::Registry().Count(), 0);
}

TEST_F(PreparedSound, WithoutADevicePlaysNothing) {
    audiotest::UseNullBackend();
    // Opening a device by a name that does not exist has to fail, which leaves the rest of the
    // test without audio.
    ASSERT_FALSE(vxn::InitializeAudio("Frondel: no such device"));
    reader.file.root->Prepare(*main);
    EXPECT_EQ(resource->BufferName(), 0u);
    // Play still returns a controller, one that is not valid and already finished. A caller can
    // use it without a null check, and a wait for the end of the sound does not hang.
    vxn::SoundController* controller = resource->Play();
    EXPECT_FALSE(controller->valid);
    EXPECT_TRUE(controller->IsFinished());
}

} // namespace
