// Reading and measuring the part animations of lines and rectangles.
#include "AnimationParts.h"

#include "ResourceKinds.h"

namespace varnaxwidgets {

// Reads a part's animation from its chunk and answers whether it has frames and how large the
// first one is. The measuring functions accept a null part or a null first frame and give 0, so
// callers need no check of their own.
std::unique_ptr<vxr::AnimationResource>
ReadAnimationPart(vxr::ResourceFile& file, vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) {
    // Another kind of chunk returns before the body is touched, so the caller can still handle it
    // with the same reader.
    if (chunk.code != vxr::Kind::Animation)
        return nullptr;
    vxr::ChunkReader part = body.Enter();
    auto animation = std::make_unique<vxr::AnimationResource>();
    animation->ReadBody(file, part);
    return animation;
}

int FirstFrameWidth(const vxr::AnimationResource* part) {
    const vxr::ImageResource* first = part ? part->Frame(0) : nullptr;
    return first ? first->Width() : 0;
}

int FirstFrameHeight(const vxr::AnimationResource* part) {
    const vxr::ImageResource* first = part ? part->Frame(0) : nullptr;
    return first ? first->Height() : 0;
}

bool HasFrames(const vxr::AnimationResource* part) {
    return part && part->ChildCount() > 0;
}

} // namespace varnaxwidgets
