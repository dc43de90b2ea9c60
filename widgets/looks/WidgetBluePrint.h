// The base of the four blueprints: the pointer type of their controls and the style groups
// of the blueprint's kind, kept both as children and in the list the choice walks.
#pragma once

#include "ControlMakers.h"
#include "IWidgetBluePrint.h"
#include "StyleGroupBase.h"
#include "WidgetResource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace varnaxwidgets {

class WidgetBluePrint : public WidgetResource, public IWidgetBluePrint {
public:
    std::int32_t PointerType() const override { return pointerType; }
    // The kind of the style groups that join the list.
    virtual std::uint32_t StyleGroupKind() const = 0;

    // Building in code: the group becomes a child and, when of the blueprint's kind, a
    // member of the list.
    void AddStyleGroup(std::unique_ptr<StyleGroupBase> group);

    std::int32_t pointerType = 0;
    // In file order; owned as children.
    std::vector<StyleGroupBase*> styleGroups;

protected:
    void ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) override;
    IWidgetObject* Make(ControlKind kind, IWidgetContainer& container, int x, int y, int width,
                        int height);
};

} // namespace varnaxwidgets
