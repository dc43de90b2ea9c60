// The checkbox widget around its behaviour: look choice by size and kind, drawing the shown
// element, and the value's toggle.
#include "Checkbox.h"

#include "IWidgetContainer.h"
#include "WidgetLibrary.h"

namespace varnaxwidgets {

namespace {

// The size of the box's own layer before the first drawing places anything in it.
constexpr int LayerSize = 100;

} // namespace

Checkbox::Checkbox(ICheckboxBluePrint* look, IWidgetContainer& owner)
    : Checkbox(look, owner, ICheckboxBluePrint::CheckboxKind, false) {}

Checkbox::Checkbox(ICheckboxBluePrint* look, IWidgetContainer& owner, int boxKind, bool radio)
    : IWidgetObject(owner), Change("Change", this), blueprint(look), kind(boxKind),
      behavior(*this, radio), boxLayer(MakeLayer<vxn::Colorizable2DLayer>()) {
    boxLayer->width = LayerSize;
    boxLayer->height = LayerSize;
    GetLayer()->Add(boxLayer.get(), 0);
    pointerType = blueprint ? blueprint->pointerType : 0;
    Resize(0, 0);
}

void Checkbox::Resize(int newWidth, int newHeight) {
    behavior.Apply(blueprint ? blueprint->CopyElements(newWidth, newHeight, kind)
                             : CheckboxElements());
    // A box given no size of its own takes its face's, so that the pointer can find it.
    if (IStateElement* face = behavior.NormalElement()) {
        if (newWidth <= 0 && width == 0)
            newWidth = face->GraphicWidth(0);
        if (newHeight <= 0 && height == 0)
            newHeight = face->GraphicHeight(0);
    }
    IWidgetObject::Resize(newWidth, newHeight);
}

void Checkbox::SetBlueprint(IWidgetBluePrint* look) {
    blueprint = dynamic_cast<ICheckboxBluePrint*>(look);
    Resize(width, height);
}

void Checkbox::Draw() {
    // The graphic goes into the widget layer: an element clears its caption layer before it
    // prints, which would take a graphic drawn there with it.
    GetLayer()->Clear();
    boxLayer->Clear();
    if (!visible || !container->IsVisible())
        return;
    IStateElement* element = IsEnabled() ? behavior.Shown() : behavior.DisabledElement();
    if (element)
        element->Draw({*GetLayer(), *boxLayer, *boxLayer, text, nullptr, width, height});
    Tick();
}

void Checkbox::Tick() {
    behavior.Tick(FrameTime());
}

void Checkbox::Toggle(bool animate) {
    if (!animate) {
        behavior.Flip();
        FireChain(Change);
        return;
    }
    Lifetime::Watch self = Observe();
    behavior.StartToggle(FrameTime());
    Toggle(false);
    if (self.Alive())
        FireChain(Click);
}

bool Checkbox::KeyboardEvent(int keyKind, int key, int modifiers) {
    if (!visible)
        return false;
    return behavior.KeyboardEvent(keyKind, key, modifiers, FrameTime());
}

bool Checkbox::MouseEvent(int event, int, int) {
    if (!visible || !container->IsVisible())
        return false;
    if (!IsEnabled())
        return true;
    return behavior.MouseEvent(event, FrameTime());
}

void Checkbox::FocusChanged(bool gained, IWidgetObject*) {
    behavior.FocusChanged(gained, FrameTime());
}

bool Checkbox::TakeFocus() {
    return FocusSurviving();
}

bool Checkbox::HasFocus() {
    return IsFocused();
}

bool Checkbox::ToggleAnimated() {
    Lifetime::Watch self = Observe();
    Toggle(true);
    return self.Alive();
}

bool Checkbox::FireClick() {
    return FireChain(Click);
}

} // namespace varnaxwidgets
