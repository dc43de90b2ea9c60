// Checkboxes, radio buttons and groups through real input with logging looks: toggles and
// their animations, the keys, a checked radio button, a group of three, the disabled look
// of each value, and a Change handler that destroys the box.
#include "Checkbox.h"
#include "FakeLooks.h"
#include "RadioButton.h"
#include "RadioButtonGroup.h"
#include "WidgetFixture.h"

#include <functional>

namespace {

using namespace widgettest;
using varnaxwidgets::ButtonState;
using varnaxwidgets::Checkbox;
using varnaxwidgets::RadioButton;

// Describes the look of one value: four state elements that last 0 and, on request, a toggle of
// 60. The blueprint adds "u " or "c " to the names, so the tests read "u toggle" or "c hover".
LookSpec BoxLook(bool withToggle) {
    LookSpec spec{{{ElementSlot::Normal, "normal"},
                   {ElementSlot::Hover, "hover"},
                   {ElementSlot::Pressed, "pressed"},
                   {ElementSlot::Disabled, "disabled"}},
                  {}};
    if (withToggle)
        spec.elements.push_back({ElementSlot::Toggle, "toggle", 60});
    return spec;
}

// Boxes at (100, 100) of 40 x 40 in the root; the pointer goes in at (120, 120).
class CheckboxTest : public WidgetFixture {
protected:
    // The elements copied for the box write into the look's log and drawn name, so the look has to
    // be declared before the box and outlive it.
    template <class Box> std::unique_ptr<Box> Make(FakeCheckboxBluePrint& look, int x = 100) {
        auto box = std::make_unique<Box>(&look, *root);
        box->Resize(40, 40);
        box->Move(x, 100);
        NextFrame();
        return box;
    }

    // Entries land in one log in the order the chains fire, so a test can check the order across
    // several boxes; the prefix tells the boxes apart.
    void ListenTo(Checkbox& box, const std::string& prefix = "") {
        chains.Listen(box.Change, prefix + "change");
        chains.Listen(box.Click, prefix + "click");
    }

    // What the elements' graphics were told, without the sounds.
    static Log Animations(const Log& log) {
        Log kept;
        for (const std::string& entry : log)
            if (entry.find(" sound") == std::string::npos)
                kept.push_back(entry);
        return kept;
    }

    // Collects across a whole test, so a test that loops over cases clears the entries before each
    // one.
    ChainLog chains;
};

TEST_F(CheckboxTest, AClickTogglesThroughTheAnimationAndSettlesIntoHover) {
    for (bool withToggle : {true, false}) {
        SCOPED_TRACE(withToggle ? "with a toggle element" : "without one");
        // The first pass leaves the pointer over the place where the second box appears; moving it
        // away makes both passes start alike.
        MoveTo(-50, -50);
        FakeCheckboxBluePrint look(BoxLook(withToggle), BoxLook(withToggle));
        auto box = Make<Checkbox>(look);
        chains.entries.clear();
        ListenTo(*box);
        ClickAt(120, 120);
        EXPECT_TRUE(box->IsChecked());
        EXPECT_EQ(chains.entries, (Log{"change", "click"}));
        if (withToggle) {
            // The toggle belongs to the value being left: going from unchecked to checked plays
            // the unchecked set's element.
            EXPECT_EQ(look.log.back(), "u toggle restart");
            EXPECT_EQ(look.drawn, "u toggle");
            // Waiting the full 60 is not enough to end the toggle. The next frame ends it, and the
            // hover look is drawn in the frame after that.
            Wait(60);
            EXPECT_TRUE(box->Behavior().Toggling());
        } else {
            // Over at the first Tick: the pressed look of the new value shows meanwhile.
            EXPECT_EQ(look.drawn, "c pressed");
        }
        NextFrame();
        EXPECT_FALSE(box->Behavior().Toggling());
        NextFrame();
        EXPECT_EQ(look.drawn, "c hover");
    }
}

struct KeyCase {
    const char* name;
    std::function<void()> press;
    Log chains;
};

TEST_F(CheckboxTest, EnterAndTheSpaceBarToggleTheFocusedBox) {
    FakeCheckboxBluePrint look(BoxLook(true), BoxLook(true));
    auto box = Make<Checkbox>(look);
    ListenTo(*box);
    box->Focus();
    // The order of the cases matters: Enter checks the box first, so the space bar finds it
    // checked and its key down shows "c pressed".
    const KeyCase cases[] = {
        {"enter", [this] { Type(Vk::Enter); }, {"change", "click"}},
        {"space", [&] {
             KeyDown(Vk::Space);
             EXPECT_EQ(look.drawn, "c pressed");
             Char(' ');
             KeyUp(Vk::Space);
         },
         {"change", "click"}},
    };
    // The expected value, flipped once per case: true after Enter, false after the space bar.
    bool checked = false;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        chains.entries.clear();
        c.press();
        checked = !checked;
        EXPECT_EQ(box->IsChecked(), checked);
        EXPECT_EQ(chains.entries, c.chains);
        // Longer than the toggle of 60, so the next key meets a settled box.
        Wait(100);
    }
}

