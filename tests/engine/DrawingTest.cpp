// Drawing through a real OpenGL context, read back with glReadPixels: image size, clipping,
// drawing order, tinting and the colour modes. Skipped when no display is available.
#include "Basic2DLayer.h"
#include "Basic2DRawGraphicsLayer.h"
#include "Colorizable2DLayer.h"
#include "Raw2DGraphic.h"
#include "ScreenTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

// The session bus connection SDL opens for the screen saver is never closed.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its C name at run time, hence extern "C". The
    // pattern drops leak reports whose stack passes through libdbus and leaves the others.
    return "leak:libdbus\n";
}

namespace {

using vxn::GLTexture;

// Width and height differ, so swapped axes cannot go unnoticed.
constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 240;

using screentest::Rgb;

// A texture filled with one BGRA colour, or with given bytes in a mode.
struct TestTexture {
    // Needs a current OpenGL context. Upload is given no texture name, so the new texture has to
    // be bound before it is called.
    TestTexture(int w, int h, const std::vector<unsigned char>& bytes, std::int32_t mode)
        : texture(w, h) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture.id = name;
        glBindTexture(GL_TEXTURE_2D, name);
        GLTexture::Upload(bytes.data(), w, h, mode);
    }
    // Takes the colour as 0xAARRGGBB and writes its lowest byte first, which is the order of BGRA:
    // 0xFFFF0000, opaque red, becomes 00 00 FF FF.
    static TestTexture Solid(int w, int h, std::uint32_t argb) {
        std::vector<unsigned char> bytes;
        for (int i = 0; i < w * h; ++i)
            for (int shift : {0, 8, 16, 24})
                bytes.push_back(static_cast<unsigned char>(argb >> shift));
        return TestTexture(w, h, bytes, vxn::BGRA);
    }
    ~TestTexture() { texture.Release(); }
    // Copying the texture copies its id, so the source gives its own up. Otherwise both
    // destructors would release the same OpenGL name.
    TestTexture(TestTexture&& other) noexcept : texture(other.texture) { other.texture.id = 0; }

    GLTexture texture;
};

// The screen is started once for the whole suite, so the tests share one window and OpenGL
// context.
class DrawingTest : public screentest::ScreenTest {
protected:
    static void SetUpTestSuite() { StartScreen("Frondel drawing test", ScreenWidth, ScreenHeight); }
};

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};

// Entries 2 and 3 of the viewport are its width and height; they must agree with the window's
// client area for one unit to be one pixel.
TEST_F(DrawingTest, WindowHasExactlyTheClientAreaAsked) {
    platform::Rect client = main->System().ClientRect();
    EXPECT_EQ(client.Width(), ScreenWidth);
    EXPECT_EQ(client.Height(), ScreenHeight);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], ScreenWidth);
    EXPECT_EQ(viewport[3], ScreenHeight);
}

