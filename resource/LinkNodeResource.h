// A link: stands in the tree for the resource with its target GUID, and replaces itself by
// that resource when the tree is resolved.
#pragma once

#include "ResourceBase.h"
#include "ResourceKinds.h"

namespace vxr {

class LinkNodeResource : public ResourceBase {
public:
    std::uint32_t GetGID() const override { return Kind::Link; }
    void Prepare(vxn::VXNMain&) override {}
    // Puts the target into the entry that holds this link and destroys the link; stays
    // unresolved when its GUID leads to no entry holding it.
    void Resolve() override;

    Guid target{};
    ResourceFile* file = nullptr;
};

} // namespace vxr
