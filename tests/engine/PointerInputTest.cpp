// Pointer events from window messages to regions on widget layers: button order, the
// pressed region, hover tracking, wheels, and regions or layers changing under a walk.
#include "EngineInputFixture.h"
#include "PointerMessages.h"
#include "PointerState.h"
#include "WidgetLayer.h"

#include <algorithm>

namespace {

using inputtest::Button;
using inputtest::Probe;
using inputtest::Record;
using platform::MessageType;
using platform::MouseButton;
using Log = std::vector<std::string>;

// Button and move callbacks only; over and out too when hover is asked for.
vxn::MouseEventObject* AddRegion(vxn::BasicPointerTarget& target, Probe& probe, int left, int top,
                                 int right, int bottom, bool hover = false) {
    // Left null unless asked for, so a region without hover callbacks adds no over or out lines to
    // a log.
    vxn::PointerCallback hovering = hover ? Record : nullptr;
    // After the data come click, over and out, then four further callbacks. The rectangle is left,
    // top, right, bottom in the layer's own coordinates, not a width and height.
    return vxn::RegisterMouseEvent(&target, &probe, Record, hovering, hovering, Record, Record,
                                   Record, Record, left, top, right, bottom);
}

// Accepts whatever it is registered for and logs nothing. Used where a region first has to become
// pressed or hovered.
bool Accept(int, int, int, void*) {
    return true;
}

// A widget layer at (100, 100) of 200 by 100 with a region at (10, 10)-(110, 60) in it,
// so client (150, 130) is (50, 30) in the layer.
class PointerInputTest : public inputtest::EngineFixture {
protected:
    void SetUp() override {
        // The base class goes first because the layer is added to the main object it provides.
        EngineFixture::SetUp();
        layer = std::make_unique<vxn::WidgetLayer>(100, 100, 200, 100);
        main->Add(layer.get(), 0);
    }
    void TearDown() override {
        // The reverse of SetUp: the layer leaves the tree before the base class cleans up.
        layer.reset();
        EngineFixture::TearDown();
    }

    // A message handled in the frame where the cursor is at its position.
    void SendAt(const platform::Message& message) {
        // Hover and move events go by the cursor, not by the message, so the cursor has to be in
        // place before the frame runs.
        CursorAt(message.x, message.y);
        Send(message);
    }

    Log log;
    std::unique_ptr<vxn::WidgetLayer> layer;
};

struct ButtonCase {
    const char* name;
    MouseButton button;
    // Tells the extra buttons apart. 1 and 2 are known, 3 produces no event, and the other buttons
    // leave it at 0.
    int extra;
    Log expected;
};

TEST_F(PointerInputTest, EachButtonGoesDownUpThenClicksInsideItsRegion) {
    // Client (150, 130) less the layer's (100, 100) gives 50,30. For each button the down code is
    // the click code plus 8 and the up code plus 16: 1, 9, 17 for left and 64, 72, 80 for the
    // first extra.
    const ButtonCase cases[] = {
        {"left", MouseButton::Left, 0, {"b 9 @50,30", "b 17 @50,30", "b 1 @50,30"}},
        {"right", MouseButton::Right, 0, {"b 10 @50,30", "b 18 @50,30", "b 2 @50,30"}},
        {"middle", MouseButton::Middle, 0, {"b 12 @50,30", "b 20 @50,30", "b 4 @50,30"}},
        {"first extra", MouseButton::Extra, 1, {"b 72 @50,30", "b 80 @50,30", "b 64 @50,30"}},
        {"second extra", MouseButton::Extra, 2, {"b 136 @50,30", "b 144 @50,30", "b 128 @50,30"}},
        {"third extra is ignored", MouseButton::Extra, 3, {}},
    };
    Probe probe{"b", true, &log};
    AddRegion(*layer, probe, 10, 10, 110, 60);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SendAt(Button(MessageType::ButtonDown, 150, 130, c.button, c.extra));
        SendAt(Button(MessageType::ButtonUp, 150, 130, c.button, c.extra));
        EXPECT_EQ(log, c.expected);
        // The release ends the press. In the last row none was ever begun.
        EXPECT_FALSE(vxn::HasPressedRegion());
    }
}

