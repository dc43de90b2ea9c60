// The resource side of the four blueprints: the style groups of the blueprint's kind, kept
// both as children and in the list the style group choice walks.
#pragma once

#include "StyleGroupBase.h"
#include "StyleGroupChoice.h"
#include "WidgetResource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace varnaxwidgets {

class WidgetBluePrint : public WidgetResource {
public:
    // The kind of the style groups that join the list.
    virtual std::uint32_t StyleGroupKind() const = 0;

    // Building in code: the group becomes a child and, when of the blueprint's kind, a
    // member of the list.
    void AddStyleGroup(std::unique_ptr<StyleGroupBase> group);

    // The group that fits the size best (the earliest of equal scores); null when none
    // scores below a million.
    static StyleGroupBase* ChooseBySize(std::span<StyleGroupBase* const> groups, int width,
                                        int height);

    // In file order; owned as children.
    std::vector<StyleGroupBase*> styleGroups;

protected:
    void ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) override;

    // A control as CreateWidget hands it out: resized, then moved.
    template <class Widget>
    static Widget* Placed(Widget* widget, int x, int y, int width, int height) {
        widget->Resize(width, height);
        widget->Move(x, y);
        return widget;
    }
};

// What the style group choice weighs of each group.
std::vector<StyleGroupFit> Fits(std::span<StyleGroupBase* const> groups);

} // namespace varnaxwidgets