// Right and bottom edges are exclusive: from 10 with width 100 the last white column is 109. The
// count catches stray or missing pixels elsewhere, the points fix where the rectangle lies.
TEST_F(DrawingTest, ImageCoversExactlyItsOwnSize) {
    TestTexture image = TestTexture::Solid(100, 50, 0xFFFFFFFFu);
    vxn::Basic2DLayer layer(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    layer.Draw(image.texture, 10, 20);
    DrawFrame();
    EXPECT_EQ(Count(White), 100 * 50);
    ExpectAt(10, 20, White);
    ExpectAt(109, 69, White);
    ExpectAt(110, 20, Black);
    ExpectAt(10, 70, Black);
    ExpectAt(9, 20, Black);
    ExpectAt(10, 19, Black);
}

// Draw puts the image in the layer's queue, and drawing a frame does not empty it: the second
// frame shows the same 16 * 16 pixels without another Draw. Code that changes a picture has to
// call Clear first.
TEST_F(DrawingTest, QueueIsDrawnEveryFrameUntilCleared) {
    TestTexture image = TestTexture::Solid(16, 16, 0xFFFFFFFFu);
    vxn::Basic2DLayer layer(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    layer.Draw(image.texture, 0, 0);
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(Count(White), 256);
    layer.Clear();
    DrawFrame();
    EXPECT_EQ(Count(White), 0);
}

// The inner layer starts at 100 + 10, 100 + 20 on the screen and would reach 210, 220, but the
// outer one ends at 180. What is left is 70 by 60. The image is larger than both, so the clipping
// alone sets the edges.
TEST_F(DrawingTest, NestedClippingLayersDrawInsideBothRectangles) {
    TestTexture image = TestTexture::Solid(4, 4, 0xFFFFFFFFu);
    vxn::Basic2DLayer outer(100, 100, 80, 80);
    vxn::Basic2DLayer inner(10, 20, 100, 100);
    outer.clipping = inner.clipping = true;
    main->Add(&outer, 10);
    outer.Add(&inner, 0);
    inner.Draw(image.texture, -200, -200, 600, 600);
    DrawFrame();
    // The screen is not square, so a scissor box measured from the top would miss.
    EXPECT_EQ(Count(White), 70 * 60);
    ExpectAt(110, 120, White);
    ExpectAt(179, 179, White);
    ExpectAt(109, 120, Black);
    ExpectAt(110, 119, Black);
    ExpectAt(180, 150, Black);
    ExpectAt(150, 180, Black);
}

// The away layer lies at 300, 100 on the screen, right of the outer one, so the two rectangles
// share no area. Its own clip then does not count and the parent's does: columns 100 to 149 and
// rows 100 to 179 of the image remain.
TEST_F(DrawingTest, ClippingLayerOutsideItsParentDrawsWithTheParentsClip) {
    TestTexture image = TestTexture::Solid(4, 4, 0xFFFFFFFFu);
    vxn::Basic2DLayer outer(100, 100, 80, 80);
    vxn::Basic2DLayer away(200, 0, 20, 20);
    outer.clipping = away.clipping = true;
    main->Add(&outer, 10);
    outer.Add(&away, 0);
    away.Draw(image.texture, -250, 0, 100, 100); // client x 50..150, y 100..200
    DrawFrame();
    EXPECT_EQ(Count(White), 50 * 80);
    ExpectAt(100, 100, White);
    ExpectAt(149, 179, White);
    ExpectAt(99, 120, Black);
}

// The plain layer does not clip here but its offset must reach the layer below, for the drawing
// and for the scissor box alike: 100 + 10 and 50 + 20 give 110, 70, and 30 by 40 pixels end at
// 139, 109.
TEST_F(DrawingTest, DrawingLayerUnderAnOffsetPlainLayerDrawsAndClipsWhereItLies) {
    TestTexture image = TestTexture::Solid(4, 4, 0xFFFFFFFFu);
    vxn::LayerBase group(100, 50, 200, 150);
    vxn::Basic2DLayer inner(10, 20, 30, 40);
    inner.clipping = true;
    main->Add(&group, 10);
    group.Add(&inner, 0);
    inner.Draw(image.texture, -5, -5, 100, 100); // clipped to the layer's own 30 by 40
    DrawFrame();
    EXPECT_EQ(Count(White), 30 * 40);
    ExpectAt(110, 70, White);
    ExpectAt(139, 109, White);
    ExpectAt(109, 70, Black);
    ExpectAt(110, 69, Black);
    ExpectAt(140, 109, Black);
    ExpectAt(139, 110, Black);
}

// Layers are drawn from the largest key to the smallest, so -100 covers 10 in spite of being added
// first. Among equal keys the order of adding decides, and the second layer with key 5 covers the
// first.
TEST_F(DrawingTest, SmallerKeyIsOnTopAndLaterAmongEqualKeys) {
    TestTexture red = TestTexture::Solid(4, 4, 0xFFFF0000u);
    TestTexture green = TestTexture::Solid(4, 4, 0xFF00FF00u);
    vxn::Basic2DLayer main10(0, 0, ScreenWidth, ScreenHeight), pointer(0, 0, 50, 50);
    main->Add(&pointer, -100); // added first, still drawn last
    main->Add(&main10, 10);
    main10.Draw(red.texture, 0, 0, 40, 40);
    pointer.Draw(green.texture, 0, 0, 40, 40);

    vxn::Basic2DLayer firstFive(0, 0, ScreenWidth, ScreenHeight);
    vxn::Basic2DLayer secondFive(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&firstFive, 5);
    main->Add(&secondFive, 5);
    firstFive.Draw(green.texture, 100, 0, 40, 40);
    secondFive.Draw(red.texture, 100, 0, 40, 40);
    DrawFrame();
    ExpectAt(20, 20, Green);
    ExpectAt(120, 20, Red);
}

TEST_F(DrawingTest, LayerColourTintsTheLayerAndItsSubLayers) {
    TestTexture white = TestTexture::Solid(4, 4, 0xFFFFFFFFu);
    vxn::Colorizable2DLayer tinted;
    // Alpha 0x80 is 128 of 255, so over black about half of the red is left, the 128 of halfRed.
    // The textures are white, so the colours seen come from the tints alone.
    tinted.color = 0x80FF0000u; // half-transparent red
    vxn::Basic2DLayer plainChild(0, 0, ScreenWidth, ScreenHeight);
    vxn::Colorizable2DLayer colourChild;
    vxn::Basic2DLayer after(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&tinted, 10);
    tinted.Add(&plainChild, 0);
    tinted.Add(&colourChild, 1);
    main->Add(&after, 5); // drawn after the tinted layer: the tint must be gone
    tinted.Draw(white.texture, 0, 0, 20, 20);
    plainChild.Draw(white.texture, 30, 0, 20, 20);
    colourChild.Draw(white.texture, 60, 0, 20, 20, 0xFF00FFFFu);
    after.Draw(white.texture, 90, 0, 20, 20);
    DrawFrame();
    const Rgb halfRed{128, 0, 0};
    ExpectAt(10, 10, halfRed);
    ExpectAt(40, 10, halfRed);
    ExpectAt(70, 10, Black); // cyan times red is black, at half alpha over black
    ExpectAt(100, 10, White);
}

// Each image row is stretched to 10 screen rows, which puts the border between the halves at y 40.
// The points at 10 and 70 lie well away from it, where filtering does not mix the two alphas.
TEST_F(DrawingTest, AlphaOnlyImageIsWhiteWithItsAlpha) {
    std::vector<unsigned char> alpha(8 * 8, 255);
    for (int i = 0; i < 8 * 4; ++i)
        alpha[i] = 128; // top half (first rows) half transparent
    TestTexture image(8, 8, alpha, vxn::Alpha);
    vxn::Basic2DLayer layer(0, 0, ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    layer.Draw(image.texture, 0, 0, 80, 80);
    DrawFrame();
    ExpectAt(40, 70, White);
    ExpectAt(40, 10, (Rgb{128, 128, 128}));
}

// The colour modes use 255, 128 and 0, three different values, so any swap of channels is seen. In
// the gray modes one value has to appear in all three channels.
TEST_F(DrawingTest, RawPixelsInEveryUploadedModeShowTheirColours) {
    // Odd widths make rows whose length is no multiple of four bytes.
    const int w = 5, h = 3;
    struct Case {
        std::int32_t mode;
        std::vector<unsigned char> pixel;
        Rgb colour;
    };
    const Case cases[] = {
        {vxn::BGR, {0, 128, 255}, {255, 128, 0}},
        {vxn::RGB, {255, 128, 0}, {255, 128, 0}},
        {vxn::BGRA, {0, 128, 255, 255}, {255, 128, 0}},
        {vxn::RGBA, {255, 128, 0, 255}, {255, 128, 0}},
        {vxn::GrayscaleAlpha, {200, 255}, {200, 200, 200}},
        {vxn::Grayscale, {90}, {90, 90, 90}},
    };
    // Keeps the pixel bytes alive until after DrawFrame, as Draw gets bare pointers. When this
    // vector grows, the inner vectors are moved and keep their storage, so pointers handed out
    // earlier stay valid.
    std::vector<std::vector<unsigned char>> buffers;
    vxn::Basic2DRawGraphicsLayer layer(ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<unsigned char> buffer;
        // RGB rows are read as three bytes a pixel.
        for (int p = 0; p < w * h; ++p)
            buffer.insert(buffer.end(), cases[i].pixel.begin(), cases[i].pixel.end());
        buffers.push_back(std::move(buffer));
        // Images 5 pixels wide are set 30 apart, which leaves black between them for the check of
        // the column just past each one.
        int x = static_cast<int>(i) * 30;
        layer.Draw(buffers.back().data(), w, h, cases[i].mode, x, 0);
    }
    DrawFrame();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].mode);
        int x = static_cast<int>(i) * 30;
        // Drawn at its own size every pixel samples one texel: no filtering blur.
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                ExpectAt(x + px, py, cases[i].colour);
        ExpectAt(x + w, 0, Black);
    }
}

