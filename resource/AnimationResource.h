// A sequence of images with a duration per frame; the frames are its children.
#pragma once

#include "ImageResource.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"

#include <cstdint>
#include <vector>

namespace vxr {

namespace AnimationChunk {
inline constexpr std::uint32_t Durations = 0x03100101;
} // namespace AnimationChunk

class AnimationResource : public ResourceBase {
public:
    std::uint32_t GetGID() const override { return Kind::Animation; }

    // The frame with that index, or null.
    ImageResource* Frame(int index) const;

    // Reads an animation body; the frame count becomes the number of frames read.
    void ReadBody(ResourceFile& file, ChunkReader& body);

    std::int32_t frameCount = 0;
    // Milliseconds, one per frame as stored (there may be fewer or more than frames).
    std::vector<std::int32_t> durations;
};

} // namespace vxr
