// Fill and width-1 stroke of a leaf outline of about 2000 points on a 680 by 500 surface, by
// our rasterizer and by cairo on an ARGB32 surface of the same size.
#include "Raster.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <vector>

namespace {

constexpr int Width = 680;
constexpr int Height = 500;

// A pointed leaf blade from base to tip and back, its margin cut into small teeth.
std::vector<graphics::Vec2> Leaf() {
    std::vector<graphics::Vec2> pts;
    // Points per side, so the outline has 2000.
    constexpr int half = 1000;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < half; ++i) {
            // The first side runs t from 0 to 0.999, the second from 1 down to 0.001. Base and tip
            // therefore occur once each, and the last point stops just short of the first.
            const float t = static_cast<float>(side == 0 ? i : half - i) / half;
            const float blade = 190.0f * std::sin(3.1415927f * t) * (1.0f - 0.35f * t);
            // 40 half waves a side, so each tooth spans 25 points and rises at most 4 pixels.
            const float teeth = 4.0f * std::fabs(std::sin(3.1415927f * 40.0f * t));
            // The blade stays under 190 and the teeth add up to 4, so y keeps within 250 plus or
            // minus 194, inside the surface height of 500.
            const float y = 250.0f + (side == 0 ? -1.0f : 1.0f) * (blade + teeth);
            pts.push_back({40.0f + 600.0f * t, y});
        }
    return pts;
}

void Trace(cairo_t* cr, const std::vector<graphics::Vec2>& pts) {
    cairo_new_path(cr);
    // Needs at least one point, which Leaf provides.
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(cr, pts[i].x, pts[i].y);
}

void FillOurs(benchmark::State& state) {
    const auto pts = Leaf();
    graphics::DrawingSurface image(Width, Height);
    // Cleared once, outside the timed loop: later iterations paint over the earlier result, and
    // only the fill is measured.
    image.Clear(0);
    for (auto _ : state) {
        graphics::FillPolygon(image, pts, 0xff208005u);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void StrokeOurs(benchmark::State& state) {
    const auto pts = Leaf();
    graphics::DrawingSurface image(Width, Height);
    image.Clear(255);
    for (auto _ : state) {
        graphics::StrokePolyline(image, pts, 0xff000000u, 1.0f);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

// One body for both cairo benchmarks. The path is traced again in each iteration because
// cairo_fill and cairo_stroke consume it, so building the path is part of the measured time.
template <bool Fill> void Cairo(benchmark::State& state) {
    const auto pts = Leaf();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cr = cairo_create(surface);
    // Close to the 0xff208005 of FillOurs: 0.125 * 255 is about 32 (0x20), 0.5 about 128 (0x80)
    // and 0.02 about 5 (0x05).
    cairo_set_source_rgba(cr, 0.125, 0.5, 0.02, 1.0);
    cairo_set_line_width(cr, 1.0);
    for (auto _ : state) {
        Trace(cr, pts);
        if (Fill) {
            // Only the fill closes the outline; the stroke leaves the short gap between the last
            // point and the base open.
            cairo_close_path(cr);
            cairo_fill(cr);
        } else {
            cairo_stroke(cr);
        }
        // cairo asks for a flush before the pixels are accessed directly, so that pending drawing
        // is finished and counted.
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    // The context holds its own reference to the surface, so both have to be released.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void FillCairo(benchmark::State& state) {
    Cairo<true>(state);
}
void StrokeCairo(benchmark::State& state) {
    Cairo<false>(state);
}

} // namespace

BENCHMARK(FillOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(StrokeOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(StrokeCairo)->Unit(benchmark::kMicrosecond);
