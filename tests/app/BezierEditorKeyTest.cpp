// The curve editor through real key messages and button clicks: the presets with their
// points and their picture, the random range keys, the held arrow keys on the 25 ms repeat,
// Close by button and by Escape, Flip, and Save with and without the folder it writes into.
#include "CurveEditorFixture.h"

#include "CurveText.h"
#include "ScratchFolder.h"
#include "SvgExport.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using namespace curvetest;
using graphics::BezierPoint;
using widgettest::ChainLog;
using widgettest::Vk::Control;
using widgettest::Vk::Escape;
using widgettest::Vk::Shift;

struct Position {
    float x, y;
    bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

class EditorKeys : public CurveEditorFixture {
protected:
    void SetUp() override {
        CurveEditorFixture::SetUp();
        OpenEditor();
    }

    // The first point, then each segment's control 1, control 2 and end.
    std::vector<Position> Geometry() {
        std::vector<Position> all{{Point(0).x, Point(0).y}};
        for (int s = 0; s < path.SegmentCount(); ++s)
            for (const BezierPoint* p :
                 {&Segment(s).control1, &Segment(s).control2, Segment(s).end})
                all.push_back({p->x, p->y});
        return all;
    }

    // Key messages on frames of 1 ms, so that the repeat's timing can be followed closely.
    void KeyNow(platform::MessageType type, std::uint32_t key) {
        platform::Message message;
        message.type = type;
        message.key = key;
        message.keyData = 1;
        system->Post(message);
        NextFrame(1);
    }
    // Frames of 1 ms until the clock has moved on by the given time.
    void Frames(int milliseconds) {
        for (int i = 0; i < milliseconds; ++i)
            NextFrame(1);
    }

