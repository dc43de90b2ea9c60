// Links: reading their two GUIDs and replacing themselves by their target.
#include "LinkNodeResource.h"

#include "ResourceFile.h"
#include "ResourceWriter.h"

namespace vxr {

void LinkNodeResource::Resolve() {
    if (!file || !file->root)
        return;
    ResourceBase* parent = file->root->FindParent(guid);
    if (!parent)
        return;
    ChildNode* entry = parent->children.FirstNode();
    while (entry && !(entry->item && entry->item->HasGuid(guid)))
        entry = entry->next;
    // Another resource with the same GUID comes first: replacing it would lose it and
    // leave this link in the tree destroyed, so the link stays unresolved instead.
    if (!entry || entry->item != this)
        return;
    ResourceBase* found = file->root->FindObject(target);
    // A link is about to be destroyed by its own resolving: never refer to one.
    if (found && found->GetGID() == Kind::Link)
        found = nullptr;
    std::unique_ptr<ResourceBase> self = parent->ReplaceEntry(entry, found, {guid, target});
    // Destroys this link: nothing may touch it after this line.
    self.reset();
}

std::unique_ptr<ResourceBase> LoadLinkNodeResource(ResourceFile& file, ChunkReader& body) {
    auto link = std::make_unique<LinkNodeResource>();
    link->file = &file;
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        Guid read{};
        ChunkReader part = body.Enter();
        if (chunk.code == ChunkCode::Guid && part.ReadGuid(read))
            link->guid = read;
        else if (chunk.code == ChunkCode::LinkTarget && part.ReadGuid(read))
            link->target = read;
    }
    return link;
}

void WriteLinkNodeResource(ResourceWriter& writer, const ResourceBase& resource) {
    const auto* link = dynamic_cast<const LinkNodeResource*>(&resource);
    if (!link)
        return;
    writer.GuidChunk(link->guid);
    writer.Chunk(ChunkCode::LinkTarget, link->target);
}

} // namespace vxr
