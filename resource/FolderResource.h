// A folder: children in file order; the root of every container is one.
#pragma once

#include "ChunkReader.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"

namespace vxr {

class FolderResource : public ResourceBase {
public:
    std::uint32_t GetGID() const override { return Kind::Folder; }

    // Reads a folder body; chunks without a loader are reported by a box and passed over.
    void ReadBody(ResourceFile& file, ChunkReader& body);

    // File offset at which its body starts.
    std::uint64_t bodyStart = 0;
};

} // namespace vxr
