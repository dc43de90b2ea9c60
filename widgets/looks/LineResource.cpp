// Line bodies: the part animations in start, middle, end order and the two switches.
#include "LineResource.h"

#include "AnimationParts.h"

#include <algorithm>

namespace varnaxwidgets {

void LineResource::AddPart(std::unique_ptr<vxr::AnimationResource> part) {
    if (!part)
        return;
    vxr::AnimationResource** slots[] = {&start, &middle, &end};
    if (partsAdded < 3) {
        *slots[partsAdded] = part.get();
        thickness = std::max(thickness, FirstFrameHeight(part.get()));
        lengthUnit = std::max(lengthUnit, FirstFrameWidth(part.get()));
    }
    ++partsAdded;
    AddChild(std::move(part));
}

void LineResource::ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) {
    AddPart(ReadAnimationPart(*file, body, chunk));
}

} // namespace varnaxwidgets
