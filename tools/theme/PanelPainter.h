// Rounded panels (frames, buttons, text boxes, selection highlights) and their nine-part
// rectangle resources: from the outside in, a soft shadow, a focus halo, a 1-pixel border
// and the fill, with an optional accent line along the top.
#pragma once

#include "Face.h"
#include "FrameAnimation.h"
#include "PieceCanvas.h"
#include "RectangleResource.h"

#include <memory>
#include <vector>

struct PanelShape {
    int radius = 2;
    // Pixels of focus halo outside the border (drawn when the face has a "halo" colour).
    int halo = 0;
    // Pixels of soft shadow around the panel, one more below (face "shadow").
    int shadow = 0;
    // Pixels of the "accent" line inside the top border.
    int accent = 0;
};

class PanelPainter {
public:
    explicit PanelPainter(PanelShape shape) : shape(shape) {}

    // Face roles: shadow, halo, border, fill, accent.
    void Paint(const PieceCanvas& canvas, double x, double y, double w, double h,
               const Face& face) const;
    void Paint(const PieceCanvas& canvas, const Face& face) const {
        Paint(canvas, 0, 0, canvas.Width(), canvas.Height(), face);
    }

    // Corner parts are this many pixels square; the edges are as thick.
    int CornerSize() const;
    // The panel cut into nine parts, each part one frame per face.
    std::unique_ptr<varnaxwidgets::RectangleResource>
    Rectangle(const std::vector<Face>& faces, const std::vector<std::int32_t>& times) const;

private:
    PanelShape shape;
};
