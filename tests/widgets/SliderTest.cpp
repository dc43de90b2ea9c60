// The slider engine through real input on the scripted window system: quantising and
// Change, arrow-button clicks and holds with their repeat interval, the keys, both track
// click modes, the selectbar's items, and handlers that destroy the slider mid-repeat.
#include "FamilyLooks.h"
#include "LabelFormat.h"
#include "Selectbar.h"
#include "Slider.h"
#include "WidgetFixture.h"

#include <cmath>

namespace {

using namespace widgettest;
using namespace varnaxwidgets;

// Windows virtual keys.
constexpr std::uint32_t VkPageUp = 0x21, VkLeft = 0x25, VkRight = 0x27;

// Sliders lie at (100, 100); without a look they are 200 x 40 and their rule fills them.
constexpr int SliderX = 100;
constexpr int SliderY = 100;

class SliderTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        looks = std::make_unique<familytest::FamilyLooks>(*main);
    }

    template <class S> std::unique_ptr<S> Make(SliderBP* look = nullptr) {
        auto slider = std::make_unique<S>(look, *root);
        slider->Move(SliderX, SliderY);
        slider->Resize(200, 40);
        NextFrame();
        return slider;
    }

    // Logs each Change as "old>new".
    void ListenTo(SliderBase& slider) {
        slider.Change.Register(this, &SliderTest::Logged);
    }

    // Frames of 1 ms, so repeat steps land on whole milliseconds.
    void Hold(std::uint32_t milliseconds) {
        for (std::uint32_t i = 0; i < milliseconds; ++i)
            NextFrame(1);
    }

public:
    // Logs "<text> <data>" of each selection into the log the data names.
    void Chosen(selectbar_change_params p, Selectbar&, Any data, std::string) {
        data.As<Log*>()->push_back(p.text + " " + std::to_string(p.data.As<int>()));
    }
    void Destroy(slider_change_event_params, SliderBase& slider, Any, std::string) {
        delete &slider;
    }

protected:
    std::unique_ptr<familytest::FamilyLooks> looks;
    Log changes;

private:
    void Logged(slider_change_event_params p, SliderBase&, Any, std::string) {
        auto text = [](float v) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%g", v);
            return std::string(buffer);
        };
        changes.push_back(text(p.oldValue) + ">" + text(p.newValue));
    }
};

struct QuantiseCase {
    float minimum, maximum, quantum, set, stored;
};

TEST_F(SliderTest, SetValueClampsAndQuantisesWithHalvesTowardZero) {
    const QuantiseCase cases[] = {
        {0, 100, 0.5f, 7.9f, 8.0f},   // nearest(15.8) = 16
        {0, 100, 0.5f, 7.25f, 7.0f},  // nearest(14.5) = 14
        {0, 100, 1, -0.2f, 0.0f},     // clamped
        {0, 100, 1, 2.5f, 2.0f},      {0, 100, 1, 2.6f, 3.0f},
        {-10, 10, 1, -2.5f, -2.0f},   {-10, 10, 1, -2.6f, -3.0f},
        {0, 100, 1, 150.0f, 100.0f},  {0, 1, 0.01f, 0.257f, 0.26f},
    };
    for (const QuantiseCase& c : cases) {
        SCOPED_TRACE(c.set);
        auto slider = Make<Slider>();
        slider->SetMinimum(c.minimum);
        slider->SetMaximum(c.maximum);
        slider->SetQuantum(c.quantum);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.stored);
    }
}

TEST_F(SliderTest, ChangeFiresOnlyWhenTheStoredValueMoves) {
    auto slider = Make<Slider>();
    ListenTo(*slider);
    slider->SetValue(40);
    slider->SetValue(40);
    slider->SetValue(40.3f); // quantised back to 40
    slider->SetValue(41);
    EXPECT_EQ(changes, (Log{"0>40", "40>41"}));
}

TEST_F(SliderTest, ShortArrowClickStepsOnceAndAHoldRepeatsEveryTenMilliseconds) {
    auto slider = Make<Slider>(looks->slider);
    slider->SetDisplay({true, true, true, false});
    ListenTo(*slider);
    Button* increase = slider->IncreaseButton();
    ASSERT_TRUE(increase->IsVisible());
    // At the right end of the 200 x 40 slider, 20 x 20.
    EXPECT_EQ(increase->GetX(), 180);
    int x = SliderX + increase->GetX() + 10;
    int y = SliderY + increase->GetY() + 10;

    ClickAt(x, y);
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(changes.size(), 1u);

    // 1000 ms across the range of 100 in steps of 1: an interval of 10 ms, and an interval
    // runs once more than that has passed, so every 11 ms on 1 ms frames.
    LeftDown(x, y);
    ASSERT_NE(slider->RepeatUpInterval(), nullptr);
    EXPECT_EQ(slider->RepeatUpInterval()->interval, 10u);
    Hold(110);
    EXPECT_EQ(slider->Value(), 11.0f);
    // Releasing after repeats adds no step of its own.
    LeftUp(x, y);
    EXPECT_EQ(slider->RepeatUpInterval(), nullptr);
    EXPECT_EQ(slider->Value(), 11.0f);

    ClickAt(SliderX + slider->DecreaseButton()->GetX() + 10, y);
    EXPECT_EQ(slider->Value(), 10.0f);
}

