// Painting panels and cutting them into the nine parts of a stretchable rectangle.
#include "PanelPainter.h"

#include <algorithm>

using varnaxwidgets::RectPart;

void PanelPainter::Paint(const PieceCanvas& canvas, double x, double y, double w, double h,
                         const Face& face) const {
    double s = shape.shadow;
    if (Colour shadow = face.Get("shadow"); s > 0 && shadow.Visible()) {
        // Rings of falling opacity approximate a blur; the light comes from above.
        for (int ring = 0; ring < shape.shadow; ++ring) {
            // Rings run from the widest and faintest inward. For shadow 3, grow is 3, 2, 1 and the
            // weights are 1/6, 2/6, 3/6; they add up to 1, so the stacked rings stay within the
            // shadow colour's own alpha.
            double grow = s - ring;
            double weight = (ring + 1.0) / (shape.shadow * (shape.shadow + 1) / 2.0);
            canvas.FillRounded(x + s - grow, y + s - grow + 1, w - 2 * s + 2 * grow,
                               h - 2 * s + 2 * grow - 1, shape.radius + grow,
                               shadow.WithAlpha(shadow.a * weight));
        }
    }
    // The inset applies even when this face shows no shadow, so the panel keeps its place across
    // the frames of an animation.
    x += s, y += s, w -= 2 * s, h -= 2 * s;
    double r = shape.radius;
    if (shape.halo > 0) {
        canvas.FillRounded(x, y, w, h, r + shape.halo, face.Get("halo"));
        x += shape.halo, y += shape.halo, w -= 2 * shape.halo, h -= 2 * shape.halo;
    }
    Colour border = face.Get("border");
    if (border.Visible()) {
        // The border shows wherever the fill does not cover it, even a translucent fill.
        cairo_t* cr = canvas.Cairo();
        // The SOURCE operator replaces the border colour under the fill instead of blending with
        // it. The group confines that to the panel; drawn directly, it would also erase the shadow
        // and halo beneath.
        cairo_push_group(cr);
        canvas.FillRounded(x, y, w, h, r, border);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        canvas.RoundedPath(x + 1, y + 1, w - 2, h - 2, std::max(0.0, r - 1));
        canvas.SetColour(face.Get("fill"));
        // Filled directly because FillRounded skips a transparent colour, which would leave the
        // whole inside in the border colour.
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(canvas.Cairo());
        x += 1, y += 1, w -= 2, h -= 2, r = std::max(0.0, r - 1);
    } else {
        canvas.FillRounded(x, y, w, h, r, face.Get("fill"));
    }
    if (shape.accent > 0) {
        // Clipping the full rounded shape to a strip makes the ends of the line follow the corner
        // curves.
        cairo_save(canvas.Cairo());
        cairo_rectangle(canvas.Cairo(), x, y, w, shape.accent);
        cairo_clip(canvas.Cairo());
        canvas.FillRounded(x, y, w, h, r, face.Get("accent"));
        cairo_restore(canvas.Cairo());
    }
}

// Must hold every curve, since the parts between corners are stretched. Shadow 3, halo 2 and
// radius 4 give 3 + 1 + 2 + 4 = 10.
int PanelPainter::CornerSize() const {
    return shape.shadow + 1 + shape.halo + std::max(shape.radius, 1);
}

std::unique_ptr<varnaxwidgets::RectangleResource>
PanelPainter::Rectangle(const std::vector<Face>& faces,
                        const std::vector<std::int32_t>& times) const {
    int c = CornerSize();
    // One pixel remains between the corners as the stretchable middle: corner 10 gives a 21-pixel
    // canvas, cut at 0, 10 and 11.
    int size = 2 * c + 1;
    std::vector<std::unique_ptr<PieceCanvas>> canvases;
    for (const Face& face : faces) {
        canvases.push_back(std::make_unique<PieceCanvas>(size, size));
        Paint(*canvases.back(), face);
    }
    // Column and row of each part in the order the file lists them.
    struct Cut {
        int column, row;
    };
    // Relies on RectPart values counting row by row: 5 is column 2, row 1.
    auto cutOf = [](RectPart part) {
        int index = static_cast<int>(part);
        return Cut{index % 3, index / 3};
    };
    const int offsets[3] = {0, c, c + 1};
    const int lengths[3] = {c, 1, c};
    auto rectangle = std::make_unique<varnaxwidgets::RectangleResource>();
    for (RectPart part : varnaxwidgets::RectPartFileOrder) {
        Cut cut = cutOf(part);
        std::vector<std::unique_ptr<vxr::ImageResource>> frames;
        // Frames follow the order of faces in every part, so all nine parts change together.
        for (const auto& canvas : canvases)
            frames.push_back(canvas->Image(offsets[cut.column], offsets[cut.row],
                                           lengths[cut.column], lengths[cut.row]));
        rectangle->AddPart(MakeAnimation(std::move(frames), times));
    }
    return rectangle;
}
