// The renderer's parts: the export's paint order against the SVG's path elements, the bounds
// of cubic outlines, and the views of --fit, --rotate and --size.
#include "ContactSheet.h"
#include "ExportPicture.h"
#include "LeafView.h"
#include "PaintOrder.h"
#include "PngImage.h"
#include "SurfaceImages.h"

#include "CurveText.h"
#include "SvgExport.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 680, kHeight = 500;

std::unique_ptr<graphics::BezierPath> Outline(float x, float y, std::uint32_t fill) {
    auto path = std::make_unique<graphics::BezierPath>(x, y);
    path->AddSegment(x + 10, y - 20, x + 30, y - 20, x + 40, y);
    path->AddSegment(x + 30, y + 20, x + 10, y + 20, x, y);
    path->fillColour = fill;
    path->strokeWidth = 0;
    return path;
}

std::unique_ptr<GeneratedStem> Stem(float x, float y, bool combined) {
    auto stem = std::make_unique<GeneratedStem>();
    stem->blade = Outline(x, y, GeneratedStem::BladeOutlineFill);
    stem->vein = Outline(x + 5, y, GeneratedStem::VeinOutlineFill);
    stem->combined = combined;
    return stem;
}

// A root with a plain child whose own child is combined and has a child, and a second child
// without outlines: every grouping the export knows.
GeneratedLeaf NestedLeaf(bool combinedRoot) {
    GeneratedLeaf leaf;
    leaf.root = Stem(100, 250, combinedRoot);
    GeneratedStem* plain = leaf.root->AddChild(Stem(200, 200, false));
    GeneratedStem* combined = plain->AddChild(Stem(300, 150, true));
    combined->AddChild(Stem(400, 100, false));
    GeneratedStem* bare = leaf.root->AddChild(std::make_unique<GeneratedStem>());
    bare->AddChild(Stem(500, 300, false));
    return leaf;
}

// The path elements of the SVG in file order.
std::string PathsOf(const std::string& svg) {
    std::string paths;
    for (std::size_t at = svg.find(" <path"); at != std::string::npos;
         at = svg.find(" <path", at + 1))
        paths += svg.substr(at, svg.find("/> \n", at) + 4 - at);
    return paths;
}

TEST(PaintOrder, IsTheOrderOfTheSvgPathElements) {
    for (bool combinedRoot : {false, true}) {
        GeneratedLeaf leaf = NestedLeaf(combinedRoot);
        std::string painted;
        ForEachPaintedPath(leaf, [&](const graphics::BezierPath& path) {
            painted += graphics::PathToSvg(path, kHeight);
        });
        EXPECT_EQ(painted, PathsOf(LeafSvgText(leaf, kWidth, kHeight))) << combinedRoot;
    }
}

TEST(LeafBounds, AreTheCurvesExtremesNotTheirControlPoints) {
    GeneratedLeaf leaf;
    leaf.root = std::make_unique<GeneratedStem>();
    leaf.root->blade = Outline(100, 250, GeneratedStem::BladeOutlineFill);
    PictureBounds b = LeafBounds(leaf, kHeight);
    ASSERT_FALSE(b.empty);
    // The cubic from (100, 250) over (110, 230), (130, 230) to (140, 250) peaks at 3/4 of
    // the control height; the picture is flipped (y written as 500 - y).
    EXPECT_NEAR(b.left, 100, 1e-9);
    EXPECT_NEAR(b.right, 140, 1e-9);
    EXPECT_NEAR(b.top, 250 - 15, 1e-6);
    EXPECT_NEAR(b.bottom, 250 + 15, 1e-6);
    EXPECT_TRUE(LeafBounds(GeneratedLeaf{}, kHeight).empty);
}

struct ViewCase {
    const char* what;
    FrameOptions frame;
    int width, height; // of the view
};

