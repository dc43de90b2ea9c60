// Exact bounds of cubic outlines and the affine maps of --rotate, --fit and --size.
#include "LeafView.h"

#include "PaintOrder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Matrix = std::array<double, 6>; // a b c d e f: x' = a x + c y + e, y' = b x + d y + f

// The order of the arguments matters: with a shift by 10 as m and a doubling as n, x = 3 becomes
// 16; swapped, it becomes 26.
Matrix Multiply(const Matrix& m, const Matrix& n) { // m after n
    return {m[0] * n[0] + m[2] * n[1],        m[1] * n[0] + m[3] * n[1],
            m[0] * n[2] + m[2] * n[3],        m[1] * n[2] + m[3] * n[3],
            m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]};
}

Matrix Translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

// Counterclockwise as seen, with y pointing down, about (cx, cy).
Matrix Rotation(double degrees, double cx, double cy) {
    // The minus sign stands in the y row because y grows downwards: at 90 degrees (1, 0) goes to
    // (0, -1), which is up on the screen.
    double r = degrees * std::numbers::pi / 180.0, c = std::cos(r), s = std::sin(r);
    // Read from the inside out: the centre moves to the origin, the turn happens there, and the
    // centre moves back, so (cx, cy) itself stays put.
    return Multiply(Translation(cx, cy),
                    Multiply(Matrix{c, -s, s, c, 0, 0}, Translation(-cx, -cy)));
}

struct Point {
    double x, y;
};

