// The curve editor's drawing area through real pointer messages: the handles gate, picking
// and dragging points and handles, dragging the whole curve by modifier word, inserting,
// removing and splitting on release, and the hover and drag pointers.
#include "CurveEditorFixture.h"

#include "Pointer.h"

namespace {

using namespace curvetest;
using graphics::BezierPoint;
using platform::MessageType;
using platform::MouseButton;
using widgettest::Vk::Control;
using widgettest::Vk::Shift;

// The comparison is exact, without tolerance, so the expected values below must be representable
// results of the same float arithmetic.
struct Position {
    float x, y;
    bool operator==(const Position&) const = default;
};

// Copies the coordinates, so a recorded position stays as it was when the path's point moves
// later.
Position Of(const BezierPoint& p) {
    return {p.x, p.y};
}

std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

class EditorMouse : public CurveEditorFixture {
protected:
    void SetUp() override {
        CurveEditorFixture::SetUp();
        OpenEditor();
    }

    // Every point and control point, in path order.
    std::vector<Position> Geometry() {
        // A segment's start is the previous segment's end and is therefore listed once: two
        // segments give seven entries, with the points at 0, 3 and 6 and the control points
        // between them.
        std::vector<Position> all{Of(Point(0))};
        for (int s = 0; s < path.SegmentCount(); ++s)
            for (const BezierPoint* p :
                 {&Segment(s).control1, &Segment(s).control2, Segment(s).end})
                all.push_back(Of(*p));
        return all;
    }
};

// The press lands right on the middle point, so it would select and drag it if the handles were
// already showing.
TEST_F(EditorMouse, APressOnACurveWithoutHandlesOnlyShowsThem) {
    path.showHandles = false;
    std::vector<Position> before = Geometry();
    PressAt(256, 128);
    EXPECT_TRUE(path.showHandles);
    // Nothing was grabbed, so the drag that follows moves nothing.
    MoveToArea(276, 148);
    EXPECT_EQ(Geometry(), before);
    EXPECT_EQ(path.SelectedPoint(), nullptr);
    EXPECT_FALSE(Editor().GetEditRegion()->Dragging());
    // The release's click then picks the point under the pointer.
    ReleaseAt(276, 148);
    ClickArea(256, 128);
    EXPECT_EQ(path.SelectedPoint(), &Point(1));
}

// A click is a down and an up at the same place; two of them bring the path back to the state it
// started in.
TEST_F(EditorMouse, AMiddleClickSwitchesTheHandlesOffAndOn) {
    ASSERT_TRUE(path.showHandles);
    OtherButton(MessageType::ButtonDown, MouseButton::Middle, 100, 100);
    OtherButton(MessageType::ButtonUp, MouseButton::Middle, 100, 100);
    EXPECT_FALSE(path.showHandles);
    OtherButton(MessageType::ButtonDown, MouseButton::Middle, 100, 100);
    OtherButton(MessageType::ButtonUp, MouseButton::Middle, 100, 100);
    EXPECT_TRUE(path.showHandles);
}

// The press is one pixel off the point (256, 128) in both directions, and that offset is kept: the
// pointer at (267, 147) puts the point at (266, 148). The same step of (10, 20) goes to the two
// handles next to the point, taking (170, 100) to (180, 120), while the first segment's far handle
// stays.
TEST_F(EditorMouse, APressedPointIsSelectedAndDraggedWithItsHandles) {
    PressAt(257, 127);
    EXPECT_EQ(path.SelectedPoint(), &Point(1));
    MoveToArea(267, 147);
    EXPECT_EQ(Of(Point(1)), (Position{266, 148}));
    EXPECT_EQ(Of(Segment(0).control2), (Position{180, 120}));
    EXPECT_EQ(Of(Segment(1).control1), (Position{350, 170}));
    EXPECT_EQ(Of(Segment(0).control1), (Position{85, 40}));
    ReleaseAt(267, 147);
}

// The first segment spans x from 0 to 256. Moving to 200 is inside and is taken; 300 is outside,
// and x then keeps its last value of 200 instead of being clamped to 256.
TEST_F(EditorMouse, AGrabbedHandleKeepsBetweenItsEndsInXWithKeepXOrder) {
    path.keepXOrder = true;
    ClickArea(256, 128); // the handles of the point's segments take part from now on
    PressAt(170, 100);   // control 2 of the first segment
    MoveToArea(200, 110);
    EXPECT_EQ(Of(Segment(0).control2), (Position{200, 110}));
    // The pointer is beyond the segment's end: only y follows.
    MoveToArea(300, 120);
    EXPECT_EQ(Of(Segment(0).control2), (Position{200, 120}));
    ReleaseAt(300, 120);
}

// The press grabs nothing, and control goes down only afterwards, so the modifier is read during
// the move. The step is (30, 20): the middle point goes from (256, 128) to (286, 148), the last
// one from (512, 0) to (512, 20).
TEST_F(EditorMouse, ControlDragMovesTheWholeCurveButTheEndsKeepTheirXWithKeepXOrder) {
    path.keepXOrder = true;
    std::vector<Position> before = Geometry();
    PressAt(100, 200); // nothing there
    KeyDown(Control);
    MoveToArea(130, 220);
    ReleaseAt(130, 220);
    KeyUp(Control);
    std::vector<Position> after = Geometry();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        bool end = i == 0 || i + 1 == after.size();
        Position expected{before[i].x + (end ? 0.0f : 30.0f), before[i].y + 20.0f};
        EXPECT_EQ(after[i], expected) << "item " << i;
    }
    // A release with control alone neither inserts nor removes a point.
    EXPECT_EQ(path.SegmentCount(), 2);
}

