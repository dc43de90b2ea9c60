// A stretchable rectangle drawn from a rectangle resource: corners at their own size,
// edges stretched or tiled along the sides, the centre filling the inside; a plain
// rectangle is its centre over the whole area. Frames take it as their border look.
#pragma once

#include "IFrameLook.h"
#include "PartsGraphic.h"
#include "RectangleResource.h"

namespace varnaxwidgets {

class ResizableRect : public PartsGraphic<RectPartCount>, public IFrameLook {
public:
    // The resource (and its prepared textures) must outlive the rectangle.
    explicit ResizableRect(RectangleResource& resource);
    ~ResizableRect() override;

    using IResizableGraphic::GetHeight;
    using IResizableGraphic::GetWidth;
    // The alignment plays no part: the rectangle fills the area.
    void Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
              int alignment) override;
    int GetWidth(int requested) override { return requested; }
    int GetHeight(int requested) override { return requested; }
    // The edges a frame lays its content inside.
    int LeftEdgeWidth() const override { return resource.leftColumnWidth; }
    int RightEdgeWidth() const override { return resource.rightColumnWidth; }
    int TopEdgeHeight() const override { return resource.topRowHeight; }
    int BottomEdgeHeight() const override { return resource.bottomRowHeight; }
    vxr::ImageAnimation* Part(RectPart part) const { return parts[static_cast<int>(part)].get(); }

    RectangleResource& resource;
    bool tileTop;
    bool tileBottom;
    bool tileLeft;
    bool tileRight;
    bool tileCentreHorizontally;
    bool tileCentreVertically;
    bool plain;

private:
    void DrawCorners(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height);
    void DrawEdges(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height);
    void DrawCentre(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height);
};

} // namespace varnaxwidgets
