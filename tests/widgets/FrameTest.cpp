// Frames through real input: the scroller modes, Tab scrolling a child into view, the
// Keypreview and Keyboard chains, insets with and without looks, which moves relayout, wheel
// scrolling, and focus through nested frames.
#include "FakeFrameLook.h"
#include "FakeScroller.h"
#include "Frame.h"
#include "ProbeWidget.h"
#include "WidgetFixture.h"

namespace {

using namespace widgettest;
using varnaxwidgets::Frame;
using varnaxwidgets::keyboard_event_params;
using ScrollMode = varnaxwidgets::Frame::ScrollMode;

// A frame at (50, 50) of 200 x 100 in the root: without a look its clip layer is (5, 5) of
// 190 x 90.
class FrameTest : public WidgetFixture {
protected:
    static constexpr int FrameX = 50, FrameY = 50, FrameWidth = 200, FrameHeight = 100;

    // The looks are passed as plain pointers to objects of the test, which declares them before
    // the frame so that they outlive it.
    std::unique_ptr<Frame> MakeFrame(varnaxwidgets::IFrameLook* look = nullptr,
                                     varnaxwidgets::IFrameLook* activeLook = nullptr) {
        return std::make_unique<Frame>(*root, FrameX, FrameY, FrameWidth, FrameHeight, false,
                                       look, activeLook);
    }

    // Takes the plain pointer before the frame becomes the owner; it is valid only as long as the
    // frame keeps this scroller. What the frame asks of it goes into calls.
    FakeScroller* Attach(Frame& frame) {
        auto scroller = std::make_unique<FakeScroller>(*root, &calls);
        FakeScroller* attached = scroller.get();
        frame.SetScroller(std::move(scroller));
        return attached;
    }

    // Counts the entries that begin with the prefix: rfind from position 0 can match only at the
    // start, and each match adds 1.
    static int Count(const Log& log, const std::string& prefix) {
        int n = 0;
        for (const std::string& entry : log)
            n += entry.rfind(prefix, 0) == 0;
        return n;
    }

    Log calls;
};

// The child is 50 high, so the content ends at childY + 50. With childY 250 that is 300, and 300
// less the clip height of 90 leaves 210 to scroll. A shown scroller takes 40 and a gap of 5 from
// the width: 190 - 45 = 145.
struct ModeCase {
    const char* name;
    ScrollMode mode;
    int childY;
    bool shown;
    int maxScroll;
    int clipWidth;
};

TEST_F(FrameTest, TheScrollerShowsByModeAndContentHeight) {
    const ModeCase cases[] = {
        {"fits, shown when taller", ScrollMode::WhenTaller, 0, false, 0, 190},
        {"fits, always shown", ScrollMode::Always, 0, true, 0, 145},
        {"taller, shown when taller", ScrollMode::WhenTaller, 250, true, 210, 145},
        {"taller, never shown", ScrollMode::Never, 250, false, 0, 190},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        auto frame = MakeFrame();
        ProbeWidget child(*frame, "child", nullptr, 0, c.childY, 50, 50);
        frame->SetScrollMode(c.mode);
        Attach(*frame);
        Frame* host = frame->GetScrollerHost();
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->IsVisible(), c.shown);
        // With the scroller never shown the maximum stays 0, although the content is taller than
        // the clip layer.
        EXPECT_EQ(frame->GetMaxScroll(), c.maxScroll);
        EXPECT_EQ(frame->GetWidth(), c.clipWidth);
        EXPECT_EQ(frame->GetWidgetLayer()->width, c.clipWidth);
        if (!c.shown)
            continue;
        // Beside the clip layer, inset by the right inset, in the root's coordinates.
        EXPECT_EQ(host->GetX(), 5 + 145 + FrameX + 5);
        EXPECT_EQ(host->GetY(), 5 + FrameY);
        EXPECT_EQ(host->GetOuterWidth(), 40);
        EXPECT_EQ(host->GetOuterHeight(), 90);
        // Stops the test here if there are too few entries, as the next check indexes the last but
        // one. The maximum is sent before the large change.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2], "max " + std::to_string(c.maxScroll));
        EXPECT_EQ(calls.back(), "large 60");
    }
}