// Of the step (30, -10) only the height is used. The first point goes from (0, 0) to (0, -10), so
// heights are not held at zero.
TEST_F(EditorMouse, ShiftControlDragMovesTheCurveUpAndDownOnly) {
    std::vector<Position> before = Geometry();
    PressAt(100, 200);
    KeyDown(Shift);
    KeyDown(Control);
    MoveToArea(130, 190);
    // The modifiers go up before the button, because a release with both held is the gesture that
    // removes a grabbed point.
    KeyUp(Control);
    KeyUp(Shift);
    ReleaseAt(130, 190);
    std::vector<Position> after = Geometry();
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], (Position{before[i].x, before[i].y - 10.0f})) << "item " << i;
}

// Each move scales by its own distance from the previous pointer position, not from the press: x =
// 256 becomes 384 and then 576. Measured from the press, 200 pixels would give a factor of 2 and
// not 2.25. The ends scale as well, so the last point leaves the 512 wide area.
TEST_F(EditorMouse, AnAltDragOf100PixelsScalesXByOneAndAHalfAndSuccessiveMovesMultiply) {
    std::vector<Position> before = Geometry();
    PressAt(100, 200);
    AltDown();
    MoveToArea(200, 200);
    std::vector<Position> once = Geometry();
    MoveToArea(300, 200);
    std::vector<Position> twice = Geometry();
    AltUp();
    ReleaseAt(300, 200);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(once[i], (Position{before[i].x * 1.5f, before[i].y})) << "item " << i;
        EXPECT_EQ(twice[i], (Position{before[i].x * 1.5f * 1.5f, before[i].y})) << "item " << i;
    }
}

// The 80 pixels sideways have no effect. A height of 128 becomes 160, and one of 40 becomes 50.
TEST_F(EditorMouse, AltShiftDragScalesTheHeightsOnly) {
    std::vector<Position> before = Geometry();
    PressAt(100, 100);
    AltDown();
    KeyDown(Shift);
    MoveToArea(180, 150); // 50 up: heights times 1.25
    // Shift must be up before the button, or the release would insert a point.
    KeyUp(Shift);
    AltUp();
    ReleaseAt(180, 150);
    std::vector<Position> after = Geometry();
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], (Position{before[i].x, before[i].y * 1.25f})) << "item " << i;
}

