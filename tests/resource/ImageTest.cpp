// Image and animation bodies without a display: the properties chunk and late loading,
// pixel buffers of exactly their size whatever the chunks hold, LZMA and JPEG packing, and
// ImageAnimation's frames, alignment and controls on a recording target.
#include "AnimationResource.h"
#include "FolderResource.h"
#include "ImageAnimation.h"
#include "ImageResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"
#include "TestResources.h"
#include "codecs/JpegCodec.h"
#include "codecs/LzmaCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

using namespace vxr;
using resource_test::G;
using resource_test::RecordingFile;

using BodyWriter = std::function<void(ResourceWriter&)>;

// The four numbers make a body of 16 bytes. Bytes in extra follow them, and the first of these is
// the flag for late loading.
void Properties(ResourceWriter& w, int width, int height, std::int32_t mode,
                std::vector<std::uint8_t> extra = {}) {
    w.Begin(ImageChunk::Properties);
    w.I32(width);
    w.I32(height);
    w.I32(mode);
    w.I32(12345); // read and ignored
    w.Bytes(extra);
    w.End();
}

// Gives test bytes that can be made again for comparison. Without the i / 13 term they would
// repeat every 256 bytes and hide a shift by that much: byte 0 is 0, while byte 256 is 1792 + 19,
// cut to 19.
std::vector<std::uint8_t> Ramp(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    return bytes;
}

// Loads a file whose root holds one image node with the given body.
struct LoadedImage {
    // The body function writes just the chunks inside the image node; the nodes around it are
    // opened and closed here. The checks are EXPECT because a constructor cannot use ASSERT.
    explicit LoadedImage(const BodyWriter& body) {
        ResourceWriter writer;
        writer.Begin(Kind::Folder);
        writer.Begin(Kind::Image);
        body(writer);
        writer.End();
        writer.End();
        EXPECT_TRUE(recorder.Load(writer.Buffer()));
        image = dynamic_cast<ImageResource*>(recorder.file.root->Child(0));
        EXPECT_NE(image, nullptr);
    }
    // Returns a copy, so that tests can compare it with a vector directly.
    std::vector<std::uint8_t> Pixels() const {
        auto bytes = image->PixelBytes();
        return {bytes.begin(), bytes.end()};
    }
    // Holds the loaded tree that the image pointer points into, so both last as long as this
    // object.
    RecordingFile recorder;
    ImageResource* image = nullptr;
};

TEST(ImageProperties, SixteenBytesHaveNoFlagAndLongerOnesReadItAndSkipTheRest) {
    struct Case {
        std::vector<std::uint8_t> extra;
        bool late;
    };
    // No extra byte leaves 16 bytes and no flag, a zero byte is a flag that is off, and the last
    // row has the flag on with three bytes behind it that must be skipped.
    const Case cases[] = {{{}, false}, {{0}, false}, {{1, 0xAA, 0xBB, 0xCC}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.size());
        std::vector<std::uint8_t> raw = Ramp(3 * 2 * 4);
        LoadedImage loaded([&](ResourceWriter& w) {
            Properties(w, 3, 2, vxn::BGRA, c.extra);
            w.Chunk(ImageChunk::RawPixels, raw);
            w.GuidChunk(G(5));
        });
        ImageResource& image = *loaded.image;
        EXPECT_EQ(image.Width(), 3);
        EXPECT_EQ(image.Height(), 2);
        EXPECT_EQ(image.Mode(), vxn::BGRA);
        EXPECT_EQ(image.lateLoading, c.late);
        EXPECT_EQ(image.dataLoaded, !c.late);
        // With late loading the buffer already has its full 24 bytes (3 * 2 * 4), but they are
        // zero until the pixels are fetched.
        EXPECT_EQ(loaded.Pixels(), c.late ? std::vector<std::uint8_t>(24, 0) : raw);
        // The size of the skipped pixel chunk is noted for later; an image loaded at once has
        // nothing to note.
        EXPECT_EQ(image.deferredSize, c.late ? 24u : 0u);
        EXPECT_EQ(image.guid, G(5)); // the chunk after the pixels is read in its place
        if (c.late) {
            // The noted position lies behind the start of the body, since the properties come
            // before the pixels.
            EXPECT_GT(image.deferredPosition, image.bodyOffset);
        }
    }
}

