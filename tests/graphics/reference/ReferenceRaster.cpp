// Plain, rule-by-rule software rasterizer used as the second opinion in the raster differential
// test. Speed does not matter here; every step follows the drawing rules as literally as possible.
#include "ReferenceRaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace reference {

namespace {

using graphics::DrawingSurface;
using graphics::Vec2;

// Integer conversions truncate toward zero.
int Trunc(float v) {
    // Both -0.5 and 0.5 become 0, so this is not interchangeable with the floor used for bilinear
    // taps. The value must fit in an int; the cast is undefined for NaN or larger magnitudes.
    return static_cast<int>(v);
}

// A blended channel is truncated; values outside 0..255 (reachable only with weights outside
// [0, 1]) wrap as a byte, so the result is always defined.
std::uint8_t ToByte(float v) {
    if (std::isnan(v))
        return 0;
    // The clamp keeps the cast to long long defined. The mask then wraps: 256.7 becomes 256 and
    // stores 0, while -1 stores 255.
    v = std::clamp(v, -1.0e9f, 1.0e9f);
    return static_cast<std::uint8_t>(static_cast<long long>(v) & 0xff);
}

// Image row y counts from the top; memory rows run bottom-up.
std::uint8_t* Pixel(DrawingSurface& image, int column, int row) {
    // No bounds check happens here, so callers clip first. In an image of height 10, row 0 maps to
    // memory row 9.
    const std::size_t memoryRow = static_cast<std::size_t>(image.height - 1 - row);
    return image.pixels.data() +
           (memoryRow * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(column)) *
               4;
}

// Must be tested before Pixel wherever an index comes from floor, since that can give -1 or one
// past the last pixel.
bool Inside(const DrawingSurface& image, int column, int row) {
    return column >= 0 && column < image.width && row >= 0 && row < image.height;
}

float Channel(std::uint32_t colour, int shift) {
    // Shifts 24, 16, 8 and 0 pair with bytes p[3], p[2], p[1] and p[0] of a pixel.
    return static_cast<float>((colour >> shift) & 0xffu);
}

// One corner of the bilinear spread of a point: pixel and factor along one axis.
struct Tap {
    int index;
    float factor;
};

// The pixels on one axis around coordinate v; a single one when v is integral. The pixel
// before v is found with floor, not truncation: only the two pixels that surround v give
// bilinear weights within [0, 1], also left of or above the image.
int Taps(float v, Tap out[2]) {
    const int i = static_cast<int>(std::floor(v));
    const float frac = v - static_cast<float>(i);
    // The factors sum to 1. For v = -0.25 the floor is -1 and frac is 0.75, giving pixel -1 a
    // factor of 0.25 and pixel 0 a factor of 0.75. With an integral v, out[1] is left unset, so
    // callers must loop over the returned count.
    out[0] = {i, 1.0f - frac};
    if (frac == 0.0f)
        return 1;
    out[1] = {i + 1, frac};
    return 2;
}

struct Cell {
    // Strongest coverage found so far for one pixel of the stroke, kept within 0..1.
    float coverage = 0.0f;
    // Number of the segment that set the coverage. Segments count from 1, so 0 means untouched.
    int tag = 0;
};

} // namespace

// Overwrites pixels, alpha byte included, without blending, so a half-transparent colour replaces
// what was there. The rectangle is clipped to the image in memory-row order.
void FillRect(DrawingSurface& image, int x, int y, int w, int h, std::uint32_t colour) {
    // The arithmetic is done in long long so that sums of extreme int arguments cannot overflow
    // before clipping.
    long long left = x;
    long long columns = w;
    // First memory row, counted from the bottom. With height 10, y = 2 and h = 3 this is 4, so
    // memory rows 4..6 are filled, which are image rows 3..5: the rectangle covers rows y + 1 to y
    // + h.
    long long rowStart = static_cast<long long>(image.height) - y - h - 1;
    long long rows = h;
    if (left < 0) {
        // Cutting the left side must shorten the width too, or the right edge would move: x = -2
        // with w = 5 leaves 3 columns from 0.
        columns += left;
        left = 0;
    }
    if (rowStart < 0) {
        rows += rowStart;
        rowStart = 0;
    }
    if (left + columns > image.width)
        columns = image.width - left;
    if (rowStart + rows > image.height)
        rows = image.height - rowStart;
    // A rectangle wholly outside the image ends up here with a zero or negative count, as does one
    // with no size.
    if (columns <= 0 || rows <= 0)
        return;
    for (long long m = rowStart; m < rowStart + rows; ++m)
        for (long long c = left; c < left + columns; ++c) {
            std::uint8_t* p =
                image.pixels.data() + (static_cast<std::size_t>(m) * image.width + c) * 4;
            p[0] = static_cast<std::uint8_t>(colour);
            p[1] = static_cast<std::uint8_t>(colour >> 8);
            p[2] = static_cast<std::uint8_t>(colour >> 16);
            p[3] = static_cast<std::uint8_t>(colour >> 24);
        }
}

