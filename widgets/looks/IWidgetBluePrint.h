// What a control's constructor takes as its look: a blueprint makes controls of its kind
// and holds the style groups they choose from by size.
#pragma once

#include <cstdint>

namespace varnaxwidgets {

class IWidgetObject;
class IWidgetContainer;

class IWidgetBluePrint {
public:
    virtual ~IWidgetBluePrint() = default;

    // At (0, 0) in the control's own default size.
    IWidgetObject* CreateWidget(IWidgetContainer& container) {
        return CreateWidget(container, 0, 0, 0, 0);
    }
    // A control of the blueprint's kind in the container, with the blueprint's pointer
    // type, resized to (width, height), then moved to (x, y); null for kinds that are
    // constructed directly.
    virtual IWidgetObject* CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                        int height) = 0;
    // The pointer shape of every control made from the blueprint.
    virtual std::int32_t PointerType() const = 0;
};

} // namespace varnaxwidgets