    static constexpr int CloseX = AreaLeft + 447 + 30, FlipX = AreaLeft + 5 + 30,
                         SaveX = AreaLeft + 75 + 30, ButtonY = AreaTop + 261 + 14;
};

bool White(graphics::Canvas& canvas, int x, int y) {
    const std::uint8_t* p = canvas.At(x, y);
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

TEST_F(EditorKeys, PresetTwoReplacesTheCurveByTheRisingLineAndDrawsIt) {
    Type('2');
    EXPECT_EQ(Geometry(), (std::vector<Position>{{0, 0}, {170, 85}, {341, 170}, {512, 256}}));
    // Read back: every painted pixel lies on the line y = x / 2 (the points' squares
    // included), and the line is there all the way along. Image rows are area heights.
    graphics::Canvas& canvas = Editor().GetCanvas();
    int strays = 0;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            strays += !White(canvas, x, y) && std::fabs(y - x / 2.0f) > 4.0f;
    EXPECT_EQ(strays, 0);
    for (int x = 8; x < 504; x += 8) {
        int y = x / 2;
        EXPECT_TRUE(!White(canvas, x, y) || !White(canvas, x, y + 1) || !White(canvas, x, y - 1))
            << "no line at " << x;
    }
}

struct PresetCase {
    char key;
    std::vector<Position> geometry;
};

TEST_F(EditorKeys, EveryDigitReleasedWithoutModifiersSetsItsPreset) {
    const PresetCase cases[] = {
        {'1', {{0, 0}, {170, 0}, {341, 0}, {512, 0}}},
        {'3', {{0, 256}, {170, 170}, {341, 85}, {512, 0}}},
        {'4', {{0, 0}, {170, 85}, {341, 85}, {512, 0}}},
        {'5', {{0, 0}, {0, 128}, {512, 128}, {512, 0}}},
        {'6',
         {{0, 0},
          {85, 0},
          {170, 0},
          {256, 0},
          {256, 80},
          {256, 165},
          {256, 251},
          {341, 251},
          {426, 251},
          {512, 251}}},
        {'7',
         {{0, 251},
          {85, 251},
          {170, 251},
          {256, 251},
          {256, 165},
          {256, 80},
          {256, 0},
          {341, 0},
          {426, 0},
          {512, 0}}},
        {'8',
         {{0, 0},
          {56, 0},
          {113, 0},
          {170, 0},
          {170, 80},
          {170, 165},
          {170, 251},
          {227, 251},
          {284, 251},
          {341, 251},
          {341, 165},
          {341, 80},
          {341, 0},
          {398, 0},
          {455, 0},
          {512, 0}}},
        // 0 and 9 keep the first point where the last preset left it.
        {'9', {{0, 0}}},
        {'7',
         {{0, 251},
          {85, 251},
          {170, 251},
          {256, 251},
          {256, 165},
          {256, 80},
          {256, 0},
          {341, 0},
          {426, 0},
          {512, 0}}},
        {'0', {{0, 251}}},
    };
    for (const PresetCase& c : cases) {
        Type(static_cast<std::uint32_t>(c.key));
        EXPECT_EQ(Geometry(), c.geometry) << "key " << c.key;
    }
    // With a modifier held the digit changes nothing.
    Type('1');
    KeyDown(Shift);
    Type('2');
    KeyUp(Shift);
    EXPECT_EQ(Geometry(), cases[0].geometry);
}

TEST_F(EditorKeys, RangeKeysChangeTheHoveredItemsRandomRanges) {
    Editor().rangeKeys = true;
    MoveToArea(256, 128);
    BezierPoint& point = Point(1);
    for (char key : {'w', 'W', 'a', 'D', 's'})
        Char(static_cast<std::uint32_t>(key));
    EXPECT_EQ(point.randy, 2.0f); // +1 +2 -1
    EXPECT_EQ(point.randx, 1.0f); // -1 +2
    // Not with control held, and not once the range keys are off.
    KeyDown(Control);
    Char('w');
    KeyUp(Control);
    Editor().rangeKeys = false;
    Char('w');
    EXPECT_EQ(point.randy, 2.0f);
    // Presets take the hovered point away; the keys then have nothing to change.
    Editor().rangeKeys = true;
    Type('1');
    EXPECT_EQ(Editor().GetEditRegion()->Hovered(), nullptr);
    Char('w');
    EXPECT_EQ(Point(0).randy, 0.0f);
}

TEST_F(EditorKeys, AHeldRightArrowMovesThePointOnceEachTimeMoreThan25msHavePassed) {
    ClickArea(256, 128);
    ASSERT_EQ(path.SelectedPoint(), &Point(1));
    KeyNow(platform::MessageType::KeyDown, widgettest::Vk::A); // any other key: no repeat
    EXPECT_FALSE(Editor().ArrowRepeating());
    KeyNow(platform::MessageType::KeyDown, Vk::Right);
    ASSERT_TRUE(Editor().ArrowRepeating());
    Frames(25);
    EXPECT_EQ(Point(1).x, 256.0f) << "25 ms are not more than 25 ms";
    Frames(1);
    EXPECT_EQ(Point(1).x, 257.0f);
    // The window system repeats the key down while it is held: no second repeat starts.
    KeyNow(platform::MessageType::KeyDown, Vk::Right);
    Frames(25);
    EXPECT_EQ(Point(1).x, 258.0f);
    Frames(26);
    EXPECT_EQ(Point(1).x, 259.0f);
    KeyNow(platform::MessageType::KeyUp, Vk::Right);
    EXPECT_FALSE(Editor().ArrowRepeating());
    Frames(100);
    EXPECT_EQ(Point(1).x, 259.0f);
    EXPECT_EQ(Point(1).y, 128.0f);
}

struct ArrowCase {
    const char* name;
    std::uint32_t arrow;
    std::uint32_t modifier; // 0: none
    std::vector<Position> geometry;
};

TEST_F(EditorKeys, EachArrowStepsItsWayAndModifiersChooseWhatMoves) {
    const std::vector<Position> start = Geometry();
    auto moved = [&](int item, float dx, float dy) {
        std::vector<Position> g = start;
        g[item].x += dx;
        g[item].y += dy;
        return g;
    };
    // Items: 0 first, 1 and 2 the first segment's controls, 3 the selected point, 4 and 5
    // the second segment's controls, 6 the last point.
    const std::vector<ArrowCase> cases = {
        {"left", Vk::Left, 0,
         [&] {
             auto g = moved(3, -1, 0);
             g[2].x -= 1;
             g[4].x -= 1;
             return g;
         }()},
        {"up", Vk::Up, 0,
         [&] {
             auto g = moved(3, 0, 1);
             g[2].y += 1;
             g[4].y += 1;
             return g;
         }()},
        {"down, shift: control 2 of the segment ending there", Vk::Down, Shift, moved(2, 0, -1)},
        {"right, control: control 1 of the segment starting there", Vk::Right, Control,
         moved(4, 1, 0)},
        {"right, alt: the point alone", Vk::Right, Vk::Alt, moved(3, 1, 0)},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        path.ClearToFirstPoint();
        path.AddSegment(85.0f, 40.0f, 170.0f, 100.0f, 256.0f, 128.0f);
        path.AddSegment(340.0f, 150.0f, 426.0f, 60.0f, 512.0f, 0.0f);
        Editor().SetPath(&path);
        Point(1).selected = true;
        KeyNow(platform::MessageType::KeyDown, c.arrow);
        // Pressed while the arrow is held: it changes the running repeat's mode.
        if (c.modifier)
            KeyNow(platform::MessageType::KeyDown, c.modifier);
        Frames(30);
        if (c.modifier)
            KeyNow(platform::MessageType::KeyUp, c.modifier);
        KeyNow(platform::MessageType::KeyUp, c.arrow);
        EXPECT_EQ(Geometry(), c.geometry);
        Point(1).selected = false;
    }
}

TEST_F(EditorKeys, EscapeClosesTheEditorAsTheCloseButtonDoes) {
    ChainLog hidden;
    hidden.Listen(Editor().Hide, "hide");
    const std::vector<std::uint8_t> picture = control->Preview().View().pixels;
    for (bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "the Close button");
        hidden.entries.clear();
        if (!EditorShown())
            OpenEditor();
        Type('1');
        EXPECT_EQ(control->Preview().View().pixels, picture) << "redrawn only on closing";
        if (byEscape)
            Type(Escape);
        else
            ClickAt(CloseX, ButtonY);
        EXPECT_FALSE(EditorShown());
        EXPECT_EQ(hidden.entries, (widgettest::Log{"hide"}));
        EXPECT_NE(control->Preview().View().pixels, picture);
        // Back to the start picture for the next way of closing.
        path.ClearToFirstPoint();
        path.AddSegment(85.0f, 40.0f, 170.0f, 100.0f, 256.0f, 128.0f);
        path.AddSegment(340.0f, 150.0f, 426.0f, 60.0f, 512.0f, 0.0f);
        control->RedrawPreview();
    }
}

void DestroyButton(empty_event_params, graphics::BezierEditor&, Any data, std::string) {
    data.As<std::unique_ptr<graphics::BezierControl>*>()->reset();
}

TEST_F(EditorKeys, AHideHandlerMayDestroyTheCurveButtonAndItsEditor) {
    for (bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "the Close button");
        if (!control) {
            MakeControl();
            OpenEditor();
        }
        Editor().Hide.Register(DestroyButton, Any::Of(&control));
        if (byEscape)
            Type(Escape);
        else
            ClickAt(CloseX, ButtonY);
        EXPECT_EQ(control, nullptr);
        Wait(50);
    }
}

