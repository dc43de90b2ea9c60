// Looks once the file is prepared: GUIDs resolved with their fallbacks to the normal
// element, the blueprints' own references, the style group choice and its scores, and the
// element copies a control makes. No display needed.
#include "ButtonBP.h"
#include "ButtonElement.h"
#include "CheckboxBP.h"
#include "CheckboxElement.h"
#include "AnimationGraphic.h"
#include "ElementCopy.h"
#include "LookBuilder.h"
#include "SliderBP.h"
#include "SliderElement.h"
#include "StateTable.h"
#include "TextboxBP.h"

#include <gtest/gtest.h>

namespace {

using namespace varnaxwidgets;
using looktest::Add;
using looktest::Id;

// A fixture in which a test fills root, calls Load and then checks the tree read back. Pointers
// returned by Add belong to the tree that was written, so what the file holds must be fetched from
// the result of Load by its id.
class PreparedLooks : public ::testing::Test {
protected:
    // Writes the tree, reads it back and prepares it.
    looktest::LoadedLooks& Load() {
        // The tree goes through bytes, so the loaded copy holds only what the writers and loaders
        // carry over. Changes made to root after this point do not reach it, and a second call
        // would destroy the first loaded tree along with every pointer found in it.
        looks = std::make_unique<looktest::LoadedLooks>(looktest::Write(root));
        // References are checked only after this step, because it turns the GUIDs read from the
        // file into pointers.
        looks->Root().Prepare(looktest::WindowlessMain());
        return *looks;
    }