TEST(ImagePixels, BufferHasExactlyTheImageSizeWhateverTheChunkHolds) {
    struct Case {
        const char* name;
        int width, height;
        std::int32_t mode;
        std::size_t chunk;
        std::size_t buffer;
    };
    // The columns after the name are width, height, mode, bytes in the chunk and bytes expected in
    // the buffer. Rows are not padded: three BGR pixels take 9 bytes, so three rows take 27 and
    // not 36. A negative side or one beyond the limits gives no buffer instead of a huge one.
    const Case cases[] = {
        {"short raw chunk", 4, 4, vxn::BGRA, 10, 64},
        {"long raw chunk", 4, 4, vxn::BGRA, 100, 64},
        {"three-byte rows", 3, 3, vxn::BGR, 27, 27},
        {"rgb is three bytes a pixel", 2, 2, vxn::RGB, 12, 12},
        {"grayscale with alpha", 5, 1, vxn::GrayscaleAlpha, 10, 10},
        {"negative width", -4, 4, vxn::BGRA, 10, 0},
        {"absurd side", MaxImageSide + 1, 1, vxn::Alpha, 10, 0},
        {"absurd area", MaxImageSide, MaxImageSide, vxn::BGRA, 10, 0},
        {"empty", 0, 7, vxn::BGRA, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> raw = Ramp(c.chunk);
        LoadedImage loaded([&](ResourceWriter& w) {
            Properties(w, c.width, c.height, c.mode);
            w.Chunk(ImageChunk::RawPixels, raw);
        });
        std::vector<std::uint8_t> pixels = loaded.Pixels();
        // ASSERT, because the ranges below are built from this size.
        ASSERT_EQ(pixels.size(), c.buffer);
        EXPECT_EQ(loaded.image->DataSize(), c.buffer);
        // A chunk of 10 bytes for a buffer of 64 fills the first 10 and leaves 54 zero; one of 100
        // bytes is cut at 64.
        std::size_t common = std::min(c.chunk, c.buffer);
        EXPECT_TRUE(std::equal(pixels.begin(), pixels.begin() + common, raw.begin()));
        EXPECT_TRUE(std::all_of(pixels.begin() + common, pixels.end(), [](auto b) { return b == 0; }));
        // An empty buffer is reported as null, so callers can test the pointer.
        if (c.buffer == 0) {
            EXPECT_EQ(loaded.image->Pixels(), nullptr);
        }
    }
}

TEST(ImagePixels, PaletteIsKeptAndUnknownCompressionLeavesPixelsUnread) {
    LoadedImage loaded([](ResourceWriter& w) {
        // A palette image has one byte a pixel, so 2 by 2 gives the four zero bytes expected
        // below.
        Properties(w, 2, 2, vxn::Palette);
        w.Chunk(ImageChunk::Palette, std::string_view("\x01\x02\x03\x04\x05\x06", 6));
        w.Begin(ImageChunk::Compression);
        // A compression code the reader does not know. The image keeps its size and palette, but
        // its pixels count as not loaded.
        w.U32(0xF0030200);
        w.End();
        w.Chunk(ImageChunk::CompressedPixels, std::string_view("abcd"));
    });
    EXPECT_EQ(loaded.image->palette, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(loaded.Pixels(), std::vector<std::uint8_t>(4, 0));
    EXPECT_FALSE(loaded.image->dataLoaded);
}

TEST(ImageLzma, GrayscaleWithAlphaDecodesTwoBytesAPixel) {
    const int w = 37, h = 11;
    ImageResource source(w, h, vxn::GrayscaleAlpha);
    // 37 * 11 * 2 = 814 bytes, two for each pixel. The odd sides would show a row length that was
    // rounded up.
    std::vector<std::uint8_t> ramp = Ramp(w * h * 2);
    std::copy(ramp.begin(), ramp.end(), source.Pixels());
    // The writer packs according to this field, so it has to be set before Write.
    source.compression = Compression::Lzma;
    auto root = std::make_unique<FolderResource>();
    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.Write(source);
    writer.End();
    RecordingFile recorder;
    ASSERT_TRUE(recorder.Load(writer.Buffer()));
    auto* image = dynamic_cast<ImageResource*>(recorder.file.root->Child(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->compression, Compression::Lzma);
    // The properties are stored apart from the packed bytes, and decoding needs them, so they must
    // have been read first.
    ASSERT_TRUE(image->lzmaProperties);
    EXPECT_TRUE(image->dataLoaded);
    auto pixels = image->PixelBytes();
    // LZMA loses nothing, so the bytes must be equal and not just close.
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.end()), ramp);
}

TEST(ImageLzma, DamagedStreamsAndForgedDictionariesStayInsideTheBuffer) {
    std::vector<std::uint8_t> plain = Ramp(4096);
    std::vector<std::uint8_t> packed;
    LzmaProperties properties{};
    ASSERT_TRUE(EncodeLzma(plain, packed, properties));

    std::vector<std::uint8_t> out(plain.size());
    // A dictionary of 4 GiB named by the file is not allocated.
    LzmaProperties forged = properties;
    // Bytes 1 to 4 of the properties are the dictionary size, lowest byte first. Set to FF they
    // ask for almost 4 GiB, though the output is just 4096 bytes.
    forged[1] = forged[2] = forged[3] = forged[4] = 0xFF;
    EXPECT_TRUE(DecodeLzma(forged, packed, out));
    EXPECT_EQ(out, plain);

    std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
    std::fill(out.begin(), out.end(), 0);
    // Half a stream is reported as a failure, and the output vector keeps its size even so.
    EXPECT_FALSE(DecodeLzma(properties, cut, out));
    EXPECT_EQ(out.size(), plain.size());

    LzmaProperties bad = properties;
    // The first byte packs the three numbers as (pb * 5 + lp) * 9 + lc, which is at most 224, so
    // 250 cannot be valid.
    bad[0] = 250; // lc, lp, pb out of range
    EXPECT_FALSE(DecodeLzma(bad, packed, out));

    // In a file: the image keeps a buffer of its own size, the rest zero.
    LoadedImage loaded([&](ResourceWriter& w) {
        Properties(w, 64, 64, vxn::Alpha);
        w.Begin(ImageChunk::Compression);
        w.U32(Compression::Lzma);
        w.Bytes(properties);
        w.End();
        w.Chunk(ImageChunk::CompressedPixels, cut);
    });
    // One byte a pixel gives 4096, the size the whole stream would have filled.
    EXPECT_EQ(loaded.Pixels().size(), 64u * 64u);
}

TEST(ImageWriter, ModesAJpegCannotHoldAreWrittenRawAndReadBackUnchanged) {
    // These modes must survive although JPEG is asked for. A JPEG would replace the mode by one
    // that fits its components, and its loss would break the exact comparison at the end.
    for (std::int32_t mode : {std::int32_t(vxn::BGRA), std::int32_t(vxn::Grayscale),
                              std::int32_t(vxn::GrayscaleAlpha), std::int32_t(264)}) {
        SCOPED_TRACE(mode);
        ImageResource source(6, 5, mode);
        std::vector<std::uint8_t> ramp = Ramp(source.DataSize());
        std::copy(ramp.begin(), ramp.end(), source.Pixels());
        source.compression = Compression::Jpeg;
        ResourceWriter writer;
        writer.Begin(Kind::Folder);
        writer.Write(source);
        writer.End();
        RecordingFile recorder;
        ASSERT_TRUE(recorder.Load(writer.Buffer()));
        auto* image = dynamic_cast<ImageResource*>(recorder.file.root->Child(0));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Mode(), mode);
        auto pixels = image->PixelBytes();
        EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.end()), ramp);
    }
}

