// The scrollbar as a frame's scroller and the spinner beside its text box, through real input
// on the scripted window system: a growing content keeps its scroll position, the arrows
// scroll, typed text is read back and rewritten, the number format follows the step, and the
// Up key steps once when tapped and speeds up when held.
#include "FamilyLooks.h"
#include "Frame.h"
#include "ProbeWidget.h"
#include "Scrollbar.h"
#include "Spinner.h"
#include "WidgetFixture.h"

namespace {

using namespace widgettest;
using namespace varnaxwidgets;

constexpr std::uint32_t VkUp = 0x26;

class FamilyTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        looks = std::make_unique<familytest::FamilyLooks>(*main);
    }

    std::unique_ptr<familytest::FamilyLooks> looks;
};

TEST_F(FamilyTest, AGrowingContentKeepsTheScrollerValueSoNothingMoves) {
    Frame frame(*root, 0, 0, 200, 100);
    auto owned = std::make_unique<Scrollbar>(looks->slider, *root);
    Scrollbar* bar = owned.get();
    frame.SetScroller(std::move(owned));
    ProbeWidget tall(frame, "tall", nullptr, 0, 0, 50, 300);
    NextFrame();
    // The clip layer is 90 high inside the insets of 5.
    EXPECT_EQ(bar->Maximum(), 300.0f - 90.0f);
    EXPECT_EQ(bar->GetValue(), 0);
    // A notch towards the user scrolls down by three small changes of 5.
    Wheel(120, 50, -1);
    EXPECT_EQ(bar->GetValue(), 15);
    EXPECT_EQ(frame.GetWidgetLayer()->y, -15);

    ProbeWidget more(frame, "more", nullptr, 0, 300, 50, 200);
    NextFrame();
    EXPECT_EQ(bar->Maximum(), 500.0f - 90.0f);
    EXPECT_EQ(bar->GetValue(), 15);
    EXPECT_EQ(frame.GetWidgetLayer()->y, -15);

    // The bottom arrow scrolls down by one small change.
    Frame* host = frame.GetScrollerHost();
    int arrowX = host->GetX() + bar->DecreaseButton()->GetX() + 10;
    int arrowY = host->GetY() + bar->DecreaseButton()->GetY() + 10;
    ClickAt(arrowX, arrowY);
    EXPECT_EQ(bar->GetValue(), 20);
    EXPECT_EQ(frame.GetWidgetLayer()->y, -20);
}

class SpinnerTest : public FamilyTest {
protected:
    // A text box at (100, 100) with the spinner beside it; the root owns both.
    Spinner* Make(float minimum, float maximum, float step, float value) {
        box = new Textbox(looks->textbox, *root);
        box->Move(100, 100);
        Spinner* spinner = CreateSpinner(looks->slider, *root, box, minimum, maximum, step, value);
        NextFrame();
        return spinner;
    }

    void TypeText(const std::string& text) {
        for (unsigned char c : text)
            Char(c);
    }

    Textbox* box = nullptr;
};

TEST_F(SpinnerTest, SitsBesideItsTextBoxWithTheArrowsStacked) {
    Spinner* spinner = Make(0, 100, 1, 0);
    EXPECT_TRUE(spinner->IsVisible());
    EXPECT_EQ(spinner->GetX(), 200);
    EXPECT_EQ(spinner->GetY(), 100);
    // As high as both arrows, which are wider than the box is high.
    EXPECT_EQ(spinner->GetHeight(), 2 * familytest::ArrowSize);
    EXPECT_EQ(spinner->IncreaseButton()->GetY(), 0);
    EXPECT_EQ(spinner->DecreaseButton()->GetY(), familytest::ArrowSize);
    ClickAt(210, 110);
    EXPECT_EQ(spinner->Value(), 1.0f);
    EXPECT_EQ(box->GetText(), "1");
    ClickAt(210, 130);
    EXPECT_EQ(spinner->Value(), 0.0f);
}

struct TypedCase {
    std::string typed;
    std::string shown;
    float value;
};

