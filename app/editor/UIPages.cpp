// Building the settings panel: its page tabs and the Shape, Placement and Randomize pages,
// each control's field writer registered right after the control is made; then the preview
// panel.
#include "UI.h"

#include "Basic2DLayer.h"
#include "Basic2DRawGraphicsLayer.h"
#include "BezierControl.h"
#include "ButtonBP.h"
#include "Checkbox.h"
#include "CheckboxBP.h"
#include "Frame.h"
#include "Label.h"
#include "LabelStyle.h"
#include "NumberText.h"
#include "RadioButton.h"
#include "ResizableRect.h"
#include "Scrollbar.h"
#include "Selectbar.h"
#include "Slider.h"
#include "SliderBP.h"
#include "Spinner.h"
#include "Textbox.h"
#include "TextboxBP.h"
#include "ThemeRegistry.h"

using namespace varnaxwidgets;

namespace {

// The page tabs' tags name the pages by their place in UI::pagesByTag.
enum PageTag { NoPage = 0, ShapeTag = 1, PlacementTag = 2, RandomizeTag = 3 };

// Sets the speed a held button or key reaches and the small-step time that goes with it.
void SetSpeed(Spinner& spinner, float speed, float minimum, float maximum) {
    spinner.speed = speed;
    // The time is the range divided by the speed, cut to a whole number: 0 to 100 at speed 50
    // gives 2, and 1 to 40 at speed 10 gives 3.9, stored as 3. The speed must not be zero.
    spinner.smallStepTime = static_cast<std::int32_t>((maximum - minimum) / speed);
}

} // namespace

// The pages lie on top of each other; each scrolls with a bar of its own.
Frame* UI::MakePage() {
    // The settings panel must exist already. The page starts at 21, below the row of tabs at 0,
    // and stays hidden until ShowCheckedPage picks it.
    Frame* page = MakeFrame(*settingsPanel, 0, 21, 354, 600, false, 2, {10, 10, 0, 5});
    // The page takes ownership of its scrollbar, but the bar is created on the panel and not
    // inside the page it scrolls.
    page->SetScroller(std::make_unique<Scrollbar>(Theme().sliderLooks[1], *settingsPanel));
    page->Hide();
    return page;
}

void UI::BuildSettingsPanel() {
    settingsPanel = MakeFrame(*root, 244, 60, 354, 660, false, 0, {0, 0, 0, 0});
    settingsPanel->Hide();
    shapePage = MakePage();
    placementPage = MakePage();
    randomizePage = MakePage();
    // The order has to follow the PageTag values, as ShowCheckedPage uses a tab's tag as the
    // index. Entry 0 is the null page of NoPage.
    pagesByTag = {nullptr, shapePage, placementPage, randomizePage};
}

void UI::BuildPageTabs() {
    struct Tab {
        const char* text;
        int x, width, tag;
    };
    // The last tab carries NoPage, so checking it leaves the panel without a page.
    const Tab tabs[] = {{"Shape", 5, 67, ShapeTag},
                        {"Placement", 70, 0, PlacementTag},
                        {"Randomize", 155, 0, RandomizeTag},
                        {"Color/Tex", 240, 0, NoPage}};
    RadioButton* first = nullptr;
    for (const Tab& tab : tabs) {
        auto* button = new RadioButton(Theme().checkboxLooks[1], *settingsPanel);
        button->SetText(tab.text);
        button->Move(tab.x, 0);
        button->Resize(tab.width, 0);
        button->tag = tab.tag;
        pageTabs.Add(button);
        first = first ? first : button;
    }
    pageTabs.Change.Register(this, &UI::OnPageChanged);
    // The handler is registered before the first tab is checked, so a Change raised by the check
    // reaches OnPageChanged. That handler uses the three pages and pagesByTag, so
    // BuildSettingsPanel has to run before this method.
    first->Check();
}

// Unlike the boxes and spinners, a curve gets no handler that writes a field; its row in
// BuildBindings names the path it works on. The only event followed here is a failed save from its
// editor, which ends in the message dialog.
graphics::BezierControl* UI::CurveControl(Frame& page, int x, int y) {
    auto* curve = new graphics::BezierControl(page, Theme().buttonLooks[0]);
    curve->Resize(140, 80);
    curve->Move(x, y);
    curve->Editor().SaveFailed.Register(this, &UI::OnCurveSaveFailed);
    return curve;
}

