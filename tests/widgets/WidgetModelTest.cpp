// The widget and container model through real input: sizes, the disabled swallow, focus
// order and chains, Tab and Shift+Tab, Enter and Escape, z-order, pointer shapes, start-up.
#include "LayerTree.h"
#include "ProbeWidget.h"
#include "WidgetFixture.h"

#include <functional>

namespace {

using namespace widgettest;
using varnaxwidgets::IWidgetObject;

// Each test builds ProbeWidget objects on the fixture's root container, drives them with pointer
// and key input, and compares what was recorded as exact lists of strings. A widget given a Log
// writes into it, and input that no widget took lands in the fixture's `unhandled` list. Together
// the two lists show where an event went and in what order. Preparation such as focusing or moving
// the pointer records entries too, so a test clears the lists just before the input it checks.
// Where a table of cases shares one widget or container, state left by one case carries over to
// the next.
class WidgetModelTest : public WidgetFixture {
protected:
    // Only the entries naming the given pointer event ("a pointer 1 @...").
    static Log Events(const Log& log, int event) {
        Log picked;
        // The spaces on both sides keep numbers apart that begin alike: " pointer 1 " does not
        // occur in "w pointer 17 @50,50".
        std::string code = " pointer " + std::to_string(event) + " ";
        for (const std::string& entry : log)
            if (entry.find(code) != std::string::npos)
                picked.push_back(entry);
        return picked;
    }
};

// The expected sizes depend on the order of the cases, because one widget goes through them in
// turn.
struct ResizeCase {
    const char* name;
    int width, height;
    int expectedWidth, expectedHeight;
};

TEST_F(WidgetModelTest, ResizeStoresOnlyValuesAboveZeroAndAlwaysRelocates) {
    // Starts at 80x30. Resize(0, 50) keeps the width and gives 80x50, and Resize(-3, -4) then
    // leaves 80x50 as it is. Width and height are judged separately.
    ProbeWidget widget(*root, "w", nullptr, 0, 0, 80, 30);
    ChainLog chains;
    chains.Listen(widget.Relocate, "relocate");
    const ResizeCase cases[] = {
        {"zero width", 0, 50, 80, 50},
        {"negative width and height", -3, -4, 80, 50},
        {"zero height", 120, 0, 120, 50},
        {"both", 10, 20, 10, 20},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        widget.Resize(c.width, c.height);
        EXPECT_EQ(widget.GetWidth(), c.expectedWidth);
        EXPECT_EQ(widget.GetHeight(), c.expectedHeight);
        // The layer has to follow the widget at once, with no update step between Resize and the
        // check.
        EXPECT_EQ(widget.GetLayer()->width, c.expectedWidth);
        EXPECT_EQ(widget.GetLayer()->height, c.expectedHeight);
    }
    // One entry per call: the second case changes neither dimension and still fires Relocate.
    EXPECT_EQ(chains.entries.size(), 4u);
}

// `widget` is what the probe must log and `below` what must reach `unhandled`. Both empty means
// that the click was swallowed.
struct SwallowCase {
    const char* name;
    std::function<void(ProbeWidget&)> prepare;
    Log widget;
    Log below;
};

TEST_F(WidgetModelTest, ADisabledWidgetSwallowsTheClickAndAHiddenOneLetsItThrough) {
    // Widget entries carry local coordinates: 150 minus the widget's origin of 100 gives 50.
    // Disabling the container swallows the click just as disabling the widget does.
    const SwallowCase cases[] = {
        {"enabled", [](ProbeWidget&) {}, {"w pointer 9 @50,50", "w pointer 17 @50,50",
                                          "w pointer 1 @50,50"}, {}},
        {"disabled", [](ProbeWidget& w) { w.Disable(); }, {}, {}},
        {"container disabled", [this](ProbeWidget&) { root->Disable(); }, {}, {}},
        {"hidden", [](ProbeWidget& w) { w.Hide(); }, {},
         {"pointer 9", "pointer 17", "pointer 1"}},
    };
    for (const SwallowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the root->Disable() of the "container disabled" case, which would otherwise still
        // hold in the "hidden" case.
        root->Enable();
        Log log;
        ProbeWidget widget(*root, "w", &log, 100, 100, 100, 100);
        c.prepare(widget);
        // The pointer is brought over the widget before the lists are cleared, so entries caused
        // by the move stay out of the comparison.
        MoveTo(150, 150);
        log.clear();
        unhandled.clear();
        LeftDown(150, 150);
        LeftUp(150, 150);
        EXPECT_EQ(log, c.widget);
        EXPECT_EQ(unhandled, c.below);
        // Takes the pointer off the widget before the end of the loop body destroys it, so the
        // next case enters its own widget from outside.
        MoveTo(-50, -50);
    }
}

TEST_F(WidgetModelTest, FocusFiresLostThenGainedAndRefocusingRunsBothForTheSameWidget) {
    Log log;
    ProbeWidget a(*root, "a", &log);
    ProbeWidget b(*root, "b", &log);
    // Sharing `log` puts chain entries and the widgets' own entries in one sequence. That is what
    // shows that a chain runs before the widget's own handler.
    ChainLog chains(&log);
    chains.Listen(a.GotFocus, "a GotFocus");
    chains.Listen(a.LostFocus, "a LostFocus");
    chains.Listen(b.GotFocus, "b GotFocus");
    chains.Listen(b.LostFocus, "b LostFocus");

    a.Focus();
    EXPECT_TRUE(root->IsActive());
    b.Focus();
    // Focusing the focused widget again is not skipped. It adds the last four entries, in which b
    // loses the focus to itself and gains it from itself.
    b.Focus();
    EXPECT_EQ(log, (Log{"a GotFocus", "a gained from none", "a LostFocus", "a lost to b",
                        "b GotFocus", "b gained from a", "b LostFocus", "b lost to b",
                        "b GotFocus", "b gained from b"}));
    EXPECT_TRUE(b.IsFocused());
    EXPECT_FALSE(a.IsFocused());
}

TEST_F(WidgetModelTest, TabWalksForwardOverSkippingWidgetsShiftTabBackAndCtrlTabNothing) {
    ProbeWidget a(*root, "a", nullptr);
    ProbeWidget b(*root, "b", nullptr);
    ProbeWidget c(*root, "c", nullptr);
    b.SkipFocus(true);
    // Activates the container without focusing a widget, so the first Tab has no starting point
    // and must pick a.
    root->Activate();
    struct Step {
        const char* name;
        std::function<void()> keys;
        IWidgetObject* focused;
        Log below;
    };
    // Each step starts from the focus the one before left, so their order matters: a, c, a, c, c.
    // Shift+Tab from a wraps back to c. Tab that moves the focus yields no "key 0" entry, while
    // Ctrl+Tab, which moves nothing, does.
    const Step steps[] = {
        {"tab with nothing focused", [this] { Type(Vk::Tab); }, &a, {"key 1 9 m0", "key 2 9 m0"}},
        {"tab skips b", [this] { Type(Vk::Tab); }, &c, {"key 1 9 m0", "key 2 9 m0"}},
        {"tab wraps", [this] { Type(Vk::Tab); }, &a, {"key 1 9 m0", "key 2 9 m0"}},
        {"shift tab", [this] { TypeWith(Vk::Shift, Vk::Tab); }, &c,
         {"key 1 16 m1", "key 1 9 m1", "key 2 9 m1", "key 2 16 m1"}},
        {"ctrl tab", [this] { TypeWith(Vk::Control, Vk::Tab); }, &c,
         {"key 1 17 m2", "key 1 9 m2", "key 0 9 m2", "key 2 9 m2", "key 2 17 m2"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        unhandled.clear();
        step.keys();
        EXPECT_EQ(root->GetFocused(), step.focused);
        EXPECT_EQ(unhandled, step.below);
    }
}

TEST_F(WidgetModelTest, TabChangesNothingWhenEveryWidgetSkipsFocus) {
    Log log;
    ProbeWidget a(*root, "a", &log);
    ProbeWidget b(*root, "b", &log);
    a.SkipFocus(true);
    b.SkipFocus(true);
    // SkipFocus takes a widget out of the Tab walk only; a direct Focus() call still works on it.
    a.Focus();
    log.clear();
    Type(Vk::Tab);
    // Only the keys themselves reach the focused widget: no focus moved.
    EXPECT_EQ(log, (Log{"a key 1 9 m0", "a key 0 9 m0", "a key 2 9 m0"}));
    // The walk must end although it finds no candidate, and it must leave the focus with a instead
    // of dropping it.
    EXPECT_EQ(root->GetFocused(), &a);
}

// `received` does double duty: it is the expected log, and when it is empty the key must turn up
// in `unhandled`.
struct DefaultKeyCase {
    const char* name;
    std::uint32_t key;
    bool withDefault;
    bool withCancel;
    Log received;
    bool activeAfter;
};

TEST_F(WidgetModelTest, EnterGoesToTheDefaultWidgetAndEscapeActsAsEnterOnTheCancelWidget) {
    // The cases cross the two roles. Enter with only a cancel widget reaches nobody, and Escape
    // with both set goes to the cancel widget, arriving as key 13, not 27. Escape without a cancel
    // widget deactivates the container.
    const DefaultKeyCase cases[] = {
        {"enter with a default widget", Vk::Enter, true, false, {"default key 1 13 m0"}, true},
        {"enter without one", Vk::Enter, false, true, {}, true},
        {"escape with a cancel widget", Vk::Escape, true, true, {"cancel key 1 13 m0"}, true},
        {"escape without one", Vk::Escape, true, false, {}, false},
    };
    for (const DefaultKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        // Holds the focus but has no log and takes no keys, so whatever appears in `log` was
        // routed to one of the other two.
        ProbeWidget typing(*root, "typing", nullptr);
        ProbeWidget defaultWidget(*root, "default", &log);
        ProbeWidget cancelWidget(*root, "cancel", &log);
        // Makes both probes report the key as handled; without it the key would also show up in
        // `unhandled`.
        defaultWidget.takesKeys = cancelWidget.takesKeys = true;
        // Both roles are set in each case, null included, because the widgets of the last case are
        // gone by now.
        root->SetDefault(c.withDefault ? &defaultWidget : nullptr);
        root->SetCancel(c.withCancel ? &cancelWidget : nullptr);
        typing.Focus();
        log.clear();
        unhandled.clear();
        KeyDown(c.key);
        EXPECT_EQ(log, c.received);
        // Handled exactly when a widget took it.
        EXPECT_EQ(unhandled.empty(), !c.received.empty());
        EXPECT_EQ(root->IsActive(), c.activeAfter);
        // Releases the key after the checks, so the next case starts with no key held.
        KeyUp(c.key);
    }
}

TEST_F(WidgetModelTest, EscapeWithoutCancelWidgetDisablesTheRootsKeyboardTarget) {
    Log log;
    ProbeWidget a(*root, "a", &log);
    a.Focus();
    log.clear();
    unhandled.clear();
    Type(Vk::Escape);
    // Only the key-down entry reaches a. It does not take the key, so the same entry is also in
    // `unhandled`; the two that follow go there alone, because the container has lost the keyboard
    // by then.
    EXPECT_EQ(log, Log{"a key 1 27 m0"});
    EXPECT_EQ(unhandled, (Log{"key 1 27 m0", "key 0 27 m0", "key 2 27 m0"}));
    // The focused widget stays the container's focused widget, without the focus.
    EXPECT_EQ(root->GetFocused(), &a);
    EXPECT_FALSE(a.IsFocused());
}

TEST_F(WidgetModelTest, LaterWidgetsCoverEarlierOnesAndSetZOrderPutsSmallerOrdersOnTop) {
    Log log;
    ProbeWidget a(*root, "a", &log, 100, 100, 100, 100);
    ProbeWidget b(*root, "b", &log, 150, 150, 100, 100);
    // (175, 175) lies in both widgets. The local coordinates tell which one was hit: 175-150=25
    // for b, 175-100=75 for a.
    ClickAt(175, 175);
    EXPECT_EQ(Events(log, 1), Log{"b pointer 1 @25,25"});
    log.clear();
    // a was created first and lay beneath; order 1 against b's 2 now puts it on top.
    a.SetZOrder(1);
    b.SetZOrder(2);
    MoveTo(-50, -50);
    ClickAt(175, 175);
    EXPECT_EQ(Events(log, 1), Log{"a pointer 1 @75,75"});
    EXPECT_EQ(a.GetZOrder(), 1);
}

TEST_F(WidgetModelTest, ThePointerShapeFollowsTheWidgetUnderThePointer) {
    // Ownership moves into the registry, and the raw pointer that comes back serves only for
    // comparison.
    auto pointer = [](int type) {
        auto made = std::make_unique<vxn::Pointer>();
        made->type = type;
        return vxn::RegisterPointer(std::move(made));
    };
    vxn::Pointer* arrow = pointer(1);
    vxn::Pointer* hand = pointer(2);
    // Not registered, and declared before the widget so that it outlives the widget that points to
    // it.
    vxn::Pointer custom;
    ProbeWidget widget(*root, "w", nullptr, 100, 100, 100, 100);
    widget.pointerType = 2;

    MoveTo(150, 150);
    EXPECT_EQ(vxn::CurrentPointer(), hand);
    MoveTo(500, 500);
    EXPECT_EQ(vxn::CurrentPointer(), arrow);
    // The custom pointer wins over pointerType, which is still 2.
    widget.customPointer = &custom;
    MoveTo(150, 150);
    EXPECT_EQ(vxn::CurrentPointer(), &custom);
    widget.Hide();
    // The shape changes on Hide alone, with the pointer still at (150, 150) and no further move.
    EXPECT_EQ(vxn::CurrentPointer(), arrow);
}

TEST_F(WidgetModelTest, StartUpHangsTheGlobalWidgetLayerAboveTheFramesOfTheMainObject) {
    vxn::WidgetLayer* global = varnaxwidgets::GlobalWidgetLayer();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->parent, main.get());
    // This layer and the container's base layer share the parent `main`, so their keys, -10 and
    // -1, decide which lies in front.
    EXPECT_EQ(varnaxwidgets::LayerKey(*global), -10.0f);
    EXPECT_EQ(global->width, 1000);
    EXPECT_EQ(global->height, 700);
    // A container's extender and top layers sit there with its base layer's key.
    EXPECT_EQ(root->GetBaseLayer()->parent, main.get());
    EXPECT_EQ(varnaxwidgets::LayerKey(*root->GetBaseLayer()), -1.0f);
    EXPECT_EQ(root->GetExtenderLayer()->parent, global);
    EXPECT_EQ(root->GetTopLayer()->parent, global);
    EXPECT_EQ(varnaxwidgets::LayerKey(*root->GetTopLayer()), -1.0f);
}

TEST_F(WidgetModelTest, AContainerDeletesTheWidgetsStillInIt) {
    auto frame = std::make_unique<varnaxwidgets::VirtualFrame>(200, 200);
    // Created with new and not deleted here, because the container owns its widgets. SetContainer
    // hands `moved` over to root, which must then outlive the frame.
    auto* kept = new ProbeWidget(*frame, "kept", nullptr);
    auto* moved = new ProbeWidget(*frame, "moved", nullptr);
    moved->SetContainer(*root);
    // The watches are taken while both widgets exist. Afterwards `kept` dangles, and only its
    // watch may be asked.
    varnaxwidgets::Lifetime::Watch keptAlive = kept->Observe();
    varnaxwidgets::Lifetime::Watch movedAlive = moved->Observe();
    frame.reset();
    EXPECT_FALSE(keptAlive.Alive());
    EXPECT_TRUE(movedAlive.Alive());
    EXPECT_EQ(moved->GetContainer(), root.get());
}

} // namespace
