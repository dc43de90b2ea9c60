// The background picture.
#include "BackgroundPainter.h"

#include "PieceCanvas.h"

#include <cmath>

namespace {

// Paints a vertical gradient with a leaf outline on a cairo canvas and repacks the result as
// three-byte RGB marked for JPEG. PaintBackground gets the gradient's end colours from Shade and
// fills the canvas, then Leaf adds its path and the caller strokes it. The pixels are taken from
// the canvas only after that stroke.
Colour Shade(const Colour& colour, double amount) {
    auto channel = [amount](double value) {
        // Positive amounts move towards 1, negative ones towards 0: 0.8 becomes 0.87 with 0.35 and
        // 0.78 with -0.025.
        return amount > 0 ? value + (1 - value) * amount : value * (1 + amount);
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

// A simple leaf: a pointed blade, its midrib and alternate side veins, centred at (cx, cy)
// and leaning to the right.
void Leaf(cairo_t* cr, double cx, double cy, double length) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.55);
    double half = length / 2, width = length * 0.21;
    cairo_move_to(cr, 0, -half);
    cairo_curve_to(cr, width * 1.25, -half * 0.45, width * 1.1, half * 0.55, 0, half);
    cairo_curve_to(cr, -width * 1.1, half * 0.55, -width * 1.25, -half * 0.45, 0, -half);
    cairo_move_to(cr, 0, -half * 0.92);
    cairo_curve_to(cr, 0.02 * length, 0, -0.01 * length, half * 0.6, 0, half * 1.32);
    for (int i = 1; i <= 7; ++i) {
        double y = -half + i * length / 8.5;
        // Veins shorten towards both tips, where the reach would be 0.
        double reach = width * (1 - std::abs(y) / half) * 0.95;
        double side = i % 2 ? 1 : -1;
        cairo_move_to(cr, 0, y + length * 0.04);
        cairo_curve_to(cr, side * reach * 0.4, y, side * reach * 0.8, y - length * 0.03,
                       side * reach, y - length * 0.07);
    }
    // The path is not part of cairo's saved state, so it survives the restore, while the rotation
    // no longer affects the stroke.
    cairo_restore(cr);
}

} // namespace

std::unique_ptr<vxr::ImageResource> PaintBackground(int width, int height, const Colour& base,
                                                    const Colour& drawing) {
    PieceCanvas canvas(width, height);
    cairo_t* cr = canvas.Cairo();
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 0, height);
    Colour top = Shade(base, 0.35), bottom = Shade(base, -0.025);
    cairo_pattern_add_color_stop_rgb(wash, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(wash, 0.35, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(wash, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, wash);
    cairo_paint(cr);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(wash);
    Leaf(cr, width * 0.79, height * 0.56, height * 0.62);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    canvas.SetColour(drawing);
    cairo_stroke(cr);
    std::unique_ptr<vxr::ImageResource> bgra = canvas.Image();
    auto image = std::make_unique<vxr::ImageResource>(width, height, vxn::RGB);
    // Byte 2 - c turns BGRA into RGB. Dropping alpha loses nothing because the gradient made every
    // pixel opaque.
    for (std::size_t i = 0; i < std::size_t(width) * height; ++i)
        for (int c = 0; c < 3; ++c)
            image->Pixels()[i * 3 + c] = bgra->Pixels()[i * 4 + 2 - c];
    image->compression = vxr::Compression::Jpeg;
    image->dataLoaded = true;
    return image;
}