// The box can write a field only once BuildBindings has given it a row, since OnFlagChanged
// ignores a box it cannot find in the table.
Checkbox* UI::BoxControl(Frame& page, const char* text, int x, int y) {
    auto* box = new Checkbox(Theme().checkboxLooks[0], page);
    box->SetText(text);
    box->Move(x, y);
    box->Resize(120, 0);
    box->Change.Register(this, &UI::OnFlagChanged);
    return box;
}

// Makes a number field from two widgets: the text box comes first because the spinner is created
// around it. Position and width apply to the text box. The caller receives the spinner, and also
// the text box if it passes a place for it.
Spinner* UI::ValueControl(Frame& page, int x, int y, int width, float minimum, float maximum,
                          float step, float value, Textbox** textBox) {
    auto* box = new Textbox(Theme().textboxLooks[1], page);
    box->SetText(FormatFixed2(value));
    box->Move(x, y);
    box->Resize(width, 0);
    Spinner* spinner =
        CreateSpinner(Theme().sliderLooks[1], page, box, minimum, maximum, step, value);
    spinner->Change.Register(this, &UI::OnValueChanged);
    if (textBox)
        *textBox = box;
    return spinner;
}

void UI::BuildShapePage() {
    // The page has two columns, at 0 and 160. Where a part can be switched off, its box has an
    // empty text and the title stands 26 to the right of the column edge, as with Blade at 26 and
    // Vein at 186.
    Frame& page = *shapePage;
    MakeLabel(page, LabelStyle::Title, "Curvature", 0, 0, 150);
    curvatureCurve = CurveControl(page, 0, 20);
    MakeLabel(page, LabelStyle::Title, "Blade", 26, 120, 150);
    MakeLabel(page, LabelStyle::ShadedText, "Shape", 0, 145, 150);
    bladeBox = BoxControl(page, "", 0, 120);
    bladeShapeCurve = CurveControl(page, 0, 160);
    MakeLabel(page, LabelStyle::Title, "Length", 0, 260, 150);
    lengthCurve = CurveControl(page, 0, 280);
    MakeLabel(page, LabelStyle::Text, "max % ", 0, 377, 150);
    maxSpinner = ValueControl(page, 56, 370, 65, 0.0f, 100.0f, 0.1f, 0.0f, &maxTextBox);
    // The step of 0.1 alone would make a long way of 0 to 100, so the three spinners of this page
    // also get a speed for a held button or key.
    SetSpeed(*maxSpinner, 50.0f, 0.0f, 100.0f);
    MakeLabel(page, LabelStyle::Title, "Straighten", 0, 420, 150);
    straightenCurve = CurveControl(page, 0, 440);

    MakeLabel(page, LabelStyle::Title, "Strength", 160, 0, 150);
    strengthCurve = CurveControl(page, 160, 20);
    MakeLabel(page, LabelStyle::Title, "Vein", 186, 120, 150);
    veinBox = BoxControl(page, "", 160, 120);
    MakeLabel(page, LabelStyle::ShadedText, "Shape", 160, 145, 150);
    veinShapeCurve = CurveControl(page, 160, 160);
    MakeLabel(page, LabelStyle::Text, "length % ", 160, 257, 150);
    veinLengthSpinner =
        ValueControl(page, 216, 250, 65, 0.0f, 100.0f, 0.1f, 0.0f, &veinLengthTextBox);
    SetSpeed(*veinLengthSpinner, 50.0f, 0.0f, 100.0f);
    MakeLabel(page, LabelStyle::Title, "Margin", 186, 300, 150);
    marginBox = BoxControl(page, "", 160, 300);
    MakeLabel(page, LabelStyle::Text, "Shape", 160, 325, 150);
    marginShapeCurve = CurveControl(page, 160, 340);
    MakeLabel(page, LabelStyle::Note, "Relative size", 160, 430, 150);
    MakeLabel(page, LabelStyle::Text, "Leaf Strength", 170, 450, 150);
    BuildLeafStrength(page);
    BuildStrengthGroup(page);
    MakeLabel(page, LabelStyle::Text, "Strength", 160, 622, 150);
    marginStrengthCurve = CurveControl(page, 160, 637);
    MakeLabel(page, LabelStyle::Text, "Repeat ", 160, 734, 150);
    repeatSpinner = ValueControl(page, 216, 727, 65, 1.0f, 40.0f, 0.1f, 0.0f, &repeatTextBox);
    SetSpeed(*repeatSpinner, 10.0f, 1.0f, 40.0f);
    relativeRepeatBox = BoxControl(page, "Relative repeat", 160, 770);
}

