// The base of every resource: an optional GUID, two text fields and the children, with the
// tree walks that prepare, resolve and look up resources.
#pragma once

#include "Guid.h"
#include "LinkedList.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vxn {
class VXNMain;
}

namespace vxr {

class ChunkReader;
class ResourceFile;

// Where an entry that a link put into a folder came from: the link's own GUID and its target.
struct LinkOrigin {
    std::optional<Guid> link;
    Guid target{};
};

class ResourceBase {
public:
    using ChildNode = LinkedListNode<ResourceBase>;

    ResourceBase() = default;
    ResourceBase(const ResourceBase&) = delete;
    ResourceBase& operator=(const ResourceBase&) = delete;

    // The kind code.
    virtual std::uint32_t GetGID() const = 0;
    // After the whole file is loaded and the window exists: every owned child in order.
    virtual void Prepare(vxn::VXNMain& main);
    // Every owned child in order; links replace themselves here.
    virtual void Resolve();
    // Destroys the children it owns (not the entries a link put in).
    virtual ~ResourceBase();
    // Not supported by any kind.
    virtual bool Save(ResourceFile& file, std::FILE* out);
    // The resource in this subtree (never this one) that has the GUID; null when none does.
    virtual ResourceBase* FindObject(const std::optional<Guid>& guid);
    // The resource in this subtree one of whose children has the GUID.
    virtual ResourceBase* FindParent(const std::optional<Guid>& guid);

    // Carries that GUID, or carries none while the GUID is all zero; nothing has no GUID.
    bool HasGuid(const std::optional<Guid>& lookup) const;
    // Takes the GUID from a GUID chunk's body; a short body leaves the GUID as it was.
    void ReadGuidChunk(ChunkReader& body);

    // Appends an owned child (insertion order is file order).
    void AddChild(std::unique_ptr<ResourceBase> child);
    int ChildCount() const { return children.GetCount(); }
    // The index-th entry in insertion order; null past the end or for an empty entry.
    ResourceBase* Child(int index) const;
    // Makes the entry refer to a resource owned elsewhere (or to nothing), remembering the
    // link it came from; the entry's own resource is handed back to the caller.
    std::unique_ptr<ResourceBase> ReplaceEntry(ChildNode* node, ResourceBase* borrowed,
                                               const LinkOrigin& origin);
    // For an entry a link put in, the link's GUIDs; null for an entry this resource owns.
    const LinkOrigin* OriginOf(const ChildNode* node) const;
    // An entry a link put in: its resource lives elsewhere in the tree. Walks do not go
    // into borrowed entries, so a link to an ancestor cannot make the tree a cycle.
    bool IsBorrowed(const ChildNode* node) const { return OriginOf(node) != nullptr; }

    std::optional<Guid> guid;
    // Empty after loading; no loader fills them.
    std::string name;
    std::string description;
    LinkedList<ResourceBase> children;
    // Where its body lay in the file it was read from (zeros for resources made here).
    std::uint64_t bodyOffset = 0;
    std::uint64_t bodySize = 0;

private:
    struct BorrowedEntry {
        const ChildNode* node;
        LinkOrigin origin;
    };
    std::vector<BorrowedEntry> borrowed;
};

} // namespace vxr