// Mixes one pixel as s * colour + d * old. The row comes before the column, the reverse of Pixel,
// and the pixel must already be inside the image.
void BlendPixel(DrawingSurface& image, int row, int column, std::uint32_t colour, float s,
                float d) {
    std::uint8_t* p = Pixel(image, column, row);
    // Alpha accumulates instead of being mixed, and saturates at 255. The colour's alpha does not
    // weigh the other channels: opaque black with s = d = 0.5 turns a channel of 200 into 100 and
    // adds 127 to alpha.
    const int alpha = std::min(255, p[3] + Trunc(Channel(colour, 24) * s));
    p[3] = static_cast<std::uint8_t>(alpha);
    p[2] = ToByte(s * Channel(colour, 16) + d * static_cast<float>(p[2]));
    p[1] = ToByte(s * Channel(colour, 8) + d * static_cast<float>(p[1]));
    p[0] = ToByte(s * Channel(colour, 0) + d * static_cast<float>(p[0]));
}

// Steps along the line one pixel at a time and spreads a row of points across its width, blending
// straight into the image. Where taps of neighbouring steps overlap they blend repeatedly, unlike
// StrokePolyline, which gathers coverage first.
void DrawDashedLine(DrawingSurface& image, float width, float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f))
        return; // a line of no length has no direction to step along
    int steps = Trunc(length);
    // Very short lines still get two steps, so a line of length 0.5 shows a dot at step 0 and
    // another at step 1, past its end.
    if (steps < 2)
        steps = 2;
    const float ux = dx / length;
    const float uy = dy / length;
    // The normal is the unit direction turned by 90 degrees; offsets along it give the line its
    // width.
    const float nx = -uy;
    const float ny = ux;
    const float half = (width - 1.0f) / 2.0f;
    const int r = static_cast<int>(std::ceil(half));
    // Fractional part of the half width, used to weigh the outermost offsets. Width 2 gives half
    // 0.5, r 1 and weights 0.5, 1, 0.5. Width 0.5 gives half -0.25, r 0 and frac -0.25.
    const float frac = half - std::trunc(half);
    for (int i = 0; i < steps; ++i) {
        // Dash pattern with a period of five: steps 0 and 1 are drawn, 2 to 4 are left blank.
        if (i % 5 > 1)
            continue;
        for (int o = -r; o <= r; ++o) {
            const float weight = (frac != 0.0f && (o == -r || o == r)) ? frac : 1.0f;
            const float fi = static_cast<float>(i);
            const float fo = static_cast<float>(o);
            const float qx = x1 + fi * ux + fo * nx;
            const float qy = y1 + fi * uy + fo * ny;
            // All four surrounding pixels (floor, as for strokes); a zero factor leaves its
            // pixel unchanged.
            const int ix = static_cast<int>(std::floor(qx));
            const int iy = static_cast<int>(std::floor(qy));
            const float fx = qx - static_cast<float>(ix);
            const float fy = qy - static_cast<float>(iy);
            const Tap cx[2] = {{ix, 1.0f - fx}, {ix + 1, fx}};
            const Tap cy[2] = {{iy, 1.0f - fy}, {iy + 1, fy}};
            for (const Tap& ty : cy)
                for (const Tap& tx : cx) {
                    float k;
                    // The weight enters once per axis, so it is squared and a negative one loses
                    // its sign. With width 0.5 and a point exactly on a pixel, k is 0.25 * 0.25 =
                    // 0.0625.
                    if (weight < 1.0f)
                        k = (tx.factor * weight) * (ty.factor * weight);
                    else
                        k = tx.factor * ty.factor;
                    if (Inside(image, tx.index, ty.index))
                        BlendPixel(image, ty.index, tx.index, 0xff000000u, k, 1.0f - k);
                }
        }
    }
}