TEST_F(EditorMouse, ReleasingWithLeftShiftInsertsAPointAndWithShiftControlRemovesTheGrabbedOne) {
    // (200, 100) lies off the curve near the first segment, which bends least for it.
    PressAt(200, 100);
    KeyDown(Shift);
    ReleaseAt(200, 100);
    KeyUp(Shift);
    // The new point takes index 1 and moves the old middle point to index 2; the removal below
    // brings it back to index 1.
    ASSERT_EQ(path.SegmentCount(), 3);
    EXPECT_EQ(Of(Point(1)), (Position{200, 100}));

    PressAt(200, 100);
    // The release removes what the press grabbed, so the selection has to be the inserted point
    // before going on.
    ASSERT_EQ(path.SelectedPoint(), &Point(1));
    KeyDown(Shift);
    KeyDown(Control);
    ReleaseAt(200, 100);
    KeyUp(Control);
    KeyUp(Shift);
    ASSERT_EQ(path.SegmentCount(), 2);
    EXPECT_EQ(Of(Point(1)), (Position{256, 128}));
}

// Same place and same order as the left shift insertion above. Both shift keys share one key code
// here, so the key data alone tells the sides apart.
TEST_F(EditorMouse, TheRightShiftKeyInsertsNothing) {
    PressAt(200, 100);
    KeyWithData(MessageType::KeyDown, Shift, 0x00360001); // the right shift key, first press
    ReleaseAt(200, 100);
    KeyUp(Shift);
    EXPECT_EQ(path.SegmentCount(), 2);
}

// The release at (480, 20) is close to the second segment. Point 1 still being (256, 128) shows
// that the first segment was left whole, and the last point has moved up to index 3.
TEST_F(EditorMouse, ShiftRightReleaseSplitsTheNearestSegmentInTheMiddle) {
    KeyDown(Shift);
    OtherButton(MessageType::ButtonDown, MouseButton::Right, 480, 20);
    OtherButton(MessageType::ButtonUp, MouseButton::Right, 480, 20);
    KeyUp(Shift);
    EXPECT_EQ(path.SegmentCount(), 3);
    EXPECT_EQ(Of(Point(1)), (Position{256, 128}));
    EXPECT_EQ(Segment(2).end, &Point(3));
}

// Pointers are looked up by type, so one of each type is registered first; the registry takes over
// their ownership.
TEST_F(EditorMouse, TheHoverPointerShowsOverPointsAndTheDragPointerWhileDragging) {
    auto add = [](int type) {
        auto pointer = std::make_unique<vxn::Pointer>();
        pointer->type = type;
        vxn::RegisterPointer(std::move(pointer));
    };
    add(1);
    add(graphics::EditRegion::HoverPointerType);
    add(graphics::EditRegion::DragPointerType);
    auto current = [] { return vxn::CurrentPointer()->type; };

    MoveToArea(100, 200);
    // The pointer over empty space is recorded rather than assumed, to be compared with after the
    // hover.
    int plain = current();
    MoveToArea(256, 128);
    EXPECT_EQ(current(), graphics::EditRegion::HoverPointerType);
    EXPECT_EQ(Editor().GetEditRegion()->Hovered(), &Point(1));
    MoveToArea(100, 200);
    EXPECT_EQ(current(), plain);
    // Leaving a point changes the pointer back but not the hovered item, so Hovered() names the
    // last point passed over, not necessarily one under the pointer.
    EXPECT_EQ(Editor().GetEditRegion()->Hovered(), &Point(1)) << "kept after leaving";

    PressAt(256, 128);
    MoveToArea(260, 128);
    EXPECT_EQ(current(), graphics::EditRegion::DragPointerType);
    ReleaseAt(260, 128);
    // The pointer still rests on the point it moved to x = 260, so the check asks only that the
    // drag pointer is gone.
    EXPECT_NE(current(), graphics::EditRegion::DragPointerType);

    // An alt-drag scales without the drag pointer.
    AltDown();
    PressAt(100, 200);
    MoveToArea(110, 200);
    EXPECT_NE(current(), graphics::EditRegion::DragPointerType);
    AltUp();
    ReleaseAt(110, 200);
}

// The counterpart of the first test: the same press on the same point, but with a scale other than
// 1 the handles stay off and no drag begins.
TEST_F(EditorMouse, AScaledCurveWithoutHandlesIsNotSwitchedOnByAPress) {
    path.showHandles = false;
    path.xScale = 0.5f;
    PressAt(256, 128);
    EXPECT_FALSE(path.showHandles);
    EXPECT_FALSE(Editor().GetEditRegion()->Dragging());
    path.xScale = 1.0f;
}

} // namespace
