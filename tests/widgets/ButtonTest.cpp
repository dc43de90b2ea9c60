// The button through real input with logging looks: instant and reversing transitions, the
// Enter flash, the order of Pressed, Released and Click, dragging off and back, the disabled
// look, sounds, icons, and handlers that destroy the button or the frame around it.
#include "Button.h"
#include "FakeLooks.h"
#include "Frame.h"
#include "ProbeWidget.h"
#include "WidgetFixture.h"

#include <functional>

namespace {

using namespace widgettest;
using varnaxwidgets::Button;
using varnaxwidgets::ButtonState;

// The second field is the name that look.drawn and the log entries show; a third, where given, is
// a transition's length in milliseconds.
const ElementSpec Normal{ElementSlot::Normal, "normal"};
const ElementSpec Hover{ElementSlot::Hover, "hover"};
const ElementSpec Pressed{ElementSlot::Pressed, "pressed"};

// A button at (100, 100) of 100 x 100 in the root; the pointer goes in at (150, 150).
class ButtonTest : public WidgetFixture {
protected:
    // The button gets a pointer to the look, so the tests declare the look first and the button is
    // destroyed before it. The frame at the end lets the button draw once at its new place before
    // a test sends input.
    std::unique_ptr<Button> MakeButton(FakeButtonBluePrint& look) {
        auto button = std::make_unique<Button>(&look, *root);
        button->Move(100, 100);
        NextFrame();
        return button;
    }

    // Logs the button's Pressed, Released and Click, in firing order.
    void ListenTo(Button& button) {
        chains.Listen(button.Pressed, "pressed");
        chains.Listen(button.Released, "released");
        chains.Listen(button.Click, "click");
    }