TEST_F(PointerInputTest, DoubleClickReachesTheRegionUnderThePointer) {
    Probe probe{"b", true, &log};
    AddRegion(*layer, probe, 10, 10, 110, 60);
    SendAt(Button(MessageType::DoubleClick, 150, 130));
    SendAt(Button(MessageType::DoubleClick, 150, 130, MouseButton::Extra, 2));
    // The double click code is the button's click code plus 32: 33 for left, 160 for the second
    // extra. No press is needed first.
    EXPECT_EQ(log, (Log{"b 33 @50,30", "b 160 @50,30"}));
}

struct ReleaseCase {
    const char* name;
    int x;
    int y;
    Log expected;
};

TEST_F(PointerInputTest, ReleaseAwayFromTheRegionStillGoesUpButClicksNothing) {
    // The up event goes to the pressed region wherever the release happens, in coordinates of that
    // region's layer, which may be negative: (-20, 900) less (100, 100) is -120,800. No "b 1"
    // follows because the release lies outside the region.
    const ReleaseCase cases[] = {
        {"inside the layer", 250, 180, {"b 9 @50,30", "b 17 @150,80"}},
        {"outside every layer", 600, 500, {"b 9 @50,30", "b 17 @500,400"}},
        {"outside the client area", -20, 900, {"b 9 @50,30", "b 17 @-120,800"}},
    };
    Probe probe{"b", true, &log};
    AddRegion(*layer, probe, 10, 10, 110, 60);
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SendAt(Button(MessageType::ButtonDown, 150, 130));
        SendAt(Button(MessageType::ButtonUp, c.x, c.y));
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(vxn::HasPressedRegion());
    }
}

TEST_F(PointerInputTest, MovesFollowThePressedRegionOutsideEveryLayer) {
    // These two probes are the only ones built with a fourth value, and this is the only test that
    // expects move lines, code 39.
    Probe probe{"b", true, &log, true};
    Probe other{"other", true, &log, true};
    AddRegion(*layer, probe, 10, 10, 110, 60);
    // Covers client x 600 to 800 and y 400 to 600, so the cursor at (700, 500) is well inside it.
    vxn::WidgetLayer far(600, 400, 200, 200);
    main->Add(&far, 0);
    AddRegion(far, other, 0, 0, 200, 200);

    SendAt(Button(MessageType::ButtonDown, 150, 130));
    log.clear();
    CursorAt(-40, 800);
    Frame();
    CursorAt(700, 500); // over another layer's region: still only the pressed one moves
    Frame();
    // (-40, 800) and (700, 500), each less the pressed layer's (100, 100). While a press lasts,
    // the region under the cursor hears nothing.
    EXPECT_EQ(log, (Log{"b 39 @-140,700", "b 39 @600,400"}));

    // Ends the press, so the next move outside every layer has nobody to go to.
    SendAt(Button(MessageType::ButtonUp, 700, 500));
    log.clear();
    CursorAt(-40, 800);
    Frame();
    EXPECT_EQ(log, Log{});
}

TEST_F(PointerInputTest, DownNobodyAcceptsLeavesNoPressedRegionAndClickGoesToAllUnderIt) {
    Probe older{"older", false, &log};
    Probe disabled{"disabled", false, &log};
    Probe newer{"newer", false, &log};
    AddRegion(*layer, older, 10, 10, 110, 60);
    // The region stays registered at the same place but is passed over by both the press and the
    // click.
    AddRegion(*layer, disabled, 10, 10, 110, 60)->enabled = false;
    AddRegion(*layer, newer, 40, 20, 110, 60);

    SendAt(Button(MessageType::ButtonDown, 150, 130));
    // Both enabled regions answered false to the down, so none became the pressed one.
    EXPECT_FALSE(vxn::HasPressedRegion());
    SendAt(Button(MessageType::ButtonUp, 150, 130));
    // Newest region first in both walks. Without a pressed region there is no up event (code 17),
    // and the release goes straight to the clicks of the regions below it.
    EXPECT_EQ(log, (Log{"newer 9 @50,30", "older 9 @50,30", "newer 1 @50,30", "older 1 @50,30"}));
}

