// The button widget around its behaviour: look choice on resize, drawing the shown element
// with caption and icon, and the chains the behaviour fires through.
#include "Button.h"

#include "IWidgetContainer.h"
#include "WidgetLibrary.h"

namespace varnaxwidgets {

namespace {

// The size a new button asks its blueprint for.
constexpr int StartSize = 100;

} // namespace

Button::Button(IButtonBluePrint* look, IWidgetContainer& owner)
    : IWidgetObject(owner), Click("Click", this), Pressed("Pressed", this),
      Released("Released", this), blueprint(look), behavior(*this),
      graphicLayer(MakeLayer<vxn::Colorizable2DLayer>()),
      textLayer(MakeLayer<vxn::Colorizable2DLayer>()) {
    // The base class chain is joined to this class's Click, so code that knows only the base class
    // meets the same clicks.
    IWidgetObject::Click = Click;
    GetLayer()->Add(graphicLayer.get(), 0);
    GetLayer()->Add(textLayer.get(), 0);
    // A missing blueprint is allowed throughout, so each use of it is guarded; here the pointer
    // type falls back to 0.
    pointerType = blueprint ? blueprint->pointerType : 0;
    // This runs last because it also fetches the first element copies, which need the blueprint
    // and the behaviour to be in place.
    Resize(StartSize, StartSize);
}

void Button::Resize(int newWidth, int newHeight) {
    // The copies are replaced even when the size is unchanged, which SetBlueprint relies on.
    // Without a blueprint an empty set goes in, so copies of an earlier look do not stay behind.
    behavior.Apply(blueprint ? blueprint->CopyElements(newWidth, newHeight) : ElementSet());
    IWidgetObject::Resize(newWidth, newHeight);
}

void Button::SetBlueprint(IWidgetBluePrint* look) {
    // The cast gives null for another kind of blueprint, and the Resize below then empties the
    // element set.
    blueprint = dynamic_cast<IButtonBluePrint*>(look);
    Resize(width, height);
}

void Button::SetIcon(Icon which, vxn::Buffered2DGraphic* image) {
    icons[static_cast<std::size_t>(which)] = image;
}

// The icon follows the state being left, not the one being entered: while Normal to Hover runs,
// the normal icon stays, and the hover icon appears once the machine has settled.
vxn::Buffered2DGraphic* Button::IconFor(ButtonState from) const {
    vxn::Buffered2DGraphic* normal = icons[static_cast<std::size_t>(Icon::Normal)];
    vxn::Buffered2DGraphic* icon = nullptr;
    if (from == ButtonState::Hover)
        icon = icons[static_cast<std::size_t>(Icon::Hover)];
    else if (from == ButtonState::Pressed)
        icon = icons[static_cast<std::size_t>(Icon::Pressed)];
    return icon ? icon : normal;
}

void Button::Draw() {
    // Every layer is cleared here, so a button without an element for its state shows nothing.
    GetLayer()->Clear();
    graphicLayer->Clear();
    textLayer->Clear();
    // Returning here also skips the Tick at the end, so transitions and flashes do not advance
    // through drawing while the button is hidden.
    if (!visible || !container->IsVisible())
        return;
    IStateElement* element = nullptr;
    vxn::Buffered2DGraphic* icon = nullptr;
    if (IsEnabled()) {
        element = behavior.Machine().Shown();
        icon = IconFor(behavior.Machine().From());
    } else {
        // A disabled button bypasses the state machine, whose state is kept for when it is enabled
        // again. The disabled icon has no fallback to the normal one.
        element = behavior.Elements().Get(ElementSlot::Disabled);
        icon = icons[static_cast<std::size_t>(Icon::Disabled)];
    }
    if (element)
        element->Draw({*GetLayer(), *graphicLayer, *textLayer, text, icon, width, height});
    // The clock advances after drawing, so a transition whose time has run out is still drawn once
    // before it settles.
    Tick();
}

void Button::SetState(ButtonState target, bool temporary) {
    behavior.Machine().SetState(target, temporary, FrameTime());
}

void Button::Tick() {
    behavior.Machine().Tick(FrameTime());
}

bool Button::KeyboardEvent(int kind, int key, int modifiers) {
    if (!visible)
        return false;
    return behavior.KeyboardEvent(kind, key, modifiers, FrameTime());
}

bool Button::MouseEvent(int event, int, int) {
    return behavior.MouseEvent(event, FrameTime());
}

void Button::FocusChanged(bool gained, IWidgetObject*) {
    behavior.FocusChanged(gained, FrameTime());
}

bool Button::TakeFocus() {
    return FocusSurviving();
}

// Passes on whether the button outlived its handlers, which the behaviour must know before it
// touches its own members again.
bool Button::Fire(ButtonBehavior::Signal signal) {
    switch (signal) {
    case ButtonBehavior::Signal::Click:
        return FireChain(Click);
    case ButtonBehavior::Signal::Pressed:
        return FireChain(Pressed);
    case ButtonBehavior::Signal::Released:
        return FireChain(Released);
    }
    return true;
}

bool Button::HasFocus() {
    return IsFocused();
}

} // namespace varnaxwidgets
