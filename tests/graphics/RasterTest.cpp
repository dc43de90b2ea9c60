// Rasterizer behaviour: rectangle clipping, blending, dashed lines, strokes, polygon fills and
// path drawing, checked pixel by pixel and against the plain reference rasterizer.
#include "Raster.h"
#include "DrawPath.h"

#include "CoverageBuffer.h"
#include "Random.h"
#include "ReferenceRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using graphics::BezierPath;
using graphics::BezierPoint;
using graphics::BezierSegment;
using graphics::DrawingSurface;
using graphics::Vec2;

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

DrawingSurface Surface(int width, int height, std::uint8_t fill) {
    DrawingSurface image(width, height);
    image.Clear(fill);
    return image;
}

// The pixel at image row y as 0xAARRGGBB.
std::uint32_t Pixel(DrawingSurface& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

std::uint64_t Hash(const DrawingSurface& image) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : image.pixels)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

// An image whose pixel vector runs on past its rows: writes beyond them land in the guard.
struct Guarded {
    Guarded(int width, int height, std::uint8_t fill) : image(Surface(width, height, fill)) {
        rows = image.pixels.size();
        image.pixels.resize(rows + 4096, 0xa5);
    }
    bool Intact() const {
        return std::all_of(image.pixels.begin() + static_cast<std::ptrdiff_t>(rows),
                           image.pixels.end(), [](std::uint8_t b) { return b == 0xa5; });
    }
    DrawingSurface image;
    std::size_t rows = 0;
};

float Uniform(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(Random::Rand()) / static_cast<float>(Random::Max);
}

// Counts the pixels that differ, reporting the first one.
int Differences(DrawingSurface& actual, DrawingSurface& expected) {
    int count = 0;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (Pixel(actual, x, y) != Pixel(expected, x, y)) {
                if (count++ == 0)
                    ADD_FAILURE() << "first difference at (" << x << ", " << y << "): " << std::hex
                                  << Pixel(actual, x, y) << " instead of " << Pixel(expected, x, y);
            }
    return count;
}

// A wobbly closed leaf-like outline around (cx, cy).
std::vector<Vec2> Outline(float cx, float cy, float rx, float ry, int count) {
    std::vector<Vec2> pts;
    for (int i = 0; i < count; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const float wobble = 1.0f + 0.15f * std::sin(7.0f * t) + 0.05f * std::sin(31.0f * t);
        pts.push_back({cx + rx * wobble * std::cos(t), cy + ry * wobble * std::sin(t)});
    }
    return pts;
}

} // namespace

// ---- FillRect and BlendPixel ----

TEST(FillRect, NegativeXShortensTheWidth) {
    DrawingSurface image = Surface(8, 8, 0);
    graphics::FillRect(image, -3, 2, 5, 3, 0xff112233u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The memory row start is height - y - h - 1: image rows y + 1 .. y + h.
            const bool inside = x < 2 && y >= 3 && y <= 5;
            EXPECT_EQ(Pixel(image, x, y), inside ? 0xff112233u : 0u) << x << "," << y;
        }
}

TEST(FillRect, ClipsAtEveryEdgeAndIgnoresEmptyOrHugeRectangles) {
    struct Case {
        int x, y, w, h;
        int painted;
    };
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    const Case cases[] = {
        {6, 0, 10, 2, 2 * 2}, // right edge: columns 6, 7
        {0, -4, 1, 5, 2},     // top: image rows -3..1 keep 0 and 1
        {0, 6, 1, 10, 1},     // bottom: only image row 7 remains
        {-20, -20, 100, 100, 64}, {3, 3, 0, 4, 0},         {3, 3, -2, 4, 0},
        {8, 0, 4, 4, 0},          {big, big, big, big, 0}, {small, small, big, big, 0},
        {small, 0, big, 1, 0},    {0, small, 1, big, 0},   {-1, -1, big, big, 64},
    };
    for (const Case& c : cases) {
        DrawingSurface image = Surface(8, 8, 0);
        graphics::FillRect(image, c.x, c.y, c.w, c.h, 0xffffffffu);
        int painted = 0;
        for (std::uint8_t b : image.pixels)
            painted += b == 0xff;
        EXPECT_EQ(painted / 4, c.painted) << c.x << " " << c.y << " " << c.w << " " << c.h;
    }
}

