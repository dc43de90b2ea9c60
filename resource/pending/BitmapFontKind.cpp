// Placeholder until the BitmapFontResource kind lands: its loader takes nothing (the node is reported as
// unknown) and its writer writes an empty body. Delete this file with the kind's arrival.
#include "ResourceKinds.h"

#include "ResourceBase.h"

namespace vxr {

std::unique_ptr<ResourceBase> LoadBitmapFontResource(ResourceFile&, ChunkReader&) {
    return nullptr;
}

void WriteBitmapFontResource(ResourceWriter&, const ResourceBase&) {}

} // namespace vxr
