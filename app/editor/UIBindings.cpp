// The level bindings: the binding table, the field writers and the coupling rules, the
// selection of a level and the rebuilt level list with its sub-level checkboxes.
#include "UI.h"

#include "BezierControl.h"
#include "Button.h"
#include "ButtonBP.h"
#include "Checkbox.h"
#include "CheckboxBP.h"
#include "Frame.h"
#include "Label.h"
#include "LabelStyle.h"
#include "RadioButton.h"
#include "Selectbar.h"
#include "Slider.h"
#include "SliderBP.h"
#include "Spinner.h"
#include "TextboxBP.h"
#include "ThemeRegistry.h"

using namespace varnaxwidgets;

namespace {

// Level labels show the selected level in font 2, the others in font 0.
constexpr int LevelFont = 0;
constexpr int SelectedLevelFont = 2;
constexpr int LevelPointer = 5;
constexpr int LevelRowHeight = 22;
// The box of row i lies at 205 + 26 * i, so the third one is at 257; the rows start below the "Sub
// Levels" title that BuildPlacementPage puts at 180.
constexpr int SubLevelTop = 205;
constexpr int SubLevelRowHeight = 26;

// Compares addresses, so two levels of the same name stay distinct. A null sub is among no level's
// sub levels.
bool IsSubLevel(const StemLevel& level, const StemLevel* sub) {
    for (int i = 0; i < level.subLevels.End(); ++i)
        if (sub && level.subLevels.Slot(i) == sub)
            return true;
    return false;
}

} // namespace

// Each row pairs a control with a pointer to a member of StemLevel, not with a field of one level,
// so the same table serves whichever level is selected. The control pointers are copied into the
// rows here, so the pages must be built first. SelectLevel loads a level through the table, and
// the change handlers look up their row in it by the control that fired.
void UI::BuildBindings() {
    using S = StemLevel;
    // Curves: keep x order, lock end heights, range keys.
    auto curve = [this](graphics::BezierControl* control,
                        std::unique_ptr<graphics::BezierPath> S::*field, bool keepXOrder,
                        bool lockEndHeights, bool rangeKeys) {
        bindings.Add(CurveBinding{control, field, keepXOrder, lockEndHeights, rangeKeys});
    };
    auto flag = [this](Checkbox* control, bool S::*field) {
        bindings.Add(FlagBinding{control, field});
    };
    auto value = [this](SliderBase* control, float S::*field, Unit unit) {
        bindings.Add(ValueBinding{control, unit, field});
    };
    curve(curvatureCurve, &S::curvature, false, false, true);
    curve(bladeShapeCurve, &S::shape, false, false, true);
    flag(bladeBox, &S::hasblade);
    curve(lengthCurve, &S::length_power, true, false, false);
    value(maxSpinner, &S::maxlength, Unit::Percent);
    curve(straightenCurve, &S::straighten, true, false, false);
    curve(strengthCurve, &S::power, true, false, false);
    curve(veinShapeCurve, &S::thickness, true, false, true);
    value(veinLengthSpinner, &S::veinlength, Unit::Percent);
    flag(veinBox, &S::hasvein);
    bindings.Add(DistributionBinding{distribution});
    flag(hasTipBox, &S::tip);
    curve(spacingCurve, &S::stemspacing, true, false, false);
    flag(relativeSpacingBox, &S::relativespacing);
    curve(angleCurve, &S::angle, true, false, false);
    curve(marginShapeCurve, &S::margin, false, true, true);
    flag(marginBox, &S::hasmargin);
    flag(relativeRepeatBox, &S::relativemarginrepeat);
    value(leafStrengthSlider, &S::marginsizeleafpower, Unit::AsIs);
    value(repeatSpinner, &S::marginrepeat, Unit::AsIs);
    bindings.Add(RelationBinding{&strengthGroup});
    curve(marginStrengthCurve, &S::marginstrength, true, false, false);
    flag(combinedBox, &S::combined);
    value(sproutSpinner, &S::sprout, Unit::Percent);

    // The randomize groups, each as deviation, chance, low, high; the angle group's values
    // are angles except its chance.
    VariationGroup S::*const groups[RandomizeGroupCount] = {
        &S::anglerandomize, &S::spacingrandomize, &S::lengthrandomize, &S::marginrepeatrandomize,
        &S::levelstrengthrandomize};
    // A place in these arrays is the enum value that also picks the spinner below. Reordering an
    // array without its enum would still compile, but would tie spinners to the wrong fields.
    float VariationGroup::*const members[RandomizeValueCount] = {
        &VariationGroup::rla, &VariationGroup::rlbc, &VariationGroup::rlbl, &VariationGroup::rlbh};
    for (int group = 0; group < RandomizeGroupCount; ++group)
        for (int member = 0; member < RandomizeValueCount; ++member) {
            // The angle group's low, high and deviation are degrees while its chance is a
            // percentage; in the spacing group all four are percentages.
            bool degrees = group == AngleGroup && member != Chance;
            // The plain field is null because the value lies one step deeper: groups[group] leads
            // from the level to its VariationGroup, and members[member] from there to the number.
            bindings.Add(ValueBinding{
                RandomizeSpinner(RandomizeGroup(group), RandomizeValue(member)),
                degrees ? Unit::Degrees : Unit::Percent, nullptr, groups[group], members[member]});
        }
}