TEST(BlendPixel, TruncatesEveryChannelAndCapsAlpha) {
    DrawingSurface image = Surface(4, 4, 0);
    std::uint8_t* p = image.At(1, 2);
    p[0] = 10, p[1] = 20, p[2] = 30, p[3] = 200;
    graphics::BlendPixel(image, 2, 1, 0x80ff4001u, 0.3f, 0.7f);
    EXPECT_EQ(p[0], std::uint8_t(0.3f * 1 + 0.7f * 10));   // 7.3
    EXPECT_EQ(p[1], std::uint8_t(0.3f * 64 + 0.7f * 20));  // 33.2
    EXPECT_EQ(p[2], std::uint8_t(0.3f * 255 + 0.7f * 30)); // 97.5
    EXPECT_EQ(p[3], 238);                                  // 200 + trunc(38.4)
    graphics::BlendPixel(image, 2, 1, 0xff000000u, 0.9f, 0.1f);
    EXPECT_EQ(p[3], 255);
    // Out of the image, or weights that would leave the byte range: no stray writes.
    const std::vector<std::uint8_t> before = image.pixels;
    graphics::BlendPixel(image, -1, 0, 0xffffffffu, 1.0f, 0.0f);
    graphics::BlendPixel(image, 4, 0, 0xffffffffu, 1.0f, 0.0f);
    graphics::BlendPixel(image, 0, 4, 0xffffffffu, 1.0f, 0.0f);
    graphics::BlendPixel(image, 0, 0, 0xffffffffu, NaN, 0.0f);
    EXPECT_EQ(image.pixels, before);
    graphics::BlendPixel(image, 0, 0, 0xffffffffu, 5.0f, 3.0f);
    EXPECT_EQ(Pixel(image, 0, 0), 0xffffffffu);
    graphics::BlendPixel(image, 0, 0, 0xffffffffu, -5.0f, 0.0f);
    EXPECT_EQ(Pixel(image, 0, 0), 0u);
}

// ---- Dashed lines ----

TEST(DashedLine, TwoSamplesOnThreeOff) {
    DrawingSurface image = Surface(30, 10, 255);
    graphics::DrawDashedLine(image, 1.0f, 0.0f, 5.0f, 20.0f, 5.0f);
    for (int x = 0; x < 30; ++x) {
        const bool on = x < 20 && x % 5 < 2;
        EXPECT_EQ(Pixel(image, x, 5), on ? 0xff000000u : 0xffffffffu) << x;
        EXPECT_EQ(Pixel(image, x, 4), 0xffffffffu);
        EXPECT_EQ(Pixel(image, x, 6), 0xffffffffu);
    }
}

TEST(DashedLine, HandleWidthWeighsSamplesBySquaredFraction) {
    // Width 0.5: one offset whose weight is the fraction -0.25, so k = 0.0625.
    DrawingSurface image = Surface(30, 10, 255);
    graphics::DrawDashedLine(image, 0.5f, 2.0f, 3.0f, 2.0f, 12.0f);
    EXPECT_EQ(Pixel(image, 2, 3), 0xffefefefu); // trunc(0.9375 * 255) = 239
    EXPECT_EQ(Pixel(image, 2, 5), 0xffffffffu);
    EXPECT_EQ(Pixel(image, 2, 8), 0xffefefefu);
    // Bilinear spread: halfway between two columns each gets half the weight.
    DrawingSurface half = Surface(10, 10, 255);
    graphics::DrawDashedLine(half, 1.0f, 3.5f, 1.0f, 3.5f, 9.0f);
    EXPECT_EQ(Pixel(half, 3, 1), 0xff7f7f7fu);
    EXPECT_EQ(Pixel(half, 4, 1), 0xff7f7f7fu);
}

