// The level bindings: what selecting a level loads into the controls and writes back, the
// unit conversions, the coupling rules, the sub-level checkboxes, the level list and the
// settings pages.
#include "EditorFixture.h"

#include "BezierControl.h"
#include "Checkbox.h"
#include "Frame.h"
#include "Label.h"
#include "RadioButton.h"
#include "Scrollbar.h"
#include "Selectbar.h"
#include "Slider.h"
#include "Spinner.h"
#include "Textbox.h"

#include <cmath>

namespace editortest {
namespace {

// Each test puts values straight into the StemLevel fields, selects the level by a real click on
// its label, and then compares the controls with the fields in both directions. The vector holds
// the document's own levels in list order, so the label in slot i, the checkbox in slot i and
// levels[i] belong together until a level is deleted. The pointers are borrowed: the document owns
// the levels.
class BindingTest : public EditorFixture {
protected:
    // New with the default leaf's two levels, and a third one.
    void NewWithThreeLevels() {
        Click(*ui->newButton);
        Click(*ui->levelNewButton);
        ASSERT_EQ(state->document->LevelCount(), 3);
        for (auto* node = state->document->levels.FirstNode(); node; node = node->next)
            levels.push_back(node->item);
    }
    // Works only while label rows and vector entries still match, so not after a delete. Fields
    // changed by a test must be set before this call, because selecting is what loads them.
    void Select(int index) {
        Click(*ui->levelLabels.Slot(index));
        ASSERT_EQ(ui->selectedLevel, levels[index]);
    }
    void ShowTab(const std::string& text) { ClickText(*ui->settingsPanel, text); }
    std::vector<StemLevel*> levels;
};

// With rows 22 apart the labels lie at 0, 22 and 44, and the checkboxes, 26 apart from 205, at
// 205, 231 and 257. Deleting the middle level must move the third one up a row and hide the last
// slot instead of destroying it.
TEST_F(BindingTest, ThreeLevelsGiveRowsAt0And22And44ReusedAfterDelete) {
    NewWithThreeLevels();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ui->levelLabels.Slot(i)->GetY(), 22 * i);
        EXPECT_EQ(ui->levelLabels.Slot(i)->GetText(), levels[i]->name);
        EXPECT_EQ(ui->levelLabels.Slot(i)->pointerType, 5);
        EXPECT_EQ(ui->subLevelCheckboxes.Slot(i)->GetY(), 205 + 26 * i);
        EXPECT_EQ(ui->subLevelCheckboxes.Slot(i)->GetText(), levels[i]->name);
    }
    // Kept from before the delete, to prove that slot 2 still holds the same widget object
    // afterwards.
    varnaxwidgets::Label* third = ui->levelLabels.Slot(2);
    Select(1);
    Click(*ui->deleteButton);
    EXPECT_EQ(ui->levelLabels.Count(), 3);
    EXPECT_EQ(ui->levelLabels.Slot(2), third);
    EXPECT_FALSE(third->IsVisible());
    EXPECT_FALSE(ui->subLevelCheckboxes.Slot(2)->IsVisible());
    EXPECT_EQ(ui->levelLabels.Slot(1)->GetText(), levels[2]->name);
    // Text and userData have to move up together; otherwise the row would show one level's name
    // and carry another level.
    EXPECT_EQ(ui->levelLabels.Slot(1)->userData, levels[2]);
}

TEST_F(BindingTest, SelectingShowsTheSelectedLabelInFontTwo) {
    NewWithThreeLevels();
    Select(1);
    EXPECT_TRUE(ui->deleteButton->IsEnabled());
    EXPECT_TRUE(ui->renameButton->IsEnabled());
    EXPECT_TRUE(ui->paramsButton->IsEnabled());
    // Fonts are compared only with each other: the selected row must differ from row 0, while rows
    // 0 and 2, both unselected, must agree.
    auto font = [this](int i) { return ui->levelLabels.Slot(i)->GetFont(); };
    EXPECT_NE(font(1), font(0));
    EXPECT_EQ(font(0), font(2));
}