// The lower child ends at 200 + 30 = 230 and the clip layer is 90 high, so the layer moves to 90 -
// 230 = -140. Going back, the upper child at y 10 lies above the visible part, and the layer moves
// only until its top edge shows, to -10 and not to 0.
TEST_F(FrameTest, TabScrollsTheNewlyFocusedChildIntoView) {
    for (bool withScroller : {false, true}) {
        SCOPED_TRACE(withScroller ? "with a scroller" : "without a scroller");
        auto frame = MakeFrame();
        ProbeWidget top(*frame, "top", nullptr, 0, 10, 50, 20);
        ProbeWidget low(*frame, "low", nullptr, 0, 200, 50, 30);
        if (withScroller)
            Attach(*frame);
        // Gives Tab its starting point, so that the next child in turn is the lower one.
        top.Focus();
        Type(Vk::Tab);
        EXPECT_TRUE(low.IsFocused());
        // Its bottom edge meets the clip layer's bottom edge.
        EXPECT_EQ(frame->GetWidgetLayer()->y, -140);
        EXPECT_EQ(low.Bottom() + frame->GetWidgetLayer()->y, frame->GetHeight());
        TypeWith(Vk::Shift, Vk::Tab);
        EXPECT_TRUE(top.IsFocused());
        EXPECT_EQ(frame->GetWidgetLayer()->y, -10);
    }
}

struct KeyRoute {
    Log* log;
};

// The params come by value, but handled is a pointer, so setting it reaches whoever fired the
// chain. Only A (65) is stopped here, before the child sees it.
void Preview(keyboard_event_params params, Frame&, Any data, std::string) {
    data.As<Log*>()->push_back("preview " + std::to_string(params.key));
    if (params.key == static_cast<int>(Vk::A))
        *params.handled = true;
}

// Stops only the key after A (66), and by then the child has already had it.
void LastChance(keyboard_event_params params, Frame&, Any data, std::string) {
    data.As<Log*>()->push_back("keyboard " + std::to_string(params.key));
    if (params.key == static_cast<int>(Vk::A) + 1)
        *params.handled = true;
}

// The route lists the preview, child and keyboard entries in the order they must occur;
// reachesRoot tells whether the key must also turn up once in the fixture's unhandled list.
struct PreviewCase {
    const char* name;
    std::uint32_t key;
    Log route;
    bool reachesRoot;
};

TEST_F(FrameTest, KeypreviewSeesEveryKeyFirstAndKeyboardGetsWhatNobodyHandled) {
    const PreviewCase cases[] = {
        {"stopped by keypreview", Vk::A, {"preview 65"}, false},
        {"stopped by keyboard", Vk::A + 1, {"preview 66", "child key 1 66 m0", "keyboard 66"},
         false},
        {"handled by nobody", Vk::A + 2, {"preview 67", "child key 1 67 m0", "keyboard 67"},
         true},
    };
    Log log;
    auto frame = MakeFrame();
    ProbeWidget child(*frame, "child", &log);
    frame->Keypreview.Register(Preview, Any::Of(&log));
    frame->Keyboard.Register(LastChance, Any::Of(&log));
    // Keys go to the focused widget, so the child needs the focus for them to pass through the
    // frame.
    child.Focus();
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        unhandled.clear();
        KeyDown(c.key);
        // Compared before the key is released, so nothing the release may log gets into the route.
        EXPECT_EQ(log, c.route);
        EXPECT_EQ(unhandled.size(), c.reachesRoot ? 1u : 0u);
        KeyUp(c.key);
    }
}

// The looks add their edges to the insets of 5. With edges 3, 4, 6 and 7 the layer starts at 3 + 5
// = 8 and 4 + 5 = 9, and measures 200 - 3 - 6 - 10 = 181 by 100 - 4 - 7 - 10 = 79. The active
// look's edges of 10 and 20 move the start to 15 and 25.
struct InsetCase {
    const char* name;
    bool look;
    bool activeLook;
    bool noInsets;
    int x, y, width, height;
};