TEST_F(SliderTest, KeysStepOnReleaseAndRepeatWhileHeld) {
    auto slider = Make<Slider>();
    root->Focus(slider.get());
    KeyDown(VkRight);
    KeyUp(VkRight);
    EXPECT_EQ(slider->Value(), 1.0f);
    KeyDown(VkLeft);
    KeyUp(VkLeft);
    EXPECT_EQ(slider->Value(), 0.0f);
    // A tapped Page Up: stopping the repeat clears the large-step mark first.
    KeyDown(VkPageUp);
    KeyUp(VkPageUp);
    EXPECT_EQ(slider->Value(), 1.0f);
    // Held, it pages: 500 ms across 100 in steps of 10 is an interval of 50 ms.
    KeyDown(VkPageUp);
    EXPECT_EQ(slider->RepeatUpInterval()->interval, 50u);
    Hold(150); // steps 51 and 102 ms after the press
    KeyUp(VkPageUp);
    EXPECT_EQ(slider->Value(), 21.0f);
    EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

TEST_F(SliderTest, JumpModeSetsTheValueUnderThePointerAndFollowsTheDrag) {
    auto slider = Make<Slider>(looks->slider);
    // The look's rule runs from x 20 to 180 of the slider.
    const int ruleStart = SliderX + familytest::RuleMargin;
    MoveTo(ruleStart + 40, SliderY + 10);
    LeftDown(ruleStart + 40, SliderY + 10);
    EXPECT_EQ(slider->Value(), 25.0f);
    EXPECT_TRUE(slider->IsFocused());
    MoveTo(ruleStart + 120, SliderY + 10);
    EXPECT_EQ(slider->Value(), 75.0f);
    // Dragged beyond the slider, the value stops at the end.
    MoveTo(ruleStart + 400, SliderY + 60);
    EXPECT_EQ(slider->Value(), 100.0f);
    LeftUp(ruleStart + 400, SliderY + 60);
    MoveTo(ruleStart + 80, SliderY + 10);
    EXPECT_EQ(slider->Value(), 100.0f);
}

TEST_F(SliderTest, DraggingTheThumbMovesTheValueByThePointersWay) {
    auto slider = Make<Slider>(looks->slider);
    slider->instant = true;
    slider->SetValue(50);
    // The thumb's centre stands half way along the rule from 20 to 180.
    const vxn::LayerBase& thumb = slider->ThumbLayer();
    EXPECT_EQ(thumb.x + thumb.width / 2, 100);
    EXPECT_EQ(thumb.width, familytest::ThumbSize);
    // Grabbed off its centre, it keeps the offset: 40 pixels right is a quarter of the rule.
    int grabX = SliderX + thumb.x + 7;
    int grabY = SliderY + 5;
    MoveTo(grabX, grabY);
    EXPECT_EQ(slider->PartMachine(SliderPart::Thumb).To(), ButtonState::Hover);
    LeftDown(grabX, grabY);
    EXPECT_EQ(slider->Value(), 50.0f);
    MoveTo(grabX + 40, grabY + 30);
    EXPECT_EQ(slider->Value(), 75.0f);
    EXPECT_EQ(thumb.x + thumb.width / 2, 140);
    MoveTo(grabX + 400, grabY);
    EXPECT_EQ(slider->Value(), 100.0f);
    LeftUp(grabX + 400, grabY);
    EXPECT_FALSE(slider->Dragging());
    MoveTo(grabX, grabY);
    EXPECT_EQ(slider->Value(), 100.0f);
}

TEST_F(SliderTest, PageModePagesTowardsThePointerAndRepeatsWhileHeld) {
    auto slider = Make<Slider>();
    slider->trackClick = TrackClick::Page;
    ListenTo(*slider);
    // At 150 of 200 the pointer is on the maximum side of the thumb at 0.
    LeftDown(SliderX + 150, SliderY + 20);
    EXPECT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(slider->RepeatUpInterval()->interval, 50u);
    Hold(110); // steps 51 and 102 ms after the press
    LeftUp(SliderX + 150, SliderY + 20);
    EXPECT_EQ(slider->Value(), 30.0f);
    EXPECT_EQ(slider->RepeatUpInterval(), nullptr);
    // On the minimum side a page goes down.
    ClickAt(SliderX + 20, SliderY + 20);
    EXPECT_EQ(slider->Value(), 20.0f);
    EXPECT_EQ(changes, (Log{"0>10", "10>20", "20>30", "30>20"}));
}

TEST_F(SliderTest, TheThumbAndTheFillBarGlideToTheValue) {
    auto slider = Make<Slider>();
    slider->SetDisplay({true, true, false, true});
    EXPECT_EQ(slider->ThumbLayer().x, 0);
    EXPECT_EQ(slider->FillLayer().width, 0);
    // Half the rule: 500 ms + 500 ms x a half.
    slider->SetValue(50);
    Wait(375);
    EXPECT_EQ(slider->ThumbLayer().x, 50);
    EXPECT_EQ(slider->FillLayer().width, 50);
    Wait(400);
    EXPECT_EQ(slider->ThumbLayer().x, 100);
    EXPECT_EQ(slider->FillLayer().width, 100);
    slider->instant = true;
    slider->SetValue(0);
    EXPECT_EQ(slider->ThumbLayer().x, 0);
    EXPECT_EQ(slider->FillLayer().width, 0);
}

TEST_F(SliderTest, NumericLabelsStandAtEveryLabelInterval) {
    auto slider = Make<Slider>(looks->slider);
    NextFrame();
    // Ticks every 10 and a label every 2.5 ticks: 0, 25, 50, 75 and 100, centred on their
    // places along the rule from x 20 to 180; glyphs advance 6.
    auto& queue = const_cast<vxn::QuadQueue<vxn::ColoredQuad>&>(slider->LabelLayer().Queue());
    ASSERT_EQ(queue.Count(), 1 + 2 + 2 + 2 + 3);
    const std::pair<int, float> firstGlyphs[] = {{0, 17}, {1, 54}, {3, 94}, {5, 134}, {7, 171}};
    for (auto [quad, x] : firstGlyphs)
        EXPECT_EQ(queue[quad].vertices[0].x, x) << quad;
}

struct SelectCase {
    int x;
    std::string text;
    int data;
};

TEST_F(SliderTest, ASelectbarOfThreeItemsReportsTheItemUnderThePointer) {
    auto bar = Make<Selectbar>();
    Log chosen;
    bar->Change.Register(this, &SliderTest::Chosen, Any::Of(&chosen));
    bar->AddItem("Free", Any::Of(3));
    bar->AddItem("Opposite", Any::Of(0));
    bar->AddItem("Alter", Any::Of(1));
    EXPECT_EQ(bar->Minimum(), 0.0f);
    EXPECT_EQ(bar->Maximum(), 2.0f);
    EXPECT_TRUE(chosen.empty());
    const SelectCase cases[] = {{190, "Alter", 1}, {95, "Opposite", 0}, {10, "Free", 3}};
    for (const SelectCase& c : cases) {
        ClickAt(SliderX + c.x, SliderY + 20);
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(chosen.back(), c.text + " " + std::to_string(c.data));
    }
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(SliderTest, AChangeHandlerMayDestroyTheSliderFromItsOwnArrow) {
    // The step runs inside the arrow button's Click, or inside the repeat interval.
    for (std::uint32_t held : {0u, 30u}) {
        SCOPED_TRACE(held);
        Slider* slider = Make<Slider>(looks->slider).release();
        slider->SetDisplay({true, true, true, false});
        slider->Change.Register(this, &SliderTest::Destroy);
        int x = SliderX + slider->IncreaseButton()->GetX() + 10;
        int y = SliderY + slider->IncreaseButton()->GetY() + 10;
        MoveTo(x, y);
        LeftDown(x, y);
        Hold(held);
        LeftUp(x, y);
        NextFrame();
        EXPECT_EQ(root->Widgets().GetCount(), 0);
    }
}

TEST_F(SliderTest, ReadOnlySlidersIgnoreKeysAndPointer) {
    auto slider = Make<Slider>();
    slider->readOnly = true;
    root->Focus(slider.get());
    KeyDown(VkRight);
    KeyUp(VkRight);
    ClickAt(SliderX + 150, SliderY + 20);
    EXPECT_EQ(slider->Value(), 0.0f);
}

struct FormatCase {
    const char* pattern;
    double value;
    const char* text;
};

TEST(LabelFormat, FillsTheFirstNumberConversionAndNothingElse) {
    const FormatCase cases[] = {
        {"%.0f", 2.5, "2"}, // to_chars rounds halves to even, as printf does
        {"%.2f", 0.125, "0.12"},
        {"%.1f", -3.25, "-3.2"},
        {"max %5.1f %%", 7.0, "max   7.0 %"},
        {"%-5.0f|", 7.0, "7    |"},
        {"%+04.0f", 7.0, "+007"},
        {"%f", 1.5, "1.500000"},
        // Patterns asking for other arguments are written as they stand.
        {"%s %d %.1f %.1f", 1.0, "%s %d 1.0 %.1f"},
        {"100%", 1.0, "100%"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatNumber(c.pattern, c.value), c.text) << c.pattern;
}

} // namespace
