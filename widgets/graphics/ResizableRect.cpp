// Laying the nine parts of a rectangle out.
#include "ResizableRect.h"

namespace varnaxwidgets {
namespace {

// Stretched, or repeated along the directions asked.
void Fill(vxr::ImageAnimation* part, vxn::I2DGraphicsTarget& target, int x, int y, int width,
          int height, bool horizontally, bool vertically) {
    if (!part)
        return;
    if (horizontally && vertically)
        part->DrawTiled(target, x, y, width, height);
    else if (horizontally)
        part->DrawHTiled(target, x, y, width, height);
    else if (vertically)
        part->DrawVTiled(target, x, y, width, height);
    else
        part->Draw(target, x, y, width, height);
}

} // namespace

// The tiling and plain flags are copied here, so drawing follows this object's own values, while
// the column widths, row heights and corner offsets are read from the resource at each draw.
ResizableRect::ResizableRect(RectangleResource& resource)
    : resource(resource), tileTop(resource.tileTop), tileBottom(resource.tileBottom),
      tileLeft(resource.tileLeft), tileRight(resource.tileRight),
      tileCentreHorizontally(resource.tileCentreHorizontally),
      tileCentreVertically(resource.tileCentreVertically), plain(resource.plain) {
    // Part() looks a part up by its RectPart value, so the resource's array must be in that same
    // order. A part without frames stays null and is skipped when drawing.
    for (int i = 0; i < RectPartCount; ++i)
        MakePart(i, resource.parts[i]);
}

ResizableRect::~ResizableRect() = default;

void ResizableRect::Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height, int) {
    // A plain rectangle ignores the other eight parts and the column and row sizes, although the
    // edge getters still report those sizes.
    if (plain) {
        DrawCentre(target, x, y, width, height);
        return;
    }
    DrawCorners(target, x, y, width, height);
    DrawEdges(target, x, y, width, height);
    const RectangleResource& r = resource;
    // In an area of 100 by 60 with columns 10 and 15 wide and rows 8 and 12 high, the centre
    // starts at (x + 10, y + 8) and measures 75 by 40.
    DrawCentre(target, x + r.leftColumnWidth, y + r.topRowHeight,
               width - r.leftColumnWidth - r.rightColumnWidth,
               height - r.topRowHeight - r.bottomRowHeight);
}

void ResizableRect::DrawCorners(vxn::I2DGraphicsTarget& target, int x, int y, int width,
                                int height) {
    const RectangleResource& r = resource;
    // The right and bottom corners start at the inner edge of their column and row, not at a
    // position worked out from their own image size, so an image narrower than the right column
    // ends short of the outer edge.
    int right = x + width - r.rightColumnWidth;
    int bottom = y + height - r.bottomRowHeight;
    if (auto* part = Part(RectPart::TopLeft))
        part->Draw(target, x + r.topLeftOffsetX, y + r.topLeftOffsetY);
    if (auto* part = Part(RectPart::TopRight))
        part->Draw(target, right, y + r.topRightOffsetY);
    if (auto* part = Part(RectPart::BottomLeft))
        part->Draw(target, x, bottom);
    if (auto* part = Part(RectPart::BottomRight))
        part->Draw(target, right, bottom);
}

void ResizableRect::DrawEdges(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height) {
    const RectangleResource& r = resource;
    int inner = width - r.leftColumnWidth - r.rightColumnWidth;
    int middle = height - r.topRowHeight - r.bottomRowHeight;
    // An edge spans the length between the corner columns or rows, but its thickness is the part's
    // own size, not that of the row or column it lies in.
    if (auto* part = Part(RectPart::Top))
        Fill(part, target, x + r.leftColumnWidth, y, inner, part->GetHeight(), tileTop, false);
    if (auto* part = Part(RectPart::Bottom))
        Fill(part, target, x + r.leftColumnWidth, y + height - r.bottomRowHeight, inner,
             part->GetHeight(), tileBottom, false);
    if (auto* part = Part(RectPart::Left))
        Fill(part, target, x, y + r.topRowHeight, part->GetWidth(), middle, false, tileLeft);
    if (auto* part = Part(RectPart::Right))
        Fill(part, target, x + width - r.rightColumnWidth, y + r.topRowHeight, part->GetWidth(),
             middle, false, tileRight);
}

void ResizableRect::DrawCentre(vxn::I2DGraphicsTarget& target, int x, int y, int width,
                               int height) {
    Fill(Part(RectPart::Centre), target, x, y, width, height, tileCentreHorizontally,
         tileCentreVertically);
}

} // namespace varnaxwidgets