    // Kept across the cases of a looping test, so such loops clear the entries before they listen
    // to the next button.
    ChainLog chains;
};

// One action and the name of the element that must be drawn after it. Steps run in order on the
// same button, each starting from the state the one before left.
struct Step {
    const char* name;
    std::function<void()> act;
    std::string drawn;
};

TEST_F(ButtonTest, WithoutTransitionsEveryStateChangeShowsAtOnce) {
    FakeButtonBluePrint look({{Normal, Hover, Pressed}, {}});
    auto button = MakeButton(look);
    button->SetText("OK");
    ProbeWidget elsewhere(*root, "elsewhere", nullptr);
    // The press also gives the button the focus, which alone is enough for the hover look. That is
    // why the pointer leaving changes nothing and only moving the focus to the other widget brings
    // back normal.
    const Step steps[] = {
        {"start", [] {}, "normal"},
        {"pointer enters", [this] { MoveTo(150, 150); }, "hover"},
        {"left down", [this] { LeftDown(150, 150); }, "pressed"},
        {"left up", [this] { LeftUp(150, 150); }, "hover"},
        {"pointer leaves the focused button", [this] { MoveTo(-50, -50); }, "hover"},
        {"focus goes elsewhere", [&] { elsewhere.Focus(); NextFrame(); }, "normal"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(look.drawn, step.drawn);
    }
    // Checks that the caption set before any input is still handed to the element shown after all
    // the state changes.
    auto* shown = dynamic_cast<FakeElement*>(button->Machine().Shown());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption, "OK");
}

struct ReverseCase {
    const char* name;
    LookSpec look;
    Log log;
    // Milliseconds from the pointer leaving until the way back is over.
    std::uint32_t endAfterLeaving;
};

TEST_F(ButtonTest, LeavingDuringTheSameTransitionElementReversesItFromWhereItIs) {
    const ElementSpec fade{ElementSlot::NormalToHover, "fade", 100};
    const ElementSpec fadeOut{ElementSlot::HoverToNormal, "fade out", 100};
    // The first look fills HoverToNormal with the NormalToHover element, so going back finds the
    // same element already running and plays it backwards: 40 ms in, 40 ms out. The second look
    // has a separate element for the way back, which starts from its beginning and takes its full
    // 100 ms.
    const ReverseCase cases[] = {
        {"one element both ways",
         {{Normal, Hover, fade}, {{ElementSlot::HoverToNormal, ElementSlot::NormalToHover}}},
         {"fade restart", "fade reverse"},
         40},
        {"an element of its own back", {{Normal, Hover, fade, fadeOut}, {}},
         {"fade restart", "fade out restart"},
         100},
    };
    for (const ReverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the pointer outside first, so that the new button starts in its normal state and
        // the next move is a real entry.
        MoveTo(-50, -50);
        FakeButtonBluePrint look(c.look);
        auto button = MakeButton(look);
        MoveTo(150, 150);
        Wait(30);
        // The transition has run 40 of its 100 ms when the pointer leaves.
        MoveTo(-50, -50);
        // Read after the move, because the expected end is counted from the time the leaving has
        // been handled.
        std::uint32_t left = Now();
        EXPECT_EQ(look.log, c.log);
        EXPECT_EQ(button->Machine().TransitionEnd(), left + c.endAfterLeaving);
        Wait(c.endAfterLeaving);
        EXPECT_EQ(button->Machine().To(), ButtonState::Normal);
        // Reaching the end time does not finish the transition by itself: From still holds the old
        // state until the next frame notices it, and the steady element is checked one frame later
        // still.
        EXPECT_NE(button->Machine().From(), ButtonState::Normal);
        NextFrame();
        EXPECT_EQ(button->Machine().From(), ButtonState::Normal);
        NextFrame();
        EXPECT_EQ(look.drawn, "normal");
    }
}

struct FlashCase {
    const char* name;
    LookSpec look;
    // Milliseconds after the key press at which the pressed look must still be shown; the frame
    // after that returns to hover.
    std::uint32_t pressedUntil;
};

TEST_F(ButtonTest, EnterFlashesThePressedLookAndClicksOnceWithoutPressedOrReleased) {
    const FlashCase cases[] = {
        {"no transition to pressed", {{Normal, Hover, Pressed}, {}}, 100},
        // The flash holds the pressed look for 100 ms from the frame that finds its 50 ms
        // transition over, then returns.
        {"a transition to pressed",
         {{Normal, Hover, Pressed, {ElementSlot::HoverToPressed, "push", 50}}, {}},
         160},
    };
    for (const FlashCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeButtonBluePrint look(c.look);
        auto button = MakeButton(look);
        chains.entries.clear();
        ListenTo(*button);
        // Focus sends the keys to this button and gives the hover look the flash has to return to.
        button->Focus();
        NextFrame();
        ASSERT_EQ(look.drawn, "hover");
        KeyDown(Vk::Enter);
        std::uint32_t pressed = Now();
        // With the 50 ms transition, the frame at 60 ms is the first to find it over, and 100 ms
        // of holding gives 160. Without one the hold starts at the press and lasts until 100.
        Wait(c.pressedUntil);
        EXPECT_EQ(button->Machine().From(), ButtonState::Pressed);
        EXPECT_EQ(look.drawn, "pressed");
        NextFrame();
        EXPECT_EQ(button->Machine().From(), ButtonState::Hover);
        EXPECT_EQ(button->Machine().To(), ButtonState::Hover);
        // One frame is 10 ms, so the return comes exactly one frame after the last pressed one.
        EXPECT_EQ(Now() - pressed, c.pressedUntil + 10);
        KeyUp(Vk::Enter);
        // Read after the key is let go, so this also shows that releasing Enter adds no second
        // click.
        EXPECT_EQ(chains.entries, Log{"click"});
    }
}

TEST_F(ButtonTest, SpaceAndTheLeftButtonFirePressedReleasedThenClick) {
    FakeButtonBluePrint look({{Normal, Hover, Pressed}, {}});
    auto button = MakeButton(look);
    ListenTo(*button);
    button->Focus();
    KeyDown(Vk::Space);
    EXPECT_EQ(look.drawn, "pressed");
    // The character that comes with the key press must neither release the button nor fire
    // anything.
    Char(' ');
    KeyUp(Vk::Space);
    // The button goes back to hover, not normal, because it still has the focus.
    EXPECT_EQ(look.drawn, "hover");
    EXPECT_EQ(chains.entries, (Log{"pressed", "released", "click"}));
    // Emptied so that the mouse click is checked alone against the same order.
    chains.entries.clear();
    ClickAt(150, 150);
    EXPECT_EQ(chains.entries, (Log{"pressed", "released", "click"}));
}

TEST_F(ButtonTest, DraggingOffAPressedButtonAndBackShowsPressedAgain) {
    FakeButtonBluePrint look({{Normal, Hover, Pressed}, {}});
    auto button = MakeButton(look);
    ListenTo(*button);
    const Step steps[] = {
        {"left down inside", [this] { MoveTo(150, 150); LeftDown(150, 150); }, "pressed"},
        {"dragged off", [this] { MoveTo(-50, -50); }, "hover"},
        {"dragged back", [this] { MoveTo(150, 150); }, "pressed"},
        {"released inside", [this] { LeftUp(150, 150); }, "hover"},
    };
    // Dragging off shows hover because the focus stays with the button for the whole drag, which
    // each step checks.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(look.drawn, step.drawn);
        EXPECT_TRUE(button->IsFocused());
    }
    // Checked once for the whole drag: leaving fires no Released and coming back fires no second
    // Pressed.
    EXPECT_EQ(chains.entries, (Log{"pressed", "released", "click"}));
}

