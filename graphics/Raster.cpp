// Software rasterizer: rectangles, pixel blending, dashed handle lines, anti-aliased strokes
// and polygon fills on a DrawingSurface.
#include "Raster.h"

#include "CoverageBuffer.h"
#include "PolygonScan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace graphics {

namespace {

struct Channels {
    float b, g, r, a;
};

Channels Split(std::uint32_t colour) {
    return {static_cast<float>(colour & 0xffu), static_cast<float>((colour >> 8) & 0xffu),
            static_cast<float>((colour >> 16) & 0xffu), static_cast<float>(colour >> 24)};
}

// Truncates a blended channel, kept within a byte whatever the weights were.
std::uint8_t ToByte(float v) {
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(v);
}

bool Usable(const DrawingSurface& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() >= static_cast<std::size_t>(image.width) * image.height * 4;
}

bool AllFinite(const std::vector<Vec2>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Inclusive pixel rectangle, image rows from the top.
struct PixelBox {
    int x0, y0, x1, y1;
    bool clipped = false; // cut down to the image, so samples may fall outside
    int Width() const { return x1 - x0 + 1; }
    int Height() const { return y1 - y0 + 1; }
};

// Inclusive range of integer parameters t.
struct StepRange {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

// The t in [lo, hi] for which start + t * dir lies within `reach` pixels of the box. A little
// slack covers the float rounding of the positions actually sampled, so skipping the other t
// changes no pixel; only the cost stops following off-image length.
StepRange ClipSteps(Vec2 start, Vec2 dir, double lo, double hi, const PixelBox& box, double reach) {
    const double magnitude =
        std::fabs(start.x) + std::fabs(start.y) + std::fabs(lo) + std::fabs(hi) + reach;
    const double margin = reach + 2.0 + std::min(64.0, 1e-6 * magnitude);
    auto clip = [&](double p, double d, double a, double b) {
        if (d == 0.0) {
            if (p < a || p > b)
                hi = lo - 1.0;
            return;
        }
        double t0 = (a - p) / d;
        double t1 = (b - p) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
    };
    const double low = lo;
    const double high = hi;
    clip(start.x, dir.x, box.x0 - margin, box.x1 + margin);
    clip(start.y, dir.y, box.y0 - margin, box.y1 + margin);
    if (!(lo <= hi))
        return {};
    const double first = std::max(low, std::floor(lo) - 1.0);
    const double last = std::min(high, std::ceil(hi) + 1.0);
    // Past 2^62 no float position is exact any more; such steps are not walked.
    if (first < -4.0e18 || last > 4.0e18 || last < first)
        return {};
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

// Offsets across a stroke: -radius..radius, the outermost two weighted by `outer` when set.
struct StrokeOffsets {
    int radius = -1; // below 0: no offsets at all
    float outer = 1.0f;
    bool weighted = false;
};

StrokeOffsets OffsetsFor(float width) {
    float r = (width - 1.0f) / 2.0f;
    const float f = r - std::trunc(r);
    StrokeOffsets offsets;
    if (f > 0.0f) {
        r = std::ceil(r);
        offsets.outer = f;
        offsets.weighted = true;
    } else if (f < 0.0f) {
        return offsets; // r stays fractional and below 0: the range -r..r is empty
    }
    // Wider strokes than this cover everything many times over; they are not drawn.
    if (r >= 0.0f && r <= 1.0e7f)
        offsets.radius = static_cast<int>(r);
    return offsets;
}

// Bounding box of the points widened by 2 * width, clipped to the image; false when empty.
bool StrokeBox(const DrawingSurface& image, const std::vector<Vec2>& points, float width,
               PixelBox& box) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const float m = 2.0f * width;
    const float left = std::floor(minX - m), right = std::ceil(maxX + m);
    const float top = std::floor(minY - m), bottom = std::ceil(maxY + m);
    const float lastX = static_cast<float>(image.width - 1);
    const float lastY = static_cast<float>(image.height - 1);
    if (!(right >= 0.0f && left <= lastX && bottom >= 0.0f && top <= lastY))
        return false;
    box = {static_cast<int>(std::max(left, 0.0f)), static_cast<int>(std::max(top, 0.0f)),
           static_cast<int>(std::min(right, lastX)), static_cast<int>(std::min(bottom, lastY)),
           left < 0.0f || top < 0.0f || right > lastX || bottom > lastY};
    return true;
}

// Spreads one weighted sample onto the cells around q (one column or row when q's x or y
// is integral); each receives w^3 times its bilinear weight.
void Spread(CoverageBuffer& cover, const PixelBox& box, float qx, float qy, float w,
            std::int32_t tag) {
    if (!(qx > box.x0 - 1.0f && qx < box.x1 + 1.0f && qy > box.y0 - 1.0f && qy < box.y1 + 1.0f))
        return;
    const float left = std::floor(qx), top = std::floor(qy);
    const float fx = qx - left, fy = qy - top;
    float wx[2] = {1.0f - fx, fx};
    float wy[2] = {1.0f - fy, fy};
    const bool partial = w < 1.0f;
    if (partial) {
        wx[0] *= w, wx[1] *= w, wy[0] *= w, wy[1] *= w;
    }
    const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
    const int columns = fx > 0.0f ? 2 : 1, rows = fy > 0.0f ? 2 : 1;
    for (int j = 0; j < rows; ++j) {
        const int y = y0 + j;
        if (y < box.y0 || y > box.y1)
            continue;
        for (int i = 0; i < columns; ++i) {
            const int x = x0 + i;
            if (x < box.x0 || x > box.x1)
                continue;
            float weight = wx[i] * wy[j];
            if (partial)
                weight *= w;
            cover.Add(static_cast<std::uint32_t>(x - box.x0),
                      static_cast<std::uint32_t>(y - box.y0), weight, tag);
        }
    }
}

// Samples one polyline segment (number k) into the coverage cells.
void StrokeSegment(CoverageBuffer& cover, const PixelBox& box, Vec2 a, Vec2 b, std::int32_t k,
                   const StrokeOffsets& offsets) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float L = std::sqrt(dx * dx + dy * dy);
    if (!(L > 0.0f) || !std::isfinite(L))
        return;
    const Vec2 u{dx / L, dy / L};
    const Vec2 n{-u.y, u.x};
    const int R = offsets.radius;
    const double count = std::ceil(static_cast<double>(L));
    // A box that holds the whole widened polyline holds every sample too.
    const StepRange steps = box.clipped ? ClipSteps(a, u, 0.0, count - 1.0, box, R)
                                        : StepRange{0, static_cast<std::int64_t>(count) - 1};
    for (std::int64_t s = steps.first; s <= steps.last; ++s) {
        const float fs = static_cast<float>(s);
        const Vec2 p{a.x + fs * u.x, a.y + fs * u.y};
        StepRange across{-R, R};
        if (box.clipped && R > 16)
            across = ClipSteps(p, n, -R, R, box, 0.0); // only offsets that reach the box
        for (std::int64_t o = across.first; o <= across.last; ++o) {
            const float fo = static_cast<float>(o);
            float w = offsets.weighted && (o == -R || o == R) ? offsets.outer : 1.0f;
            if (fs > L)
                w *= L + 1.0f - fs;
            Spread(cover, box, p.x + fo * n.x, p.y + fo * n.y, w, k);
        }
    }
}

// Mixes every covered cell into the image with its coverage as weight.
void Composite(DrawingSurface& image, const CoverageBuffer& cover, const PixelBox& box,
               std::uint32_t colour) {
    const Channels c = Split(colour);
    for (CoverageBuffer::Place place : cover.Touched()) {
        const float k = cover.At(place).coverage;
        std::uint8_t* p =
            image.At(box.x0 + static_cast<int>(place.column), box.y0 + static_cast<int>(place.row));
        p[3] = ToByte(std::min(255.0f, p[3] + c.a * k));
        p[2] = ToByte(c.r * k + p[2] * (1.0f - k));
        p[1] = ToByte(c.g * k + p[1] * (1.0f - k));
        p[0] = ToByte(c.b * k + p[0] * (1.0f - k));
    }
}

// One bilinear sample of a dashed line, blended in black; k = W^2 times the bilinear weight.
void DashSample(DrawingSurface& image, float qx, float qy, float W) {
    if (!(qx > -1.0f && qx < image.width && qy > -1.0f && qy < image.height))
        return;
    const float left = std::floor(qx), top = std::floor(qy);
    const float fx = qx - left, fy = qy - top;
    float wx[2] = {1.0f - fx, fx};
    float wy[2] = {1.0f - fy, fy};
    if (W < 1.0f) {
        wx[0] *= W, wx[1] *= W, wy[0] *= W, wy[1] *= W;
    }
    const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const float k = wx[i] * wy[j];
            BlendPixel(image, y0 + j, x0 + i, 0xff000000u, k, 1.0f - k);
        }
}

// Premultiplied fill colour.
struct FillPaint {
    float b, g, r; // channel * a, truncated
    float alpha;   // colour alpha, 0..255
    float a;       // alpha / 255
    std::uint8_t bytes[4];
};

FillPaint Premultiply(std::uint32_t colour) {
    const Channels c = Split(colour);
    FillPaint paint;
    paint.a = c.a / 255.0f;
    paint.b = std::trunc(c.b * paint.a);
    paint.g = std::trunc(c.g * paint.a);
    paint.r = std::trunc(c.r * paint.a);
    paint.alpha = c.a;
    paint.bytes[0] = static_cast<std::uint8_t>(paint.b);
    paint.bytes[1] = static_cast<std::uint8_t>(paint.g);
    paint.bytes[2] = static_cast<std::uint8_t>(paint.r);
    paint.bytes[3] = static_cast<std::uint8_t>(colour >> 24);
    return paint;
}

void PaintPixel(DrawingSurface& image, const FillPaint& paint, int x, int row, float k) {
    if (row <= 0)
        return; // row 0 is never painted
    std::uint8_t* p = image.At(x, row);
    if (k == 1.0f && paint.a == 1.0f) {
        std::memcpy(p, paint.bytes, 4);
        return;
    }
    const float keep = 1.0f - paint.a * k;
    p[0] = ToByte(paint.b * k + p[0] * keep);
    p[1] = ToByte(paint.g * k + p[1] * keep);
    p[2] = ToByte(paint.r * k + p[2] * keep);
    p[3] = ToByte(std::min(255.0f, p[3] + std::trunc(paint.alpha * paint.a * k)));
}

// Rows from `from` (integral) up to but not including `limit` at full coverage.
void PaintRows(DrawingSurface& image, const FillPaint& paint, int x, float from, float limit) {
    const float h = static_cast<float>(image.height);
    const int first = from < 1.0f ? 1 : static_cast<int>(std::min(from, h));
    const int end = limit < 1.0f ? 1 : static_cast<int>(std::min(limit, h));
    if (first >= end)
        return;
    if (paint.a != 1.0f) {
        for (int row = first; row < end; ++row)
            PaintPixel(image, paint, x, row, 1.0f);
        return;
    }
    std::uint8_t* p = image.At(x, first);
    const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(image.width) * 4;
    for (int row = first; row < end; ++row, p -= step)
        std::memcpy(p, paint.bytes, 4);
}

// Fills column x from ya to yb (ya <= yb; either may be infinite).
void FillSpan(DrawingSurface& image, const FillPaint& paint, int x, float ya, float yb) {
    const float bottom = static_cast<float>(image.height - 1);
    // Rows at or past the height are never painted, so the walk may stop there.
    const float limit = std::min(std::trunc(yb), static_cast<float>(image.height));
    if (ya == std::trunc(ya)) {
        PaintRows(image, paint, x, ya, limit);
    } else if (ya > 0.0f && ya <= bottom) {
        const float top = std::trunc(ya);
        PaintPixel(image, paint, x, static_cast<int>(top), 1.0f - (ya - top));
        PaintRows(image, paint, x, top + 1.0f, limit);
    } else if (ya < 0.0f) {
        PaintRows(image, paint, x, 1.0f, limit); // continues at row trunc(ya + 1) <= 0
    }
    if (yb != std::trunc(yb) && yb > 0.0f && yb <= bottom) {
        const float top = std::trunc(yb);
        PaintPixel(image, paint, x, static_cast<int>(top), yb - top);
    }
}

} // namespace