// A JPEG of the given size and components holding a smooth ramp.
std::vector<std::uint8_t> Jpeg(int w, int h, int components, std::vector<std::uint8_t>* plain = nullptr) {
    // The largest value used is 40 + 60 + 14 + 90 = 204, for the last pixel of 16 by 8 with four
    // components. Nothing wraps past 255, so the ramp stays smooth and the JPEG loss small.
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * components);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < components; ++c)
                pixels[(std::size_t(y) * w + x) * components + c] =
                    static_cast<std::uint8_t>(40 + x * 4 + y * 2 + c * 30);
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(EncodeJpeg(pixels, w, h, components, 95, out));
    if (plain)
        *plain = pixels;
    return out;
}

// The function returned keeps its own copies, so it does not depend on the JPEG vector passed in.
// The GUID chunk comes last to show that reading goes on at the end of the pixel chunk, however
// much of it the decoder used.
BodyWriter JpegBody(int w, int h, const std::vector<std::uint8_t>& jpeg) {
    return [=](ResourceWriter& writer) {
        Properties(writer, w, h, vxn::BGRA);
        writer.Begin(ImageChunk::Compression);
        writer.U32(Compression::Jpeg);
        writer.End();
        writer.Chunk(ImageChunk::CompressedPixels, jpeg);
        writer.GuidChunk(G(8));
    };
}

