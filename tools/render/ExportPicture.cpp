// Drawing the export with cairo: each outline as one path of cubic segments, as the SVG
// writes it, so that the picture and an SVG renderer's drawing of the file agree.
#include "ExportPicture.h"

#include "PaintOrder.h"
#include "SurfaceImages.h"

#include <cairo.h>

#include <cstring>
#include <optional>

namespace {

// Colours are stored as the SVG export reads them: red in the low byte, alpha on top.
void SetSource(cairo_t* cr, std::uint32_t colour, bool withAlpha) {
    cairo_set_source_rgba(cr, (colour & 0xffu) / 255.0, ((colour >> 8) & 0xffu) / 255.0,
                          ((colour >> 16) & 0xffu) / 255.0,
                          withAlpha ? (colour >> 24) / 255.0 : 1.0);
}

void Paint(cairo_t* cr, const graphics::BezierPath& path, float height) {
    const graphics::BezierPoint* first = path.FirstPoint();
    if (!first)
        return;
    auto y = [height](float v) { return static_cast<double>(height - v); };
    cairo_new_path(cr);
    cairo_move_to(cr, first->x, y(first->y));
    for (auto* node = path.segments.OrderedFirstNode(); node; node = node->orderedNext) {
        const graphics::BezierSegment& s = *node->item;
        cairo_curve_to(cr, s.control1.x, y(s.control1.y), s.control2.x, y(s.control2.y), s.end->x,
                       y(s.end->y));
    }
    if ((path.fillColour >> 24) != 0) {
        SetSource(cr, path.fillColour, true);
        cairo_fill_preserve(cr);
    }
    if (path.strokeWidth > 0) { // the SVG writes no stroke opacity: strokes are opaque
        SetSource(cr, path.strokeColour, false);
        cairo_set_line_width(cr, path.strokeWidth);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

} // namespace

namespace {

// One row of premultiplied cairo pixels (native-endian ARGB32) as straight RGBA. Most pixels
// are transparent or opaque and need no division.
void StraightRow(const unsigned char* in, int width, std::uint8_t* out) {
    for (int x = 0; x < width;) {
        std::uint64_t quad[2];
        if (x + 4 <= width) { // clear stretches go four pixels at a time
            std::memcpy(quad, in, sizeof quad);
            if ((quad[0] | quad[1]) == 0) {
                std::memset(out, 0, sizeof quad);
                x += 4, in += 16, out += 16;
                continue;
            }
        }
        std::uint32_t pixel;
        std::memcpy(&pixel, in, 4);
        auto a = static_cast<std::uint8_t>(pixel >> 24);
        auto r = static_cast<std::uint8_t>(pixel >> 16);
        auto g = static_cast<std::uint8_t>(pixel >> 8);
        auto b = static_cast<std::uint8_t>(pixel);
        if (a != 255) { // alpha 0 gives 0 for every channel
            r = Unpremultiply(r, a);
            g = Unpremultiply(g, a);
            b = Unpremultiply(b, a);
        }
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
        x += 1, in += 4, out += 4;
    }
}

const unsigned char* SurfaceRow(cairo_surface_t* surface, int y) {
    return cairo_image_surface_get_data(surface) +
           static_cast<std::size_t>(y) * cairo_image_surface_get_stride(surface);
}

// The export drawn on a new surface; null when cairo cannot make one.
cairo_surface_t* DrawSurface(const GeneratedLeaf& leaf, int targetHeight, const SvgView& view,
                             int scale) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, view.width * scale, view.height * scale);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    const auto& m = view.matrix;
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m[0], m[1], m[2], m[3], m[4], m[5]);
    cairo_transform(cr, &matrix);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING); // SVG's nonzero rule
    cairo_set_miter_limit(cr, 4.0);                   // SVG's default
    ForEachPaintedPath(leaf, [&](const graphics::BezierPath& path) {
        Paint(cr, path, static_cast<float>(targetHeight));
    });
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

} // namespace

PngImage ImageOfSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    PngImage image(width, height);
    for (int y = 0; y < height; ++y)
        StraightRow(SurfaceRow(surface, y), width, image.Row(y));
    return image;
}

PngImage DrawExportPicture(const GeneratedLeaf& leaf, int targetHeight, const SvgView& view,
                           int scale) {
    cairo_surface_t* surface = DrawSurface(leaf, targetHeight, view, scale);
    if (!surface)
        return {};
    PngImage image = ImageOfSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

std::optional<std::string> DrawExportPng(const GeneratedLeaf& leaf, int targetHeight,
                                         const SvgView& view, int scale,
                                         const PngSettings& settings) {
    cairo_surface_t* surface = DrawSurface(leaf, targetHeight, view, scale);
    if (!surface)
        return std::nullopt;
    std::string bytes = EncodePngRows(
        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
        [&](int y, std::uint8_t* row) {
            StraightRow(SurfaceRow(surface, y), cairo_image_surface_get_width(surface), row);
        },
        settings);
    cairo_surface_destroy(surface);
    return bytes;
}