void FillRect(DrawingSurface& image, int x, int y, int w, int h, std::uint32_t colour) {
    if (!Usable(image))
        return;
    std::int64_t left = x, width = w;
    if (left < 0) {
        width += left;
        left = 0;
    }
    width = std::min<std::int64_t>(width, image.width - left);
    // Memory row where the rectangle starts, counted from the bottom of the buffer.
    std::int64_t row = static_cast<std::int64_t>(image.height) - y - h - 1, height = h;
    if (row < 0) {
        height += row;
        row = 0;
    }
    height = std::min<std::int64_t>(height, image.height - row);
    if (width <= 0 || height <= 0)
        return;
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
        static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 24)};
    for (std::int64_t r = row; r < row + height; ++r) {
        std::uint8_t* p = image.pixels.data() + (r * image.width + left) * 4;
        for (std::int64_t i = 0; i < width; ++i, p += 4)
            std::memcpy(p, bytes, 4);
    }
}

void BlendPixel(DrawingSurface& image, int row, int column, std::uint32_t colour, float s,
                float d) {
    if (!Usable(image) || row < 0 || row >= image.height || column < 0 || column >= image.width)
        return;
    if (!std::isfinite(s) || !std::isfinite(d))
        return;
    const Channels c = Split(colour);
    std::uint8_t* p = image.At(column, row);
    p[3] = ToByte(std::min(255.0f, p[3] + std::trunc(c.a * s)));
    p[2] = ToByte(s * c.r + d * p[2]);
    p[1] = ToByte(s * c.g + d * p[1]);
    p[0] = ToByte(s * c.b + d * p[0]);
}