    vxr::FolderResource root;
    // Owns the loaded tree for the rest of the test, so elements found in it stay valid after Load
    // returns.
    std::unique_ptr<looktest::LoadedLooks> looks;
};

TEST_F(PreparedLooks, MissingStatesFallBackToTheNormalElement) {
    auto* font = Add<vxr::BitmapFontResource>(root, 50);
    (void)font;
    auto* normal = Add<ButtonElement>(root, 1);
    normal->values.fontGuid = Id(50);
    normal->values.soundGuid = Id(2); // an element, not a sound
    Add<vxr::SoundResource>(root, 60);
    Add<ButtonElement>(root, 2)->values.soundGuid = Id(60);
    Add<CheckboxElement>(root, 3);
    // The slots below cover each way a reference can fail: left at zero (Hover), naming a resource
    // of another kind (Pressed) or naming an id that is absent (PressedToNormal, Disabled).
    auto* group = Add<ButtonStyleGroup>(root, 10);
    StateSet& s = group->states;
    s.Id(LookSlot::Normal) = Id(1);
    s.Id(LookSlot::Pressed) = Id(3); // another kind: none
    s.Id(LookSlot::NormalToHover) = Id(2);
    s.Id(LookSlot::HoverToNormal) = Id(2);
    s.Id(LookSlot::PressedToNormal) = Id(99); // not in the file
    s.Id(LookSlot::Disabled) = Id(98);

    looktest::LoadedLooks& read = Load();
    auto* readNormal = read.Find<ButtonElement>(1);
    const StateSet& states = read.Find<ButtonStyleGroup>(10)->states;
    EXPECT_EQ(states.Element(LookSlot::Normal), readNormal);
    // Three different failures end the same way: a steady state without a usable element of its
    // own shows the normal one.
    for (LookSlot fallback : {LookSlot::Hover, LookSlot::Pressed, LookSlot::Disabled})
        EXPECT_EQ(states.Element(fallback), readNormal);
    EXPECT_EQ(states.Element(LookSlot::NormalToHover), read.Find<ButtonElement>(2));
    EXPECT_EQ(states.Element(LookSlot::HoverToNormal), read.Find<ButtonElement>(2));
    // Transitions and the toggle have no such fallback. PressedToNormal stays null although its
    // GUID was set, since 99 matches nothing, and the rest were never set.
    for (LookSlot none : {LookSlot::PressedToNormal, LookSlot::NormalToPressed,
                          LookSlot::HoverToPressed, LookSlot::PressedToHover, LookSlot::Toggle})
        EXPECT_EQ(states.Element(none), nullptr);

    EXPECT_EQ(readNormal->font, read.Find<vxr::BitmapFontResource>(50));
    EXPECT_EQ(readNormal->sound, nullptr);
    EXPECT_EQ(read.Find<ButtonElement>(2)->font, nullptr); // zero GUID: no font
    EXPECT_EQ(read.Find<ButtonElement>(2)->sound, read.Find<vxr::SoundResource>(60));
}

TEST_F(PreparedLooks, ZeroGuidsNameNothingEvenWhereResourcesHaveNoGuid) {
    Add<ButtonElement>(root, 0); // no GUID: the all-zero lookup would find it
    auto* group = Add<ButtonStyleGroup>(root, 10);
    (void)group;
    looktest::LoadedLooks& read = Load();
    const StateSet& states = read.Find<ButtonStyleGroup>(10)->states;
    // Normal is null here too, so the other steady states have nothing to fall back to.
    for (ElementResource* element : states.elements)
        EXPECT_EQ(element, nullptr);
}

TEST_F(PreparedLooks, BlueprintsResolveTheirOwnReferences) {
    auto* textbox = Add<TextboxBP>(root, 1);
    // The two blueprints name each other, so one of the references points to a resource later in
    // the file. Both must resolve whichever is read first.
    textbox->furtherGuid = Id(2);
    textbox->AddChild(looktest::Animation(0, 0)); // the caret, without frames
    auto* slider = Add<SliderBP>(root, 2);
    slider->furtherGuid = Id(1);
    auto* group = Add<SliderStyleGroup>(*slider, 3);
    Add<ButtonElement>(*group, 4);
    // Three buttons follow an element in the group. The element is passed over, the first button
    // becomes the increase button, the second the decrease button, and the third is given neither
    // role.
    for (int id : {5, 6, 7})
        Add<ButtonBP>(*group, id);

    looktest::LoadedLooks& read = Load();
    auto* readTextbox = read.Find<TextboxBP>(1);
    EXPECT_EQ(readTextbox->further, read.Find<SliderBP>(2));
    EXPECT_EQ(readTextbox->caret, nullptr);
    EXPECT_EQ(read.Find<SliderBP>(2)->further, readTextbox);
    auto* readGroup = read.Find<SliderStyleGroup>(3);
    EXPECT_EQ(readGroup->increaseButton, read.Find<ButtonBP>(5));
    EXPECT_EQ(readGroup->decreaseButton, read.Find<ButtonBP>(6));
}

// Builds a group with just the fields the choice looks at. The first integer is matched against
// the kind for checkboxes and the orientation for sliders; a width or height of 0 stands for any
// size.
template <class Group> std::unique_ptr<Group> Sized(int first, int width, int height) {
    auto group = std::make_unique<Group>();
    group->firstInteger = first;
    group->preferredWidth = width;
    group->preferredHeight = height;
    return group;
}

TEST(StyleGroupChoice, ScoresPickTheEarliestOfTheLowest) {
    ButtonBP button;
    EXPECT_EQ(button.ChooseStyleGroup(82, 20), nullptr);
    // The scores in these comments are for a request of 82 by 20. Each side adds its distance, and
    // a side left at 0 adds 1: |82 - 100| + 0 = 18, |82 - 80| + 1 = 3 and 1 + |20 - 18| = 3. The
    // tie goes to the group added first.
    button.AddStyleGroup(Sized<ButtonStyleGroup>(0, 100, 20)); // 18
    button.AddStyleGroup(Sized<ButtonStyleGroup>(0, 80, 0));   // 3
    button.AddStyleGroup(Sized<ButtonStyleGroup>(0, 0, 18));   // 3, later
    EXPECT_EQ(button.ChooseStyleGroup(82, 20), button.styleGroups[1]);
    EXPECT_EQ(button.ChooseStyleGroup(100, 20), button.styleGroups[0]); // 0
    EXPECT_EQ(button.ChooseStyleGroup(0, 18), button.styleGroups[2]);   // 1 against 81

    // A group never beats the starting score of a million.
    ButtonBP far;
    // A height of 1 scores 1 + 999999 = 1000000, which is not below the start, so nothing is
    // chosen. A height of 2 scores 999999 and just gets in.
    far.AddStyleGroup(Sized<ButtonStyleGroup>(0, 0, 1000000));
    EXPECT_EQ(far.ChooseStyleGroup(0, 1), nullptr);
    EXPECT_NE(far.ChooseStyleGroup(0, 2), nullptr);
}

TEST(StyleGroupChoice, CheckboxesPreferTheirKindAndGroupsOfAnySize) {
    CheckboxBP checkbox;
    checkbox.AddStyleGroup(Sized<CheckboxStyleGroup>(1, 25, 20));  // 5, other kind: 500
    checkbox.AddStyleGroup(Sized<CheckboxStyleGroup>(0, 420, 20)); // 400
    EXPECT_EQ(checkbox.ChooseStyleGroup(ICheckboxBluePrint::CheckboxKind, 20, 20),
              checkbox.styleGroups[1]);
    // For a radio button the first group is of the right kind and only 5 away, so it wins easily.
    EXPECT_EQ(checkbox.ChooseStyleGroup(ICheckboxBluePrint::RadioButtonKind, 20, 20),
              checkbox.styleGroups[0]);
    checkbox.AddStyleGroup(Sized<CheckboxStyleGroup>(0, 0, 0)); // 1 whatever the size
    EXPECT_EQ(checkbox.ChooseStyleGroup(ICheckboxBluePrint::CheckboxKind, 500, 500),
              checkbox.styleGroups[2]);
}

TEST(StyleGroupChoice, SlidersChooseByOrientationThenAxis) {
    using namespace SliderOrientation;
    SliderBP slider;
    slider.AddStyleGroup(Sized<SliderStyleGroup>(TopAligned, 100, 20));
    slider.AddStyleGroup(Sized<SliderStyleGroup>(BottomAligned, 200, 20));
    slider.AddStyleGroup(Sized<SliderStyleGroup>(RightAligned, 20, 100));
    // Its own orientation first, even against a better size elsewhere.
    EXPECT_EQ(slider.ChooseStyleGroup(TopAligned, 200, 20), slider.styleGroups[0]);
    // None for centred horizontal: the horizontal ones are scored.
    EXPECT_EQ(slider.ChooseStyleGroup(HorizontalCentred, 190, 20), slider.styleGroups[1]);
    // Both the first group and the upright one are 80 away from 20 by 20, so size alone would
    // favour the earlier. The upright one wins because only groups of the requested axis are
    // scored.
    EXPECT_EQ(slider.ChooseStyleGroup(VerticalCentred, 20, 20), slider.styleGroups[2]);
    SliderBP horizontalOnly;
    horizontalOnly.AddStyleGroup(Sized<SliderStyleGroup>(TopAligned, 100, 20));
    // With no group on the requested axis the result is null, even though a horizontal group
    // exists.
    EXPECT_EQ(horizontalOnly.ChooseStyleGroup(LeftAligned, 20, 100), nullptr);
}

TEST_F(PreparedLooks, CopiesShareOnlyTheReverseOfTheSameTransition) {
    // Durations of 100 times the id let each copy below be traced back to the element it came
    // from.
    for (int id : {1, 2, 3, 4, 5})
        Add<ButtonElement>(root, id)->values.duration = 100 * id;
    auto* group = Add<ButtonStyleGroup>(root, 10);
    StateSet& s = group->states;
    s.Id(LookSlot::Normal) = Id(1);
    s.Id(LookSlot::Pressed) = Id(2);
    s.Id(LookSlot::NormalToHover) = Id(3);
    s.Id(LookSlot::HoverToNormal) = Id(3);
    s.Id(LookSlot::NormalToPressed) = Id(4);
    s.Id(LookSlot::PressedToNormal) = Id(5);
    s.Id(LookSlot::HoverToPressed) = Id(1);
    s.Id(LookSlot::PressedToHover) = Id(2);

    ElementSet copies = CopyElements(Load().Find<ButtonStyleGroup>(10)->states);
    StateTable looks(copies);
    using S = ButtonState;
    // Both directions name element 3, so they share one copy. The other two pairs name different
    // elements for each direction and get separate copies.
    EXPECT_EQ(looks.At(S::Normal, S::Hover), looks.At(S::Hover, S::Normal));
    EXPECT_NE(looks.At(S::Normal, S::Pressed), looks.At(S::Pressed, S::Normal));
    EXPECT_NE(looks.At(S::Hover, S::Pressed), looks.At(S::Pressed, S::Hover));
    // Falling back to normal still makes a copy of its own for each state.
    EXPECT_NE(looks.At(S::Hover, S::Hover), looks.At(S::Normal, S::Normal));
    EXPECT_EQ(looks.At(S::Hover, S::Hover)->Duration(), 100);
    EXPECT_EQ(looks.At(S::Disabled, S::Disabled)->Duration(), 100);
    EXPECT_EQ(looks.At(S::Pressed, S::Pressed)->Duration(), 200);
    EXPECT_EQ(looks.At(S::Normal, S::Hover)->Duration(), 300);
    EXPECT_EQ(looks.At(S::Normal, S::Pressed)->Duration(), 400);
    EXPECT_EQ(looks.At(S::Pressed, S::Normal)->Duration(), 500);
    EXPECT_EQ(looks.At(S::Normal, S::Disabled), nullptr);
    EXPECT_EQ(looks.At(S::Hover, S::Disabled), nullptr);
}

TEST_F(PreparedLooks, BlueprintsCopyTheElementsOfTheChosenGroup) {
    auto* button = Add<ButtonBP>(root, 1);
    // The width doubles as the element's id and its duration, so the duration of a copy tells
    // which group was chosen. For 82 by 20 the second group wins with 3 against 18.
    for (int width : {100, 80}) {
        auto group = Sized<ButtonStyleGroup>(0, width, width == 80 ? 0 : 20);
        Add<ButtonElement>(*group, width)->values.duration = width;
        // Must be set before the group is moved into the blueprint, since the local pointer is
        // empty afterwards.
        group->states.Id(LookSlot::Normal) = Id(width);
        button->AddStyleGroup(std::move(group));
    }
    auto* checkbox = Add<CheckboxBP>(root, 2);
    auto boxGroup = Sized<CheckboxStyleGroup>(0, 0, 0);
    for (int id : {3, 4})
        Add<CheckboxElement>(*boxGroup, id)->values.duration = id;
    boxGroup->unchecked.Id(LookSlot::Normal) = Id(3);
    boxGroup->checked.Id(LookSlot::Normal) = Id(4);
    boxGroup->checked.Id(LookSlot::Toggle) = Id(3);
    checkbox->AddStyleGroup(std::move(boxGroup));
    Add<ButtonBP>(root, 5);

    looktest::LoadedLooks& read = Load();
    ElementSet looks = read.Find<ButtonBP>(1)->CopyElements(82, 20);
    ASSERT_NE(looks.Get(ElementSlot::Normal), nullptr);
    EXPECT_EQ(looks.Get(ElementSlot::Normal)->Duration(), 80);
    // A blueprint without style groups gives an empty set of copies rather than failing.
    EXPECT_EQ(read.Find<ButtonBP>(5)->CopyElements(82, 20).Get(ElementSlot::Normal), nullptr);
    CheckboxElements box =
        read.Find<CheckboxBP>(2)->CopyElements(9, 9, ICheckboxBluePrint::CheckboxKind);
    ASSERT_NE(box.checked.Get(ElementSlot::Toggle), nullptr);
    EXPECT_EQ(box.unchecked.Get(ElementSlot::Hover)->Duration(), 3);
    EXPECT_EQ(box.checked.Get(ElementSlot::Pressed)->Duration(), 4);
    // The checked toggle comes from element 3, while the unchecked set names no toggle and gets
    // none, not even its normal element.
    EXPECT_EQ(box.checked.Get(ElementSlot::Toggle)->Duration(), 3);
    EXPECT_EQ(box.unchecked.Get(ElementSlot::Toggle), nullptr);
}

TEST(ElementCopy, CopiesValuesAndMakesItsOwnGraphic) {
    SliderElement slider;
    // A slider element keeps its duration in its layout values, unlike the button elements, and
    // the copy must read it from there.
    slider.values.layout[SliderLayout::Duration] = 333;
    slider.AddChild(looktest::Animation(4, 4));
    ElementCopy first(slider), second(slider);
    EXPECT_EQ(first.duration, 333);
    ASSERT_NE(first.graphic, nullptr);
    EXPECT_NE(first.graphic.get(), second.graphic.get());
    // An animation keeps the width of its frames, 4, whatever width it is offered.
    EXPECT_EQ(first.graphic->GetWidth(100), 4);
    EXPECT_EQ(first.secondGraphic, nullptr); // only text box elements have one

    ButtonElement plain;
    plain.AddChild(std::make_unique<ButtonElement>()); // not a graphic
    EXPECT_EQ(ElementCopy(plain).graphic, nullptr);
}

TEST(ElementCopy, TransitionGraphicsRunOnceAndHoldTheirLastFrame) {
    // A fade of one frame and a long-held last one; the steady element keeps looping.
    auto element = [](int duration) {
        auto button = std::make_unique<ButtonElement>();
        button->values.duration = duration;
        auto frames = looktest::Animation(4, 4);
        frames->AddChild(looktest::Solid(4, 4, 0));
        // The helper has already set the durations and the count for a single frame, so both must
        // be replaced once the second frame is added.
        frames->durations = {30, 10000};
        frames->frameCount = 2;
        button->AddChild(std::move(frames));
        return button;
    };
    // The two elements have the same frames and differ only in duration, so that alone decides
    // whether the copied graphic loops.
    std::unique_ptr<ButtonElement> fade = element(30), steady = element(0);
    ElementCopy transition(*fade), still(*steady);
    auto* fading = dynamic_cast<AnimationGraphic*>(transition.graphic.get());
    auto* standing = dynamic_cast<AnimationGraphic*>(still.graphic.get());
    ASSERT_TRUE(fading && standing);
    EXPECT_FALSE(fading->animation.IsLooping());
    EXPECT_TRUE(standing->animation.IsLooping());
    // Held at its end, it has nothing due however long it stays.
    fading->animation.GotoFrame(1);
    // The frames last 30 + 10000 = 10030 in all, so 10029 is the last moment of the animation.
    fading->animation.Goto(10029);
    EXPECT_FALSE(fading->animation.NextChange());
    // Restarting rewinds to the first frame, after which the step to the second is due again.
    transition.Restart(false);
    EXPECT_EQ(fading->animation.GetCurrentFrame(), 0);
    EXPECT_TRUE(fading->animation.NextChange());
}

} // namespace