TEST_F(ButtonTest, ADisabledButtonSwallowsClicksAndDrawsItsDisabledElementOrNothing) {
    for (bool withDisabled : {true, false}) {
        SCOPED_TRACE(withDisabled ? "with a disabled element" : "without one");
        LookSpec spec{{Normal, Hover, Pressed}, {}};
        if (withDisabled)
            spec.elements.push_back({ElementSlot::Disabled, "disabled"});
        FakeButtonBluePrint look(spec);
        auto button = MakeButton(look);
        chains.entries.clear();
        ListenTo(*button);
        button->Disable();
        // Cleared after disabling, so an empty name below means that no element was drawn since
        // then.
        look.drawn.clear();
        unhandled.clear();
        ClickAt(150, 150);
        EXPECT_EQ(look.drawn, withDisabled ? "disabled" : "");
        EXPECT_TRUE(chains.entries.empty());
        // The click must not be passed on as unhandled input either, although the button does
        // nothing with it.
        EXPECT_TRUE(unhandled.empty());
        // Takes the pointer away so the next button is not made under it.
        MoveTo(-50, -50);
    }
}

struct SoundCase {
    const char* name;
    LookSpec look;
    // Runs before the log is cleared, to bring the button into the state the case starts from.
    std::function<void(Button&)> before;
    Log log;
};

TEST_F(ButtonTest, AStateSoundsWhenReachedAtOnceOrAskedForAgainButNotAfterATransition) {
    const SoundCase cases[] = {
        {"reached at once", {{Normal, Hover}, {}}, [](Button&) {}, {"hover sound"}},
        {"through a transition",
         {{Normal, Hover, {ElementSlot::NormalToHover, "fade", 50}}, {}},
         [](Button&) {},
         {"fade restart"}},
        {"asked for again while shown", {{Normal, Hover}, {}},
         [](Button& b) { b.Focus(); }, {"hover sound"}},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(-50, -50);
        FakeButtonBluePrint look(c.look);
        auto button = MakeButton(look);
        c.before(*button);
        NextFrame();
        // Drops the sounds of the preparation. In the last case focus has already reached hover,
        // so the one sound left comes from the pointer asking for hover again.
        look.log.clear();
        MoveTo(150, 150);
        EXPECT_EQ(look.log, c.log);
    }
}

TEST_F(ButtonTest, TheIconFollowsTheStateAndFallsBackToTheNormalIcon) {
    FakeButtonBluePrint look({{Normal, Hover, Pressed}, {}});
    auto button = MakeButton(look);
    vxn::Buffered2DGraphic normalIcon, hoverIcon;
    button->SetIcon(Button::Icon::Normal, &normalIcon);
    button->SetIcon(Button::Icon::Hover, &hoverIcon);
    // Reads the icon last given to the shown element, so a frame has to be drawn before the first
    // call.
    auto drawnIcon = [&] {
        return dynamic_cast<FakeElement*>(button->Machine().Shown())->icon;
    };
    NextFrame();
    EXPECT_EQ(drawnIcon(), &normalIcon);
    MoveTo(150, 150);
    EXPECT_EQ(drawnIcon(), &hoverIcon);
    LeftDown(150, 150);
    // No icon is set for pressed, so the normal one is used, not the hover icon that was shown
    // just before.
    EXPECT_EQ(drawnIcon(), &normalIcon);
    LeftUp(150, 150);
}