void DrawDashedLine(DrawingSurface& image, float width, float x1, float y1, float x2, float y2) {
    if (!Usable(image) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) ||
        !std::isfinite(y2) || !std::isfinite(width))
        return;
    const float dx = x2 - x1, dy = y2 - y1;
    const float L = std::sqrt(dx * dx + dy * dy);
    if (!(L > 0.0f) || !std::isfinite(L))
        return; // no direction to step along
    const Vec2 u{dx / L, dy / L};
    const Vec2 n{-u.y, u.x};
    const float half = (width - 1.0f) / 2.0f;
    const float fraction = half - std::trunc(half);
    const float top = std::ceil(half);
    if (top < 0.0f || top > 1.0e7f)
        return;
    const int R = static_cast<int>(top);
    const double count = std::max(2.0, static_cast<double>(std::trunc(L)));
    const PixelBox box{0, 0, image.width - 1, image.height - 1};
    const StepRange steps = ClipSteps({x1, y1}, u, 0.0, count - 1.0, box, R);
    for (std::int64_t s = steps.first; s <= steps.last; ++s) {
        if (s % 5 >= 2)
            continue; // two on, three off
        const float fs = static_cast<float>(s);
        const Vec2 p{x1 + fs * u.x, y1 + fs * u.y};
        for (int o = -R; o <= R; ++o) {
            const float fo = static_cast<float>(o);
            const float W = fraction != 0.0f && (o == -R || o == R) ? fraction : 1.0f;
            DashSample(image, p.x + fo * n.x, p.y + fo * n.y, W);
        }
    }
}