TEST(DashedLine, DegenerateAndFarLinesStayInTheImage) {
    const float cases[][5] = {
        {0.5f, 4, 4, 4, 4},  {0.5f, NaN, 1, 5, 5},        {0.5f, 1, 1, Inf, 5},
        {NaN, 1, 1, 5, 5},   {0.5f, -1e30f, 5, 1e30f, 5}, {3.0f, -5e6f, -5e6f, 5e6f, 5e6f},
        {1e20f, 1, 1, 5, 5}, {0.5f, 100, 100, 200, 300},
    };
    for (const auto& c : cases) {
        Guarded guarded(16, 16, 255);
        graphics::DrawDashedLine(guarded.image, c[0], c[1], c[2], c[3], c[4]);
        EXPECT_TRUE(guarded.Intact()) << c[1] << " " << c[2] << " " << c[3] << " " << c[4];
    }
    DrawingSurface image = Surface(16, 16, 255);
    graphics::DrawDashedLine(image, 0.5f, 4.0f, 4.0f, 4.0f, 4.0f);
    EXPECT_EQ(Hash(image), Hash(Surface(16, 16, 255))) << "a zero-length line has no direction";
}

// ---- Strokes ----

TEST(StrokePolyline, WidthOneDrawsOneSampleAcross) {
    DrawingSurface image = Surface(20, 10, 255);
    graphics::StrokePolyline(image, {{2.0f, 5.0f}, {12.0f, 5.0f}}, 0xff000000u, 1.0f);
    for (int x = 0; x < 20; ++x) {
        // Steps 0..9 stop below the segment's end.
        EXPECT_EQ(Pixel(image, x, 5), x >= 2 && x <= 11 ? 0xff000000u : 0xffffffffu) << x;
        EXPECT_EQ(Pixel(image, x, 4), 0xffffffffu);
        EXPECT_EQ(Pixel(image, x, 6), 0xffffffffu);
    }
}

TEST(StrokePolyline, WidthTwoAddsOuterRowsOfCubedHalfWeight) {
    DrawingSurface image = Surface(20, 10, 255);
    graphics::StrokePolyline(image, {{2.0f, 5.0f}, {12.0f, 5.0f}}, 0xff000000u, 2.0f);
    EXPECT_EQ(Pixel(image, 6, 5), 0xff000000u);
    EXPECT_EQ(Pixel(image, 6, 4), 0xffdfdfdfu); // 0.5^3: 255 * 0.875 = 223.1
    EXPECT_EQ(Pixel(image, 6, 6), 0xffdfdfdfu);
    EXPECT_EQ(Pixel(image, 6, 3), 0xffffffffu);
    EXPECT_EQ(Pixel(image, 6, 7), 0xffffffffu);
}

TEST(StrokePolyline, SegmentAccumulatesItsOwnSamplesButJointsTakeTheMaximum) {
    // At x .5 every cell but the two ends gets two half-weight samples of the same segment.
    DrawingSurface single = Surface(20, 10, 255);
    graphics::StrokePolyline(single, {{2.5f, 5.0f}, {12.5f, 5.0f}}, 0xff000000u, 1.0f);
    EXPECT_EQ(Pixel(single, 2, 5), 0xff7f7f7fu);
    EXPECT_EQ(Pixel(single, 7, 5), 0xff000000u);
    EXPECT_EQ(Pixel(single, 12, 5), 0xff7f7f7fu);
    // Going back over the same cells does not darken the ends.
    DrawingSurface back = Surface(20, 10, 255);
    graphics::StrokePolyline(back, {{2.5f, 5.0f}, {12.5f, 5.0f}, {2.5f, 5.0f}}, 0xff000000u, 1.0f);
    EXPECT_EQ(Pixel(back, 12, 5), 0xff7f7f7fu);
    EXPECT_EQ(Pixel(back, 2, 5), 0xff7f7f7fu);
    // Rows at y .5: each segment gives half coverage; overlapping segments keep it at half.
    DrawingSurface joint = Surface(20, 10, 255);
    graphics::StrokePolyline(joint, {{2.0f, 5.5f}, {12.0f, 5.5f}, {4.0f, 5.5f}}, 0xff000000u, 1.0f);
    for (int x = 2; x <= 12; ++x) {
        EXPECT_EQ(Pixel(joint, x, 5), 0xff7f7f7fu) << x;
        EXPECT_EQ(Pixel(joint, x, 6), 0xff7f7f7fu) << x;
    }
}

TEST(StrokePolyline, CompositesColourAndAlphaByCoverage) {
    DrawingSurface image = Surface(20, 10, 0);
    graphics::StrokePolyline(image, {{2.0f, 5.5f}, {12.0f, 5.5f}}, 0xc0ff8040u, 1.0f);
    // k = 0.5 over transparent black: channels and alpha halve, truncated.
    EXPECT_EQ(Pixel(image, 5, 5), 0x607f4020u);
}

