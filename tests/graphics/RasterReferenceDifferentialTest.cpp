// Runs the rasterizer and the plain reference rasterizer on the same generated drawings and
// requires every byte of the resulting surfaces to agree.
#include "DrawPath.h"
#include "Raster.h"

#include "ReferenceRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using graphics::DrawingSurface;
using graphics::Vec2;

// Small deterministic generator (splitmix64), independent of the standard library's
// distributions so the cases are the same everywhere.
class Random {
public:
    // Equal seeds give equal sequences, and each test below passes its own fixed seed, so a
    // failing case comes back on the next run.
    explicit Random(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next() {
        // The counter wraps modulo 2^64, which unsigned arithmetic defines. The mixing below works
        // on the copy z, so the scrambled output does not feed back into state.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Needs lo <= hi: with hi == lo - 1 the divisor would be zero. Int(0, 2) takes the remainder
    // by 3 and so yields 0, 1 or 2.
    int Int(int lo, int hi) { // inclusive
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    float Real(float lo, float hi) {
        // The shift leaves 24 bits, which a float holds exactly, so unit runs from 0 to just under
        // 1. Rounding in the next line can still land on hi: Real(1, 2) with the largest unit
        // gives 2.
        const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
        return lo + (hi - lo) * unit;
    }
    // Int(0, 99) has 100 outcomes, so percent is the exact number of them that succeed: 0 fails
    // for all of them and 100 succeeds for all.
    bool Chance(int percent) { return Int(0, 99) < percent; }
    // The list must not be empty, as Int(0, -1) would divide by zero. The result refers into the
    // list, so a caller that outlives the list has to copy it.
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }

private:
    // Each draw moves this on by one step. Adding, removing or reordering a draw anywhere in a
    // test therefore changes the cases that come after it.
    std::uint64_t state;
};

const std::vector<float> kWidths = {1.0f, 2.0f, 0.5f, 1.5f, 3.25f};

// Surface of the given size pre-filled with 255, 0 or random bytes.
DrawingSurface MakeSurface(Random& random, int width, int height, int fill) {
    DrawingSurface surface(width, height);
    // On a uniform background some wrong writes stay hidden, such as opaque white painted over
    // 255. The random fill makes those visible. Only that fill takes draws from the generator, one
    // for each byte.
    if (fill == 0)
        surface.Clear(255);
    else if (fill == 1)
        surface.Clear(0);
    else
        for (std::uint8_t& byte : surface.pixels)
            byte = static_cast<std::uint8_t>(random.Next());
    return surface;
}

std::uint32_t RandomColour(Random& random) {
    const std::uint32_t rgb = static_cast<std::uint32_t>(random.Next()) & 0xffffffu;
    const int kind = random.Int(0, 3);
    // A uniform alpha would be 255 only once in 256 draws, so opaque and 0x80 get a quarter of the
    // cases each. Another quarter is strictly partial, and the last covers the full range,
    // including 0.
    const std::uint32_t alpha = kind == 0   ? 255u
                                : kind == 1 ? static_cast<std::uint32_t>(random.Int(1, 254))
                                : kind == 2 ? 0x80u
                                            : static_cast<std::uint32_t>(random.Int(0, 255));
    // Alpha goes in the top byte, above the 24 colour bits: alpha 0x80 with 0x123456 gives
    // 0x80123456.
    return alpha << 24 | rgb;
}

// A coordinate inside the image or a little beyond its borders, integral or fractional.
float Coordinate(Random& random, int extent) {
    // With an extent of 40 the margin is 16, so values run from -16 to 56.
    const float margin = static_cast<float>(extent) * 0.4f;
    float v = random.Real(-margin, static_cast<float>(extent) + margin);
    // Three in ten values become whole and one in ten lands on a half, positions a plain Real draw
    // would seldom hit. Truncation goes towards zero, so -2.7 becomes -2, or -1.5 in the half
    // case.
    const int kind = random.Int(0, 9);
    if (kind < 3)
        v = std::trunc(v);
    else if (kind == 3)
        v = std::trunc(v) + 0.5f;
    return v;
}

float InsideCoordinate(Random& random, int extent) {
    // The upper bound is the last pixel index, not the extent, so a truncated value is still a
    // valid column or row.
    float v = random.Real(0.0f, static_cast<float>(extent - 1));
    if (random.Chance(25))
        v = std::trunc(v);
    return v;
}

std::string Describe(const std::vector<Vec2>& points) {
    std::ostringstream out;
    // Nine significant digits are enough to restore a float exactly, so a printed case can be
    // typed back in as a fixed one.
    out.precision(9);
    for (const Vec2& p : points)
        out << " (" << p.x << ", " << p.y << ")";
    return out.str();
}

// First differing byte, as column, image row and channel (B, G, R, A), or empty when equal.
std::string Difference(const DrawingSurface& product, const DrawingSurface& expected) {
    // Checked first because the loop indexes both buffers with the same i.
    if (product.pixels.size() != expected.pixels.size())
        return "buffer sizes differ";
    for (std::size_t i = 0; i < product.pixels.size(); ++i) {
        if (product.pixels[i] == expected.pixels[i])
            continue;
        // Four bytes make a pixel. On a 20 by 10 surface, byte 182 is pixel 45: column 5, memory
        // row 2, image row 7, channel index 2, which is R.
        const std::size_t pixel = i / 4;
        const int column = static_cast<int>(pixel % static_cast<std::size_t>(product.width));
        const int memoryRow = static_cast<int>(pixel / static_cast<std::size_t>(product.width));
        std::ostringstream out;
        // Memory starts with the bottom row of the image, so the row is flipped for the message.
        // The int conversions matter because a std::uint8_t would be streamed as a character.
        out << "column " << column << ", row " << (product.height - 1 - memoryRow) << ", channel "
            << "BGRA"[i % 4] << ": product " << int(product.pixels[i]) << ", reference "
            << int(expected.pixels[i]);
        // Stopping here reports the lowest differing address, which is the difference nearest the
        // bottom of the image, not the topmost one.
        return out.str();
    }
    return "";
}

// Draws the same thing on two copies of a surface and compares them byte for byte.
void Compare(const DrawingSurface& start, const std::string& what,
             const std::function<void(DrawingSurface&)>& product,
             const std::function<void(DrawingSurface&)>& expected) {
    // Each side draws on its own copy, so neither sees the other's pixels. The start surface stays
    // untouched and can serve several comparisons.
    DrawingSurface a = start;
    DrawingSurface b = start;
    product(a);
    expected(b);
    const std::string difference = Difference(a, b);
    // Comparing the text with an empty string makes the failure output show the differing byte
    // itself. EXPECT rather than ASSERT lets the remaining cases run after a failure.
    EXPECT_EQ(difference, "") << what;
}

TEST(RasterReferenceDifferential, FillRectClipsLikeTheReference) {
    Random random(11);
    struct Case {
        int x, y, w, h;
    };
    // The surface is 20 by 10, and these sit on its limits. {20, 0, 3, 3} starts one column past
    // the right edge, {-5, 2, 5, 2} ends just before column 0, and {0, 9, 3, 3} keeps only its
    // first row. Zero and negative sizes are included too.
    std::vector<Case> cases = {{-3, 0, 5, 4},        {0, 0, 1, 1},  {5, 5, 0, 3},  {5, 5, 3, 0},
                               {-10, -10, 100, 100}, {19, 9, 4, 4}, {0, -1, 3, 3}, {0, 10, 3, 3},
                               {0, 9, 3, 3},         {20, 0, 3, 3}, {-5, 2, 5, 2}, {3, -4, 2, 4},
                               {3, 8, 2, 1},         {2, 2, -3, 4}, {2, 2, 4, -3}};
    // Positions reach past all four borders, and sizes start at -3 so that empty and negative
    // rectangles keep turning up.
    for (int i = 0; i < 400; ++i)
        cases.push_back(
            {random.Int(-12, 30), random.Int(-12, 20), random.Int(-3, 30), random.Int(-3, 20)});
    for (const Case& c : cases) {
        const DrawingSurface start = MakeSurface(random, 20, 10, random.Int(0, 2));
        const std::uint32_t colour = RandomColour(random);
        std::ostringstream what;
        what << "FillRect " << c.x << " " << c.y << " " << c.w << " " << c.h;
        // The lambdas capture by reference, which holds because Compare calls them before it
        // returns, while the case and colour are still alive.
        Compare(
            start, what.str(),
            [&](DrawingSurface& s) { graphics::FillRect(s, c.x, c.y, c.w, c.h, colour); },
            [&](DrawingSurface& s) { reference::FillRect(s, c.x, c.y, c.w, c.h, colour); });
    }
}

TEST(RasterReferenceDifferential, BlendPixelMixesLikeTheReference) {
    Random random(12);
    for (int i = 0; i < 2000; ++i) {
        // The surface is tiny but compared whole, so a write to a neighbouring pixel fails the
        // case as well as a wrong mix.
        const DrawingSurface start = MakeSurface(random, 7, 5, random.Int(0, 2));
        // Row and column stay inside the 7 by 5 surface, so this test covers the mixing and not
        // clipping.
        const int row = random.Int(0, 4);
        const int column = random.Int(0, 6);
        const std::uint32_t colour = RandomColour(random);
        float s = random.Real(0.0f, 1.0f);
        // One case in ten is set to exactly 0 or 1, since a random draw would hardly ever give
        // either end.
        if (random.Chance(10))
            s = random.Chance(50) ? 0.0f : 1.0f;
        // The two weights add up to at most 1, apart from rounding. For s = 0.25, d is 0.75 in
        // most cases and otherwise lies between 0 and 0.75; for s = 1 both choices give 0.
        const float d = random.Chance(70) ? 1.0f - s : random.Real(0.0f, 1.0f - s);
        std::ostringstream what;
        what.precision(9);
        what << "BlendPixel row " << row << " column " << column << " colour " << std::hex << colour
             << std::dec << " s " << s << " d " << d;
        Compare(
            start, what.str(),
            [&](DrawingSurface& img) { graphics::BlendPixel(img, row, column, colour, s, d); },
            [&](DrawingSurface& img) { reference::BlendPixel(img, row, column, colour, s, d); });
    }
}

TEST(RasterReferenceDifferential, DashedLinesMatchTheReference) {
    Random random(13);
    struct Line {
        float width, x1, y1, x2, y2;
    };
    // On the 40 by 24 surface these include a line of no length, one about 1.3 long, both diagonal
    // directions, a vertical, and lines that start or end outside.
    std::vector<Line> lines = {
        {0.5f, 3.0f, 3.0f, 30.0f, 3.0f},    {0.5f, 3.0f, 3.0f, 3.0f, 3.0f},
        {0.5f, 3.0f, 3.0f, 4.2f, 3.5f},     {1.0f, 2.0f, 2.0f, 35.0f, 20.0f},
        {2.0f, 2.0f, 20.0f, 35.0f, 2.0f},   {3.25f, 5.5f, 5.5f, 30.25f, 18.75f},
        {1.5f, -4.0f, -3.0f, 20.0f, 10.0f}, {0.5f, -2.7f, 5.0f, 10.0f, -1.3f},
        {1.0f, 39.5f, 23.5f, 45.0f, 30.0f}, {0.5f, 10.0f, 1.0f, 10.0f, 22.0f},
    };
    for (int i = 0; i < 600; ++i) {
        // Braces fix the order of evaluation, so width, x1 and y1 take their draws in that order
        // with any compiler. The two zeros are placeholders that each branch below replaces.
        Line line{random.Pick(kWidths), Coordinate(random, 40), Coordinate(random, 24), 0.0f, 0.0f};
        const int kind = random.Int(0, 4);
        if (kind == 0) { // short or empty
            // The end moves at most 2 along each axis, so these lines are no longer than about
            // 2.83.
            line.x2 = line.x1 + random.Real(-2.0f, 2.0f);
            line.y2 = line.y1 + random.Real(-2.0f, 2.0f);
        } else if (kind == 1) { // axis-parallel
            line.x2 = random.Chance(50) ? line.x1 : Coordinate(random, 40);
            // The exact float comparison works because a vertical line copied x1 unchanged. It
            // then gets a new y; otherwise y1 is copied and the line is horizontal.
            line.y2 = line.x2 == line.x1 ? Coordinate(random, 24) : line.y1;
        } else {
            line.x2 = Coordinate(random, 40);
            line.y2 = Coordinate(random, 24);
        }
        lines.push_back(line);
    }
    for (const Line& l : lines) {
        const DrawingSurface start = MakeSurface(random, 40, 24, random.Int(0, 2));
        std::ostringstream what;
        what.precision(9);
        what << "DrawDashedLine width " << l.width << " from (" << l.x1 << ", " << l.y1 << ") to ("
             << l.x2 << ", " << l.y2 << ")";
        Compare(
            start, what.str(),
            [&](DrawingSurface& s) {
                graphics::DrawDashedLine(s, l.width, l.x1, l.y1, l.x2, l.y2);
            },
            [&](DrawingSurface& s) {
                reference::DrawDashedLine(s, l.width, l.x1, l.y1, l.x2, l.y2);
            });
    }
}

// Polylines: free, axis-parallel, collinear, doubling back over themselves, with repeated points.
std::vector<Vec2> RandomPolyline(Random& random, int width, int height) {
    std::vector<Vec2> points;
    const int count = random.Int(2, 14);
    // Kinds 0 and 5 match none of the rules in the loop, so a third of the polylines stay free.
    const int kind = random.Int(0, 5);
    // Chosen once for the whole polyline, so that a good share lie fully inside instead of having
    // some point outside. Kind 2 can still leave the image by extending a line.
    const bool inside = random.Chance(40);
    auto coordinate = [&](int extent) {
        return inside ? InsideCoordinate(random, extent) : Coordinate(random, extent);
    };
    for (int i = 0; i < count; ++i) {
        Vec2 p{coordinate(width), coordinate(height)};
        // The first point has no predecessor to be related to and keeps its drawn position.
        if (!points.empty()) {
            const Vec2 last = points.back();
            if (kind == 1 && random.Chance(60)) // vertical or horizontal runs
                (random.Chance(50) ? p.x : p.y) = random.Chance(50) ? last.x : last.y;
            // Comes after the step above and overrides its x, so at least about half of the steps
            // are exactly vertical.
            if (kind == 1 && random.Chance(50))
                p.x = last.x;
            if (kind == 2 && points.size() >= 2) { // continue along the same line
                const Vec2 before = points[points.size() - 2];
                // A positive t goes on past the last point and a negative one turns back. From (0,
                // 0) and (4, 2), t = 2 gives (12, 6), while t = -0.5 gives (2, 1). A step can be
                // twice the one before it, so late points may end up far outside.
                const float t = random.Real(-1.5f, 2.0f);
                p = {last.x + (last.x - before.x) * t, last.y + (last.y - before.y) * t};
            }
            // Copying the point before last makes the new segment retrace the previous one
            // exactly, with its ends swapped.
            if (kind == 3 && points.size() >= 2 && random.Chance(50)) // double back
                p = points[points.size() - 2];
            // Gives a segment of no length in the middle of a polyline.
            if (kind == 4 && random.Chance(20)) // repeated point
                p = last;
        }
        points.push_back(p);
    }
    return points;
}

TEST(RasterReferenceDifferential, StrokesMatchTheReference) {
    Random random(14);
    // These include a line drawn there and back, a corner-to-corner diagonal on the 40 by 30
    // surface, and two equal points. The single point appears only here, because RandomPolyline
    // makes at least two.
    std::vector<std::vector<Vec2>> fixed = {
        {{2.0f, 2.0f}, {30.0f, 2.0f}},
        {{2.0f, 2.0f}, {30.0f, 2.0f}, {2.0f, 2.0f}},
        {{5.0f, 5.0f}, {20.0f, 15.0f}, {35.0f, 5.0f}},
        {{10.0f, -5.0f}, {10.0f, 40.0f}},
        {{-3.5f, 4.25f}, {12.75f, -2.5f}, {50.0f, 30.0f}},
        {{0.0f, 0.0f}, {39.0f, 29.0f}},
        {{3.0f, 3.0f}, {3.0f, 3.0f}},
        {{4.0f, 4.0f}},
    };
    // Each of the 8 shapes runs with all 5 widths on all 3 backgrounds, 120 comparisons in total.
    for (const std::vector<Vec2>& points : fixed)
        for (float width : kWidths)
            for (int fill = 0; fill < 3; ++fill) {
                const DrawingSurface start = MakeSurface(random, 40, 30, fill);
                const std::uint32_t colour = RandomColour(random);
                Compare(
                    start, "StrokePolyline width " + std::to_string(width) + Describe(points),
                    [&](DrawingSurface& s) { graphics::StrokePolyline(s, points, colour, width); },
                    [&](DrawingSurface& s) {
                        reference::StrokePolyline(s, points, colour, width);
                    });
            }
    for (int i = 0; i < 700; ++i) {
        const int w = random.Int(8, 48);
        const int h = random.Int(8, 36);
        const DrawingSurface start = MakeSurface(random, w, h, random.Int(0, 2));
        // Built for this surface's own size, so the mix of inside and outside points holds for
        // small and large images alike.
        const std::vector<Vec2> points = RandomPolyline(random, w, h);
        const float width = random.Pick(kWidths);
        const std::uint32_t colour = RandomColour(random);
        std::ostringstream what;
        what << "StrokePolyline " << w << "x" << h << " width " << width << " colour " << std::hex
             << colour << std::dec << Describe(points);
        Compare(
            start, what.str(),
            [&](DrawingSurface& s) { graphics::StrokePolyline(s, points, colour, width); },
            [&](DrawingSurface& s) { reference::StrokePolyline(s, points, colour, width); });
    }
}

// Strokes of changing sizes drawn one after another on one surface, so the shared scratch
// cells are reused, grown and cleared between them.
TEST(RasterReferenceDifferential, StrokeSequencesMatchTheReference) {
    Random random(15);
    for (int i = 0; i < 60; ++i) {
        const int w = random.Int(10, 60);
        const int h = random.Int(10, 45);
        DrawingSurface product = MakeSurface(random, w, h, random.Int(0, 2));
        // Copied after the fill, so both sides start from the same bytes even when the background
        // is random.
        DrawingSurface expected = product;
        // Both surfaces keep their pixels from stroke to stroke, which is why Compare, with its
        // fresh copies, is not used here. After a first mismatch the later strokes of the sequence
        // may fail as well, so the lowest stroke number is the telling one.
        for (int j = 0; j < 6; ++j) {
            const std::vector<Vec2> points = RandomPolyline(random, w, h);
            const float width = random.Pick(kWidths);
            const std::uint32_t colour = RandomColour(random);
            graphics::StrokePolyline(product, points, colour, width);
            reference::StrokePolyline(expected, points, colour, width);
            EXPECT_EQ(Difference(product, expected), "")
                << "stroke " << j << " of sequence " << i << Describe(points);
        }
    }
}

// Lines and shapes reaching far beyond the image, and strokes much wider than the image's
// margins: only the part near the image may change pixels, wherever the walk starts.
TEST(RasterReferenceDifferential, FarReachingDrawingsMatchTheReference) {
    Random random(18);
    // The last three widths exceed or approach a whole side of the surface, which is at most 40 by
    // 30 here.
    const std::vector<float> wide = {1.0f, 3.25f, 20.5f, 35.75f, 40.0f};
    // Reaches 30 times the extent to either side: from -1200 to 1200 for a width of 40.
    auto far = [&](int extent) {
        return random.Real(-30.0f * static_cast<float>(extent), 30.0f * static_cast<float>(extent));
    };
    for (int i = 0; i < 150; ++i) {
        const int w = random.Int(8, 40);
        const int h = random.Int(8, 30);
        const DrawingSurface start = MakeSurface(random, w, h, random.Int(0, 2));
        std::vector<Vec2> points;
        // At least two points are needed, because the dashed line below reads points[0] and
        // points[1].
        const int count = random.Int(2, 5);
        // Far and near points are mixed, so some segments cross the image, some end in it and
        // others miss it.
        for (int j = 0; j < count; ++j)
            points.push_back(random.Chance(50)
                                 ? Vec2{far(w), far(h)}
                                 : Vec2{Coordinate(random, w), Coordinate(random, h)});
        const float width = random.Pick(wide);
        const std::uint32_t colour = RandomColour(random);
        const std::string shape = std::to_string(w) + "x" + std::to_string(h) + Describe(points);
        // The line, stroke and polygon share the same points and the same unmodified start, so
        // each is judged separately.
        Compare(
            start, "far DrawDashedLine width " + std::to_string(width) + " " + shape,
            [&](DrawingSurface& s) {
                graphics::DrawDashedLine(s, width, points[0].x, points[0].y, points[1].x,
                                         points[1].y);
            },
            [&](DrawingSurface& s) {
                reference::DrawDashedLine(s, width, points[0].x, points[0].y, points[1].x,
                                          points[1].y);
            });
        Compare(
            start, "far StrokePolyline width " + std::to_string(width) + " " + shape,
            [&](DrawingSurface& s) { graphics::StrokePolyline(s, points, colour, width); },
            [&](DrawingSurface& s) { reference::StrokePolyline(s, points, colour, width); });
        if (points.size() >= 3)
            Compare(
                start, "far FillPolygon " + shape,
                [&](DrawingSurface& s) { graphics::FillPolygon(s, points, colour); },
                [&](DrawingSurface& s) { reference::FillPolygon(s, points, colour); });
    }
}

// Polygons: free, axis-aligned with vertical edges and integral corners, stars and combs with
// many crossings per column, collinear runs, and shapes hugging the top rows.
std::vector<Vec2> RandomPolygon(Random& random, int width, int height) {
    std::vector<Vec2> points;
    // Kinds 0 to 5 are tested by name and 6 falls through to the last branch, so the range and the
    // chain must change together.
    const int kind = random.Int(0, 6);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (kind == 0 || kind == 1) { // free, inside or crossing the borders
        const int count = random.Int(3, 12);
        for (int i = 0; i < count; ++i)
            points.push_back(
                kind == 0 ? Vec2{InsideCoordinate(random, width), InsideCoordinate(random, height)}
                          : Vec2{Coordinate(random, width), Coordinate(random, height)});
    } else if (kind == 2) { // rectilinear with vertical edges
        const int count = random.Int(2, 6);
        // Builds a skyline from left to right: each round adds a horizontal edge, then a new y
        // makes the next edge vertical.
        float x = std::trunc(random.Real(-3.0f, w * 0.5f));
        float y = random.Chance(50) ? std::trunc(random.Real(-3.0f, h)) : random.Real(-3.0f, h);
        for (int i = 0; i < count; ++i) {
            points.push_back({x, y});
            // Both choices move right by at least 0.5, so horizontal edges have length. The upper
            // limit w * 0.3 stays above 1 for the widths used, 6 and up.
            x += random.Chance(50) ? std::trunc(random.Real(1.0f, w * 0.3f))
                                   : random.Real(0.5f, w * 0.3f);
            points.push_back({x, y});
            y = random.Chance(50) ? std::trunc(random.Real(-3.0f, h + 3.0f))
                                  : random.Real(-3.0f, h + 3.0f);
        }
        // Closes the shape below the image: down from the last x, back to the first x, and up
        // again along a vertical closing edge.
        points.push_back({x, h + 2.0f});
        points.push_back({points.front().x, h + 2.0f});
    } else if (kind == 3) { // comb: many teeth stacked vertically, so one column crosses often
        const int teeth = random.Int(5, 30);
        const float x0 = random.Real(-2.0f, w * 0.3f);
        const float x1 = random.Real(w * 0.6f, w + 3.0f);
        // Spreads the teeth from y = -2 to h + 2, so they cross the top and bottom borders. With h
        // = 36 and 10 teeth the step is 4, and the teeth start at -2, 2, 6 and so on up to 34.
        const float step = (h + 4.0f) / static_cast<float>(teeth);
        for (int i = 0; i < teeth; ++i) {
            const float y = -2.0f + step * static_cast<float>(i);
            points.push_back({x0, y});
            // Each tooth has one edge going out and one coming back, so a column through the
            // middle meets it twice: 60 crossings with 30 teeth.
            points.push_back({x1, y + step * 0.3f});
            points.push_back({x1 + random.Real(-1.0f, 1.0f), y + step * 0.6f});
        }
        // Ends slightly left of the teeth, so the closing edge back to the first point is steep
        // but not vertical.
        points.push_back({x0 - 1.0f, h + 2.0f});
    } else if (kind == 4) { // star
        const int spikes = random.Int(3, 25);
        const float cx = random.Real(0.0f, w);
        const float cy = random.Real(0.0f, h);
        const float outer = random.Real(3.0f, w);
        const float inner = outer * random.Real(0.05f, 0.6f);
        // With 2 or 3 turns the outline goes round the centre more than once and overlaps itself.
        // Five spikes and 2 turns give 10 points, 72 degrees apart, covering 720 degrees.
        const float turns = static_cast<float>(random.Int(1, 3));
        for (int i = 0; i < spikes * 2; ++i) {
            const float angle =
                3.14159265f * turns * static_cast<float>(i) / static_cast<float>(spikes);
            // Even points lie on the outer circle and odd ones on the inner, which makes the
            // spikes.
            const float radius = i % 2 ? inner : outer;
            points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
        }
    } else if (kind == 5) { // collinear points along the edges of a triangle, integral or not
        const Vec2 corners[3] = {{Coordinate(random, width), Coordinate(random, height)},
                                 {Coordinate(random, width), Coordinate(random, height)},
                                 {Coordinate(random, width), Coordinate(random, height)}};
        for (int i = 0; i < 3; ++i) {
            const Vec2 a = corners[i];
            const Vec2 b = corners[(i + 1) % 3];
            const int parts = random.Int(1, 4);
            // Stops before t = 1, because b is added as the first point of the next edge. Four
            // parts give t = 0, 0.25, 0.5 and 0.75, and no corner is doubled.
            for (int j = 0; j < parts; ++j) {
                const float t = static_cast<float>(j) / static_cast<float>(parts);
                points.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
    } else { // hugging the top rows and the last rows
        const int count = random.Int(3, 9);
        for (int i = 0; i < count; ++i) {
            // Half of the points fall between -1.5 and 2.5 and the rest between h - 3 and h + 1,
            // so edges either run along a border or span the whole height.
            const float y =
                random.Chance(50) ? random.Real(-1.5f, 2.5f) : random.Real(h - 3.0f, h + 1.0f);
            points.push_back({Coordinate(random, width), random.Chance(20) ? std::trunc(y) : y});
        }
    }
    return points;
}

TEST(RasterReferenceDifferential, PolygonFillsMatchTheReference) {
    Random random(16);
    // Besides plain and slightly slanted rectangles, these hold one that covers the whole surface,
    // a sliver less than a pixel high in the top row, one crossing the bottom border, and two
    // shapes without area: a pair of points and three points on a line.
    std::vector<std::vector<Vec2>> fixed = {
        {{2.0f, 2.0f}, {20.0f, 2.0f}, {20.0f, 15.0f}, {2.0f, 15.0f}},
        {{2.5f, 2.25f}, {20.5f, 2.75f}, {20.25f, 15.5f}, {2.75f, 15.25f}},
        {{-5.0f, -5.0f}, {50.0f, -5.0f}, {50.0f, 50.0f}, {-5.0f, 50.0f}},
        {{1.0f, 0.5f}, {30.0f, 0.25f}, {30.0f, 0.75f}, {1.0f, 0.9f}},
        {{1.0f, 27.5f}, {30.0f, 28.25f}, {30.0f, 29.5f}, {1.0f, 30.5f}},
        {{3.0f, 3.0f}, {10.0f, 3.0f}},
        {{3.0f, 3.0f}, {10.0f, 8.0f}, {17.0f, 13.0f}},
    };
    for (const std::vector<Vec2>& points : fixed)
        for (int fill = 0; fill < 3; ++fill) {
            const DrawingSurface start = MakeSurface(random, 40, 30, fill);
            const std::uint32_t colour = RandomColour(random);
            Compare(
                start, "FillPolygon" + Describe(points),
                [&](DrawingSurface& s) { graphics::FillPolygon(s, points, colour); },
                [&](DrawingSurface& s) { reference::FillPolygon(s, points, colour); });
        }
    for (int i = 0; i < 1200; ++i) {
        const int w = random.Int(6, 50);
        const int h = random.Int(6, 40);
        const DrawingSurface start = MakeSurface(random, w, h, random.Int(0, 2));
        const std::vector<Vec2> points = RandomPolygon(random, w, h);
        const std::uint32_t colour = RandomColour(random);
        std::ostringstream what;
        what << "FillPolygon " << w << "x" << h << " colour " << std::hex << colour << std::dec
             << Describe(points);
        Compare(
            start, what.str(), [&](DrawingSurface& s) { graphics::FillPolygon(s, points, colour); },
            [&](DrawingSurface& s) { reference::FillPolygon(s, points, colour); });
    }
}

// A path of a few segments with random handles, range boxes and selections.
void BuildPath(Random& random, graphics::BezierPath& path, int width, int height) {
    // Zero segments is a wanted case: the path then has just its starting point.
    const int segments = random.Int(0, 6);
    auto point = [&]() {
        graphics::BezierPoint p;
        p.x = Coordinate(random, width);
        p.y = Coordinate(random, height);
        // The other points keep the randx and randy that BezierPoint starts with.
        if (random.Chance(60)) {
            p.randx =
                random.Chance(30) ? std::trunc(random.Real(0.0f, 6.0f)) : random.Real(0.0f, 6.0f);
            p.randy =
                random.Chance(30) ? std::trunc(random.Real(0.0f, 6.0f)) : random.Real(0.0f, 6.0f);
        }
        return p;
    };
    for (int i = 0; i < segments; ++i) {
        // Separate declarators run in order, so the draws for c1, c2 and end come in a fixed
        // sequence.
        graphics::BezierPoint c1 = point(), c2 = point(), end = point();
        // Gives handles of no length. This has to happen before AddSegment, while LastPoint is
        // still the start of the new segment.
        if (random.Chance(15)) { // handles lying on their ends
            c1.x = path.LastPoint()->x;
            c1.y = path.LastPoint()->y;
            c2.x = end.x;
            c2.y = end.y;
        }
        path.AddSegment(c1, c2, end);
    }
    // Runs once all segments are added and works on the points in the path's own list, since the
    // locals above are gone after each round. It may replace a range box set by point.
    auto points = path.points.OrderedFirst();
    while (graphics::BezierPoint* p = points.Next()) {
        p->selected = random.Chance(30);
        if (random.Chance(40)) {
            p->randx = random.Real(0.0f, 5.0f);
            p->randy = random.Real(0.0f, 5.0f);
        }
    }
    path.showHandles = random.Chance(70);
    path.strokeWidth = random.Pick(kWidths);
    // Half of the paths are opaque black; the others take a random colour, which may be partly or
    // fully transparent.
    path.strokeColour = random.Chance(50) ? 0xff000000u : RandomColour(random);
    // The remaining paths keep the scale they were constructed with. The two axes are drawn
    // separately, so the scaling is usually uneven.
    if (random.Chance(30)) {
        path.xScale = random.Real(0.5f, 2.0f);
        path.yScale = random.Real(0.5f, 2.0f);
    }
}

TEST(RasterReferenceDifferential, PathsMatchTheReference) {
    Random random(17);
    for (int i = 0; i < 500; ++i) {
        const int w = random.Int(20, 70);
        const int h = random.Int(16, 50);
        const DrawingSurface start = MakeSurface(random, w, h, random.Int(0, 2));
        graphics::BezierPath path(Coordinate(random, w), Coordinate(random, h));
        BuildPath(random, path, w, h);
        // Put together after BuildPath, so it shows the final selection, scale and handles. A path
        // without segments prints only its start.
        std::ostringstream what;
        what.precision(9);
        what << "DrawPath case " << i << " " << w << "x" << h << " handles " << path.showHandles
             << " width " << path.strokeWidth << " scale " << path.xScale << "," << path.yScale;
        auto segments = path.segments.OrderedFirst();
        what << " start (" << path.FirstPoint()->x << ", " << path.FirstPoint()->y << ")";
        while (graphics::BezierSegment* s = segments.Next())
            what << " [" << s->control1.x << "," << s->control1.y << " " << s->control2.x << ","
                 << s->control2.y << " " << s->end->x << "," << s->end->y
                 << (s->end->selected ? " sel" : "") << "]";
        // Both sides receive the same path object, so any difference comes from the drawing and
        // not from how the path was built.
        Compare(
            start, what.str(), [&](DrawingSurface& s) { graphics::DrawPath(s, path); },
            [&](DrawingSurface& s) { reference::DrawPath(s, path); });
    }
}

} // namespace
