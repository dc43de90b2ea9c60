// Images, animations and canvases drawn through a real OpenGL context and read back with
// glReadPixels. Skipped when no display is available.
#include "AnimationResource.h"
#include "Basic2DLayer.h"
#include "Basic2DRawGraphicsLayer.h"
#include "Canvas.h"
#include "FolderResource.h"
#include "ImageAnimation.h"
#include "ImageResource.h"
#include "Raster.h"
#include "ResourceWriter.h"
#include "ScreenTest.h"
#include "TestResources.h"
#include "codecs/JpegCodec.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

// The session bus connection SDL opens for the screen saver is never closed.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its fixed name, hence the C linkage. The text is one
    // rule per line; this one drops leaks with libdbus in their call stack.
    return "leak:libdbus\n";
}

namespace {

using namespace vxr;

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 240;

using screentest::Rgb;

class ImageDrawingTest : public screentest::ScreenTest {
protected:
    // Runs once before the first test of the suite, so the tests share one screen. It is larger
    // than the images drawn, which leaves black around them to check.
    static void SetUpTestSuite() { StartScreen("Frondel image test", ScreenWidth, ScreenHeight); }
};

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Blue{0, 0, 255};

// Writes the lowest byte first: 0xFFFF0000 becomes 00 00 FF FF, which is blue 0, green 0, red 255,
// alpha 255. The image must have four bytes a pixel, or the inner loop would run past the buffer.
void FillBgra(ImageResource& image, std::uint32_t argb) {
    for (std::size_t i = 0; i < image.DataSize(); i += 4)
        for (int k = 0; k < 4; ++k)
            image.Pixels()[i + k] = static_cast<std::uint8_t>(argb >> (8 * k));
}

// The image as written and read back, so the drawing goes through the whole road.
std::unique_ptr<ResourceFile> ThroughFile(const ResourceBase& resource) {
    // The folder becomes the root, so the resource is its child 0 after loading.
    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.Write(resource);
    writer.End();
    auto file = std::make_unique<ResourceFile>([](const std::string&, const std::string&) {});
    file->RegisterAllLoaders();
    // EXPECT rather than ASSERT, because an ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(file->LoadBytes(writer.Buffer()));
    return file;
}

TEST_F(ImageDrawingTest, BgraImageGetsAPowerOfTwoTextureAndCoversItsOwnSize) {
    ImageResource source(100, 50, vxn::BGRA);
    FillBgra(source, 0xFFFF0000u);
    auto file = ThroughFile(source);
    // A cast to a reference throws if the node has another type, so no null check is needed.
    auto& image = dynamic_cast<ImageResource&>(*file->root->Child(0));
    file->root->Prepare(*main);
    vxn::GLTexture* texture = image.Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->id, 0u);
    // Each side goes up to the next power of two: 100 to 128 and 50 to 64. The used part is 100 /
    // 128 and 50 / 64, both 0.78125, so one number fits s and t.
    EXPECT_EQ(texture->textureWidth, 128);
    EXPECT_EQ(texture->textureHeight, 64);
    EXPECT_FLOAT_EQ(texture->s, 0.78125f);
    EXPECT_FLOAT_EQ(texture->t, 0.78125f);

