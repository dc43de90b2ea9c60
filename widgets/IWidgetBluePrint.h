// A control's look as the application hands it to a constructor: it makes widgets of its
// kind and names the pointer shape they show.
#pragma once

namespace varnaxwidgets {

class IWidgetContainer;
class IWidgetObject;

class IWidgetBluePrint {
public:
    virtual ~IWidgetBluePrint() = default;

    // The same as CreateWidget.
    virtual IWidgetObject* Create(IWidgetContainer& container, int x, int y, int width,
                                  int height) {
        return CreateWidget(container, x, y, width, height);
    }
    // A control of the blueprint's kind in the container with the blueprint's pointer type,
    // sized, then moved; null for kinds that are constructed directly.
    virtual IWidgetObject* CreateWidget(IWidgetContainer& container, int x, int y, int width,
                                        int height) = 0;

    // Pointer shape of every widget made from the blueprint.
    int pointerType = 0;
};

} // namespace varnaxwidgets
