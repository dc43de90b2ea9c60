// The tree walks shared by every resource: prepare, resolve, destroy and GUID lookup.
// Walks go by node, so an entry that a link replaces during the walk is passed over safely.
#include "ResourceBase.h"

#include "ChunkReader.h"

#include <algorithm>

namespace vxr {

// Borrowed entries are skipped because their owner prepares them; otherwise a linked resource
// would be prepared twice.
void ResourceBase::Prepare(vxn::VXNMain& main) {
    for (ChildNode* node = children.FirstNode(); node; node = node->next)
        if (node->item && !IsBorrowed(node))
            node->item->Prepare(main);
}

void ResourceBase::Resolve() {
    // A link destroys itself inside its Resolve and leaves its target in the node.
    for (ChildNode* node = children.FirstNode(); node; node = node->next)
        if (node->item && !IsBorrowed(node))
            node->item->Resolve();
}

ResourceBase::~ResourceBase() {
    // A borrowed item is deleted by its owner, so deleting it here as well would free it twice.
    for (ChildNode* node = children.FirstNode(); node; node = node->next)
        if (!IsBorrowed(node))
            delete node->item;
    children.Clear();
}

bool ResourceBase::Save(ResourceFile&, std::FILE*) {
    return false;
}

bool ResourceBase::HasGuid(const std::optional<Guid>& lookup) const {
    if (!lookup)
        return false;
    return guid ? *guid == *lookup : IsZero(*lookup);
}

void ResourceBase::ReadGuidChunk(ChunkReader& body) {
    Guid read{};
    if (body.ReadGuid(read))
        guid = read;
}

// Depth first, each child before its own subtree, so with duplicate GUIDs the first in that order
// wins. A borrowed entry can match itself but is not entered.
ResourceBase* ResourceBase::FindObject(const std::optional<Guid>& lookup) {
    for (ChildNode* node = children.FirstNode(); node; node = node->next) {
        ResourceBase* child = node->item;
        if (!child)
            continue;
        if (child->HasGuid(lookup))
            return child;
        if (IsBorrowed(node))
            continue;
        if (ResourceBase* found = child->FindObject(lookup))
            return found;
    }
    return nullptr;
}

ResourceBase* ResourceBase::FindParent(const std::optional<Guid>& lookup) {
    for (ChildNode* node = children.FirstNode(); node; node = node->next) {
        ResourceBase* child = node->item;
        if (!child)
            continue;
        // Borrowed entries match too, so the parent returned does not necessarily own the
        // resource.
        if (child->HasGuid(lookup))
            return this;
        if (IsBorrowed(node))
            continue;
        if (ResourceBase* found = child->FindParent(lookup))
            return found;
    }
    return nullptr;
}

void ResourceBase::AddChild(std::unique_ptr<ResourceBase> child) {
    // The list holds plain pointers; from here on the destructor is what frees the child.
    if (child)
        children.Add(child.release());
}

ResourceBase* ResourceBase::Child(int index) const {
    ChildNode* node = children.GetNode(index);
    return node ? node->item : nullptr;
}

// An owned item is handed back, and is destroyed if the caller drops the result. An entry that was
// already borrowed returns null and only loses its old origin.
std::unique_ptr<ResourceBase> ResourceBase::ReplaceEntry(ChildNode* node, ResourceBase* other,
                                                        const LinkOrigin& origin) {
    std::unique_ptr<ResourceBase> previous;
    auto entry = std::find_if(borrowed.begin(), borrowed.end(),
                              [&](const BorrowedEntry& b) { return b.node == node; });
    if (entry == borrowed.end())
        previous.reset(node->item);
    else
        borrowed.erase(entry);
    // The entry is recorded as borrowed even when other is null, so an unresolved link keeps its
    // GUIDs. The node's address is the key, so the node must stay in the list.
    borrowed.push_back({node, origin});
    node->item = other;
    return previous;
}

// The pointer leads into the borrowed vector, so it must not be kept across a ReplaceEntry call.
const LinkOrigin* ResourceBase::OriginOf(const ChildNode* node) const {
    for (const BorrowedEntry& entry : borrowed)
        if (entry.node == node)
            return &entry.origin;
    return nullptr;
}

} // namespace vxr
