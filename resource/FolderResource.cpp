// Folder bodies: a skipped chunk, the GUID, and every other chunk a child in file order.
#include "FolderResource.h"

#include "ResourceFile.h"
#include "ResourceWriter.h"

namespace vxr {

void FolderResource::ReadBody(ResourceFile& file, ChunkReader& body) {
    // Has to be taken before the first NextChunk, which moves the position past the framing.
    bodyStart = body.Position();
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        if (chunk.code == ChunkCode::FolderSkipped)
            continue;
        if (chunk.code == ChunkCode::Guid) {
            ChunkReader part = body.Enter();
            // Read into a local so that a GUID chunk that is too short leaves the present guid
            // unchanged.
            Guid read{};
            if (part.ReadGuid(read))
                guid = read;
            continue;
        }
        // A null child is only reported; the next NextChunk moves past its body, so later siblings
        // still load.
        if (std::unique_ptr<ResourceBase> child = file.LoadNode(body, chunk))
            AddChild(std::move(child));
        else
            file.ShowMessage("Unknown Node!!", "Folder Resource");
    }
}

std::unique_ptr<ResourceBase> LoadFolderResource(ResourceFile& file, ChunkReader& body) {
    auto folder = std::make_unique<FolderResource>();
    folder->ReadBody(file, body);
    return folder;
}

void WriteFolderResource(ResourceWriter& writer, const ResourceBase& resource) {
    writer.GuidChunk(resource.guid);
    writer.WriteChildren(resource);
}

} // namespace vxr