TEST_F(PointerInputTest, TheLaterOfTwoOverlappingRegionsGetsTheOver) {
    Probe first{"first", true, &log};
    Probe second{"second", true, &log};
    AddRegion(*layer, first, 10, 10, 110, 60, true);
    AddRegion(*layer, second, 10, 10, 110, 60, true);
    CursorAt(150, 130);
    Frame();
    Frame();
    // The newer region accepts the over, so the older one is not asked. The second frame adds
    // nothing because the hover has not changed.
    EXPECT_EQ(log, Log{"second 37 @50,30"});
}

TEST_F(PointerInputTest, HoverMovesOutOfOneRegionBeforeOverTheNextAndOutWhenLeavingAll) {
    Probe a{"A", true, &log};
    Probe b{"B", true, &log};
    // Shares the edge x = 60 with the first region; the cursor positions below stay clear of it.
    AddRegion(*layer, a, 10, 10, 60, 60, true);
    AddRegion(*layer, b, 60, 10, 110, 60, true);

    CursorAt(130, 130);
    Frame();
    EXPECT_EQ(log, Log{"A 37 @30,30"});
    CursorAt(180, 130);
    Frame();
    // The out comes before the neighbour's over, and both carry the new position: 180 less 100 is
    // 80.
    EXPECT_EQ(log, (Log{"A 37 @30,30", "A 38 @80,30", "B 37 @80,30"}));
    // Off every region: the frame's hover check says out, at the client position.
    CursorAt(250, 180);
    Frame();
    // This out is not translated into the layer's terms, which would give 150,80. A handler cannot
    // tell from the code 38 which kind of position it was given.
    EXPECT_EQ(log.back(), "B 38 @250,180");
    Frame();
    // Once nothing is hovered, another frame says no second out.
    EXPECT_EQ(log.size(), 4u);
}

bool OutSeesItselfHovered(int, int, int, void* data) {
    auto* seen = static_cast<std::vector<bool>*>(data);
    const vxn::MouseEventObject* hovered = vxn::PointerState::Instance().hovered;
    // Recognises its own region by the data pointer, which is the address of the test's vector,
    // after making sure that something is hovered at all.
    seen->push_back(hovered && hovered->data == data);
    return true;
}

TEST_F(PointerInputTest, OutInTheHoverCheckStillFindsItsRegionHovered) {
    std::vector<bool> seen;
    vxn::RegisterMouseEvent(layer.get(), &seen, nullptr, Accept, OutSeesItselfHovered, nullptr,
                            nullptr, nullptr, nullptr, 10, 10, 60, 60);
    CursorAt(130, 130);
    Frame();
    CursorAt(250, 180);
    Frame();
    // The out callback runs while the region is still recorded as hovered; the record is cleared
    // only afterwards, as the next check shows.
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(vxn::PointerState::Instance().hovered, nullptr);
}

struct WheelCase {
    MessageType type;
    int delta;
    const char* expected;
};

