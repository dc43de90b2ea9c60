// A stretchable line drawn from a line resource: the caps at their own size at the two
// ends, the middle stretched or tiled between them.
#pragma once

#include "LineResource.h"
#include "PartsGraphic.h"

namespace varnaxwidgets {

class Line : public PartsGraphic<3> {
public:
    // The resource (and its prepared textures) must outlive the line.
    explicit Line(LineResource& resource);

    using IResizableGraphic::GetHeight;
    using IResizableGraphic::GetWidth;
    void Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
              int alignment) override;
    // A vertical line is as wide as its length unit, a horizontal one as high as its
    // thickness; the other way they take what they are given.
    int GetWidth(int requested) override;
    int GetHeight(int requested) override;
    // Null without frames.
    vxr::ImageAnimation* Start() const { return parts[0].get(); }
    vxr::ImageAnimation* Middle() const { return parts[1].get(); }
    vxr::ImageAnimation* End() const { return parts[2].get(); }

    LineResource& resource;
    bool vertical;
    bool tileMiddle;
    bool drawStart = true;
    bool drawEnd = true;

private:
    void DrawHorizontal(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
                        int alignment);
    void DrawVertical(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
                      int alignment);
};

} // namespace varnaxwidgets
