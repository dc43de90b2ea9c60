// Drawing surfaces and their conversion to the container's image pixels.
#include "PieceCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Gives every fully transparent BGRA pixel the average colour of its visible neighbours.
void BleedColour(unsigned char* pixels, int w, int h) {
    // Only colour bytes change. Alpha stays 0, so a filled pixel never counts as a visible
    // neighbour and the colour spreads just one pixel outward.
    std::vector<unsigned char> source(pixels, pixels + std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = pixels + (std::size_t(y) * w + x) * 4;
            if (p[3] != 0)
                continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const unsigned char* q = &source[(std::size_t(ny) * w + nx) * 4];
                    if (q[3] == 0)
                        continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += q[c];
                    ++count;
                }
            // With no visible neighbour the count is 0 and the pixel keeps its colour, which also
            // avoids dividing by zero.
            for (int c = 0; c < 3 && count > 0; ++c)
                p[c] = static_cast<unsigned char>(sum[c] / count);
        }
}

} // namespace

// The surface member is declared before the context, so it is already initialised when
// cairo_create uses it.
PieceCanvas::PieceCanvas(int w, int h)
    : width(w), height(h), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cairo(cairo_create(surface)) {}

PieceCanvas::~PieceCanvas() {
    // The context holds its own reference to the surface, so both must be released to free the
    // pixels.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

void PieceCanvas::SetColour(const Colour& colour) const {
    cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
}

void PieceCanvas::RoundedPath(double x, double y, double w, double h, double radius) const {
    // Limits the radius to half the shorter side so that opposite arcs cannot overlap: a 6 by 20
    // rectangle with radius 5 gets 3.
    double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, the first arc would be joined by a line to any current point.
    cairo_new_sub_path(cairo);
    if (r <= 0) {
        cairo_rectangle(cairo, x, y, w, h);
    } else {
        // Arcs go clockwise from the top right, as y points down; cairo adds the straight edges
        // between them and closing the path draws the top one.
        cairo_arc(cairo, x + w - r, y + r, r, -Pi / 2, 0);
        cairo_arc(cairo, x + w - r, y + h - r, r, 0, Pi / 2);
        cairo_arc(cairo, x + r, y + h - r, r, Pi / 2, Pi);
        cairo_arc(cairo, x + r, y + r, r, Pi, 3 * Pi / 2);
        cairo_close_path(cairo);
    }
}

void PieceCanvas::FillRounded(double x, double y, double w, double h, double radius,
                              const Colour& colour) const {
    // Insets can use up a small rectangle, so an empty or negative size draws nothing. Returning
    // here also leaves no path behind for the next fill.
    if (!colour.Visible() || w <= 0 || h <= 0)
        return;
    RoundedPath(x, y, w, h, radius);
    SetColour(colour);
    cairo_fill(cairo);
}

// The requested rectangle must lie within the surface, as the pixel loop reads it without
// clipping.
std::unique_ptr<vxr::ImageResource> PieceCanvas::Image(int x, int y, int w, int h) const {
    // Pending drawing has to reach the memory before its bytes are read directly.
    cairo_surface_flush(surface);
    auto image = std::make_unique<vxr::ImageResource>(w, h, vxn::BGRA);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* out = image->Pixels();
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            // Cairo keeps premultiplied native-endian ARGB: B, G, R, A bytes on this machine.
            const unsigned char* p = data + std::size_t(y + row) * stride + (x + column) * 4;
            unsigned char* q = out + (std::size_t(row) * w + column) * 4;
            unsigned char alpha = p[3];
            // Undoes the premultiplication, rounding to nearest: colour 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 cannot be divided by, so such pixels start black.
            for (int c = 0; c < 3; ++c)
                q[c] = alpha ? static_cast<unsigned char>(std::min(255, (p[c] * 255 + alpha / 2) /
                                                                            alpha))
                             : 0;
            q[3] = alpha;
        }
    // Runs on the cut-out part alone, so no colour comes in from pixels outside it.
    BleedColour(out, w, h);
    image->compression = vxr::Compression::Lzma;
    image->dataLoaded = true;
    return image;
}