TEST_F(PointerInputTest, WheelAmountsAreWholeNotchesTruncatedTowardZero) {
    // 120 units make one notch. 60 and -119 both give 0, since the division cuts toward zero and
    // does not round down to -1. An amount of 0 is still delivered.
    const WheelCase cases[] = {
        {MessageType::VerticalWheel, 120, "w 41 amount 1"},
        {MessageType::VerticalWheel, -240, "w 41 amount -2"},
        {MessageType::VerticalWheel, 60, "w 41 amount 0"},
        {MessageType::VerticalWheel, -119, "w 41 amount 0"},
        {MessageType::HorizontalWheel, -360, "w 42 amount -3"},
    };
    Probe probe{"w", true, &log};
    vxn::MouseEventObject* region = AddRegion(*layer, probe, 10, 10, 110, 60);
    // The wheel callbacks are set on the region afterwards because RegisterMouseEvent has no
    // parameters for them.
    region->verticalWheel = inputtest::RecordWheel;
    region->horizontalWheel = inputtest::RecordWheel;
    for (const WheelCase& c : cases) {
        log.clear();
        platform::Message wheel = Button(c.type, 150, 130);
        wheel.wheelDelta = c.delta;
        SendAt(wheel);
        EXPECT_EQ(log, Log{c.expected}) << c.delta;
    }
    // A wheel outside the layer is dropped.
    log.clear();
    // The layer ends at x 300. The delta below is a full notch, so only the position can be the
    // reason that nothing arrives.
    platform::Message outside = Button(MessageType::VerticalWheel, 600, 130);
    outside.wheelDelta = 120;
    SendAt(outside);
    EXPECT_EQ(log, Log{});
}

TEST_F(PointerInputTest, ReleaseOverAnotherLayerReachesThePressedRegionInItsOwnTerms) {
    Probe a{"a", true, &log};
    Probe b{"b", true, &log};
    AddRegion(*layer, a, 10, 10, 110, 60);
    vxn::WidgetLayer right(400, 100, 200, 100);
    main->Add(&right, 0); // added later: offered the events first
    AddRegion(right, b, 10, 10, 110, 60);

    SendAt(Button(MessageType::ButtonDown, 150, 130));
    SendAt(Button(MessageType::ButtonUp, 450, 130));
    // 450 less the pressed layer's 100 is 350, although the pointer is at 50,30 in the other
    // layer. That layer's region gets neither the up nor a click.
    EXPECT_EQ(log, (Log{"a 9 @50,30", "a 17 @350,30"}));
}

struct HidingClick {
    vxn::LayerBase* parent;
    bool hide;
};

// Answers false in both rounds, so the event is free to go on to the parent's own regions. Only
// the hidden layer can stop it.
bool ClickMaybeHidingParent(int, int, int, void* data) {
    auto* click = static_cast<HidingClick*>(data);
    if (click->hide)
        click->parent->visible = false;
    return false;
}

TEST_F(PointerInputTest, LayerHiddenByASubLayerHandlerKeepsTheEventFromItsRegions) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "still visible");
        log.clear();
        // The first round leaves the shared layer hidden.
        layer->visible = true;
        vxn::WidgetLayer child(0, 0, 100, 100);
        // Covers the same point as the parent's region. Sub-layers are offered the event before
        // the regions of the layer itself.
        layer->Add(&child, 0);
        HidingClick click{layer.get(), hide};
        vxn::RegisterMouseEvent(&child, &click, ClickMaybeHidingParent, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, 0, 0, 100, 100);
        Probe parent{"parent", true, &log};
        vxn::MouseEventObject* region = AddRegion(*layer, parent, 0, 0, 200, 100);

        // Passed straight to the handler, without a frame, so only the message's own walk is
        // tested.
        vxn::HandlePointerMessage(Button(MessageType::ButtonUp, 150, 130));
        // Visibility therefore counts again after the sub-layers have had their turn, not just on
        // entry.
        EXPECT_EQ(log, hide ? Log{} : Log{"parent 1 @50,30"});
        // The layer lives on into the next round but the probe does not, so the region that points
        // to it must go.
        vxn::UnregisterMouseEvent(region);
    }
}

struct Unregistering {
    vxn::MouseEventObject* victim = nullptr;
    int calls = 0;
};