TEST(FrameView, FitsTurnsAndScalesTheLeaf) {
    GeneratedLeaf leaf;
    leaf.root = std::make_unique<GeneratedStem>();
    leaf.root->blade = Outline(100, 250, GeneratedStem::BladeOutlineFill); // 40 by 30
    const ViewCase cases[] = {
        {"none", {}, kWidth, kHeight},
        {"fit", {true, 0, 0, 0, 0}, 40, 30},
        {"fit_padded", {true, 5, 0, 0, 0}, 50, 40},
        {"fit_upright", {true, 0, 90, 0, 0}, 30, 40},
        {"fit_into_size", {true, 10, 0, 200, 100}, 200, 100},
        {"size_only", {false, 0, 0, 340, 340}, 340, 340},
        {"rotate_only", {false, 0, 45, 0, 0}, kWidth, kHeight},
    };
    for (const ViewCase& c : cases) {
        SvgView view = FrameView(leaf, c.frame, kWidth, kHeight);
        EXPECT_EQ(view.width, c.width) << c.what;
        EXPECT_EQ(view.height, c.height) << c.what;
        PictureBounds b = LeafBounds(leaf, kHeight, view);
        double pad = c.frame.fit ? c.frame.padding : 0;
        EXPECT_GE(b.left, pad - 1e-6) << c.what;
        EXPECT_GE(b.top, pad - 1e-6) << c.what;
        EXPECT_LE(b.right, view.width - pad + 1e-6) << c.what;
        EXPECT_LE(b.bottom, view.height - pad + 1e-6) << c.what;
        if (c.frame.fit) { // tight: the leaf touches the padding on one side at least
            EXPECT_TRUE(std::fabs(b.left - pad) < 1e-6 || std::fabs(b.top - pad) < 1e-6) << c.what;
        }
    }
}

TEST(FrameView, TurnsAboutTheLeafsCentreCounterclockwise) {
    GeneratedLeaf leaf;
    leaf.root = std::make_unique<GeneratedStem>();
    leaf.root->blade = Outline(100, 250, GeneratedStem::BladeOutlineFill);
    FrameOptions turn;
    turn.rotate = 90;
    SvgView view = FrameView(leaf, turn, kWidth, kHeight);
    // The outline's start (100, 250) is its left end; turned upright it is the bottom end.
    const auto& m = view.matrix;
    double x = m[0] * 100 + m[2] * 250 + m[4], y = m[1] * 100 + m[3] * 250 + m[5];
    EXPECT_NEAR(x, 120, 1e-9);
    EXPECT_NEAR(y, 270, 1e-9);
}

TEST(ExportPicture, FillsTheOutlineWithItsSvgColour) {
    GeneratedLeaf leaf;
    leaf.root = std::make_unique<GeneratedStem>();
    leaf.root->blade = Outline(100, 250, 0xff204080u); // #804020 in the SVG
    PngImage image = DrawExportPicture(leaf, kHeight, SvgView{kWidth, kHeight}, 1);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    const std::uint8_t* inside = image.Row(250) + 120 * 4;
    EXPECT_EQ(inside[0], 0x80);
    EXPECT_EQ(inside[1], 0x40);
    EXPECT_EQ(inside[2], 0x20);
    EXPECT_EQ(inside[3], 255);
    EXPECT_EQ(image.Row(250)[90 * 4 + 3], 0) << "outside the outline";
    EXPECT_EQ(image.Row(10)[10 * 4 + 3], 0);
}

} // namespace

namespace {

// A picture of one colour, opaque, so where it lands in the sheet can be seen.
PngImage Solid(int width, int height, std::uint8_t shade) {
    PngImage image(width, height);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i] = image.rgba[i + 3] = shade;
    return image;
}

PngImage Sheet(const std::vector<int>& order, const std::vector<PngImage>& pictures) {
    ContactSheet sheet(static_cast<int>(pictures.size()), 1);
    std::string error;
    for (int k : order)
        EXPECT_EQ(sheet.Place(k, pictures[k], 100 + k, &error), SheetPlacement::Placed) << error;
    return sheet.Finish();
}

} // namespace