// Works in two passes: every segment first adds its coverage to a grid of cells, then the colour
// is blended once per covered pixel. Blending per segment instead would darken joints and
// crossings of a translucent stroke.
void StrokePolyline(DrawingSurface& image, const std::vector<Vec2>& points, std::uint32_t colour,
                    float width) {
    if (points.size() < 2 || width == 0.0f)
        return;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The grid spans the points' bounding box widened by twice the stroke width and cut to the
    // image. Its bounds also serve as the clip test for taps below.
    const int left = std::max(0, Trunc(minX - 2.0f * width));
    const int right = std::min(image.width - 1, Trunc(maxX + 2.0f * width));
    const int top = std::max(0, Trunc(minY - 2.0f * width));
    const int bottom = std::min(image.height - 1, Trunc(maxY + 2.0f * width));
    if (left > right || top > bottom)
        return;
    const int columns = right - left + 1;
    const int rows = bottom - top + 1;
    std::vector<Cell> cells(static_cast<std::size_t>(columns) * rows);

    // Half width, rounded up when fractional so that the offsets are whole numbers and the exact
    // comparisons with -r and r hold. Width 4 gives 1.5, so f is 0.5, r is 2 and offsets -2..2
    // have outer weights of 0.5.
    float r = (width - 1.0f) / 2.0f;
    const float f = r - std::trunc(r);
    if (f > 0.0f)
        r = std::ceil(r);

    for (std::size_t k = 1; k < points.size(); ++k) {
        const Vec2 a = points[k - 1];
        const Vec2 b = points[k];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Repeated points give a length of 0 and a meaningless direction here, but ceil(0) is 0,
        // so the step loop never uses it.
        const float ux = dx / length;
        const float uy = dy / length;
        const float nx = -uy;
        const float ny = ux;
        const int tag = static_cast<int>(k);
        // Length 2.5 gives steps 0, 1 and 2. Length 3 gives the same steps; the end point is then
        // left to step 0 of the next segment, if there is one.
        for (int s = 0; static_cast<float>(s) < std::ceil(length); ++s) {
            const float fs = static_cast<float>(s);
            for (float o = -r; o <= r; o += 1.0f) {
                float w = (f > 0.0f && (o == -r || o == r)) ? f : 1.0f;
                if (fs > length)
                    w *= length + 1.0f - fs;
                const float qx = a.x + fs * ux + o * nx;
                const float qy = a.y + fs * uy + o * ny;
                Tap tx[2], ty[2];
                const int nX = Taps(qx, tx);
                const int nY = Taps(qy, ty);
                for (int j = 0; j < nY; ++j)
                    for (int i = 0; i < nX; ++i) {
                        float weight;
                        // A partial weight counts three times, once per axis and once for the
                        // product: w = 0.5 scales the bilinear factor by 0.125. DrawDashedLine
                        // squares it instead.
                        if (w < 1.0f)
                            weight = ((tx[i].factor * w) * (ty[j].factor * w)) * w;
                        else
                            weight = tx[i].factor * ty[j].factor;
                        const int column = tx[i].index;
                        const int row = ty[j].index;
                        if (column < left || column > right || row < top || row > bottom)
                            continue;
                        Cell& cell =
                            cells[static_cast<std::size_t>(row - top) * columns + (column - left)];
                        // Taps of one segment add up, while a different segment must exceed the
                        // stored value to take the cell over. If segment 1 left 0.6, a tap of 0.5
                        // from segment 2 changes nothing, 0.7 replaces it and sets the tag, and a
                        // further 0.2 gives 0.9.
                        if (cell.tag == tag) {
                            cell.coverage = std::min(1.0f, cell.coverage + weight);
                        } else if (weight > cell.coverage) {
                            cell.coverage = weight;
                            cell.tag = tag;
                        }
                    }
            }
        }
    }

    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const float k =
                cells[static_cast<std::size_t>(row - top) * columns + (column - left)].coverage;
            // Untouched cells are skipped, so pixels in the box but off the stroke keep their
            // bytes.
            if (!(k > 0.0f))
                continue;
            std::uint8_t* p = Pixel(image, column, row);
            p[3] = ToByte(std::min(255.0f, static_cast<float>(p[3]) + Channel(colour, 24) * k));
            p[2] = ToByte(Channel(colour, 16) * k + static_cast<float>(p[2]) * (1.0f - k));
            p[1] = ToByte(Channel(colour, 8) * k + static_cast<float>(p[1]) * (1.0f - k));
            p[0] = ToByte(Channel(colour, 0) * k + static_cast<float>(p[0]) * (1.0f - k));
        }
}