TEST_F(SpinnerTest, TypedTextIsReadBackAndRewrittenWhenItIsNoPlainNumber) {
    Spinner* spinner = Make(0, 100, 1, 0);
    ClickAt(150, 110);
    const TypedCase cases[] = {
        {"12a", "12", 12.0f},   // anything but digits and points: the number it starts with
        {"x", "0", 0.0f},       // no number at all
        {"150", "100", 100.0f}, // clamped: rewritten
        {"7.", "7.", 7.0f},     // a plain number stays as typed
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        box->SetText("");
        TypeText(c.typed);
        EXPECT_EQ(box->GetText(), c.shown);
        EXPECT_EQ(spinner->Value(), c.value);
    }
    // Leaving the box writes the value with the format.
    root->Focus(spinner);
    EXPECT_EQ(box->GetText(), "7");
}

struct DecimalsCase {
    float step;
    const char* format;
    const char* shown;
};

TEST_F(SpinnerTest, CreateSpinnerShowsAsManyDecimalsAsAStepBelowOneNeeds) {
    const DecimalsCase cases[] = {
        {0.1f, "%.1f", "4.0"},
        {0.25f, "%.1f", "4.0"}, // only powers of ten count
        {0.05f, "%.2f", "4.00"},
        {0.001f, "%.3f", "4.000"},
        {2.0f, "%.0f", "4"},
    };
    for (const DecimalsCase& c : cases) {
        SCOPED_TRACE(c.step);
        Spinner* spinner = Make(0, 100, c.step, 4);
        EXPECT_EQ(spinner->labelFormat, c.format);
        EXPECT_EQ(box->GetText(), c.shown);
        EXPECT_EQ(spinner->Quantum(), c.step);
    }
}

TEST_F(SpinnerTest, TheSmallStepTimeFollowsTheSpeedOnceThereIsOne) {
    Spinner* spinner = Make(0, 100, 1, 0);
    EXPECT_EQ(spinner->smallStepTime, 2000);
    spinner->SetRange(0, 10, 1);
    EXPECT_EQ(spinner->smallStepTime, 2000);
    spinner->speed = 4;
    spinner->SetRange(0, 10, 1);
    EXPECT_EQ(spinner->smallStepTime, 2); // 10 / 4, truncated
}

TEST_F(SpinnerTest, TextBoxAndSpinnerMayGoFirstEitherWay) {
    Spinner* spinner = Make(0, 100, 1, 5);
    Textbox* first = box;
    auto* second = new Textbox(looks->textbox, *root);
    second->Move(100, 200);
    spinner->AttachTextbox(second);
    EXPECT_EQ(spinner->GetY(), 200);
    // The box it left no longer reaches it.
    root->Focus(first);
    first->SetText("");
    Char('9');
    EXPECT_EQ(spinner->Value(), 0.0f);
    root->Focus(second);
    second->SetText("");
    Char('4');
    EXPECT_EQ(spinner->Value(), 4.0f);
    // The spinner goes first: its box goes on working.
    delete spinner;
    Char('2');
    EXPECT_EQ(second->GetText(), "42");
    // The box goes first: its spinner goes on working.
    Spinner* other = CreateSpinner(looks->slider, *root, first, 0, 100, 1, 8);
    delete first;
    other->SetValue(3);
    EXPECT_EQ(other->Value(), 3.0f);
    EXPECT_EQ(other->AttachedTextbox(), nullptr);
}

TEST_F(SpinnerTest, UpStepsOnceWhenTappedAndSpeedsUpWhenHeld) {
    // As the editor sets up its spinners: speed 50, small-step time range / speed.
    Spinner* spinner = Make(0, 100, 0.1f, 0);
    spinner->speed = 50;
    spinner->smallStepTime = 2;
    ClickAt(150, 110);
    KeyDown(VkUp);
    KeyUp(VkUp);
    EXPECT_FLOAT_EQ(spinner->Value(), 0.1f);
    EXPECT_EQ(box->GetText(), "0.1");

    // The first repeat comes 250 ms after the press, then one on every frame, each of
    // speed / frames per second.
    KeyDown(VkUp);
    Wait(240);
    EXPECT_FLOAT_EQ(spinner->Value(), 0.1f);
    Wait(60); // repeats 260, 270, 280, 290 and 300 ms after the press
    KeyUp(VkUp);
    float perFrame = 50.0f / static_cast<float>(main->FPS);
    EXPECT_NEAR(spinner->Value(), 0.1f + 5 * perFrame, 1e-4f);
    EXPECT_EQ(spinner->SmallChange(), 0.1f);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

} // namespace