TEST(StrokePolyline, DegenerateInputDrawsNothing) {
    const std::vector<Vec2> line = {{2, 2}, {10, 8}};
    struct Case {
        std::vector<Vec2> points;
        float width;
    };
    const Case cases[] = {
        {{{2, 2}}, 1.0f},
        {line, 0.0f},
        {line, -2.0f},
        {line, 0.5f},
        {line, NaN},
        {line, Inf},
        {line, 1e30f},
        {{{2, 2}, {NaN, 5}}, 1.0f},
        {{{2, 2}, {Inf, 5}, {5, 5}}, 1.0f},
        {{{4, 4}, {4, 4}}, 1.0f},
    };
    for (const Case& c : cases) {
        DrawingSurface image = Surface(16, 16, 255);
        graphics::StrokePolyline(image, c.points, 0xff000000u, c.width);
        EXPECT_EQ(Hash(image), Hash(Surface(16, 16, 255))) << "width " << c.width;
    }
}

TEST(StrokePolyline, MatchesThePlainStrokeOnRandomPolylines) {
    // Far points exercise the clipping of steps and offsets, which must change no pixel.
    Random::SRand(11);
    const float widths[] = {1.0f, 1.5f, 2.0f, 3.7f, 40.5f};
    for (int round = 0; round < 60; ++round) {
        const float spread = round % 3 == 0 ? 2500.0f : round % 3 == 1 ? 150.0f : 40.0f;
        std::vector<Vec2> pts;
        const int count = 2 + Random::Rand() % 12;
        for (int i = 0; i < count; ++i)
            pts.push_back({Uniform(-spread, 80 + spread), Uniform(-spread, 60 + spread)});
        const float width = widths[round % 5];
        const std::uint32_t colour = round % 2 ? 0xff102030u : 0x90c08040u;
        DrawingSurface actual = Surface(80, 60, round % 4 == 0 ? 0 : 255);
        DrawingSurface expected = actual;
        graphics::StrokePolyline(actual, pts, colour, width);
        reference::StrokePolyline(expected, pts, colour, width);
        ASSERT_EQ(Differences(actual, expected), 0) << "round " << round;
    }
}

TEST(StrokePolyline, LongOffImageSegmentsDrawTheSameAsUnclipped) {
    const std::vector<Vec2> cases[] = {
        {{-1e5f, 40.5f}, {1e5f, 40.5f}},
        {{-3e4f, -2e4f}, {3e4f, 2e4f}, {70.25f, -9e4f}},
        {{35.5f, -7e4f}, {36.5f, 7e4f}},
    };
    for (const auto& pts : cases) {
        DrawingSurface actual = Surface(80, 60, 255);
        DrawingSurface expected = actual;
        graphics::StrokePolyline(actual, pts, 0xff000000u, 2.0f);
        reference::StrokePolyline(expected, pts, 0xff000000u, 2.0f);
        EXPECT_EQ(Differences(actual, expected), 0);
        EXPECT_NE(Hash(actual), Hash(Surface(80, 60, 255)));
    }
    // Billions of steps away from the image finish at once and stay in the buffer.
    DrawingSurface image = Surface(80, 60, 255);
    graphics::StrokePolyline(image, {{-1e12f, 30.0f}, {1e12f, 31.0f}, {3e38f, -3e38f}}, 0xff000000u,
                             3.0f);
    EXPECT_EQ(image.pixels.size(), 80u * 60u * 4u);
}

TEST(StrokePolyline, ScratchBufferGrowsToExactlyTheBoxAndIsReused) {
    graphics::CoverageBuffer& cover = graphics::CoverageBuffer::Current();
    // Larger than any other stroke in this program: the box is the whole image.
    DrawingSurface large = Surface(1200, 1100, 255);
    graphics::StrokePolyline(large, {{-10, -10}, {1300, 1200}}, 0xff000000u, 1.0f);
    EXPECT_EQ(cover.Capacity(), 1200u * 1100u);
    DrawingSurface small = Surface(20, 10, 255);
    graphics::StrokePolyline(small, {{2.0f, 5.5f}, {12.0f, 5.5f}}, 0xff000000u, 1.0f);
    EXPECT_EQ(cover.Capacity(), 1200u * 1100u);
    // Cells left by the large stroke were cleared: the small one sees only its own.
    EXPECT_EQ(Pixel(small, 7, 5), 0xff7f7f7fu);
    EXPECT_EQ(Pixel(small, 1, 1), 0xffffffffu);
}