// Works for a region removing itself as well as another one: the victim is whatever the test
// stored, and may be null on a later call.
bool UnregisterVictim(int, int, int, void* data) {
    auto* unregistering = static_cast<Unregistering*>(data);
    ++unregistering->calls;
    vxn::UnregisterMouseEvent(unregistering->victim);
    // The region is finished with, so its address must not be used again. The next call passes
    // null instead.
    unregistering->victim = nullptr;
    return true;
}

vxn::MouseEventObject* AddClickOnly(vxn::BasicPointerTarget& target, Unregistering& data) {
    return vxn::RegisterMouseEvent(&target, &data, UnregisterVictim, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, 0, 0, 200, 100);
}

TEST_F(PointerInputTest, RegionsUnregisteredDuringAWalkAreSkippedAndReleasedAfterIt) {
    Probe older{"older", true, &log};
    Unregistering killer;
    killer.victim = AddRegion(*layer, older, 0, 0, 200, 100);
    AddClickOnly(*layer, killer);
    Unregistering self;
    // Registered last, so it is called first: it removes itself, then the killer removes the older
    // region before its turn comes.
    self.victim = AddClickOnly(*layer, self);

    vxn::HandlePointerMessage(Button(MessageType::ButtonUp, 150, 130));
    EXPECT_EQ(self.calls, 1);
    // Reached although the newer region answered true, so a true answer does not end a click's
    // walk.
    EXPECT_EQ(killer.calls, 1);
    EXPECT_EQ(log, Log{});
    // Only the killer is left; both removed regions are off the list once the walk has ended.
    EXPECT_EQ(layer->regions.GetCount(), 1);

    vxn::HandlePointerMessage(Button(MessageType::ButtonUp, 150, 130));
    EXPECT_EQ(self.calls, 1);
    // The second click calls the killer with its victim already null, and the region that removed
    // itself stays silent.
    EXPECT_EQ(killer.calls, 2);
}

TEST_F(PointerInputTest, DestroyingALayerReleasesItsPressAndHover) {
    auto doomed = std::make_unique<vxn::WidgetLayer>(400, 100, 200, 100);
    main->Add(doomed.get(), 0);
    Probe probe{"d", true, &log};
    AddRegion(*doomed, probe, 0, 0, 200, 100, true);
    // The cursor is put there too, so the region is both pressed and hovered when its layer goes.
    SendAt(Button(MessageType::ButtonDown, 450, 130));
    ASSERT_TRUE(vxn::HasPressedRegion());

    doomed.reset();
    // Destroying the layer has to clear the pointer state, which would otherwise still name a
    // region that no longer exists.
    EXPECT_FALSE(vxn::HasPressedRegion());
    log.clear();
    // The release and the frame after it would show up as an up or an out if either record had
    // survived.
    SendAt(Button(MessageType::ButtonUp, 450, 130));
    CursorAt(600, 600);
    Frame();
    EXPECT_EQ(log, Log{});
}

// A widget layer that its own region's callbacks destroy (a click that closes a dialog).
struct Closing {
    // Sole owner of the layer; the main object only links to it.
    std::unique_ptr<vxn::WidgetLayer> layer;
    int calls = 0;
};

bool CloseLayer(int, int, int, void* data) {
    auto* closing = static_cast<Closing*>(data);
    ++closing->calls;
    // Frees the layer and with it the region whose callback is running. From here on only the
    // Closing object, which belongs to the test, may be used.
    closing->layer.reset();
    // False asks the walk to carry on, which is the harder case: it has to notice that there is
    // nothing left to walk.
    return false;
}

// Wheel callbacks have one more leading int, so this adapter drops it and reuses the common
// handler.
bool CloseLayerOnWheel(int, int event, int x, int y, void* data) {
    return CloseLayer(event, x, y, data);
}

struct ClosingCase {
    const char* name;
    // Puts the closing callback on the region (and whatever it needs to be reached).
    void (*arm)(vxn::MouseEventObject& region);
    std::vector<platform::Message> messages;
    // Cursor positions for frames of their own (hover and move).
    std::vector<std::pair<int, int>> moves;
};