void UI::BuildLeafStrength(Frame& page) {
    leafStrengthSlider = new Slider(Theme().sliderLooks[0], page);
    leafStrengthSlider->SetText("");
    leafStrengthSlider->Move(170, 466);
    leafStrengthSlider->Resize(125, 50);
    leafStrengthSlider->SetMinimum(0.0f);
    leafStrengthSlider->SetMaximum(1.0f);
    // Over the range 0 to 1 this gives a hundred steps, with a tick at every tenth one. The limits
    // are set before the value.
    leafStrengthSlider->SetQuantum(0.01f);
    leafStrengthSlider->SetValue(0.0f);
    leafStrengthSlider->SetTickSpacing(0.1f);
    // Clears just the numeric label bit and keeps the other label flags.
    leafStrengthSlider->labelFlags &= ~SliderLabels::NumericLabels;
    // Registered last, so the SetValue above cannot reach the handler. It is the same handler the
    // spinners use, as it takes any SliderBase.
    leafStrengthSlider->Change.Register(this, &UI::OnValueChanged);
}

// None, Blade size, Blade strength, Margin strength: the tag is the stored relation.
void UI::BuildStrengthGroup(Frame& page) {
    strengthGroup.Change.Register(this, &UI::OnRelationChanged);
    const char* texts[] = {"None", "Blade size", "Blade strength", "Margin strength"};
    // The place of a text in the array becomes the number stored in the level, so reordering the
    // texts would change what existing levels mean. The buttons lie at 516, 541, 566 and 591,
    // above the "Strength" label at 622.
    for (int tag = 0; tag < 4; ++tag) {
        auto* button = new RadioButton(Theme().checkboxLooks[0], page);
        button->SetText(texts[tag]);
        button->Move(172, 516 + 25 * tag);
        button->Resize(120, 0);
        button->tag = tag;
        strengthGroup.Add(button);
    }
}

void UI::BuildPlacementPage() {
    Frame& page = *placementPage;
    MakeLabel(page, LabelStyle::Title, "Distribution Method", 0, 0, 150);
    distribution = new Selectbar(Theme().sliderLooks[0], page);
    distribution->SetText("");
    distribution->Move(0, 20);
    distribution->Resize(300, 80);
    // The pair type turns each enum value into an int, so the Any made from it holds an int, as
    // OnDistributionChanged expects when it reads the data back.
    const std::pair<const char*, int> items[] = {{"Free", Free},   {"Opposite", Opposite},
                                                 {"Alter", Alter}, {"Circular", Circular},
                                                 {"Top", Top},     {"Bottom", Bottom}};
    for (const auto& [text, value] : items)
        distribution->AddItem(text, Any::Of(value));
    distribution->Change.Register(this, &UI::OnDistributionChanged);
    hasTipBox = BoxControl(page, "Has tip", 0, 80);
    combinedBox = BoxControl(page, "Combined", 0, 108);
    MakeLabel(page, LabelStyle::Text, "Sprout pos %", 0, 149, 150);
    // Starts at 100 in a range up to 200, unlike the other percentages here, which start at 0. It
    // passes no place for the text box, so only the spinner is kept.
    sproutSpinner = ValueControl(page, 87, 140, 45, 0.0f, 200.0f, 1.0f, 100.0f);
    // RebuildLevelList adds a box per level under this title, from 205 downwards, so the left
    // column below it has to stay free of fixed controls.
    MakeLabel(page, LabelStyle::Title, "Sub Levels", 0, 180, 150);
    MakeLabel(page, LabelStyle::Title, "Spacing", 160, 80, 150);
    spacingCurve = CurveControl(page, 160, 100);
    relativeSpacingBox = BoxControl(page, "Relative", 160, 190);
    MakeLabel(page, LabelStyle::Title, "Angle", 160, 225, 150);
    angleCurve = CurveControl(page, 160, 245);
}