// Cells take the largest picture's size, whichever order the pictures come in.
TEST(ContactSheet, CellsFitTheLargestPictureInAnyOrder) {
    std::vector<PngImage> pictures = {Solid(30, 20, 10), Solid(50, 10, 20), Solid(10, 40, 30)};
    PngImage forward = Sheet({0, 1, 2}, pictures);
    const int cellW = 50 + 16, cellH = 40 + 16 + 16; // 8 padding around, a 16-pixel label
    ASSERT_EQ(forward.width, 2 * cellW);
    ASSERT_EQ(forward.height, 2 * cellH);
    EXPECT_EQ(Sheet({2, 0, 1}, pictures).rgba, forward.rgba);
    EXPECT_EQ(Sheet({1, 2, 0}, pictures).rgba, forward.rgba);
    // Each picture centred across its cell at the top, the padding transparent.
    auto at = [&](int x, int y) { return forward.rgba[(static_cast<std::size_t>(y) * forward.width + x) * 4]; };
    EXPECT_EQ(at(8 + 10, 8), 10);          // picture 0 starts at (50 - 30) / 2
    EXPECT_EQ(at(8 + 9, 8), 0);
    EXPECT_EQ(at(cellW + 8, 8 + 9), 20);   // picture 1 fills the cell's width
    EXPECT_EQ(at(cellW + 8, 8 + 10), 0);
    EXPECT_EQ(at(8 + 20, cellH + 8 + 39), 30);
}

TEST(ContactSheet, RefusesSheetsBeyondThePixelLimit) {
    // 16 pictures of 680 by 500 at scale 8 fit; 25 do not.
    EXPECT_EQ(ContactSheet::CheckSize(16, 8, 680 * 8, 500 * 8), "");
    std::string refused = ContactSheet::CheckSize(25, 8, 680 * 8, 500 * 8);
    EXPECT_NE(refused.find("27840 by 21280 pixels"), std::string::npos) << refused;
    EXPECT_NE(ContactSheet::CheckSize(10000, 1, 8192, 8192), "");

    ContactSheet sheet(10000, 8);
    std::string error;
    EXPECT_EQ(sheet.Place(3, Solid(4000, 4000, 1), 1, &error), SheetPlacement::TooLarge);
    EXPECT_NE(error.find("more than"), std::string::npos);
    EXPECT_EQ(sheet.Finish().width, 0);
}

namespace {

// The RGBA pixels libpng reads back from PNG bytes; empty when they do not decode.
std::vector<std::uint8_t> Decoded(const std::string& png, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    bool ok = static_cast<int>(image.width) == width && static_cast<int>(image.height) == height &&
              png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr);
    png_image_free(&image);
    return ok ? rgba : std::vector<std::uint8_t>{};
}

// Premultiplied BGRA of every kind a drawing holds: empty, opaque, white, and partly covered
// edges, from a fixed pseudo-random walk.
graphics::DrawingSurface MixedSurface(int width, int height) {
    graphics::DrawingSurface surface(width, height);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < surface.pixels.size(); i += 4) {
        state = state * 1103515245u + 12345u;
        std::uint8_t a = (state >> 24) % 3 == 0 ? 0 : (state >> 24) % 3 == 1 ? 255 : state >> 16;
        for (int c = 0; c < 3; ++c)
            surface.pixels[i + c] = a ? static_cast<std::uint8_t>((state >> (c * 5)) % (a + 1)) : 0;
        surface.pixels[i + 3] = a;
    }
    return surface;
}

} // namespace

// Only the compressed bytes may change with the settings: every image decodes to its pixels.
TEST(PngEncoding, EverySettingDecodesToTheSamePixels) {
    const PngSettings settings[] = {PngSettings{}, PngSettings{-1, PNG_FILTER_SUB, -1},
                                    PngSettings{9, PNG_ALL_FILTERS, 1}, PngSettings{1, PNG_FILTER_UP, 3}};
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{680, 500}}) {
        graphics::DrawingSurface surface = MixedSurface(w, h);
        PngImage image = SurfaceToPng(surface);
        for (const PngSettings& s : settings) {
            std::vector<std::uint8_t> pixels = Decoded(EncodePng(image, s), w, h);
            EXPECT_TRUE(pixels == image.rgba) << w << "x" << h << " level " << s.level;
            pixels = Decoded(EncodeSurfacePng(surface, s), w, h);
            EXPECT_TRUE(pixels == image.rgba) << w << "x" << h << " level " << s.level;
        }
    }
}