// Lengths show as percent and angles as degrees. 0.5 gives 50.0, -0.5 radians is -28.648 degrees
// and shows as -28.65, 1.0 radian is cut to 45, and 1.234 becomes 123 percent.
TEST_F(BindingTest, ValuesShowInTheirUnitsAndWriteBackAtOnce) {
    NewWithThreeLevels();
    StemLevel& level = *levels[2];
    level.maxlength = 0.5f;
    level.anglerandomize.rlbl = -0.5f;
    level.anglerandomize.rlbh = 1.0f; // 57.3 degrees: beyond the spinner's 45
    level.sprout = 1.234f;
    Select(2);
    EXPECT_FLOAT_EQ(ui->maxSpinner->Value(), 50.0f);
    EXPECT_EQ(ui->maxTextBox->GetText(), "50.0");
    EXPECT_FLOAT_EQ(ui->RandomizeSpinner(UI::AngleGroup, UI::Low)->Value(), -28.65f);
    // Loading already writes the rounded value back, so the level now holds about -0.50004 instead
    // of the -0.5 set above.
    EXPECT_FLOAT_EQ(level.anglerandomize.rlbl,
                    static_cast<float>(-28.65f / EditorDegreesPerRadian));
    EXPECT_FLOAT_EQ(ui->RandomizeSpinner(UI::AngleGroup, UI::High)->Value(), 45.0f);
    EXPECT_FLOAT_EQ(level.anglerandomize.rlbh, static_cast<float>(45.0f / EditorDegreesPerRadian));
    EXPECT_FLOAT_EQ(level.sprout, 1.23f) << "the sprout spinner keeps whole percents";

    // Set directly on the spinner, without a click or a frame, so the write to the level must
    // happen inside the call: 75 / 100 = 0.75.
    ui->maxSpinner->SetValue(75.0f);
    EXPECT_FLOAT_EQ(level.maxlength, 0.75f);
    EXPECT_EQ(state->generated, nullptr) << "no edit regenerates";
}

TEST_F(BindingTest, CurvesAreAttachedWithTheirFlags) {
    NewWithThreeLevels();
    Select(0);
    StemLevel& level = *levels[0];
    // Comparing addresses shows that the curve editor works on the level's own path, not on a
    // copy.
    EXPECT_EQ(ui->marginShapeCurve->Editor().GetPath(), level.margin.get());
    EXPECT_TRUE(level.margin->lockEndHeights);
    EXPECT_FALSE(level.margin->keepXOrder);
    EXPECT_TRUE(ui->marginShapeCurve->Editor().rangeKeys);
    EXPECT_TRUE(level.angle->keepXOrder);
    EXPECT_FALSE(ui->angleCurve->Editor().rangeKeys);
    EXPECT_EQ(ui->curvatureCurve->Editor().GetPath(), level.curvature.get());
    EXPECT_EQ(ui->lengthCurve->Editor().GetPath(), level.length_power.get());
}

TEST_F(BindingTest, CircularDistributionDisablesTheAngleCurve) {
    NewWithThreeLevels();
    // Set before the selection below, which turns Circular into item 3 of the bar and Opposite
    // into item 1.
    levels[1]->distribution = Circular;
    levels[2]->distribution = Opposite;
    Select(1);
    EXPECT_FALSE(ui->angleCurve->IsEnabled());
    EXPECT_FLOAT_EQ(ui->distribution->Value(), 3.0f);
    Select(2);
    EXPECT_TRUE(ui->angleCurve->IsEnabled());
    EXPECT_FLOAT_EQ(ui->distribution->Value(), 1.0f);
    // A value no item carries selects past the end, clamped to "Bottom", and is written back.
    levels[0]->distribution = 9;
    Select(0);
    EXPECT_EQ(levels[0]->distribution, Bottom);
}

TEST_F(BindingTest, OnlyMarginStrengthEnablesTheMarginStrengthCurve) {
    NewWithThreeLevels();
    levels[1]->marginsizerelation = MarginStrength;
    levels[2]->marginsizerelation = MarginNone;
    // The disabled case comes first, so that selecting level 1 has to switch the curve on again.
    Select(2);
    EXPECT_FALSE(ui->marginStrengthCurve->IsEnabled());
    Select(1);
    EXPECT_TRUE(ui->marginStrengthCurve->IsEnabled());
    // The click must reach the field of the selected level and also update the coupled curve at
    // once, without a new selection.
    ClickText(*ui->shapePage, "Blade size");
    EXPECT_EQ(levels[1]->marginsizerelation, MarginBladeSize);
    EXPECT_FALSE(ui->marginStrengthCurve->IsEnabled());
}

