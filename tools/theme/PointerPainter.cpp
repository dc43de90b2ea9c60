// Pointer shapes drawn as paths: outline first, ink on top.
#include "PointerPainter.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Point {
    double x, y;
};

void Polygon(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_sub_path(cr);
    for (const Point& p : points)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// Strokes the current path wide in the outline colour, then fills it with the ink.
void InkAndOutline(const PieceCanvas& canvas, const Colour& ink, const Colour& outline,
                   double width) {
    cairo_t* cr = canvas.Cairo();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    canvas.SetColour(outline);
    cairo_stroke_preserve(cr);
    canvas.SetColour(ink);
    cairo_fill(cr);
}

PointerPicture Arrow(const Colour& ink, const Colour& outline) {
    PointerPicture picture{std::make_unique<PieceCanvas>(14, 21), 1, 1};
    Polygon(picture.canvas->Cairo(), {{1.5, 1.5}, {1.5, 16.5}, {5, 13.2}, {7.6, 19}, {10, 18},
                                      {7.6, 12.4}, {12.3, 12.4}});
    InkAndOutline(*picture.canvas, ink, outline, 2);
    return picture;
}

PointerPicture TextBeam(const Colour& ink, const Colour& outline) {
    PointerPicture picture{std::make_unique<PieceCanvas>(9, 19), 4, 9};
    cairo_t* cr = picture.canvas->Cairo();
    auto beam = [cr] {
        cairo_move_to(cr, 1.5, 1.5);
        cairo_curve_to(cr, 3, 1.5, 4.5, 2, 4.5, 3.5);
        cairo_curve_to(cr, 4.5, 2, 6, 1.5, 7.5, 1.5);
        cairo_move_to(cr, 4.5, 3.5);
        cairo_line_to(cr, 4.5, 14.5);
        cairo_move_to(cr, 1.5, 16.5);
        cairo_curve_to(cr, 3, 16.5, 4.5, 16, 4.5, 14.5);
        cairo_curve_to(cr, 4.5, 16, 6, 16.5, 7.5, 16.5);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    beam();
    cairo_set_line_width(cr, 3);
    picture.canvas->SetColour(outline);
    cairo_stroke(cr);
    beam();
    cairo_set_line_width(cr, 1.1);
    picture.canvas->SetColour(ink);
    cairo_stroke(cr);
    return picture;
}

// A pointing hand: the index finger up, three folded fingers, the thumb at the left. White
// with a dark outline, as hands usually are.
PointerPicture Hand(const Colour& ink, const Colour& outline) {
    PointerPicture picture{std::make_unique<PieceCanvas>(18, 21), 7, 1};
    const PieceCanvas& canvas = *picture.canvas;
    cairo_t* cr = canvas.Cairo();
    struct Part {
        double x, y, w, h, r;
    };
    const Part parts[] = {
        {5.5, 1.5, 3.2, 12, 1.6},   // index finger
        {8.7, 7.2, 3.0, 7, 1.5},    // middle finger
        {11.7, 8.0, 2.8, 6.5, 1.4}, // ring finger
        {14.5, 9.0, 2.4, 5.5, 1.2}, // little finger
        {5.5, 10.0, 11.4, 9.5, 3},  // palm
        {1.8, 9.6, 5.2, 3.1, 1.5},  // thumb
    };
    auto shapes = [&] {
        for (const Part& p : parts)
            canvas.RoundedPath(p.x, p.y, p.w, p.h, p.r);
    };
    // The ink rings every part; the light fill then covers the rings inside the hand.
    shapes();
    cairo_set_line_width(cr, 2);
    canvas.SetColour(ink);
    cairo_stroke(cr);
    shapes();
    canvas.SetColour(outline);
    cairo_fill(cr);
    // Creases between the folded fingers.
    cairo_set_line_width(cr, 0.8);
    canvas.SetColour(ink.WithAlpha(0.55));
    for (double x : {8.7, 11.7, 14.5}) {
        cairo_move_to(cr, x, 10.5);
        cairo_line_to(cr, x, 13);
    }
    cairo_stroke(cr);
    return picture;
}

PointerPicture Move(const Colour& ink, const Colour& outline) {
    PointerPicture picture{std::make_unique<PieceCanvas>(21, 21), 10, 10};
    cairo_t* cr = picture.canvas->Cairo();
    double c = 10.5;
    std::vector<Point> points;
    // One arm of the cross, turned four times: shaft half-width 1, head half-width 3.5.
    for (int arm = 0; arm < 4; ++arm) {
        double angle = arm * Pi / 2;
        auto turn = [&](double along, double across) {
            return Point{c + along * std::cos(angle) - across * std::sin(angle),
                         c + along * std::sin(angle) + across * std::cos(angle)};
        };
        points.push_back(turn(1, -1));
        points.push_back(turn(5.5, -1));
        points.push_back(turn(5.5, -3.5));
        points.push_back(turn(9.5, 0));
        points.push_back(turn(5.5, 3.5));
        points.push_back(turn(5.5, 1));
    }
    Polygon(cr, points);
    InkAndOutline(*picture.canvas, ink, outline, 2);
    return picture;
}

} // namespace

PointerPicture PaintPointer(const std::string& shape, const Colour& ink, const Colour& outline) {
    if (shape == "arrow")
        return Arrow(ink, outline);
    if (shape == "text")
        return TextBeam(ink, outline);
    if (shape == "hand")
        return Hand(ink, outline);
    if (shape == "move")
        return Move(ink, outline);
    return {};
}