TEST_F(FrameTest, TheClipLayerSitsInsideInsetsAndLookEdges) {
    Log drawn;
    FakeFrameLook look("look", 3, 4, 6, 7, &drawn);
    FakeFrameLook active("active", 10, 20, 1, 1, &drawn);
    const InsetCase cases[] = {
        {"no look: five on each side", false, false, false, 5, 5, 190, 90},
        {"no look, no insets", false, false, true, 0, 0, 200, 100},
        {"a look", true, false, false, 8, 9, 181, 79},
        // The position comes from the active look's edges, the size from the look's.
        {"a look and an active look", true, true, false, 15, 25, 181, 79},
    };
    for (const InsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = MakeFrame(c.look ? &look : nullptr, c.activeLook ? &active : nullptr);
        if (c.noInsets)
            frame->SetInsets(0, 0, 0, 0);
        vxn::WidgetLayer& clip = *frame->GetClipLayer();
        EXPECT_EQ(clip.x, c.x);
        EXPECT_EQ(clip.y, c.y);
        EXPECT_EQ(frame->GetWidth(), c.width);
        EXPECT_EQ(frame->GetHeight(), c.height);
        // Looks and insets shrink only the inner size; the outer size stays as constructed.
        EXPECT_EQ(frame->GetOuterWidth(), FrameWidth);
        EXPECT_EQ(frame->GetOuterHeight(), FrameHeight);
    }
}

TEST_F(FrameTest, AFrameWithOnlyALookDrawsItInBothStatesAndAnActiveLookWhenFocused) {
    Log drawn;
    // Both looks have the same edges, so the two drawings differ only in their name.
    FakeFrameLook look("look", 3, 4, 6, 7, &drawn);
    FakeFrameLook active("active", 3, 4, 6, 7, &drawn);
    for (bool withActive : {false, true}) {
        SCOPED_TRACE(withActive ? "look and active look" : "only a look");
        auto frame = MakeFrame(&look, withActive ? &active : nullptr);
        NextFrame();
        ASSERT_FALSE(drawn.empty());
        // The look is drawn at 0,0 over the full outer size, in the frame's own coordinates and
        // not at its place in the root.
        EXPECT_EQ(drawn.back(), "look 0,0 200x100");
        frame->Focus();
        NextFrame();
        EXPECT_EQ(drawn.back(), withActive ? "active 0,0 200x100" : "look 0,0 200x100");
    }
}

TEST_F(FrameTest, MovingTheScrollerOrItsHostCausesNoRelayoutButMovingAChildDoes) {
    auto outer = std::make_unique<Frame>(*root, 0, 0, 600, 600);
    outer->SetScrollMode(ScrollMode::Always);
    Attach(*outer);
    Frame inner(*outer, 10, 10, 200, 100);
    inner.SetScrollMode(ScrollMode::Always);
    // A log of its own for the inner scroller. A layout reports a "max" to its scroller, so
    // counting those entries in each log counts the layouts of each frame separately.
    Log innerCalls;
    auto innerScroller = std::make_unique<FakeScroller>(*root, &innerCalls);
    FakeScroller* bar = innerScroller.get();
    inner.SetScroller(std::move(innerScroller));
    ProbeWidget child(inner, "child", nullptr, 0, 0, 20, 20);
    // The inner frame's host is a child of the outer frame, so moving it could set off a layout
    // there; the test depends on this arrangement.
    ASSERT_EQ(inner.GetScrollerHost()->GetContainer(), outer.get());

    // Drops the layouts made while setting up, so the counts below start at zero.
    calls.clear();
    innerCalls.clear();
    bar->Move(0, 7);
    // The inner layout moves the inner host, which lies in the outer frame.
    inner.SetInsets(1, 1, 1, 1);
    EXPECT_EQ(Count(calls, "max"), 0);
    // Moving the scroller and setting the insets give one inner layout between them.
    EXPECT_EQ(Count(innerCalls, "max"), 1);
    child.Move(0, 40);
    // The child now ends at 40 + 20 = 60, still inside the inner frame, yet its move causes a
    // second layout.
    EXPECT_EQ(Count(innerCalls, "max"), 2);
}