void StrokePolyline(DrawingSurface& image, const std::vector<Vec2>& points, std::uint32_t colour,
                    float width) {
    if (!Usable(image) || points.size() < 2 || width == 0.0f || !std::isfinite(width) ||
        points.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
        !AllFinite(points))
        return;
    const StrokeOffsets offsets = OffsetsFor(width);
    PixelBox box;
    if (offsets.radius < 0 || !StrokeBox(image, points, width, box))
        return;
    CoverageBuffer& cover = CoverageBuffer::Current();
    cover.Prepare(static_cast<std::uint32_t>(box.Width()),
                  static_cast<std::uint32_t>(box.Height()));
    for (std::size_t k = 1; k < points.size(); ++k)
        StrokeSegment(cover, box, points[k - 1], points[k], static_cast<std::int32_t>(k), offsets);
    Composite(image, cover, box, colour);
    cover.Reset();
}

void FillPolygon(DrawingSurface& image, const std::vector<Vec2>& points, std::uint32_t colour) {
    if (!Usable(image) || points.size() < 3 || !AllFinite(points))
        return;
    const FillPaint paint = Premultiply(colour);
    PolygonScan scan(points, image.width);
    float crossings[PolygonScan::MaxCrossings];
    for (int x = scan.FirstColumn(); x < scan.EndColumn(); ++x) {
        const int count = scan.Column(x, crossings);
        // Pairs in ascending order; with an odd count the smallest crossing is dropped.
        for (int i = count % 2; i + 1 < count; i += 2)
            FillSpan(image, paint, x, crossings[i], crossings[i + 1]);
    }
}

} // namespace graphics