// Drawn at 0 and at 100 from the same pixels, so the two forms can be compared: at the top the
// upright one is red and the flipped one green.
TEST_F(DrawingTest, RawImageRowsLandWhereTheyBelong) {
    // Four rows: the first two red, the last two green. Upright the red rows are on top;
    // the flipped form puts the first row at the bottom.
    std::vector<unsigned char> rows;
    // Bytes are in BGRA order: 0, 0, 255, 255 is red and 0, 255, 0, 255 is green.
    for (int row = 0; row < 4; ++row)
        for (int p = 0; p < 4; ++p)
            rows.insert(rows.end(), {0, static_cast<unsigned char>(row < 2 ? 0 : 255),
                                     static_cast<unsigned char>(row < 2 ? 255 : 0), 255});
    vxn::Raw2DGraphic image(4, 4, vxn::BGRA);
    // Copies 4 * 4 * 4 = 64 bytes, the size of a 4 by 4 image with four bytes a pixel; changing
    // one size means changing the other.
    std::copy(rows.begin(), rows.end(), image.Pixels());
    vxn::Basic2DRawGraphicsLayer layer(ScreenWidth, ScreenHeight);
    main->Add(&layer, 10);
    image.Draw(layer, 0, 0);
    image.DrawFlipped(layer, 100, 0);
    DrawFrame();
    ExpectAt(1, 0, Red);
    ExpectAt(2, 3, Green);
    ExpectAt(101, 0, Green);
    ExpectAt(102, 3, Red);
}

} // namespace