TEST_F(CheckboxTest, ACheckedRadioButtonClicksButNeitherUnchecksNorChanges) {
    FakeCheckboxBluePrint look(BoxLook(true), BoxLook(true));
    auto radio = Make<RadioButton>(look);
    radio->Check();
    // Lets the toggle started by Check run out before the chains are listened to and the log is
    // cleared.
    Wait(100);
    ListenTo(*radio);
    // ListenTo sees the radio button as a Checkbox and takes the Change found there; this one is
    // looked up starting from RadioButton. Neither may fire.
    chains.Listen(radio->Change, "radio change");
    look.log.clear();
    ClickAt(120, 120);
    EXPECT_EQ(chains.entries, Log{"click"});
    KeyDown(Vk::Space);
    KeyUp(Vk::Space);
    // A focused radio button settles by where the pointer is.
    EXPECT_EQ(radio->Behavior().Machine().To(), ButtonState::Hover);
    Type(Vk::Enter);
    // The mouse gave the first click; the space bar and Enter together add just one more.
    EXPECT_EQ(chains.entries, (Log{"click", "click"}));
    EXPECT_TRUE(radio->IsChecked());
    EXPECT_EQ(Animations(look.log), Log{});
}

TEST_F(CheckboxTest, CheckingOneOfAGroupOfThreeUnchecksTheOthersAndTheGroupChangesOnce) {
    // One look per button, so that each log shows the animations of one button only.
    FakeCheckboxBluePrint looks[] = {{BoxLook(true), BoxLook(true)},
                                     {BoxLook(true), BoxLook(true)},
                                     {BoxLook(true), BoxLook(true)}};
    std::unique_ptr<RadioButton> radios[] = {Make<RadioButton>(looks[0], 100),
                                             Make<RadioButton>(looks[1], 200),
                                             Make<RadioButton>(looks[2], 300)};
    // Declared after the buttons, so it is destroyed before them; it was given plain pointers to
    // them.
    varnaxwidgets::RadioButtonGroup group;
    for (int i = 0; i < 3; ++i) {
        radios[i]->tag = 10 + i;
        group.Add(radios[i].get());
    }
    // Checks the first button, whose tag is 10, before anything listens, so this change is not
    // among the entries compared below.
    group.CheckTag(10);
    Wait(100);
    for (int i = 0; i < 3; ++i) {
        ListenTo(*radios[i], std::to_string(i) + " ");
        looks[i].log.clear();
    }
    chains.Listen(group.Change, "group change");

    // The buttons start at x 100, 200 and 300, so 220 hits the second.
    ClickAt(220, 120);
    EXPECT_EQ(group.GetChecked(), radios[1].get());
    EXPECT_FALSE(radios[0]->IsChecked());
    EXPECT_FALSE(radios[2]->IsChecked());
    // The first is unchecked with its animation from inside the second's Change.
    EXPECT_EQ(chains.entries,
              (Log{"1 change", "0 change", "0 click", "group change", "1 click"}));
    EXPECT_EQ(Animations(looks[0].log), Log{"c toggle restart"});
    EXPECT_EQ(Animations(looks[1].log), Log{"u toggle restart"});
    // The third was already unchecked, so it neither animates nor fires.
    EXPECT_EQ(Animations(looks[2].log), Log{});
}

TEST_F(CheckboxTest, ADisabledBoxDrawsTheDisabledElementOfItsValue) {
    FakeCheckboxBluePrint look(BoxLook(true), BoxLook(true));
    auto box = Make<Checkbox>(look);
    box->Disable();
    NextFrame();
    EXPECT_EQ(look.drawn, "u disabled");
    // Code can still change the value of a disabled box, and one frame later the disabled element
    // of the new value is drawn.
    box->Toggle(false);
    NextFrame();
    EXPECT_EQ(look.drawn, "c disabled");
    // A click that got through would uncheck the box.
    ClickAt(120, 120);
    EXPECT_TRUE(box->IsChecked());
}

TEST_F(CheckboxTest, BoxesAskTheirBlueprintForTheirOwnKind) {
    FakeCheckboxBluePrint look(BoxLook(false), BoxLook(false));
    auto box = Make<Checkbox>(look);
    auto radio = Make<RadioButton>(look, 200);
    // Each box has asked for its elements twice by the time Make returns, with its own kind both
    // times.
    EXPECT_EQ(look.kinds, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(box->Kind(), 0);
    EXPECT_EQ(radio->Kind(), 1);
}

// The data is the address of the test's unique_ptr, not of the box, so the reset destroys the box
// and also leaves the test a null pointer to check. It runs while the box is still firing its own
// Change.
void DeleteBox(empty_event_params, varnaxwidgets::IWidgetObject&, Any data, std::string) {
    auto* box = data.As<std::unique_ptr<Checkbox>*>();
    box->reset();
}

TEST_F(CheckboxTest, AChangeHandlerMayDestroyTheBox) {
    FakeCheckboxBluePrint look(BoxLook(true), BoxLook(true));
    auto box = Make<Checkbox>(look);
    box->Change.Register(DeleteBox, Any::Of(&box));
    ClickAt(120, 120);
    EXPECT_EQ(box, nullptr);
    // Runs one more frame over the root after the box has gone.
    NextFrame();
}

} // namespace
