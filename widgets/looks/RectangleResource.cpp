// Rectangle bodies: the nine part animations, the tiling switches, and the row, column
// and corner sizes measured from the parts' first frames.
#include "RectangleResource.h"

#include "AnimationParts.h"

#include <algorithm>
#include <initializer_list>

namespace varnaxwidgets {

void RectangleResource::AddPart(std::unique_ptr<vxr::AnimationResource> part) {
    if (!part)
        return;
    // The arrival number picks the place through RectPartFileOrder: the first animation goes to
    // Top (index 1), the second to TopLeft (index 0). A tenth or later one becomes a child but
    // takes no place.
    if (partsAdded < RectPartCount)
        parts[static_cast<int>(RectPartFileOrder[partsAdded])] = part.get();
    ++partsAdded;
    // Ownership moves to the child list here, so the raw pointer in parts has to be taken before
    // this call.
    AddChild(std::move(part));
    Measure();
}

// Runs after each added part, so places not yet filled reach the frame helpers as null, and those
// must accept it.
void RectangleResource::Measure() {
    using P = RectPart;
    using Size = int (*)(const vxr::AnimationResource*);
    auto largest = [this](Size size, std::initializer_list<P> row) {
        int most = 0;
        for (P p : row)
            most = std::max(most, size(Part(p)));
        return most;
    };
    topRowHeight = largest(FirstFrameHeight, {P::TopLeft, P::Top, P::TopRight});
    bottomRowHeight = largest(FirstFrameHeight, {P::BottomLeft, P::Bottom, P::BottomRight});
    leftColumnWidth = largest(FirstFrameWidth, {P::TopLeft, P::Left, P::BottomLeft});
    rightColumnWidth = largest(FirstFrameWidth, {P::TopRight, P::Right, P::BottomRight});
    // With left column widths of 4, 10 and 6, the column is 10 wide and the top left corner shifts
    // by 10 - 4 = 6. The corner is among the parts measured, so the offset can't be negative.
    topLeftOffsetX = leftColumnWidth - FirstFrameWidth(Part(P::TopLeft));
    topLeftOffsetY = topRowHeight - FirstFrameHeight(Part(P::TopLeft));
    topRightOffsetY = topRowHeight - FirstFrameHeight(Part(P::TopRight));
    plain = true;
    for (int i = 0; i < RectPartCount; ++i)
        if (i != static_cast<int>(P::Centre) && HasFrames(parts[i]))
            plain = false;
}

void RectangleResource::ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) {
    AddPart(ReadAnimationPart(*file, body, chunk));
}

} // namespace varnaxwidgets