TEST_F(EditorKeys, ClosingStopsAHeldArrowKey) {
    ClickArea(256, 128);
    KeyNow(platform::MessageType::KeyDown, Vk::Right);
    Frames(30);
    ASSERT_EQ(Point(1).x, 257.0f);
    KeyNow(platform::MessageType::KeyDown, Escape);
    EXPECT_FALSE(EditorShown());
    EXPECT_FALSE(Editor().ArrowRepeating());
    Frames(100);
    EXPECT_EQ(Point(1).x, 257.0f);
}

// The test runs in a folder of its own and goes back afterwards.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : kept(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(kept); }

private:
    std::filesystem::path kept;
};

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(EditorKeys, FlipTurnsTheCurveOverAndSaveWritesItOrSaysWhyNot) {
    ClickAt(FlipX, ButtonY);
    // Heights 0 to 150 turned within 150.
    EXPECT_EQ(Point(0).y, 150.0f);
    EXPECT_EQ(Point(1).y, 22.0f);
    EXPECT_EQ(Segment(1).control1.y, 0.0f);

    ScratchFolder scratch;
    InFolder inside(scratch.Path());
    ClickAt(SaveX, ButtonY);
    EXPECT_FALSE(std::filesystem::exists("svg"));
    ASSERT_EQ(system->MessageBoxes().size(), 1u);
    EXPECT_NE(system->MessageBoxes()[0].text.find("svg/parameter.svg"), std::string::npos)
        << system->MessageBoxes()[0].text;

    std::filesystem::create_directory("svg");
    ClickAt(SaveX, ButtonY);
    EXPECT_EQ(system->MessageBoxes().size(), 1u);
    EXPECT_EQ(ReadText("svg/parameter.svg"),
              SvgHeader(512, 256) + graphics::PathToSvg(path, 256.0f) + "</svg>");
}

} // namespace
