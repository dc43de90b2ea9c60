// Laying a line out: vertical (or horizontal) placement by the alignment, the caps at the
// ends and the middle filling what is left.
#include "Line.h"

namespace varnaxwidgets {

// Turns a line resource into up to three part animations and lays them out along one axis. The
// constructor copies the orientation and tiling flags, and Draw picks the horizontal or vertical
// routine from that copy. Each routine shifts the line across its thickness by the alignment,
// draws the caps at the two ends, then gives the middle the length they leave.
Line::Line(LineResource& resource)
    : resource(resource), vertical(resource.vertical), tileMiddle(resource.tileMiddle) {
    MakePart(0, resource.start);
    MakePart(1, resource.middle);
    MakePart(2, resource.end);
}

void Line::Draw(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
                int alignment) {
    if (vertical)
        DrawVertical(target, x, y, width, height, alignment);
    else
        DrawHorizontal(target, x, y, width, height, alignment);
}

void Line::DrawHorizontal(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
                          int alignment) {
    // Middle is tested before Bottom, so it wins when both bits are set; with neither, the line
    // stays at the top. For height 20 and thickness 6, Middle adds 7 and Bottom adds 14.
    if (alignment & vxn::Alignment::Middle)
        y += (height - resource.thickness) / 2;
    else if (alignment & vxn::Alignment::Bottom)
        y += height - resource.thickness;
    vxr::ImageAnimation* start = Start();
    vxr::ImageAnimation* middle = Middle();
    vxr::ImageAnimation* end = End();
    int left = x;
    int length = width;
    if (drawStart && start) {
        start->Draw(target, x, y);
        left += start->GetWidth();
        length -= start->GetWidth();
    }
    // The end cap is placed from the full width, so it meets the right edge whatever the start cap
    // took. With width 100 and caps 10 and 15 wide, it goes to x + 85 and the middle gets 75 from
    // x + 10.
    if (drawEnd && end) {
        end->Draw(target, x + width - end->GetWidth(), y);
        length -= end->GetWidth();
    }
    if (height < 1 || !middle)
        return;
    if (tileMiddle)
        middle->DrawHTiled(target, left, y, length, middle->GetHeight());
    else
        middle->Draw(target, left, y, length, middle->GetHeight());
}

void Line::DrawVertical(vxn::I2DGraphicsTarget& target, int x, int y, int width, int height,
                        int alignment) {
    // For a vertical line, lengthUnit is the size across it, matching what GetWidth reports.
    if (alignment & vxn::Alignment::Center)
        x += (width - resource.lengthUnit) / 2;
    else if (alignment & vxn::Alignment::Right)
        x += width - resource.lengthUnit;
    vxr::ImageAnimation* start = Start();
    vxr::ImageAnimation* middle = Middle();
    vxr::ImageAnimation* end = End();
    int top = y;
    int length = height;
    if (drawStart && start) {
        start->Draw(target, x, y);
        top += start->GetHeight();
        length -= start->GetHeight();
    }
    if (drawEnd && end) {
        end->Draw(target, x, y + height - end->GetHeight());
        length -= end->GetHeight();
    }
    if (width < 1 || !middle)
        return;
    if (tileMiddle)
        middle->DrawVTiled(target, x, top, middle->GetWidth(), length);
    else
        middle->Draw(target, x, top, middle->GetWidth(), length);
}

int Line::GetWidth(int requested) {
    return vertical ? resource.lengthUnit : requested;
}

int Line::GetHeight(int requested) {
    return vertical ? requested : resource.thickness;
}

} // namespace varnaxwidgets