void UI::BuildRandomizePage() {
    // The groups are 125 apart, and the last row of a group lies 72 below its top: Spacing starts
    // at 125 and has its last labels at 197, clear of the Length title at 250.
    BuildRandomizeGroup(AngleGroup, "Angle", 0);
    BuildRandomizeGroup(SpacingGroup, "Spacing", 125);
    BuildRandomizeGroup(LengthGroup, "Length", 250);
    BuildRandomizeGroup(MarginRepeatGroup, "Margin Repeat", 375);
    BuildRandomizeGroup(LevelStrengthGroup, "Level Strength", 500);
}

// One row of chance, low and high and one of the deviation, in degrees for the angle group
// and in percent for the others; \xB0 is the degree sign and \xBB, \xB1 the guillemet and
// the plus-minus sign of Windows-1252.
void UI::BuildRandomizeGroup(int group, const char* name, int y0) {
    Frame& page = *randomizePage;
    bool angle = group == AngleGroup;
    // Low and high may be negative, from -45 to 45 degrees or -200 to 200 percent. The deviation
    // is an amount to either side, so it starts at 0.
    float range = angle ? 45.0f : 200.0f;
    float deviation = angle ? 45.0f : 100.0f;
    const char* unit = angle ? "\xB0" : "%";
    // All groups share one array, and this points to the first spinner of the group's own stretch.
    // Chance, Low, High and Deviation then count from there, whatever the order in which they are
    // created.
    Spinner** row = &randomize[group * RandomizeValueCount];
    MakeLabel(page, LabelStyle::Title, name, 0, y0, 150);
    // The chance stays a percentage in the angle group too, which is why its label is a fixed
    // percent sign and BuildBindings exempts it from degrees.
    row[Chance] = ValueControl(page, 0, y0 + 20, 60, 0.0f, 100.0f, 0.1f, 0.0f);
    MakeLabel(page, LabelStyle::Text, "% \xBB ", 80, y0 + 27, 150);
    row[Low] = ValueControl(page, 125, y0 + 20, 55, -range, range, 0.01f, 0.0f);
    MakeLabel(page, LabelStyle::Text, std::string(unit) + "  - ", 198, y0 + 27, 150);
    row[High] = ValueControl(page, 228, y0 + 20, 55, -range, range, 0.01f, 0.0f);
    MakeLabel(page, LabelStyle::Text, unit, 302, y0 + 27, 150);
    // The spaces push the plus-minus sign to the right, towards the deviation field at 228.
    MakeLabel(page, LabelStyle::Text, "otherwise" + std::string(18, ' ') + "\xB1", 80, y0 + 72,
              150);
    row[Deviation] = ValueControl(page, 228, y0 + 65, 55, 0.0f, deviation, 0.01f, 0.0f);
    MakeLabel(page, LabelStyle::Text, unit, 302, y0 + 72, 150);
}

void UI::BuildPreviewPanel() {
    previewPanel = MakeFrame(*root, 605, 80, 392, 600, false, 2, {5, 5, 5, 5});
    previewLayer = std::make_unique<vxn::Basic2DLayer>(12, 12, 0, 0);
    // The layers are handed on as plain pointers while the unique_ptr members keep owning them, so
    // those members must live as long as the panel draws them.
    previewPanel->GetWidgetLayer()->Add(previewLayer.get(), 0);
    previewPictures = std::make_unique<vxn::Basic2DRawGraphicsLayer>(0, 0);
    previewLayer->Add(previewPictures.get(), 0);
    // Both pictures are shown at half their size in each direction.
    constexpr int Width = AppState::PictureWidth / 2, Height = AppState::PictureHeight / 2;
    constexpr int OutlineTop = 290;
    for (int i = 0; i < 2; ++i) {
        // Frame 0 lies at 0 and frame 1 at 290, the same tops at which the leaf and outline images
        // are drawn below; the two places have to change together.
        pictureFrames[i] = std::make_unique<ResizableRect>(*Theme().rectangles[6]);
        pictureFrames[i]->Draw(*previewLayer, 0, i * OutlineTop, Width, Height, 0);
    }
    // The images are placed here once. OnRefresh only refills them and shows the panel, without
    // drawing them into the layer again.
    state.leafImage.DrawFlipped(*previewPictures, 0, 0, Width, Height);
    state.outlineImage.DrawFlipped(*previewPictures, 0, OutlineTop, Width, Height);
    // The same clear values as in OnRefresh: 0x00 for the leaf and 0xFF for the outline.
    state.leafImage.Clear(0x00);
    state.outlineImage.Clear(0xFF);
    previewPanel->Hide();
}
