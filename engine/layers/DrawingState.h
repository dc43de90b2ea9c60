// Drawing state shared by all layers while a frame is drawn: offset, clip and tint.
#pragma once

namespace vxn {

struct DrawingState {
    // Accumulated offset of the layer being drawn, in client pixels.
    int offsetX = 0;
    int offsetY = 0;
    // Clip rectangle in client pixels.
    int clipX = 0;
    int clipY = 0;
    int clipWidth = 0;
    int clipHeight = 0;
    // Tint every colour is multiplied with.
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    // Screen (client area) size, set when the OpenGL context is made.
    int screenWidth = 0;
    int screenHeight = 0;

    // Start of a frame: no offset, the whole screen as clip, white tint.
    void Reset();

    static DrawingState& Current();
};

} // namespace vxn