    vxn::Basic2DLayer layer(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    image.Draw(layer, 0, 0);
    DrawFrame();
    // An exact count shows that the image is neither scaled by the larger texture nor blended at
    // its edges. The points after it are the last pixel inside and the first ones outside.
    EXPECT_EQ(Count(Red), 100 * 50);
    ExpectAt(0, 0, Red);
    ExpectAt(99, 49, Red);
    ExpectAt(100, 0, Black);
    ExpectAt(0, 50, Black);

    // Preparing again makes a new texture in the record the layer holds: the queued quad
    // shows the new pixels without being queued again.
    FillBgra(image, 0xFF0000FFu);
    image.Prepare(*main);
    // The record must keep its address, because the layer's queued quad refers to it.
    EXPECT_EQ(image.Texture(), texture);
    DrawFrame();
    EXPECT_EQ(Count(Blue), 100 * 50);
}

TEST_F(ImageDrawingTest, GrayscaleJpegIsDrawnWhiteWithTheGrayAsOpacity) {
    std::vector<std::uint8_t> gray(32 * 16, 128);
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(EncodeJpeg(gray, 32, 16, 1, 95, jpeg));
    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.Begin(Kind::Image);
    writer.Begin(ImageChunk::Properties);
    // The properties name mode 9, but the JPEG has one component, and that decides the mode the
    // image ends up with.
    for (std::int32_t v : {32, 16, 9, 0})
        writer.I32(v);
    writer.End();
    writer.Begin(ImageChunk::Compression);
    writer.U32(Compression::Jpeg);
    writer.End();
    writer.Chunk(ImageChunk::CompressedPixels, jpeg);
    writer.End();
    writer.End();
    ResourceFile file([](const std::string&, const std::string&) {});
    file.RegisterAllLoaders();
    ASSERT_TRUE(file.LoadBytes(writer.Buffer()));
    auto& image = dynamic_cast<ImageResource&>(*file.root->Child(0));
    EXPECT_EQ(image.Mode(), vxn::Alpha);
    image.Prepare(*main);

    vxn::Basic2DLayer layer(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    image.Draw(layer, 10, 10);
    DrawFrame();
    // White at an opacity of 128 out of 255 over black comes out as about 128. The tolerance of 4
    // leaves room for JPEG loss and rounding.
    ExpectAt(20, 15, Rgb{128, 128, 128}, 4);
    // The image covers x from 10 up to 42, so 50 lies beside it.
    ExpectAt(50, 15, Black);
}

TEST_F(ImageDrawingTest, AnimationQueuedOnceShowsEachFrame) {
    AnimationResource source;
    source.durations = {100, 100};
    for (std::uint32_t colour : {0xFFFF0000u, 0xFF0000FFu}) {
        auto frame = std::make_unique<ImageResource>(8, 8, vxn::BGRA);
        FillBgra(*frame, colour);
        source.AddChild(std::move(frame));
    }
    auto file = ThroughFile(source);
    auto& animation = dynamic_cast<AnimationResource&>(*file->root->Child(0));
    file->root->Prepare(*main);
    ImageAnimation player(animation);
    vxn::Basic2DLayer layer(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    // Eight pixels centred in twenty leave (20 - 8) / 2 = 6 on each side, so 6, 6 is the first
    // pixel inside and 5, 5 is still background. The layer is drawn to just this once.
    player.Draw(layer, 0, 0, 20, 20, vxn::Alignment::Center | vxn::Alignment::Middle);
    DrawFrame();
    ExpectAt(6, 6, Red);
    ExpectAt(5, 5, Black);
    // The second frame runs from 100 to 200, so 150 falls in it. The quad already queued has to
    // show it.
    player.Goto(150.0f);
    DrawFrame();
    ExpectAt(6, 6, Blue);
}

TEST_F(ImageDrawingTest, CanvasShowsItsPaintingUprightAsTextureAndAsRawPixels) {
    graphics::Canvas canvas(40, 30);
    EXPECT_EQ(canvas.GetGID(), Kind::Image);
    canvas.Clear(0);
    graphics::FillRect(canvas.Surface(), 0, 0, 40, 5, 0xFFFF0000u); // the top rows
    // The texture gets the painting as it is at this moment; the painting further down must not
    // reach it.
    canvas.Prepare(*main);
    ASSERT_NE(canvas.Texture(), nullptr);

    vxn::Basic2DLayer layer(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    // The qualified name calls the base class's Draw, whatever Canvas itself declares, and the
    // cast selects the version that takes a graphics target.
    canvas.vxr::ImageResource::Draw(static_cast<vxn::I2DGraphicsTarget&>(layer), 0, 0);
    vxn::Basic2DRawGraphicsLayer raw(ScreenWidth, ScreenHeight);
    main->Add(&raw, 10);
    canvas.DrawFlipped(raw, 100, 0);
    DrawFrame();
    // The texture is drawn at 0 and the raw pixels at 100, and both must have the red strip at the
    // top. An upside-down copy would show it in the last five rows instead.
    for (int x : {0, 100}) {
        ExpectAt(x + 2, 1, Red);
        ExpectAt(x + 2, 20, Black);
    }

    // The raw layer keeps the canvas's texture while it is unchanged, and uploads the
    // painting with the next frame: repainting needs no further call.
    std::uint64_t uploads = vxn::GLTexture::ContentGeneration();
    DrawFrame();
    // The counter changes when texture content is uploaded, so an equal value means the frame
    // reused what it had.
    EXPECT_EQ(vxn::GLTexture::ContentGeneration(), uploads) << "uploaded again unchanged";
    // Rows 25 to 29 are the bottom of the canvas, clear of the red strip, so the old and the new
    // painting can both be checked afterwards.
    graphics::FillRect(canvas.Surface(), 0, 25, 40, 5, 0xFF0000FFu);
    DrawFrame();
    EXPECT_NE(vxn::GLTexture::ContentGeneration(), uploads);
    ExpectAt(102, 27, Blue);
    ExpectAt(102, 1, Red);
    ExpectAt(2, 27, Black); // the texture keeps what was prepared
}

} // namespace
