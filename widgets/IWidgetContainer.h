// Base of everything that holds widgets: the small layer tree the widgets' layers hang in,
// the ordered widget list, keyboard focus with its default and cancel widgets, and the
// container's keyboard rules (focused widget, Tab, Enter, Escape).
#pragma once

#include "Basic2DLayer.h"
#include "EventChain.h"
#include "EventParams.h"
#include "Lifetime.h"
#include "LinkedList.h"
#include "OwnedLayer.h"
#include "PassThroughLayer.h"
#include "WidgetLayer.h"

namespace varnaxwidgets {

class IWidgetObject;

class IWidgetContainer {
public:
    // The base layer goes into parentLayer with the key; the extender and top layers into the
    // global widget layer with the same key.
    IWidgetContainer(vxn::LayerBase* parentLayer, int x, int y, int width, int height, int key);
    // Deletes the widgets still in it.
    virtual ~IWidgetContainer();
    IWidgetContainer(const IWidgetContainer&) = delete;
    IWidgetContainer& operator=(const IWidgetContainer&) = delete;

    // The operations in their slot order.
    // Appends under the last widget's order + 1; the layer gets the key -order, so a widget
    // added later covers its elder siblings.
    virtual void AddWidget(IWidgetObject* widget);
    virtual void RemoveWidget(IWidgetObject* widget);
    virtual void AddTopWidget(IWidgetObject* widget);
    virtual void RemoveTopWidget(IWidgetObject* widget);
    virtual void Show();
    virtual void Hide();
    virtual void Enable();
    virtual void Disable();
    virtual bool IsEnabled();
    virtual bool IsVisible();
    virtual void Draw() = 0;
    virtual int GetX();
    virtual int GetY();
    virtual int GetWidth();
    virtual int GetHeight();
    // Null takes the focus away. Focusing the focused widget again runs both halves for it.
    virtual void Focus(IWidgetObject* widget);
    virtual void Activate();
    virtual void Deactivate();
    virtual IWidgetObject* GetFocused();
    virtual void FocusNext();
    virtual void FocusPrevious();
    virtual void Move(int x, int y);
    virtual void Resize(int width, int height);
    virtual void SetDefault(IWidgetObject* widget);
    virtual void SetCancel(IWidgetObject* widget);
    virtual bool IsActive();
    virtual vxn::Basic2DLayer* GetBackgroundLayer();
    virtual vxn::Basic2DLayer* GetExtenderLayer();
    virtual void RedrawBackground();
    virtual bool KeyboardEvent(int kind, int key, int modifiers);

    vxn::WidgetLayer* GetBaseLayer() const { return baseLayer.get(); }
    vxn::WidgetLayer* GetWidgetLayer() const { return widgetLayer.get(); }
    vxn::WidgetLayer* GetTopLayer() const { return topLayer.get(); }
    LinkedList<IWidgetObject>& Widgets() { return widgets; }
    Lifetime::Watch ObserveContainer() const { return lifetime.Observe(); }

    EventChain<empty_event_params, IWidgetContainer> BackgroudRedraw;
    // Tab and Shift+Tab move the focus.
    bool tabSwitching = true;
    // Enter and Escape go to the default and cancel widgets.
    bool defaultKeys = true;

protected:
    // Calls Draw on every child whose IsVisible is true, in list order.
    void DrawChildren();
    // Gives the focus to the first widget from start on (walking the chosen way) that does not
    // skip focus; false when there is none.
    bool FocusFirstTaking(LinkedListNode<IWidgetObject>* start, bool forward);
    // FocusNext, or its mirror image from the end of the list.
    void FocusStep(bool forward);

    OwnedLayer<PassThroughLayer> baseLayer;
    OwnedLayer<vxn::Basic2DLayer> backgroundLayer;
    OwnedLayer<vxn::Basic2DLayer> extenderLayer;
    OwnedLayer<PassThroughLayer> topLayer;
    OwnedLayer<PassThroughLayer> widgetLayer;
    LinkedList<IWidgetObject> widgets;
    IWidgetObject* focused = nullptr;
    IWidgetObject* defaultWidget = nullptr;
    IWidgetObject* cancelWidget = nullptr;
    bool active = false;
    bool enabled = true;

private:
    friend class IWidgetObject;

    // Appends the widget and hangs its layer into the given layer.
    void Append(IWidgetObject* widget, vxn::LayerBase& into);
    void Detach(IWidgetObject* widget);
    // A widget going away: out of the list and every reference, its layer left in place.
    void Forget(IWidgetObject* widget);

    Lifetime lifetime;
};

} // namespace varnaxwidgets