platform::Message WheelAt(int x, int y) {
    platform::Message wheel = Button(MessageType::VerticalWheel, x, y);
    wheel.wheelDelta = 120;
    return wheel;
}

TEST_F(PointerInputTest, LayerClosedByItsOwnRegionCallbackEndsTheWalkSafely) {
    const ClosingCase cases[] = {
        {"click",
         [](vxn::MouseEventObject& r) { r.click = CloseLayer; },
         {Button(MessageType::ButtonUp, 450, 130)},
         {}},
        {"down",
         [](vxn::MouseEventObject& r) { r.down = CloseLayer; },
         {Button(MessageType::ButtonDown, 450, 130)},
         {}},
        {"accepted down",
         [](vxn::MouseEventObject& r) {
             // The up event only goes to a region that accepted the down, so the press must be
             // taken first.
             r.down = Accept;
             r.up = CloseLayer;
         },
         {Button(MessageType::ButtonDown, 450, 130), Button(MessageType::ButtonUp, 450, 130)},
         {}},
        {"double click",
         [](vxn::MouseEventObject& r) { r.doubleClick = CloseLayer; },
         {Button(MessageType::DoubleClick, 450, 130)},
         {}},
        {"wheel",
         [](vxn::MouseEventObject& r) { r.verticalWheel = CloseLayerOnWheel; },
         {WheelAt(450, 130)},
         {}},
        {"over", [](vxn::MouseEventObject& r) { r.over = CloseLayer; }, {}, {{450, 130}}},
        {"move", [](vxn::MouseEventObject& r) { r.move = CloseLayer; }, {}, {{450, 130}}},
        {"out in the hover check",
         [](vxn::MouseEventObject& r) {
             // The region has to be hovered before it can be left. The second cursor position,
             // (900, 600), is off the layer, so the out comes from the frame's hover check.
             r.over = Accept;
             r.out = CloseLayer;
         },
         {},
         {{450, 130}, {900, 600}}},
    };
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Closing closing;
        closing.layer = std::make_unique<vxn::WidgetLayer>(400, 100, 200, 100);
        main->Add(closing.layer.get(), 0);
        // An older region under the same point: the walk would reach it next.
        Probe older{"older", false, &log};
        AddRegion(*closing.layer, older, 0, 0, 200, 100);
        // Registered with every callback empty, so that the row's arm function alone decides which
        // event closes the layer.
        vxn::MouseEventObject* region =
            vxn::RegisterMouseEvent(closing.layer.get(), &closing, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, 0, 0, 200, 100);
        c.arm(*region);
        log.clear();
        for (const platform::Message& message : c.messages)
            SendAt(message);
        for (auto [x, y] : c.moves) {
            CursorAt(x, y);
            Frame();
        }
        EXPECT_EQ(closing.layer, nullptr);
        // Exactly one call: the event was delivered, and nothing called back into the destroyed
        // region.
        EXPECT_EQ(closing.calls, 1);
        EXPECT_FALSE(vxn::HasPressedRegion());
        // One more frame with the layer gone, since hover and move are worked out anew in each
        // frame.
        Frame();
    }
}

TEST_F(PointerInputTest, HoverMovingToANeighbourWhoseOutClosesTheLayerEndsTheWalkSafely) {
    Closing closing;
    closing.layer = std::make_unique<vxn::WidgetLayer>(400, 100, 200, 100);
    main->Add(closing.layer.get(), 0);
    Probe neighbour{"neighbour", true, &log};
    // The right half of the layer. The region below takes the left half, so a single move leads
    // from one into the other.
    AddRegion(*closing.layer, neighbour, 100, 0, 200, 100, true);
    vxn::MouseEventObject* left =
        vxn::RegisterMouseEvent(closing.layer.get(), &closing, nullptr, Accept, CloseLayer, nullptr,
                                nullptr, nullptr, nullptr, 0, 0, 100, 100);
    ASSERT_NE(left, nullptr);
    // 450 less 400 is 50, inside the left region. Its over is accepted, which makes it the hovered
    // one.
    CursorAt(450, 150);
    Frame();
    CursorAt(550, 150); // the neighbour's over comes after the out that closes everything
    Frame();
    EXPECT_EQ(closing.layer, nullptr);
    EXPECT_EQ(closing.calls, 1);
    // The neighbour's over, code 37, must not come, because its region was destroyed by the out
    // just before it.
    EXPECT_EQ(log, Log{});
}