// ---- Polygon fills ----

TEST(FillPolygon, OpaqueColourIsExactInsideAndAlphaGrowsByCoverageAtEdges) {
    DrawingSurface image = Surface(20, 20, 0);
    graphics::FillPolygon(image, {{2.5f, 2.25f}, {12.5f, 2.25f}, {12.5f, 12.75f}, {2.5f, 12.75f}},
                          0xff208005u);
    // Columns 3..11 (column 2 is not crossed: trunc(2.5) < 2 fails; 12 is the end).
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
            std::uint32_t expected = 0;
            if (x >= 3 && x <= 11 && y >= 3 && y <= 11)
                expected = 0xff208005u;
            else if (x >= 3 && x <= 11 && (y == 2 || y == 12))
                expected = 0xbf186003u; // k = 0.75: alpha 191, channels truncated
            EXPECT_EQ(Pixel(image, x, y), expected) << x << "," << y;
        }
}

TEST(FillPolygon, TranslucentColourIsPremultipliedAndBlended) {
    DrawingSurface image = Surface(10, 10, 0);
    std::uint8_t* p = image.At(4, 5);
    p[0] = 100, p[1] = 50, p[2] = 200, p[3] = 100;
    graphics::FillPolygon(image, {{1, 1}, {8, 1}, {8, 8}, {1, 8}}, 0x80ff8040u);
    const float a = 128.0f / 255.0f;
    const float keep = 1.0f - a;
    EXPECT_EQ(p[0], std::uint8_t(std::trunc(64 * a) + 100 * keep));
    EXPECT_EQ(p[1], std::uint8_t(std::trunc(128 * a) + 50 * keep));
    EXPECT_EQ(p[2], std::uint8_t(std::trunc(255 * a) + 200 * keep));
    EXPECT_EQ(p[3], 100 + 64); // trunc(128 * a) = 64
}

TEST(FillPolygon, OddCrossingsDropTheSmallest) {
    // Column 0 meets three edges: the one from x -0.5 is not counted there (trunc(-0.5) = 0).
    DrawingSurface image = Surface(6, 20, 0);
    graphics::FillPolygon(
        image, {{-2, 2}, {3, 2}, {3, 6}, {-2, 6}, {-2, 10}, {3, 10}, {3, 14}, {-0.5f, 14}},
        0xffffffffu);
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(Pixel(image, 0, y), y >= 6 && y < 10 ? 0xffffffffu : 0u) << y;
        const bool column1 = (y >= 2 && y < 6) || (y >= 10 && y < 14);
        EXPECT_EQ(Pixel(image, 1, y), column1 ? 0xffffffffu : 0u) << y;
    }
}

TEST(FillPolygon, RowZeroIsNeverPaintedAndFewPointsDrawNothing) {
    DrawingSurface image = Surface(10, 10, 0);
    graphics::FillPolygon(image, {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, 0xffffffffu);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(Pixel(image, x, 0), 0u);
        EXPECT_EQ(Pixel(image, x, 1), 0xffffffffu);
        EXPECT_EQ(Pixel(image, x, 9), 0xffffffffu);
    }
    DrawingSurface empty = Surface(10, 10, 0);
    graphics::FillPolygon(empty, {{1, 1}, {8, 8}}, 0xffffffffu);
    graphics::FillPolygon(empty, {}, 0xffffffffu);
    EXPECT_EQ(Hash(empty), Hash(Surface(10, 10, 0)));
}

