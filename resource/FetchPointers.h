// The engine's pointer images from a resource folder: images as they are, animations as
// running animations made for the pointer.
#pragma once

#include "ResourceBase.h"

namespace vxr {

// The folder's first child is a data resource with two items per child position k (the
// data resource being position 0): item 2k the pointer type (integer), item 2k + 1 the
// hotspot (point); a missing or mistyped item reads as 0. Every image and animation child
// becomes a registered pointer, the first one the default; returns how many were added.
int FetchPointers(ResourceBase& folder);

} // namespace vxr
