// Graphics that can be laid out in a rectangle and animated; widgets draw their looks
// through it.
#pragma once

#include "I2DGraphicsTarget.h"

namespace vxn {

namespace Alignment {
// Horizontal: right, centre, otherwise left.
inline constexpr int Right = 16;
inline constexpr int Center = 32;
// Vertical: bottom, middle, otherwise top.
inline constexpr int Bottom = 2;
inline constexpr int Middle = 4;
} // namespace Alignment

class ResizableObject {
public:
    virtual ~ResizableObject() = default;

    virtual void Draw(I2DGraphicsTarget& target, int x, int y, int width, int height,
                      int alignment) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // Back to the start, then running forward, or backward when reverse is set.
    virtual void Reset(bool reverse) = 0;
    virtual void Reverse() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void SetLoop(bool loop) = 0;
};

} // namespace vxn