TEST_F(ButtonTest, ResizeAsksTheBlueprintForTheRequestedSize) {
    FakeButtonBluePrint look({{Normal}, {}});
    FakeButtonBluePrint other({{{ElementSlot::Normal, "other normal"}}, {}});
    auto button = MakeButton(look);
    EXPECT_EQ(look.requests.back(), (std::pair{100, 100}));
    // A zero width is passed to the blueprint as it is, while the button itself keeps its 100.
    button->Resize(0, 50);
    EXPECT_EQ(look.requests.back(), (std::pair{0, 50}));
    EXPECT_EQ(button->GetWidth(), 100);
    EXPECT_EQ(button->GetHeight(), 50);
    button->SetBlueprint(&other);
    // The new blueprint is asked for the size the button really has, 100 by 50, not for the 0 by
    // 50 of the last request.
    EXPECT_EQ(other.requests.back(), (std::pair{100, 50}));
    NextFrame();
    EXPECT_EQ(other.drawn, "other normal");
}

// Click handlers that close what they belong to: the button itself, or the frame around it.
struct Closing {
    Button* button = nullptr;
    varnaxwidgets::Frame* frame = nullptr;
};

void DeleteButton(empty_event_params, varnaxwidgets::IWidgetObject&, Any data, std::string) {
    Closing* closing = data.As<Closing*>();
    delete closing->button;
    closing->button = nullptr;
}

void DeleteFrame(empty_event_params, varnaxwidgets::IWidgetObject&, Any data, std::string) {
    Closing* closing = data.As<Closing*>();
    delete closing->frame;
    closing->frame = nullptr;
}

struct ClosingCase {
    const char* name;
    // Chooses the handler: true deletes the frame with the button inside it, false only the
    // button.
    bool closesFrame;
    std::function<void()> press;
};

TEST_F(ButtonTest, AClickHandlerMayDestroyTheButtonOrTheFrameAroundIt) {
    FakeButtonBluePrint look({{Normal, Hover, Pressed}, {}});
    const ClosingCase cases[] = {
        {"the button, clicked", false, [this] { ClickAt(150, 150); }},
        {"the frame, clicked", true, [this] { ClickAt(150, 150); }},
        {"the frame, by Enter", true, [this] { KeyDown(Vk::Enter); }},
        {"the frame, by Space", true, [this] {
             // Space clicks when the key comes up, Enter already when it goes down, so the handler
             // runs from a different input event in each case.
             KeyDown(Vk::Space);
             KeyUp(Vk::Space);
         }},
    };
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(-50, -50);
        Closing closing;
        closing.frame = new varnaxwidgets::Frame(*root, 0, 0, 400, 400);
        closing.button = new Button(&look, *closing.frame);
        // Placed so that the click at (150, 150) lands on the button inside the frame.
        closing.button->Move(95, 95);
        closing.button->Click.Register(c.closesFrame ? DeleteFrame : DeleteButton,
                                       Any::Of(&closing));
        closing.button->Focus();
        // Taken before the press, because afterwards the button can only be asked about through
        // the watch.
        varnaxwidgets::Lifetime::Watch button = closing.button->Observe();
        NextFrame();
        c.press();
        EXPECT_FALSE(button.Alive());
        EXPECT_EQ(closing.frame == nullptr, c.closesFrame);
        // A frame and a pointer move with the button gone: anything in the root that still
        // referred to it would be used here.
        NextFrame();
        MoveTo(-50, -50);
        // Removes the frame when only the button was deleted; in the other cases the pointer is
        // null and this does nothing.
        delete closing.frame;
    }
}

} // namespace
