// The mouse pointer images: an arrow, a text beam, a pointing hand and a four-way move
// cross, dark with a light outline so that they show on every surface.
#pragma once

#include "PieceCanvas.h"

#include <memory>
#include <string>

struct PointerPicture {
    std::unique_ptr<PieceCanvas> canvas;
    int hotspotX = 0;
    int hotspotY = 0;
};

// Shapes: "arrow", "text", "hand", "move"; no canvas for another name.
PointerPicture PaintPointer(const std::string& shape, const Colour& ink, const Colour& outline);