// Fills column by column: finds where the outline crosses the column, sorts the crossings and
// paints between pairs, with partial coverage at fractional span ends. The outline closes itself,
// so the first point need not be repeated.
void FillPolygon(DrawingSurface& image, const std::vector<Vec2>& points, std::uint32_t colour) {
    const std::size_t n = points.size();
    if (n < 3)
        return;
    const float alphaByte = Channel(colour, 24);
    const float a = alphaByte / 255.0f;
    // Colour already multiplied by its alpha, in the byte order of a pixel; paint therefore scales
    // it by k alone but the background by 1 - a * k.
    const float source[3] = {static_cast<float>(Trunc(Channel(colour, 0) * a)),
                             static_cast<float>(Trunc(Channel(colour, 8) * a)),
                             static_cast<float>(Trunc(Channel(colour, 16) * a))};

    struct Edge {
        float x1, y1, minX, maxX, dx, slope;
    };
    std::vector<Edge> edges;
    float minX = points[0].x, maxX = points[0].x;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = points[i];
        const Vec2 q = points[(i + 1) % n];
        const float dx = q.x - p.x;
        const float dy = q.y - p.y;
        // The slope of a vertical edge is not finite; dx is stored so that the crossing test can
        // leave such edges out.
        edges.push_back({p.x, p.y, std::min(p.x, q.x), std::max(p.x, q.x), dx, dy / dx});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }

    const float height = static_cast<float>(image.height);
    auto paint = [&](int column, int row, float k) {
        if (row == 0) // row 0 is never painted
            return;
        std::uint8_t* p = Pixel(image, column, row);
        // Full coverage with an opaque colour replaces the pixel, alpha byte included.
        if (k == 1.0f && a == 1.0f) {
            p[0] = static_cast<std::uint8_t>(source[0]);
            p[1] = static_cast<std::uint8_t>(source[1]);
            p[2] = static_cast<std::uint8_t>(source[2]);
            p[3] = static_cast<std::uint8_t>(alphaByte);
            return;
        }
        for (int c = 0; c < 3; ++c)
            p[c] = ToByte(source[c] * k + static_cast<float>(p[c]) * (1.0f - a * k));
        // Alpha is scaled by itself before being added: a colour with alpha 128 at full coverage
        // adds 128 * 128 / 255, truncated to 64.
        p[3] = static_cast<std::uint8_t>(std::min(255, p[3] + Trunc(alphaByte * a * k)));
    };

    const int firstColumn = std::max(0, Trunc(minX));
    const int endColumn = std::min(image.width, Trunc(maxX));
    for (int x = firstColumn; x < endColumn; ++x) {
        const float fx = static_cast<float>(x);
        std::vector<float> crossings;
        for (const Edge& e : edges) {
            // The left end is excluded and the right end included, so a vertex shared by edges
            // spanning 2..5 and 5..8 counts once at column 5. Crossings beyond 35 are dropped in
            // edge order, before sorting.
            if (Trunc(e.minX) < x && fx <= e.maxX && e.dx != 0.0f && crossings.size() < 35)
                crossings.push_back((fx - e.x1) * e.slope + e.y1);
        }
        std::sort(crossings.begin(), crossings.end());
        // With an odd number of crossings the smallest one is skipped, so that the rest form
        // pairs.
        const std::size_t first = crossings.size() % 2;
        for (std::size_t j = first; j + 1 < crossings.size(); j += 2) {
            const float ya = crossings[j];
            const float yb = crossings[j + 1];
            float from;
            // Worked span: ya = 2.25 and yb = 5.5 paint row 2 at 0.75, rows 3 and 4 fully and row
            // 5 at 0.5. The range check keeps paint inside the image.
            if (ya != std::trunc(ya)) {
                if (0.0f < ya && ya <= height - 1.0f) {
                    paint(x, Trunc(ya), 1.0f - (ya - std::trunc(ya)));
                    from = std::trunc(ya) + 1.0f;
                } else {
                    // A fractional start outside the image gets no partial pixel, but the full
                    // rows still begin after it: ya = -0.5 gives from = 0.5, so row 1 is the
                    // first.
                    from = ya + 1.0f;
                }
            } else {
                from = ya;
            }
            const float to = std::trunc(yb);
            // Walking the image's rows and comparing as floats keeps far-off crossings from being
            // converted to int or reaching Pixel.
            for (int i = 1; i <= image.height - 1; ++i) {
                const float fi = static_cast<float>(i);
                if (fi >= from && fi < to)
                    paint(x, i, 1.0f);
            }
            if (yb != std::trunc(yb) && 0.0f < yb && yb <= height - 1.0f)
                paint(x, Trunc(yb), yb - std::trunc(yb));
        }
    }
}