Point Apply(const Matrix& m, double x, double y) {
    return {m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
}

void Include(PictureBounds& b, double x, double y) {
    // The first point replaces the zeros the box starts with; merging with them would stretch
    // every box to the origin.
    if (b.empty) {
        b = {x, y, x, y, false};
        return;
    }
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.top = std::min(b.top, y);
    b.bottom = std::max(b.bottom, y);
}

// Parameters in (0, 1) where one coordinate of the cubic p0..p3 turns.
int Turns(double p0, double p1, double p2, double p3, double t[2]) {
    // The derivative of the cubic, divided by 3, is qa t² + qb t + qc, built from the differences
    // of neighbouring control values. For 0, 1, 1, 0 these are 1, 0, -1, so qa = 0, qb = -2, qc =
    // 1 and the turn is at t = 0.5, where the curve reaches 0.75 and not the control value 1.
    double a = p1 - p0, b = p2 - p1, c = p3 - p2;
    double qa = a - 2 * b + c, qb = 2 * (b - a), qc = a;
    int n = 0;
    // Roots at 0 and 1 are dropped because the segment's end points go into the bounds anyway.
    auto keep = [&](double v) {
        if (v > 0 && v < 1)
            t[n++] = v;
    };
    // With qa near zero the derivative is a straight line, and the quadratic formula would divide
    // by almost nothing. If qb vanishes too, the coordinate moves at a constant rate and has no
    // turn.
    if (std::fabs(qa) < 1e-12) {
        if (std::fabs(qb) > 1e-12)
            keep(-qc / qb);
        return n;
    }
    // A negative discriminant means the coordinate runs one way along the whole segment. At zero
    // the same root may be stored twice, which only includes one point twice.
    double disc = qb * qb - 4 * qa * qc;
    if (disc < 0)
        return 0;
    double root = std::sqrt(disc);
    keep((-qb + root) / (2 * qa));
    keep((-qb - root) / (2 * qa));
    return n;
}

double Cubic(double p0, double p1, double p2, double p3, double t) {
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Adds the end point and the turns, but not p[0], which the caller must have included already.
// Turns in x settle left and right, turns in y top and bottom; both coordinates are evaluated each
// time, and since the point lies on the curve it cannot make the box too large.
void IncludeSegment(PictureBounds& b, const Point (&p)[4]) {
    Include(b, p[3].x, p[3].y);
    double t[2];
    for (int k = 0, n = Turns(p[0].x, p[1].x, p[2].x, p[3].x, t); k < n; ++k)
        Include(b, Cubic(p[0].x, p[1].x, p[2].x, p[3].x, t[k]),
                Cubic(p[0].y, p[1].y, p[2].y, p[3].y, t[k]));
    for (int k = 0, n = Turns(p[0].y, p[1].y, p[2].y, p[3].y, t); k < n; ++k)
        Include(b, Cubic(p[0].x, p[1].x, p[2].x, p[3].x, t[k]),
                Cubic(p[0].y, p[1].y, p[2].y, p[3].y, t[k]));
}

// Keeps both sides at 1 pixel or more: a flat leaf framed without padding would otherwise ask for
// a side of 0.
SvgView View(int width, int height, const Matrix& m) {
    return {std::max(width, 1), std::max(height, 1), m};
}

} // namespace

PictureBounds LeafBounds(const GeneratedLeaf& leaf, int targetHeight, const SvgView& view) {
    PictureBounds bounds;
    auto picture = [&](const graphics::BezierPoint& p) {
        // The y flip comes before the view's matrix, since views are defined on the picture as
        // exported. Only the matrix of the view is used here, not its size.
        return Apply(view.matrix, p.x, static_cast<float>(targetHeight) - p.y);
    };
    ForEachPaintedPath(leaf, [&](const graphics::BezierPath& path) {
        const graphics::BezierPoint* first = path.FirstPoint();
        if (!first)
            return;
        Point start = picture(*first);
        Include(bounds, start.x, start.y);
        for (auto* node = path.segments.OrderedFirstNode(); node; node = node->orderedNext) {
            const graphics::BezierSegment& s = *node->item;
            // Each segment stores its controls and its end; its start is the end of the one
            // before, carried along in `start`, already mapped.
            Point p[4] = {start, picture(s.control1), picture(s.control2), picture(*s.end)};
            IncludeSegment(bounds, p);
            start = p[3];
        }
    });
    return bounds;
}

SvgView FrameView(const GeneratedLeaf& leaf, const FrameOptions& frame, int targetWidth,
                  int targetHeight) {
    PictureBounds whole{0, 0, static_cast<double>(targetWidth), static_cast<double>(targetHeight),
                        false};
    // Turning by 0 about any centre leaves every point where it is: no bounds needed for it.
    PictureBounds leafBounds = frame.rotate != 0 ? LeafBounds(leaf, targetHeight) : whole;
    // A leaf that paints nothing has no centre, so the middle of the target stands in for it.
    const PictureBounds& centred = leafBounds.empty ? whole : leafBounds;
    Matrix turn = Rotation(frame.rotate, (centred.left + centred.right) / 2,
                           (centred.top + centred.bottom) / 2);
    PictureBounds region = whole;
    if (frame.fit) {
        // Measured again through the turn, because the box around a turned leaf is not the turned
        // box and would be too loose.
        region = LeafBounds(leaf, targetHeight, SvgView{targetWidth, targetHeight, turn});
        if (region.empty)
            region = whole;
    }
    double w = region.right - region.left, h = region.bottom - region.top;
    double cx = (region.left + region.right) / 2, cy = (region.top + region.bottom) / 2;
    double pad = frame.fit ? frame.padding : 0;
    if (frame.width > 0) {
        // Padding is taken off the picture before the scale is chosen, so it counts in output
        // pixels whatever the scale.
        double innerW = frame.width - 2 * pad, innerH = frame.height - 2 * pad;
        // The smaller ratio lets both sides fit: a region of 300 by 200 in 400 by 400 with padding
        // 20 gets min(360 / 300, 360 / 200) = 1.2 and is drawn 360 by 240. A side without extent
        // is left out of the choice, which avoids a division by zero.
        double k = w > 0 && h > 0 ? std::min(innerW / w, innerH / h)
                   : w > 0        ? innerW / w
                   : h > 0        ? innerH / h
                                  : 1.0;
        Matrix fit = Multiply(Translation(frame.width / 2.0, frame.height / 2.0),
                              Multiply(Matrix{k, 0, 0, k, 0, 0}, Translation(-cx, -cy)));
        return View(frame.width, frame.height, Multiply(fit, turn));
    }
    if (!frame.fit)
        return View(targetWidth, targetHeight, turn);
    // Rounded up so that nothing is cut off, then centred: a width of 100.4 with padding 10 gives
    // 121 pixels, the spare 0.6 shared by both sides.
    int width = static_cast<int>(std::ceil(w + 2 * pad));
    int height = static_cast<int>(std::ceil(h + 2 * pad));
    return View(width, height, Multiply(Translation(width / 2.0 - cx, height / 2.0 - cy), turn));
}