TEST(ImageJpeg, ComponentsChooseTheModeAndTheFileGoesOnAfterTheChunk) {
    struct Case {
        int components;
        std::int32_t mode;
    };
    // The properties say BGRA each time, yet the mode follows the JPEG: one component gives Alpha,
    // three RGB and four RGBA.
    for (Case c : {Case{1, vxn::Alpha}, Case{3, vxn::RGB}, Case{4, vxn::RGBA}}) {
        SCOPED_TRACE(c.components);
        std::vector<std::uint8_t> plain;
        LoadedImage loaded(JpegBody(16, 8, Jpeg(16, 8, c.components, &plain)));
        ImageResource& image = *loaded.image;
        EXPECT_EQ(image.Mode(), c.mode);
        EXPECT_TRUE(image.dataLoaded);
        EXPECT_EQ(image.guid, G(8));
        std::vector<std::uint8_t> pixels = loaded.Pixels();
        // Equal sizes show that the buffer was made anew for the decoded components and not left
        // at four bytes a pixel.
        ASSERT_EQ(pixels.size(), plain.size());
        int worst = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            worst = std::max(worst, std::abs(pixels[i] - plain[i]));
        // JPEG is lossy, so the largest difference of a single byte is limited instead of asking
        // for equality.
        EXPECT_LE(worst, 12);
    }
}

TEST(ImageJpeg, SizeOtherThanThePropertiesIsCroppedOrPaddedAndDamageIsContained) {
    // 16 by 4 JPEG in an 8 by 8 image: the left half of four rows, then zero rows.
    std::vector<std::uint8_t> plain;
    LoadedImage wide(JpegBody(8, 8, Jpeg(16, 4, 1, &plain)));
    std::vector<std::uint8_t> pixels = wide.Pixels();
    ASSERT_EQ(pixels.size(), 64u);
    // Row 3, column 7 is byte 31 in the image but byte 55 in the wider JPEG. Its value is 40 + 28
    // + 6 = 74. Copying without regard to rows would put byte 31 of the JPEG there, which is 40 +
    // 60 + 2 = 102 and outside the tolerance.
    EXPECT_NEAR(pixels[3 * 8 + 7], plain[3 * 16 + 7], 12);
    // Four rows of eight pixels are 32 bytes; the rest has no source and stays zero.
    EXPECT_TRUE(std::all_of(pixels.begin() + 32, pixels.end(), [](auto b) { return b == 0; }));

    // Cut in half, or not a JPEG at all: exact buffer, and the GUID after it still read.
    std::vector<std::uint8_t> jpeg = Jpeg(16, 16, 3);
    for (std::vector<std::uint8_t> damaged :
         {std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2),
          std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'}}) {
        LoadedImage loaded(JpegBody(16, 16, damaged));
        // The mode depends on what the decoder could make out, so the expected size is worked out
        // from the mode the image ended up with.
        EXPECT_EQ(loaded.image->DataSize(),
                  16u * 16u * ImageResource::BufferBytesPerPixel(loaded.image->Mode()));
        EXPECT_EQ(loaded.image->guid, G(8));
    }
}

// Durations and sizes are separate lists, and the frame count follows the sizes. The frames get
// buffers but no textures, so drawing needs FakePrepare first.
std::unique_ptr<AnimationResource> Animation(const std::vector<std::int32_t>& durations,
                                             const std::vector<std::pair<int, int>>& sizes) {
    auto animation = std::make_unique<AnimationResource>();
    animation->durations = durations;
    for (auto [w, h] : sizes)
        animation->AddChild(std::make_unique<ImageResource>(w, h, vxn::BGRA));
    animation->frameCount = static_cast<std::int32_t>(sizes.size());
    return animation;
}

