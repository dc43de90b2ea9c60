// The widget base: state, placement, focus requests and the pointer callback that keeps
// hidden widgets out of the way and lets disabled ones swallow the pointer.
#include "IWidgetObject.h"

#include "BasicPointerTarget.h"
#include "IWidgetContainer.h"
#include "LayerTree.h"
#include "PointerEvents.h"

#include <climits>

namespace varnaxwidgets {

IWidgetObject::IWidgetObject(IWidgetContainer& owner)
    : Click("Click", this), GotFocus("GotFocus", this), LostFocus("LostFocus", this),
      Relocate("Relocate", this), ownLayer(MakeLayer<vxn::WidgetLayer>(0, 0, 0, 0)),
      layer(ownLayer.get()), outerLayer(ownLayer.get()) {
    // Needs outerLayer set, because Append hangs it and fills in container. The derived part is
    // not built yet, so an AddWidget override cannot reach the widget's own overrides here.
    owner.AddWidget(this);
    RegisterRegion();
}

IWidgetObject::~IWidgetObject() {
    IWidgetObject::ReleasePointer();
    vxn::UnregisterMouseEvent(region);
    // Null when the container's destructor is deleting the widget, which has then left the list
    // already.
    if (container)
        container->Forget(this);
}

void IWidgetObject::RegisterRegion() {
    // One callback serves all the event slots. The bounds reach INT_MAX, so Resize need not
    // register the region again.
    region = vxn::RegisterMouseEvent(layer, this, PointerCallback, PointerCallback, PointerCallback,
                                     PointerCallback, PointerCallback, PointerCallback,
                                     PointerCallback, 0, 0, INT_MAX, INT_MAX);
}

void IWidgetObject::AdoptLayer(vxn::WidgetLayer& replacement, vxn::LayerBase& outer) {
    // The region is tied to the old layer, so it goes before that layer is given up. The new
    // layers are only referenced, and hanging the outer one into the container is not done here.
    vxn::UnregisterMouseEvent(region);
    ownLayer.reset();
    layer = &replacement;
    outerLayer = &outer;
    RegisterRegion();
}

bool IWidgetObject::PointerCallback(int event, int px, int py, void* data) {
    return static_cast<IWidgetObject*>(data)->OnPointer(event, px, py);
}

bool IWidgetObject::OnPointer(int event, int px, int py) {
    if (!visible || !container->IsVisible())
        return false;
    // A disabled widget takes the event so nothing below reacts to it.
    if (!IsEnabled())
        return true;
    if (event == vxn::PointerEvent::Over) {
        pointerToken =
            customPointer ? vxn::ChangePointer(customPointer) : vxn::ChangePointer(pointerType);
    } else if (event == vxn::PointerEvent::Out) {
        ReleasePointer();
    }
    // Comes last because a handler may destroy the widget.
    return MouseEvent(event, px, py);
}

// False means a handler destroyed the widget, and the caller must then touch no member.
bool IWidgetObject::FireChain(WidgetChain& chain) {
    Lifetime::Watch watch = Observe();
    chain.Fire(empty_event_params{});
    return watch.Alive();
}

bool IWidgetObject::FocusSurviving() {
    Lifetime::Watch watch = Observe();
    Focus();
    return watch.Alive();
}

void IWidgetObject::Enable() {
    enabled = true;
}

void IWidgetObject::Disable() {
    enabled = false;
}

bool IWidgetObject::IsEnabled() {
    // The widget's own flag is kept apart, so re-enabling the container brings back each widget's
    // earlier state.
    return enabled && container->IsEnabled();
}

void IWidgetObject::Show() {
    visible = true;
    layer->visible = true;
}

void IWidgetObject::Hide() {
    visible = false;
    layer->visible = false;
    // A hidden widget ignores the Out event that would otherwise release the pointer.
    ReleasePointer();
}

bool IWidgetObject::IsVisible() {
    return visible && container->IsVisible();
}

void IWidgetObject::SetText(const std::string& value) {
    text = value;
}

std::string IWidgetObject::GetText() {
    return text;
}

void IWidgetObject::Resize(int newWidth, int newHeight) {
    // Zero or a negative value keeps the old measure: a widget of 100 by 30 given (0, 40) becomes
    // 100 by 40. Relocate fires even when nothing changed.
    if (newWidth > 0)
        width = newWidth;
    if (newHeight > 0)
        height = newHeight;
    layer->width = width;
    layer->height = height;
    FireChain(Relocate);
}

void IWidgetObject::Move(int newX, int newY) {
    x = newX;
    y = newY;
    layer->x = x;
    layer->y = y;
    FireChain(Relocate);
}

void IWidgetObject::Focus() {
    container->Focus(this);
}

void IWidgetObject::SetZOrder(int order) {
    // The order is used as the key without a sign change: 0 puts the widget behind siblings still
    // at their initial keys -1 and -2. The list order, and so the Tab order, stays as it was.
    SetLayerKey(*outerLayer, static_cast<float>(order));
    zOrder = order;
}

bool IWidgetObject::IsFocused() {
    // Both are asked because a container such as Frame can go inactive and keep its focused child.
    return container->GetFocused() == this && container->IsActive();
}

void IWidgetObject::ResetPointer() {
    // A pointer already showing stays until it is released; the next Over uses pointerType.
    customPointer = nullptr;
}

IWidgetContainer* IWidgetObject::GetContainer() {
    return container;
}

int IWidgetObject::GetX() {
    return x;
}

int IWidgetObject::GetY() {
    return y;
}

int IWidgetObject::GetWidth() {
    return width;
}

int IWidgetObject::GetHeight() {
    return height;
}

int IWidgetObject::GetZOrder() {
    return zOrder;
}

void IWidgetObject::SetContainer(IWidgetContainer& next) {
    // Leaving also drops any focus, default or cancel role there; the widget then joins the new
    // list at its end.
    if (container)
        container->RemoveWidget(this);
    container = &next;
    next.AddWidget(this);
}

void IWidgetObject::ReleasePointer() {
    // Without a token there is nothing to give back, so repeated calls do no harm.
    if (!pointerToken)
        return;
    vxn::RemovePointer(pointerToken);
    pointerToken = nullptr;
}

} // namespace varnaxwidgets