// Layers matter because later drawing covers earlier: range boxes, then control handles, then the
// curve, then the point markers. Without showHandles just the curve is drawn.
void DrawPath(DrawingSurface& image, graphics::BezierPath& path) {
    auto box = [&](const graphics::BezierPoint& p) {
        // A box reaches randx and randy to either side of the point: x = 10 with randx = 3 starts
        // at column 7 and is 7 wide, ending at 13.
        FillRect(image, Trunc(p.x - p.randx), Trunc(p.y - p.randy), Trunc(2.0f * p.randx + 1.0f),
                 Trunc(2.0f * p.randy + 1.0f), 0x80e0e0e0u);
    };
    auto touchesSelection = [](const graphics::BezierSegment& s) {
        // Both end pointers are dereferenced unchecked, so a segment in the path must have its
        // start and end set.
        return s.start->selected || s.end->selected;
    };
    if (path.showHandles) {
        auto points = path.points.OrderedFirst();
        while (graphics::BezierPoint* p = points.Next())
            box(*p);
        auto segments = path.segments.OrderedFirst();
        while (graphics::BezierSegment* s = segments.Next())
            if (touchesSelection(*s)) {
                box(s->control1);
                box(s->control2);
            }
    }

    // Every segment hands its points to this one vector, so the curve is stroked in a single call
    // and its joints are resolved by coverage.
    std::vector<Vec2> polyline;
    auto segments = path.segments.OrderedFirst();
    while (graphics::BezierSegment* s = segments.Next()) {
        graphics::BezierPath::FlattenSegment(*s, path.xScale, path.yScale, polyline);
        if (path.showHandles && touchesSelection(*s)) {
            // Control 1 is tied to the start point and control 2 to the end point, index by index.
            const graphics::BezierPoint* controls[2] = {&s->control1, &s->control2};
            const graphics::BezierPoint* ends[2] = {s->start, s->end};
            for (int i = 0; i < 2; ++i) {
                const graphics::BezierPoint& c = *controls[i];
                FillRect(image, Trunc(c.x - 2.0f), Trunc(c.y - 2.0f), 5, 5, 0xffffffffu);
                // The smaller grey square leaves a one-pixel white rim. The dashed line comes
                // after both and starts on top of them.
                FillRect(image, Trunc(c.x - 1.0f), Trunc(c.y - 1.0f), 3, 3, 0xff808080u);
                DrawDashedLine(image, 0.5f, c.x, c.y, ends[i]->x, ends[i]->y);
            }
        }
    }

    StrokePolyline(image, polyline, path.strokeColour, path.strokeWidth);

    if (path.showHandles) {
        // A fresh cursor is needed, as the one used for the boxes has already run to its end.
        auto points = path.points.OrderedFirst();
        while (graphics::BezierPoint* p = points.Next())
            FillRect(image, Trunc(p->x - 2.0f), Trunc(p->y - 2.0f), 5, 5,
                     p->selected ? 0xffff4040u : 0xffc0c0c0u);
    }
}

} // namespace reference