void UI::OnFlagChanged(empty_event_params, IWidgetObject& source, Any, std::string) {
    // All the flag boxes share this handler, and the row found for the source says which field to
    // write. Without a row or a selected level the change is dropped.
    const FlagBinding* row = bindings.FlagOf(&source);
    if (row && selectedLevel)
        selectedLevel->*row->field = row->control->IsChecked();
}

void UI::OnValueChanged(slider_change_event_params, SliderBase& source, Any, std::string) {
    const ValueBinding* row = bindings.ValueOf(&source);
    // The slider holds the number as shown; StoredValue converts it by the row's unit before it
    // goes into the level.
    if (row && selectedLevel)
        row->Of(*selectedLevel) = StoredValue(source.Value(), row->unit);
}

void UI::OnDistributionChanged(selectbar_change_params params, Selectbar&, Any, std::string) {
    if (!selectedLevel)
        return;
    // The data is the int attached to the item in BuildPlacementPage, and the type asked for here
    // has to match it. The store comes before the rule, which reads the level and not the control.
    selectedLevel->distribution = params.data.As<int>();
    ApplyDistributionRule();
}

// A circular distribution places its stems in rings, where the angle curve plays no part.
void UI::ApplyDistributionRule() {
    // Neither this rule nor ApplyRelationRule checks selectedLevel, so a caller must make sure
    // that a level is selected.
    if (selectedLevel->distribution == Circular)
        angleCurve->Disable();
    else
        angleCurve->Enable();
}

void UI::OnRelationChanged(empty_event_params, RadioButtonGroup& group, Any, std::string) {
    IRadioButton* checked = group.GetChecked();
    if (!checked || !selectedLevel)
        return;
    selectedLevel->marginsizerelation = checked->tag;
    ApplyRelationRule();
}

// The margin strength curve only counts when the margin size follows it.
void UI::ApplyRelationRule() {
    if (selectedLevel->marginsizerelation == MarginStrength)
        marginStrengthCurve->Enable();
    else
        marginStrengthCurve->Disable();
}

void UI::OnLevelClicked(empty_event_params, IWidgetObject& label, Any, std::string) {
    // RebuildLevelList puts the level into userData, and renews it whenever a row passes to
    // another level.
    SelectLevel(static_cast<StemLevel*>(label.userData));
}

// Checking a level's box makes it a sub level of the selected level, once; unchecking takes
// it out. Any level may be checked, the selected one included.
void UI::OnSubLevelChanged(empty_event_params, IWidgetObject& source, Any, std::string) {
    if (!selectedLevel)
        return;
    auto& box = static_cast<Checkbox&>(source);
    auto* level = static_cast<StemLevel*>(box.userData);
    // The list changes only where it disagrees with the box. When SelectLevel toggles a box to
    // match the newly selected level, the two already agree, so a Change raised by that toggle
    // adds and removes nothing.
    bool among = IsSubLevel(*selectedLevel, level);
    if (box.IsChecked() && !among)
        selectedLevel->AddSubLevel(level);
    else if (!box.IsChecked() && among)
        selectedLevel->RemoveSubLevel(level);
}

