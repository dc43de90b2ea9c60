// The push button: a captioned, optionally iconed control with four visual states and timed
// transitions. Its rules live in ButtonBehavior; the button draws what the behaviour shows
// and fires Click, Pressed and Released.
#pragma once

#include "ButtonBehavior.h"
#include "Colorizable2DLayer.h"
#include "IButtonBluePrint.h"
#include "IWidgetObject.h"

#include <array>

namespace varnaxwidgets {

class Button : public IWidgetObject, private ButtonBehavior::Host {
public:
    enum class Icon : int { Normal, Hover, Pressed, Disabled };

    // Without a blueprint the button has no look: it sizes and reacts but draws nothing.
    Button(IButtonBluePrint* blueprint, IWidgetContainer& container);

    // Picks the style group that fits the requested size before storing it.
    void Resize(int width, int height) override;
    // A blueprint of another kind leaves the button without a look.
    void SetBlueprint(IWidgetBluePrint* blueprint) override;
    void Draw() override;
    bool KeyboardEvent(int kind, int key, int modifiers) override;
    bool MouseEvent(int event, int x, int y) override;
    void FocusChanged(bool gained, IWidgetObject* other) override;

    // On the main object's clock.
    void SetState(ButtonState target, bool temporary = false);
    void Tick();
    // Not owned; null shows no icon (the hover and pressed icons fall back to the normal one).
    void SetIcon(Icon which, vxn::Buffered2DGraphic* image);

    const ButtonStateMachine& Machine() const { return behavior.Machine(); }

    // The widget's own Click chain is linked to this one.
    WidgetChain Click;
    WidgetChain Pressed;
    WidgetChain Released;

private:
    bool TakeFocus() override;
    bool Fire(ButtonBehavior::Signal signal) override;
    bool HasFocus() override;
    vxn::Buffered2DGraphic* IconFor(ButtonState from) const;

    IButtonBluePrint* blueprint;
    ButtonBehavior behavior;
    std::array<vxn::Buffered2DGraphic*, 4> icons{};
    OwnedLayer<vxn::Colorizable2DLayer> graphicLayer;
    OwnedLayer<vxn::Colorizable2DLayer> textLayer;
};

} // namespace varnaxwidgets
