// Drawing the control marks with cairo.
#include "ControlPainter.h"

#include <algorithm>
#include <cmath>

namespace ControlPainter {
namespace {

// Draws the control marks by stacking filled shapes from the largest to the smallest, so that each
// fill leaves only a thin rim of the one beneath it. Colours come from the face by role, and a
// role the face lacks is transparent. Nothing is kept between calls: a transition comes from
// calling the same function with blended faces, each on its own canvas.
constexpr double Pi = 3.14159265358979323846;

void Circle(const PieceCanvas& canvas, double cx, double cy, double r, const Colour& colour) {
    // A radius of 0 is normal here: it is a radio dot whose mark is 0.
    if (!colour.Visible() || r <= 0)
        return;
    // Without a new sub-path, cairo would join any current point to the start of the arc with a
    // line.
    cairo_new_sub_path(canvas.Cairo());
    cairo_arc(canvas.Cairo(), cx, cy, r, 0, 2 * Pi);
    canvas.SetColour(colour);
    cairo_fill(canvas.Cairo());
}

// The check mark drawn up to the fraction of its length.
void CheckMark(const PieceCanvas& canvas, double x, double y, double size, double fraction,
               const Colour& colour) {
    if (fraction <= 0 || !colour.Visible())
        return;
    cairo_t* cr = canvas.Cairo();
    // The mark's points are laid out for a 14-pixel box and scaled from there.
    double k = size / 14.0;
    double ax = x + 3.6 * k, ay = y + 7.4 * k, bx = x + 6.0 * k, by = y + 9.8 * k;
    double cx = x + 10.6 * k, cy = y + 4.6 * k;
    double first = std::hypot(bx - ax, by - ay), second = std::hypot(cx - bx, cy - by);
    // The visible length runs along both strokes. In a 14-pixel box they measure about 3.39 and
    // 6.94, so fraction 0.5 gives 5.17: the whole first stroke and about 0.26 of the second.
    double length = (first + second) * fraction;
    cairo_move_to(cr, ax, ay);
    if (length <= first) {
        cairo_line_to(cr, ax + (bx - ax) * length / first, ay + (by - ay) * length / first);
    } else {
        double rest = (length - first) / second;
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, bx + (cx - bx) * rest, by + (cy - by) * rest);
    }
    cairo_set_line_width(cr, 1.8 * k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    canvas.SetColour(colour);
    cairo_stroke(cr);
}

} // namespace

void Box(const PieceCanvas& canvas, const Face& face, BoxShape shape, int size) {
    // One pixel at the left is left for the halo. Rounding down keeps the box on whole pixels:
    // size 15 in height 20 starts at 2, not 2.5.
    double x = 1, y = std::floor((canvas.Height() - size) / 2.0);
    if (shape == BoxShape::Radio) {
        double cx = x + size / 2.0, cy = y + size / 2.0, r = size / 2.0;
        Circle(canvas, cx, cy, r + 1, face.Get("halo"));
        Circle(canvas, cx, cy, r, face.Get("border"));
        Circle(canvas, cx, cy, r - 1, face.Get("fill"));
        Circle(canvas, cx, cy, 2.6 * face.mark, face.Get("mark"));
        return;
    }
    canvas.FillRounded(x - 1, y - 1, size + 2, size + 2, 4, face.Get("halo"));
    canvas.FillRounded(x, y, size, size, 3, face.Get("border"));
    canvas.FillRounded(x + 1, y + 1, size - 2, size - 2, 2, face.Get("fill"));
    CheckMark(canvas, x, y, size, face.mark, face.Get("mark"));
}

void Tab(const PieceCanvas& canvas, const Face& face, bool checked, int gap) {
    cairo_t* cr = canvas.Cairo();
    double w = canvas.Width() - gap, h = canvas.Height() - (checked ? 0 : 1);
    double r = 3;
    // Clips can only shrink until the state is restored, so both clips below are bracketed here.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // Drawn taller than the tab so that the bottom corners fall outside the clip.
    canvas.FillRounded(0, 0, w, h + r + 1, r, face.Get("border"));
    canvas.FillRounded(1, 1, w - 2, h + r, r - 1, face.Get("fill"));
    cairo_rectangle(cr, 1, 1, w - 2, 2);
    // This clip intersects the first one and leaves a two-pixel band. The accent is the same
    // rounded shape as the fill, so it follows the top corners.
    cairo_clip(cr);
    canvas.FillRounded(1, 1, w - 2, h + r, r - 1, face.Get("accent"));
    cairo_restore(cr);
}

void Arrow(const PieceCanvas& canvas, const Face& face, bool up) {
    double w = canvas.Width(), h = canvas.Height();
    canvas.FillRounded(0, 0, w, h, 2, face.Get("border"));
    canvas.FillRounded(1, 1, w - 2, h - 2, 1, face.Get("fill"));
    cairo_t* cr = canvas.Cairo();
    // Y grows downwards, so a negative rise puts the tip above the ends.
    double cx = w / 2, cy = h / 2, half = 3, rise = up ? -1.6 : 1.6;
    cairo_move_to(cr, cx - half, cy - rise);
    cairo_line_to(cr, cx, cy + rise);
    cairo_line_to(cr, cx + half, cy - rise);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    canvas.SetColour(face.Get("mark"));
    cairo_stroke(cr);
}

void Thumb(const PieceCanvas& canvas, const Face& face) {
    double w = canvas.Width(), h = canvas.Height();
    double r = std::min(w, h) / 2;
    canvas.FillRounded(0, 0, w, h, r, face.Get("halo"));
    canvas.FillRounded(1, 1, w - 2, h - 2, r - 1, face.Get("thumb-edge"));
    // Without an edge colour the thumb grows by a pixel into the edge's place.
    double inset = face.Has("thumb-edge") ? 2 : 1;
    canvas.FillRounded(inset, inset, w - 2 * inset, h - 2 * inset, r - inset, face.Get("thumb"));
}

void Bar(const PieceCanvas& canvas, const Face& face, const char* role) {
    double w = canvas.Width(), h = canvas.Height();
    canvas.FillRounded(0, 0, w, h, std::min(w, h) / 2, face.Get(role));
}

void DividerCap(const PieceCanvas& canvas, const Colour& colour, bool vertical, bool start) {
    int length = vertical ? canvas.Height() : canvas.Width();
    for (int i = 0; i < length; ++i) {
        // Fading is sampled at pixel centres: four pixels give 0.125, 0.375, 0.625 and 0.875, and
        // the end cap mirrors them.
        double fade = (i + 0.5) / length;
        Colour part = colour.WithAlpha(colour.a * (start ? fade : 1 - fade));
        if (vertical)
            canvas.FillRounded(0, i, canvas.Width(), 1, 0, part);
        else
            canvas.FillRounded(i, 0, 1, canvas.Height(), 0, part);
    }
}

} // namespace ControlPainter
