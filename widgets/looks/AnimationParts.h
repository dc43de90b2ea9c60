// The animations that lines and rectangles are made of: read from their chunks, measured
// by their first frames.
#pragma once

#include "AnimationResource.h"
#include "ChunkReader.h"

#include <memory>

namespace varnaxwidgets {

// The animation of an animation chunk; null for any other chunk.
std::unique_ptr<vxr::AnimationResource>
ReadAnimationPart(vxr::ResourceFile& file, vxr::ChunkReader& body, const vxr::ChunkHeader& chunk);

// The first frame's size; 0 without a part or a frame.
int FirstFrameWidth(const vxr::AnimationResource* part);
int FirstFrameHeight(const vxr::AnimationResource* part);
bool HasFrames(const vxr::AnimationResource* part);

} // namespace varnaxwidgets
