// Forwarding of a texture image to its targets.
#include "Buffered2DGraphic.h"

namespace vxn {

// Hands the held texture to whichever target is given, leaving placement, queuing and tiling to
// that target. Without a texture each call returns quietly, so callers need no check.
void Buffered2DGraphic::Draw(I2DGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3,
                             int y3, int x4, int y4) {
    if (texture)
        target.Draw(*texture, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Buffered2DGraphic::Draw(I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (texture)
        target.Draw(*texture, x, y, w, h);
}

// No size is passed on, so the target's own overload settles how large the image becomes.
void Buffered2DGraphic::Draw(I2DGraphicsTarget& target, int x, int y) {
    if (texture)
        target.Draw(*texture, x, y);
}

void Buffered2DGraphic::DrawTiled(I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (texture)
        target.DrawTiled(*texture, x, y, w, h);
}

// The rectangle goes through unchanged; splitting it into tiles is the target's work.
void Buffered2DGraphic::DrawHTiled(I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (texture)
        target.DrawHTiled(*texture, x, y, w, h);
}

void Buffered2DGraphic::DrawVTiled(I2DGraphicsTarget& target, int x, int y, int w, int h) {
    if (texture)
        target.DrawVTiled(*texture, x, y, w, h);
}

} // namespace vxn