TEST(Animation, FramesComeFromTheirChunksInFileOrder) {
    auto source = Animation({100, 100, 200}, {{1, 1}, {2, 1}, {3, 1}});
    source->guid = G(4);
    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.Begin(Kind::Animation);
    writer.Write(*std::make_unique<ImageResource>(9, 9, vxn::BGRA)); // a plain image: skipped
    // Writes the body without the node around it. That is why the node is opened by hand above,
    // which makes room for the stray image in front of the frames.
    WriteAnimationResource(writer, *source);
    writer.End();
    writer.End();
    RecordingFile recorder;
    ASSERT_TRUE(recorder.Load(writer.Buffer()));
    // The 9 by 9 image must not turn up here: a bare image inside an animation is no frame. Widths
    // 1, 2 and 3 make the order visible.
    EXPECT_EQ(resource_test::Describe(*recorder.file.root),
              "folder(animation#04 [100 100 200](image 1x1/9, image 2x1/9, image 3x1/9))");
    auto* animation = dynamic_cast<AnimationResource*>(recorder.file.root->Child(0));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->frameCount, 3);

    ImageAnimation player(*animation);
    // The sum of the durations, 100 + 100 + 200.
    EXPECT_EQ(player.totalDuration, 400);
    EXPECT_EQ(player.totalFrames, 3);
}

// Records where images were drawn.
struct RecordingTarget : vxn::I2DGraphicsTarget {
    struct Quad {
        const vxn::GLTexture* texture;
        int x1, y1, x3, y3;
    };
    // Keeps two opposite corners, enough for position and size. The texture is kept by address, as
    // a layer does, so later changes to the record show through it.
    void Draw(const vxn::GLTexture& texture, int x1, int y1, int, int, int x3, int y3, int,
              int) override {
        quads.push_back({&texture, x1, y1, x3, y3});
    }
    void DrawTiled(const vxn::GLTexture&, int, int, int, int) override {}
    void DrawHTiled(const vxn::GLTexture&, int, int, int, int) override {}
    void DrawVTiled(const vxn::GLTexture&, int, int, int, int) override {}
    void Clear() override { quads.clear(); }
    std::vector<Quad> quads;
};

// Gives every frame a texture record with a made-up id, as Prepare would.
void FakePrepare(AnimationResource& animation) {
    // The ids run from 100, so a frame can be told by its texture: frame 1 has 101.
    for (int i = 0; i < animation.ChildCount(); ++i) {
        ImageResource* frame = animation.Frame(i);
        auto texture = std::make_unique<vxn::GLTexture>(frame->Width(), frame->Height());
        texture->id = 100 + i;
        frame->SetTexture(std::move(texture));
    }
}

TEST(ImageAnimationDrawing, AlignsTheFirstFrameSizeInTheRectangle) {
    auto animation = Animation({100, 100}, {{20, 10}, {30, 30}});
    FakePrepare(*animation);
    ImageAnimation player(*animation);
    // The size is that of the first frame, although the second is larger. Alignment uses it too.
    EXPECT_EQ(player.GetWidth(), 20);
    EXPECT_EQ(player.GetHeight(), 10);
    struct Case {
        int alignment;
        int x, y;
    };
    // For a 20 by 10 image in a 100 by 100 rectangle, the centre is (100 - 20) / 2 = 40 and (100 -
    // 10) / 2 = 45, and right and bottom are 80 and 90. Without flags it goes to the top left
    // corner.
    const Case cases[] = {
        {vxn::Alignment::Center | vxn::Alignment::Middle, 40, 45},
        {vxn::Alignment::Right | vxn::Alignment::Bottom, 80, 90},
        {vxn::Alignment::Center | vxn::Alignment::Right, 40, 0}, // centre wins
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        player.Draw(target, 0, 0, 100, 100, c.alignment);
        ASSERT_EQ(target.quads.size(), 1u);
        EXPECT_EQ(target.quads[0].x1, c.x) << c.alignment;
        EXPECT_EQ(target.quads[0].y1, c.y) << c.alignment;
        // The quad keeps the image's width and is not stretched to the rectangle.
        EXPECT_EQ(target.quads[0].x3, c.x + 20);
    }
    // An odd leftover truncates toward zero, also when the image is larger.
    RecordingTarget small;
    // (5 - 20) / 2 is -7.5 and becomes -7; (5 - 10) / 2 is -2.5 and becomes -2. Rounding down
    // would give -8 and -3 and move the image by a pixel.
    player.Draw(small, 0, 0, 5, 5, vxn::Alignment::Center | vxn::Alignment::Middle);
    EXPECT_EQ(small.quads[0].x1, -7);
    EXPECT_EQ(small.quads[0].y1, -2);
}

