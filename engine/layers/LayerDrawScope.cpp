// Matrix, offset and scissor handling around a drawing layer.
#include "LayerDrawScope.h"

#include "DrawingState.h"

#include <GL/gl.h>

#include <algorithm>

namespace vxn {

// Moves the matrix and the shared drawing state to a layer for the lifetime of a scope object and,
// on request, shrinks the scissor box to that layer. The offset is moved before Clip runs, because
// the clip is computed in client pixels from it. The destructor subtracts the layer's position
// again, so the layer must outlive the scope with x and y unchanged, and scopes must end in
// reverse order.
LayerDrawScope::LayerDrawScope(const LayerBase& layer, bool clipping)
    : layer(layer), clipping(clipping) {
    DrawingState& state = DrawingState::Current();
    glPushAttrib(GL_SCISSOR_BIT);
    glPushMatrix();
    glTranslatef(static_cast<float>(layer.x), static_cast<float>(layer.y), 0.0f);
    state.offsetX += layer.x;
    state.offsetY += layer.y;
    if (clipping)
        Clip();
}

LayerDrawScope::~LayerDrawScope() {
    DrawingState& state = DrawingState::Current();
    glPopMatrix();
    state.offsetX -= layer.x;
    state.offsetY -= layer.y;
    if (clipping) {
        state.clipX = savedX;
        state.clipY = savedY;
        state.clipWidth = savedWidth;
        state.clipHeight = savedHeight;
    }
    // Brings back the scissor switch and box saved by the constructor, so the enclosing clip
    // applies again.
    glPopAttrib();
}

void LayerDrawScope::Narrow(int& clipX, int& clipY, int& clipWidth, int& clipHeight, long long left,
                            long long top, long long width, long long height) {
    // Wide arithmetic: layers may be as large as an int allows.
    long long l = std::max<long long>(clipX, left);
    long long t = std::max<long long>(clipY, top);
    long long r = std::min<long long>(static_cast<long long>(clipX) + clipWidth, left + width);
    long long b = std::min<long long>(static_cast<long long>(clipY) + clipHeight, top + height);
    // A clip from 0 to 100 and a layer at 80 of width 50 give l = 80 and r = 100, hence width 20.
    // A layer at 100 gives r - l = 0, and all four values stay untouched.
    if (r - l < 1 || b - t < 1)
        return;
    clipX = static_cast<int>(l);
    clipY = static_cast<int>(t);
    clipWidth = static_cast<int>(r - l);
    clipHeight = static_cast<int>(b - t);
}

void LayerDrawScope::Clip() {
    DrawingState& state = DrawingState::Current();
    savedX = state.clipX;
    savedY = state.clipY;
    savedWidth = state.clipWidth;
    savedHeight = state.clipHeight;
    glEnable(GL_SCISSOR_TEST);
    Narrow(state.clipX, state.clipY, state.clipWidth, state.clipHeight, state.offsetX,
           state.offsetY, layer.width, layer.height);
    // OpenGL measures the scissor box from the bottom of the screen.
    glScissor(state.clipX, state.screenHeight - state.clipY - state.clipHeight, state.clipWidth,
              state.clipHeight);
}

} // namespace vxn