TEST(FillPolygon, OnlyTheFirst35CrossingsOfAColumnCount) {
    // A comb of 20 teeth gives 40 crossings per column; the last five edges are ignored.
    std::vector<Vec2> comb;
    for (int i = 0; i < 20; ++i) {
        comb.push_back({1.0f, 2.0f + 4.0f * i});
        comb.push_back({30.5f, 2.0f + 4.0f * i});
        comb.push_back({30.5f, 4.0f + 4.0f * i});
        comb.push_back({1.0f, 4.0f + 4.0f * i});
    }
    DrawingSurface actual = Surface(40, 90, 0);
    DrawingSurface expected = actual;
    graphics::FillPolygon(actual, comb, 0xffffffffu);
    reference::FillPolygon(expected, comb, 0xffffffffu);
    EXPECT_EQ(Differences(actual, expected), 0);
    // Crossings 2, 4, ..., 70 are used: odd, so 2 is dropped and the bands invert.
    EXPECT_EQ(Pixel(actual, 10, 2), 0u);
    EXPECT_EQ(Pixel(actual, 10, 4), 0xffffffffu);
    EXPECT_EQ(Pixel(actual, 10, 68), 0xffffffffu);
    EXPECT_EQ(Pixel(actual, 10, 74), 0u);
}

TEST(FillPolygon, MatchesThePlainColumnWalkOnRandomPolygons) {
    Random::SRand(5);
    for (int round = 0; round < 300; ++round) {
        const int kind = round % 4;
        std::vector<Vec2> pts;
        const int count = 3 + Random::Rand() % (kind == 3 ? 120 : 30);
        for (int i = 0; i < count; ++i) {
            if (kind == 0) // inside, fractional
                pts.push_back({Uniform(0, 90), Uniform(0, 70)});
            else if (kind == 1) // well past every side: crossings beyond the rows
                pts.push_back({Uniform(-150, 240), Uniform(-2000, 2000)});
            else if (kind == 2) // integral: vertices on columns, integral crossings
                pts.push_back({std::trunc(Uniform(-5, 95)), std::trunc(Uniform(-5, 75))});
            else // many edges: many crossings per column
                pts.push_back({Uniform(-10, 100), Uniform(-10, 80)});
        }
        const std::uint32_t colour = round % 3 == 0 ? 0xff208005u : 0x7fc03060u;
        DrawingSurface actual = Surface(90, 70, round % 2 ? 0 : 255);
        DrawingSurface expected = actual;
        graphics::FillPolygon(actual, pts, colour);
        reference::FillPolygon(expected, pts, colour);
        ASSERT_EQ(Differences(actual, expected), 0) << "round " << round;
    }
}

TEST(FillPolygon, AnyCoordinatesStayInTheBuffer) {
    constexpr int W = 24, H = 16;
    const std::vector<std::vector<Vec2>> cases = {
        {{10, -1e30f}, {20, -1e30f}, {20, 1e30f}, {10, 1e30f}},
        {{-3e38f, -3e38f}, {3e38f, -3e38f}, {3e38f, 3e38f}},
        {{5, 10}, {4.999999f, 1e35f}, {12, 3}}, // infinite slope met at its own end
        {{1e-30f, 5}, {0, 3e38f}, {8, 8}},      // slope overflows
        {{2, 2}, {NaN, 5}, {9, 9}},
        {{2, 2}, {Inf, 5}, {9, 9}},
        {{-Inf, -Inf}, {Inf, Inf}, {Inf, -Inf}},
        {{30, 3}, {1e9f, 3}, {1e9f, 12}, {30, 12}}, // right of the image
        {{3, 20}, {12, 1e9f}, {20, 25}},            // below the image
        {{3, -20}, {12, -1e9f}, {20, -25}},         // above the image
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Guarded guarded(W, H, 0);
        graphics::FillPolygon(guarded.image, cases[i], 0xffffffffu);
        EXPECT_TRUE(guarded.Intact()) << "case " << i;
    }
    // Columns 11..19 between crossings at -1e30 and 1e30 fill every row but row 0.
    DrawingSurface tall = Surface(W, H, 0);
    graphics::FillPolygon(tall, cases[0], 0xffffffffu);
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            EXPECT_EQ(Pixel(tall, x, y), x >= 11 && x <= 19 && y > 0 ? 0xffffffffu : 0u);
}

// ---- Golden picture ----