TEST_F(FrameTest, TheWheelScrollsThreeSmallChangesPerNotchTowardsTheTop) {
    auto frame = MakeFrame();
    ProbeWidget child(*frame, "child", nullptr, 0, 250, 50, 50);
    MoveTo(100, 100);
    Wheel(100, 100, 1);
    // Without a scroller the wheel leaves the layer alone, although the content ends at 300.
    EXPECT_EQ(frame->GetWidgetLayer()->y, 0);

    FakeScroller* scroller = Attach(*frame);
    // Starts away from the top, so that there is room to scroll up by 3.
    scroller->SetValue(20);
    calls.clear();
    Wheel(100, 100, 1);
    Wheel(100, 100, -2);
    // One notch becomes ScrollDown(-3) and minus two become ScrollDown(6); ScrollUp is not used
    // for either direction. The value goes 20 - 3 + 6 = 23, its change event reaches the frame,
    // and the layer ends at -23.
    EXPECT_EQ(calls, (Log{"down -3", "down 6"}));
    EXPECT_EQ(frame->GetWidgetLayer()->y, -23);
}

TEST_F(FrameTest, AButtonReleaseOverTheFrameFocusesItInItsParent) {
    auto frame = MakeFrame();
    ChainLog chains;
    chains.Listen(frame->GotFocus, "frame got focus");
    // The point lies inside the frame, which has no children here, so the frame itself takes the
    // focus.
    ClickAt(60, 60);
    EXPECT_EQ(root->GetFocused(), frame.get());
    EXPECT_TRUE(frame->IsActive());
    // The widget's own chain fired, and it is linked to the frame's.
    EXPECT_EQ(chains.entries, Log{"frame got focus"});
}

TEST_F(FrameTest, FocusingAWidgetDeepInsideActivatesEveryEnclosingContainer) {
    Frame outer(*root, 0, 0, 600, 600);
    Frame inner(outer, 10, 10, 300, 300);
    ProbeWidget deep(inner, "deep", nullptr);
    ProbeWidget beside(*root, "beside", nullptr);
    deep.Focus();
    // Focusing the deep widget makes each container on the way up record the child that leads to
    // it: the root the outer frame, the outer frame the inner one, the inner frame the widget.
    EXPECT_EQ(root->GetFocused(), &outer);
    EXPECT_EQ(outer.GetFocused(), &inner);
    EXPECT_EQ(inner.GetFocused(), &deep);
    EXPECT_TRUE(root->IsActive() && outer.IsActive() && inner.IsActive());
    EXPECT_TRUE(deep.IsFocused());
    beside.Focus();
    // The inner frame keeps its focused child, which no longer has the focus.
    EXPECT_FALSE(outer.IsActive());
    EXPECT_EQ(inner.GetFocused(), &deep);
    // GetFocused is what a container remembers, while IsFocused also needs the enclosing
    // containers to be active, so the two can differ.
    EXPECT_FALSE(deep.IsFocused());
}

TEST_F(FrameTest, HidingAFrameHidesItsScrollerHostAndShowingLaysItOutAgain) {
    auto frame = MakeFrame();
    // The frame has no content, so only this mode makes the scroller show.
    frame->SetScrollMode(ScrollMode::Always);
    Attach(*frame);
    ASSERT_TRUE(frame->GetScrollerHost()->IsVisible());
    frame->Hide();
    EXPECT_FALSE(frame->IsVisible());
    // The host is a separate widget beside the frame in the same container and not inside it, so
    // hiding the frame has to hide the host as well.
    EXPECT_FALSE(frame->GetScrollerHost()->IsVisible());
    frame->Show();
    EXPECT_TRUE(frame->GetScrollerHost()->IsVisible());
}

} // namespace