void UI::OnPageChanged(empty_event_params, RadioButtonGroup&, Any, std::string) {
    ShowCheckedPage();
}

void UI::ShowCheckedPage() {
    shapePage->Hide();
    placementPage->Hide();
    randomizePage->Hide();
    IRadioButton* checked = pageTabs.GetChecked();
    // A tab with tag 0 has no page and leaves all three hidden. The upper bound keeps the tag
    // inside pagesByTag, whose four entries allow 1 to 3.
    if (checked && checked->tag > 0 && checked->tag < static_cast<int>(pagesByTag.size()))
        pagesByTag[checked->tag]->Show();
}

// Null means that nothing is selected. The pointer is set before the controls are loaded, so a
// handler that runs during loading writes to the new level and not to the one before it.
void UI::SelectLevel(StemLevel* level) {
    selectedLevel = level;
    for (int i = 0; i < levelLabels.End(); ++i)
        levelLabels.Slot(i)->SetFont(
            Theme().fonts[level && levelLabels.Slot(i)->userData == level ? SelectedLevelFont
                                                                          : LevelFont]);
    // This path returns before shownLevel changes, because the curve controls still show the last
    // level. The Params button is left alone for the same reason: OnParams exports shownLevel, not
    // selectedLevel.
    if (!level) {
        deleteButton->Disable();
        renameButton->Disable();
        settingsPanel->Hide();
        return;
    }
    deleteButton->Enable();
    renameButton->Enable();
    paramsButton->Enable();
    bindings.Load(*level);
    // The curve controls show this level's curves now, not those of a replaced document.
    shownLevel = level;
    // A replaced document may own the curves shown until now, so it is released only after Load
    // has turned the controls to the new level.
    shownDocument.reset();
    for (int i = 0; i < subLevelCheckboxes.End(); ++i) {
        Checkbox* box = subLevelCheckboxes.Slot(i);
        if (IsSubLevel(*level, static_cast<StemLevel*>(box->userData)) != box->IsChecked())
            box->Toggle(true);
    }
    settingsPanel->Show();
    ShowCheckedPage();
}

// Rows are reused and their number never shrinks: going from five levels to three rebinds rows 0
// to 2 and hides rows 3 and 4. Fonts and check marks are not touched here; SelectLevel sets them.
void UI::RebuildLevelList() {
    if (!state.document)
        return;
    int i = 0;
    for (auto* node = state.document->levels.FirstNode(); node; node = node->next, ++i) {
        StemLevel* level = node->item;
        // Since i rises by one per level, a single Add is enough to make row i exist. Labels and
        // boxes are added in step, so both lists keep the same length.
        if (i >= levelLabels.End()) {
            Label* label = MakeLabel(*levelList, LabelStyle::Text, "", 0, 0, 200);
            label->Click.Register(this, &UI::OnLevelClicked);
            levelLabels.Add(label);
        }
        if (i >= subLevelCheckboxes.End()) {
            auto* box = new Checkbox(Theme().checkboxLooks[0], *placementPage);
            box->SetText("");
            box->Resize(120, 0);
            box->Change.Register(this, &UI::OnSubLevelChanged);
            subLevelCheckboxes.Add(box);
        }
        Label* label = levelLabels.Slot(i);
        label->Show();
        label->Move(0, LevelRowHeight * i);
        label->SetText(level->name);
        // Row i can stand for another level than before: once the level of row 1 is deleted, the
        // next one moves up into that row. The pointer is therefore renewed on every rebuild, here
        // and for the box.
        label->userData = level;
        label->pointerType = LevelPointer;
        Checkbox* box = subLevelCheckboxes.Slot(i);
        box->Show();
        box->Move(0, SubLevelTop + SubLevelRowHeight * i);
        box->SetText(level->name);
        box->userData = level;
    }
    // The label count bounds the box list too, which relies on both having grown together.
    for (int surplus = i; surplus < levelLabels.End(); ++surplus) {
        subLevelCheckboxes.Slot(surplus)->Hide();
        levelLabels.Slot(surplus)->Hide();
    }
}
