// The two-valued box: the button's four visual states and transitions kept once per value,
// and a toggle animation in each direction. Its rules live in CheckboxBehavior; the box
// draws what the behaviour shows and fires Change and Click.
#pragma once

#include "CheckboxBehavior.h"
#include "Colorizable2DLayer.h"
#include "ICheckboxBluePrint.h"
#include "IWidgetObject.h"

namespace varnaxwidgets {

class Checkbox : public IWidgetObject, private CheckboxBehavior::Host {
public:
    // Without a blueprint the box has no look: it sizes and reacts but draws nothing.
    Checkbox(ICheckboxBluePrint* blueprint, IWidgetContainer& container);

    // Picks the style group for the size and the kind of box before storing the size; a
    // width or height the box has never had takes its face's.
    void Resize(int width, int height) override;
    // A blueprint of another kind leaves the box without a look.
    void SetBlueprint(IWidgetBluePrint* blueprint) override;
    void Draw() override;
    bool KeyboardEvent(int kind, int key, int modifiers) override;
    bool MouseEvent(int event, int x, int y) override;
    void FocusChanged(bool gained, IWidgetObject* other) override;
    // Unanimated: the value flips and Change fires. Animated: the toggle animation starts in
    // the pressed state, then the value flips, then Click fires.
    virtual void Toggle(bool animate);

    bool IsChecked() const { return behavior.Checked(); }
    // 0 checkbox, 1 radio button.
    int Kind() const { return kind; }
    const CheckboxBehavior& Behavior() const { return behavior; }
    void Tick();

    // Fired whenever the value flips.
    WidgetChain Change;

protected:
    Checkbox(ICheckboxBluePrint* blueprint, IWidgetContainer& container, int kind, bool radio);

private:
    bool TakeFocus() override;
    bool HasFocus() override;
    bool ToggleAnimated() override;
    bool FireClick() override;

    ICheckboxBluePrint* blueprint;
    int kind;
    CheckboxBehavior behavior;
    OwnedLayer<vxn::Colorizable2DLayer> boxLayer;
};

} // namespace varnaxwidgets
