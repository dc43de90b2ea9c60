// Base of every control: its place in a container, visibility, enabling, focus and z-order,
// its own widget layer with the pointer region it receives events through, and the chains it
// reports on.
#pragma once

#include "EventChain.h"
#include "EventParams.h"
#include "Lifetime.h"
#include "OwnedLayer.h"
#include "Pointer.h"
#include "WidgetKeys.h"
#include "WidgetLayer.h"

#include <string>

namespace varnaxwidgets {

class IWidgetBluePrint;
class IWidgetContainer;
class IWidgetObject;

// The chains a widget fires; handlers receive the widget as the source.
using WidgetChain = EventChain<empty_event_params, IWidgetObject>;

class IWidgetObject {
public:
    // Joins the container (AddWidget) and registers the pointer region on the widget's layer.
    explicit IWidgetObject(IWidgetContainer& container);
    // Leaves the container; the container forgets it as focused, default or cancel widget.
    virtual ~IWidgetObject();
    IWidgetObject(const IWidgetObject&) = delete;
    IWidgetObject& operator=(const IWidgetObject&) = delete;

    // The operations in their slot order.
    virtual void Enable();
    virtual void Disable();
    // Own flag and the container's.
    virtual bool IsEnabled();
    virtual void Show();
    // Also takes back a pointer shape pushed on entry.
    virtual void Hide();
    // Own flag and the container's.
    virtual bool IsVisible();
    virtual void SetText(const std::string& text);
    virtual std::string GetText();
    // Stores each value only when above 0; fires Relocate.
    virtual void Resize(int width, int height);
    // Fires Relocate.
    virtual void Move(int x, int y);
    virtual void Focus();
    // Key +order among the sibling layers, so a smaller order is drawn over a larger one.
    virtual void SetZOrder(int order);
    // Focused in its container, and the container is active.
    virtual bool IsFocused();
    // A hook no class gives a body.
    virtual void Reserved() {}
    virtual void ResetPointer();
    virtual IWidgetContainer* GetContainer();
    virtual int GetX();
    virtual int GetY();
    virtual int GetWidth();
    virtual int GetHeight();
    virtual int GetZOrder();
    virtual void Draw() = 0;
    virtual void SetBlueprint(IWidgetBluePrint* blueprint) = 0;
    virtual void SetContainer(IWidgetContainer& container);
    // True when handled.
    virtual bool KeyboardEvent(int kind, int key, int modifiers) = 0;
    // Point in the widget layer's coordinates; true when handled.
    virtual bool MouseEvent(int event, int x, int y) = 0;
    virtual void ReleasePointer();
    // After the focus chains fired; other is the widget the focus went to or came from.
    virtual void FocusChanged(bool gained, IWidgetObject* other) = 0;

    // Bottom edge in the container: y + the stored height.
    int Bottom() const { return y + height; }
    bool SkipsFocus() const { return skipFocus; }
    Lifetime::Watch Observe() const { return lifetime.Observe(); }
    vxn::WidgetLayer* GetLayer() const { return layer; }
    // The layer that hangs in the container (a frame's base layer, else the widget layer).
    vxn::LayerBase* GetOuterLayer() const { return outerLayer; }

    WidgetChain Click;
    WidgetChain GotFocus;
    WidgetChain LostFocus;
    WidgetChain Relocate;
    // Free for the owner; the library never reads it.
    void* userData = nullptr;
    // Pointer shape while the pointer is over the widget; 0 is the default pointer.
    int pointerType = 0;
    // Shown instead of the pointer type when set.
    vxn::Pointer* customPointer = nullptr;

protected:
    // Fires a chain of this widget; false when a handler destroyed the widget.
    bool FireChain(WidgetChain& chain);
    // Focus(); false when a focus handler destroyed the widget.
    bool FocusSurviving();
    // Puts the pointer region on another layer, which becomes the widget's layer; the own
    // layer is released (a frame receives its events on its content layer).
    void AdoptLayer(vxn::WidgetLayer& replacement, vxn::LayerBase& outer);
    vxn::MouseEventObject* Region() const { return region; }

    bool enabled = true;
    bool visible = true;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string text;
    int zOrder = 0;
    bool skipFocus = false;
    IWidgetContainer* container = nullptr;

private:
    friend class IWidgetContainer;

    static bool PointerCallback(int event, int x, int y, void* data);
    bool OnPointer(int event, int x, int y);
    void RegisterRegion();

    vxn::MouseEventObject* region = nullptr;
    OwnedLayer<vxn::WidgetLayer> ownLayer;
    vxn::WidgetLayer* layer = nullptr;
    vxn::LayerBase* outerLayer = nullptr;
    vxn::PointerToken pointerToken = nullptr;
    Lifetime lifetime;
};

} // namespace varnaxwidgets