// A frame with a button inside it; the button's click closes the whole frame.
struct Dialog {
    // The button lies at (10, 10) inside the frame at (400, 100), so client (450, 130) is 40,20
    // within it.
    Dialog() : frame(400, 100, 200, 100), button(10, 10, 100, 50) { frame.Add(&button, 0); }
    // Declared before the button and so destroyed after it: the button leaves a frame that still
    // exists.
    vxn::WidgetLayer frame;
    vxn::WidgetLayer button;
};

struct ClosingDialog {
    std::unique_ptr<Dialog> dialog;
    bool answer = false;
};

bool CloseDialog(int, int, int, void* data) {
    auto* closing = static_cast<ClosingDialog*>(data);
    closing->dialog.reset();
    // The answer is read after the dialog is gone, which works because it is kept beside the
    // dialog and not in it.
    return closing->answer;
}

TEST_F(PointerInputTest, ButtonThatClosesItsFrameEndsEveryWalkSafely) {
    // Both answers are tried: true may end a walk early and hide a fault, while false asks each
    // level to go on with layers that no longer exist.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "handled" : "not handled");
        ClosingDialog closing{std::make_unique<Dialog>(), answer};
        main->Add(&closing.dialog->frame, 0);
        vxn::RegisterMouseEvent(&closing.dialog->button, &closing, CloseDialog, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, 0, 0, 100, 50);
        // The frame's own region would hear the click next.
        Probe frameRegion{"frame", true, &log};
        AddRegion(closing.dialog->frame, frameRegion, 0, 0, 200, 100);
        log.clear();
        // The event passes from main through the frame to the button, so two nested levels are
        // gone when the callback returns.
        SendAt(Button(MessageType::ButtonUp, 450, 130));
        EXPECT_EQ(closing.dialog, nullptr);
        EXPECT_EQ(log, Log{});
    }
}

struct Sibling {
    std::unique_ptr<vxn::WidgetLayer> layer;
};

bool DestroySibling(int, int, int, void* data) {
    static_cast<Sibling*>(data)->layer.reset();
    // Lets the parent go on to its next layer, which would be the one just destroyed.
    return false;
}

TEST_F(PointerInputTest, SiblingDestroyedWhileTheParentOffersItTheEventIsSkipped) {
    Sibling sibling{std::make_unique<vxn::WidgetLayer>(100, 100, 200, 100)};
    Probe probe{"sibling", true, &log};
    AddRegion(*sibling.layer, probe, 0, 0, 200, 100);
    main->Add(sibling.layer.get(), 0);
    // Lies exactly over the sibling, so both are under the click.
    vxn::WidgetLayer front(100, 100, 200, 100);
    main->Add(&front, 0); // added later: offered the event first
    vxn::RegisterMouseEvent(&front, &sibling, DestroySibling, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, 0, 0, 200, 100);
    // Main also holds other layers, such as the fixture's, so the test compares with this count
    // and not with a fixed number.
    int before = main->layers.GetCount();
    vxn::HandlePointerMessage(Button(MessageType::ButtonUp, 150, 130));
    EXPECT_EQ(sibling.layer, nullptr);
    EXPECT_EQ(log, Log{});
    // Just the sibling has gone from the list; the layer in front and the others are still linked.
    EXPECT_EQ(main->layers.GetCount(), before - 1);
}

} // namespace
