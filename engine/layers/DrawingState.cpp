// The one drawing state of the process.
#include "DrawingState.h"

namespace vxn {

void DrawingState::Reset() {
    offsetX = offsetY = 0;
    clipX = clipY = 0;
    clipWidth = screenWidth;
    clipHeight = screenHeight;
    red = green = blue = alpha = 1.0f;
}

DrawingState& DrawingState::Current() {
    static DrawingState state;
    return state;
}

} // namespace vxn
