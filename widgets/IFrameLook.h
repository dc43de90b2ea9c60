// What a frame needs of its border look: the sizes of the four edges it lays its content
// inside, and drawing over a rectangle. The stretchable rectangle graphic is such a look.
#pragma once

#include "I2DGraphicsTarget.h"

namespace varnaxwidgets {

class IFrameLook {
public:
    virtual ~IFrameLook() = default;

    virtual int LeftEdgeWidth() const = 0;
    virtual int RightEdgeWidth() const = 0;
    virtual int TopEdgeHeight() const = 0;
    virtual int BottomEdgeHeight() const = 0;
    virtual void Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
                      int alignment) = 0;
};

} // namespace varnaxwidgets