TEST(Raster, FilledAndStrokedShapeIsPixelExact) {
    // Pins the output so speed work cannot change it unnoticed; the plain versions agree.
    std::vector<Vec2> blade = Outline(100.0f, 75.0f, 78.0f, 52.0f, 400);
    std::vector<Vec2> vein = Outline(96.3f, 71.6f, 30.2f, 18.7f, 90);
    std::vector<Vec2> bladeLine = blade, veinLine = vein;
    bladeLine.push_back(blade.front());
    veinLine.push_back(vein.front());
    const auto draw = [&](DrawingSurface& image, auto fill, auto stroke) {
        fill(image, blade, 0xff208005u);
        fill(image, vein, 0x99602502u);
        stroke(image, bladeLine, 0xff000000u, 1.0f);
        stroke(image, veinLine, 0xc0104080u, 2.5f);
    };
    DrawingSurface actual = Surface(200, 150, 255);
    DrawingSurface expected = actual;
    draw(actual, graphics::FillPolygon, graphics::StrokePolyline);
    draw(expected, reference::FillPolygon, reference::StrokePolyline);
    EXPECT_EQ(Differences(actual, expected), 0);
    EXPECT_EQ(Hash(actual), 0x309e577d4325643bull);
}

// ---- Whole paths ----

namespace {

std::unique_ptr<BezierPath> Wave() {
    auto path = std::make_unique<BezierPath>(10.0f, 40.0f);
    path->AddSegment(30.0f, 10.0f, 50.0f, 70.0f, 70.0f, 40.0f);
    path->AddSegment(80.0f, 25.0f, 95.0f, 25.0f, 105.0f, 45.0f);
    return path;
}

} // namespace

TEST(DrawPath, StrokesTheFlattenedPathWithItsScalesAndLeavesItsPolylineAlone) {
    std::unique_ptr<BezierPath> path = Wave();
    path->xScale = 1.5f;
    path->yScale = 0.75f;
    path->strokeWidth = 2.0f;
    path->strokeColour = 0xff204060u;
    DrawingSurface actual = Surface(180, 80, 255);
    graphics::DrawPath(actual, *path);
    EXPECT_TRUE(path->polyline.empty());
    path->Flatten();
    DrawingSurface expected = Surface(180, 80, 255);
    graphics::StrokePolyline(expected, path->polyline, 0xff204060u, 2.0f);
    EXPECT_EQ(Differences(actual, expected), 0);
    EXPECT_NE(Hash(actual), Hash(Surface(180, 80, 255)));
}

TEST(DrawPath, HandlesShowRangesControlsAndPointSquares) {
    std::unique_ptr<BezierPath> path = Wave();
    path->showHandles = true;
    BezierPoint* first = path->FirstPoint();
    first->randx = 8.0f;
    first->randy = 6.0f;
    BezierSegment* second = path->LastSegment();
    second->end->selected = true; // handles of the second segment only
    DrawingSurface image = Surface(140, 90, 255);
    graphics::DrawPath(image, *path);
    EXPECT_EQ(Pixel(image, 10, 40), 0xffc0c0c0u);  // point square over the range box
    EXPECT_EQ(Pixel(image, 3, 38), 0x80e0e0e0u);   // range box, written without blending
    EXPECT_EQ(Pixel(image, 105, 45), 0xffff4040u); // selected point
    EXPECT_EQ(Pixel(image, 81, 25), 0xff808080u);  // control 1 of the second segment
    EXPECT_EQ(Pixel(image, 94, 25), 0xff808080u);  // control 2
    EXPECT_EQ(Pixel(image, 82, 24), 0xffffffffu);  // their outer squares
    EXPECT_EQ(Pixel(image, 97, 24), 0xffffffffu);
    // The handle lines start on the control points, over the squares.
    EXPECT_LT(Pixel(image, 80, 25), 0xff808080u);
    EXPECT_EQ(Pixel(image, 30, 10), 0xffffffffu); // first segment's controls are not shown
    // The handle line from control 2 to the end is dashed: some samples darken, some do not.
    int darkened = 0;
    for (int i = 4; i < 18; ++i) {
        const int x = 95 + i * 10 / 22, y = 25 + i * 20 / 22;
        darkened += Pixel(image, x, y) != 0xffffffffu;
    }
    EXPECT_GT(darkened, 0);
    path->showHandles = false;
    DrawingSurface plain = Surface(140, 90, 255);
    graphics::DrawPath(plain, *path);
    EXPECT_EQ(Pixel(plain, 80, 25), 0xffffffffu);
    EXPECT_EQ(Pixel(plain, 3, 38), 0xffffffffu);
}