TEST_F(BindingTest, SubLevelBoxesAddALevelOnce) {
    NewWithThreeLevels();
    Select(0);
    ShowTab("Placement");
    varnaxwidgets::Checkbox& third = *ui->subLevelCheckboxes.Slot(2);
    // Counts matches instead of asking whether one exists, so a level added twice would show as 2.
    // The slots are only compared, never dereferenced.
    auto count = [&] {
        int n = 0;
        for (int i = 0; i < levels[0]->subLevels.End(); ++i)
            n += levels[0]->subLevels.Slot(i) == levels[2];
        return n;
    };
    // The clicks toggle, so the expected counts 1, 0, 1 hold only if the box starts unchecked.
    ASSERT_FALSE(third.IsChecked());
    Click(third);
    EXPECT_EQ(count(), 1);
    Click(third);
    EXPECT_EQ(count(), 0);
    Click(third);
    EXPECT_EQ(count(), 1);
    // Selecting another level and back shows its own sub levels.
    Select(2);
    EXPECT_FALSE(third.IsChecked());
    Select(0);
    EXPECT_TRUE(third.IsChecked());
    EXPECT_TRUE(ui->subLevelCheckboxes.Slot(1)->IsChecked()) << "the side vein of the default leaf";
}

// The panel itself must stay visible while its pages are hidden, since the tabs clicked next are
// found in it.
TEST_F(BindingTest, TheColorTexTabShowsNoPage) {
    NewWithThreeLevels();
    Select(0);
    EXPECT_TRUE(ui->shapePage->IsVisible());
    ShowTab("Color/Tex");
    EXPECT_TRUE(ui->settingsPanel->IsVisible());
    EXPECT_FALSE(ui->shapePage->IsVisible());
    EXPECT_FALSE(ui->placementPage->IsVisible());
    EXPECT_FALSE(ui->randomizePage->IsVisible());
    ShowTab("Randomize");
    EXPECT_TRUE(ui->randomizePage->IsVisible());
    // The tab chosen stays for the next selection.
    Select(1);
    EXPECT_TRUE(ui->randomizePage->IsVisible());
}

// Holding the page scroll bar's lower arrow brings the lowest control into view.
TEST_F(BindingTest, TheShapePageScrollsDownToRelativeRepeat) {
    NewWithThreeLevels();
    Select(0);
    const vxn::LayerBase& clip = *ui->shapePage->GetClipLayer();
    Box page = Place(clip, clip.width, clip.height);
    // Places the box anew on each call, because scrolling moves it, and asks for its full height
    // to lie within the visible part of the page.
    auto inside = [&] {
        Box box = Place(*ui->relativeRepeatBox);
        return box.y >= page.y && box.y + box.height <= page.y + page.height;
    };
    // The box must start out of view, or the scrolling below would prove nothing.
    EXPECT_FALSE(inside());
    auto* bar = dynamic_cast<varnaxwidgets::Scrollbar*>(ui->shapePage->GetScroller());
    ASSERT_NE(bar, nullptr);
    Box arrow = Place(*bar->DecreaseButton());
    MoveTo(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
    Press(platform::MessageType::ButtonDown, arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
    // The button stays down while frames pass, and each frame gives the page a chance to scroll
    // on. The limit of 500 turns a page that does not scroll into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 500 && !inside(); ++i)
        Frame();
    // The hold has to end before the click on the box, which sends a press and a release of its
    // own.
    Press(platform::MessageType::ButtonUp, arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
    EXPECT_TRUE(inside());
    Click(*ui->relativeRepeatBox);
    EXPECT_EQ(levels[0]->relativemarginrepeat, ui->relativeRepeatBox->IsChecked());
}

} // namespace
} // namespace editortest
