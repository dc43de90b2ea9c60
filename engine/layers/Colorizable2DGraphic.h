// A texture image that can also be drawn in a colour onto colourizable targets.
#pragma once

#include "Buffered2DGraphic.h"
#include "I2DColorizableGraphicsTarget.h"

#include <cstdint>

namespace vxn {

class Colorizable2DGraphic : public Buffered2DGraphic {
public:
    using Buffered2DGraphic::Draw;

    // At the image's own size, multiplied by colour 0xAARRGGBB.
    virtual void Draw(I2DColorizableGraphicsTarget& target, int x, int y, std::uint32_t colour) {
        if (texture)
            target.Draw(*texture, x, y, colour);
    }
};

} // namespace vxn
