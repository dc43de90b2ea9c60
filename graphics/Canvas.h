// An image the program paints itself: the outline and leaf pictures of the editor and the
// curve editor's drawing area. For now only its pixels; the editor shows them on screen.
#pragma once

#include "DrawingSurface.h"

namespace graphics {

// Width x height pixels of 4 bytes (BGRA), rows bottom-up; owners clear it with one byte
// value (255 opaque white, 0 transparent black) before painting.
class Canvas : public DrawingSurface {
public:
    Canvas(int width, int height) : DrawingSurface(width, height) {}
};

} // namespace graphics