TEST(ImageAnimationDrawing, QueuedQuadsFollowTheFrameAndEmptyAnimationsDrawNothing) {
    auto animation = Animation({100, 100, 200}, {{20, 10}, {30, 30}, {5, 5}});
    FakePrepare(*animation);
    ImageAnimation player(*animation);
    RecordingTarget target;
    player.Draw(target, 0, 0);
    ASSERT_EQ(target.quads.size(), 1u);
    // This is a record of the player's own, not the first frame's texture: it has the same address
    // after the frame changes and just its contents are replaced.
    const vxn::GLTexture* queued = target.quads[0].texture;
    EXPECT_EQ(queued->id, 100u);
    // Frame 1 runs from 100 to 200, so 150 selects it.
    player.Goto(150.0f);
    EXPECT_EQ(player.GetCurrentFrame(), 1);
    EXPECT_EQ(queued->id, 101u); // the record the layer holds now shows frame 1
    EXPECT_EQ(queued->width, 30);
    // Staying on the frame, the record follows a new texture of it.
    auto replacement = std::make_unique<vxn::GLTexture>(30, 30);
    replacement->id = 201;
    animation->Frame(1)->SetTexture(std::move(replacement));
    // 160 is still frame 1. The record must be refreshed even without a change of frame, or it
    // would go on naming the id of the texture that was replaced.
    player.Goto(160.0f);
    EXPECT_EQ(queued->id, 201u);

    AnimationResource empty;
    ImageAnimation none(empty);
    // With no frames there is no time to run through, so the player starts out paused.
    EXPECT_TRUE(none.paused);
    EXPECT_EQ(none.GetWidth(), 0);
    RecordingTarget nothing;
    // Both ways of drawing, with a rectangle and with a position, have to cope with no current
    // frame.
    none.Draw(nothing, 0, 0, 50, 50, 0);
    none.Draw(nothing, 0, 0);
    EXPECT_TRUE(nothing.quads.empty());

    // Frames that were never prepared have no texture: nothing is drawn either.
    auto unprepared = Animation({10}, {{4, 4}});
    ImageAnimation blank(*unprepared);
    blank.Draw(nothing, 0, 0);
    EXPECT_TRUE(nothing.quads.empty());
}

TEST(ImageAnimationControls, ResetReversePlayAndPause) {
    auto animation = Animation({100, 100, 200}, {{1, 1}, {1, 1}, {1, 1}});
    FakePrepare(*animation);
    ImageAnimation player(*animation);
    // The last frame runs from 200 to 400. Starting from there shows that Reset really goes back.
    player.Goto(250.0f);
    EXPECT_EQ(player.GetCurrentFrame(), 2);

    player.Reset(false);
    EXPECT_FALSE(player.paused);
    EXPECT_FALSE(player.IsBackward());
    EXPECT_EQ(player.GetCurrentFrame(), 0);
    EXPECT_EQ(player.progress, 0.0f);

    player.Reset(true);
    EXPECT_TRUE(player.IsBackward());
    // Backward play starts one unit before the end, 400 - 1, which still lies in the last frame;
    // 400 would be past it.
    EXPECT_EQ(player.progress, 399.0f);

    // Reverse flips the direction each time it is called, so the second call restores it.
    player.Reverse();
    EXPECT_FALSE(player.IsBackward());
    player.Reverse();
    EXPECT_TRUE(player.IsBackward());

    player.Pause();
    EXPECT_TRUE(player.paused);
    player.Play();
    EXPECT_FALSE(player.paused);

    player.SetLoop(false);
    EXPECT_FALSE(player.IsLooping());
}

} // namespace
