// The editor window: the root frame with the top bar of commands, the level panel, the
// settings pages of the selected level, the preview of the generated leaf and the three
// dialogs. Built once at start-up; every widget hangs in the root frame's tree, which owns
// it, and the handlers of the commands and the level bindings are members.
#pragma once

#include "AppState.h"
#include "EventParams.h"
#include "LeafFile.h"
#include "LevelBindings.h"
#include "PointerCollection.h"
#include "RadioButtonGroup.h"
#include "ResizableRect.h"
#include "VirtualFrame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vxn {
class Basic2DLayer;
class Basic2DRawGraphicsLayer;
} // namespace vxn

namespace varnaxwidgets {
class Button;
class Checkbox;
class Frame;
class IResizableGraphic;
class IWidgetObject;
class Label;
class Selectbar;
class Slider;
class SliderBase;
class Spinner;
class Textbox;
struct selectbar_change_params;
struct slider_change_event_params;
} // namespace varnaxwidgets

namespace graphics {
class BezierControl;
class BezierEditor;
struct curve_save_failed_params;
} // namespace graphics

class UI {
    // The frames' border looks, one per theme rectangle in use; they outlive the frames.
    std::array<std::unique_ptr<varnaxwidgets::ResizableRect>, 8> frameLooks;

public:
    // The file dialog's modes, set by the command that opens it.
    enum FileDialogMode : std::int32_t { SaveMode = 0, LoadMode = 1, ExportMode = 2 };
    // The randomize groups (Randomize page rows) and the four spinners of each.
    enum RandomizeGroup {
        AngleGroup,
        SpacingGroup,
        LengthGroup,
        MarginRepeatGroup,
        LevelStrengthGroup
    };
    enum RandomizeValue { Deviation, Chance, Low, High };
    static constexpr int RandomizeGroupCount = 5;
    static constexpr int RandomizeValueCount = 4;

    // Needs the started main object, widget library and theme registry.
    explicit UI(AppState& state);
    ~UI();
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;

    // The message dialog with the two lines, its Close button focused.
    void ShowMessage(const std::string& title, const std::string& text);
    // Shows and loads the settings of a level, or hides them (null).
    void SelectLevel(StemLevel* level);
    // One label and one sub-level checkbox per level of the document, reused between calls.
    void RebuildLevelList();

    varnaxwidgets::Spinner* RandomizeSpinner(RandomizeGroup group, RandomizeValue value) const {
        return randomize[static_cast<int>(group) * RandomizeValueCount + static_cast<int>(value)];
    }

    // The widgets, in the order the editor declares them; all are owned by the root's tree.
    std::unique_ptr<varnaxwidgets::VirtualFrame> root;
    varnaxwidgets::Button *newButton = nullptr, *saveButton = nullptr, *loadButton = nullptr,
                          *refreshButton = nullptr, *exportButton = nullptr,
                          *paramsButton = nullptr, *quitButton = nullptr;
    varnaxwidgets::Button *levelNewButton = nullptr, *deleteButton = nullptr,
                          *renameButton = nullptr;
    varnaxwidgets::Frame *topBar = nullptr, *levelList = nullptr, *levelPanel = nullptr;
    varnaxwidgets::Frame* renameDialog = nullptr;
    varnaxwidgets::Textbox* renameTextBox = nullptr;
    varnaxwidgets::Button *renameOK = nullptr, *renameCancel = nullptr;
    varnaxwidgets::Frame* fileDialog = nullptr;
    varnaxwidgets::Textbox* fileNameTextBox = nullptr;
    varnaxwidgets::Button *fileOK = nullptr, *fileCancel = nullptr;
    std::string lastFileName;
    varnaxwidgets::Label* filePrompt = nullptr;
    std::int32_t fileDialogMode = SaveMode;
    varnaxwidgets::Frame* messageDialog = nullptr;
    varnaxwidgets::Button* messageClose = nullptr;
    varnaxwidgets::Label *messageTitle = nullptr, *messageText = nullptr;
    PointerCollection<varnaxwidgets::Label> levelLabels{50, 50};
    PointerCollection<varnaxwidgets::Checkbox> subLevelCheckboxes{50, 50};
    StemLevel* selectedLevel = nullptr;
    varnaxwidgets::RadioButtonGroup pageTabs;
    varnaxwidgets::Frame* settingsPanel = nullptr;
    varnaxwidgets::Frame *shapePage = nullptr, *placementPage = nullptr, *randomizePage = nullptr;
    varnaxwidgets::Frame* previewPanel = nullptr;
    graphics::BezierControl *curvatureCurve = nullptr, *bladeShapeCurve = nullptr,
                            *lengthCurve = nullptr, *straightenCurve = nullptr,
                            *strengthCurve = nullptr, *veinShapeCurve = nullptr,
                            *marginShapeCurve = nullptr, *marginStrengthCurve = nullptr,
                            *spacingCurve = nullptr, *angleCurve = nullptr;
    varnaxwidgets::Checkbox *bladeBox = nullptr, *combinedBox = nullptr, *veinBox = nullptr,
                            *hasTipBox = nullptr, *marginBox = nullptr,
                            *relativeSpacingBox = nullptr;
    varnaxwidgets::RadioButtonGroup strengthGroup;
    varnaxwidgets::Slider* leafStrengthSlider = nullptr;
    varnaxwidgets::Checkbox* relativeRepeatBox = nullptr;
    varnaxwidgets::Textbox* maxTextBox = nullptr;
    varnaxwidgets::Spinner* maxSpinner = nullptr;
    varnaxwidgets::Textbox* veinLengthTextBox = nullptr;
    varnaxwidgets::Spinner* veinLengthSpinner = nullptr;
    varnaxwidgets::Textbox* repeatTextBox = nullptr;
    varnaxwidgets::Spinner* repeatSpinner = nullptr;
    varnaxwidgets::Spinner* sproutSpinner = nullptr;
    std::array<varnaxwidgets::Spinner*, RandomizeGroupCount * RandomizeValueCount> randomize{};
    varnaxwidgets::Selectbar* distribution = nullptr;

private:
    // Construction, by table of the layout.
    varnaxwidgets::IFrameLook* FrameLook(int rectangle);
    // A frame of the layout: its look a theme rectangle (0: none), its insets, shown.
    varnaxwidgets::Frame* MakeFrame(varnaxwidgets::IWidgetContainer& parent, int x, int y,
                                    int width, int height, bool onTop, int rectangle,
                                    std::array<int, 4> insets);
    varnaxwidgets::Frame* MakePage();
    void BuildTopBar();
    void BuildLevelPanel();
    void BuildDialogs();
    varnaxwidgets::Frame* BuildDialog(const char* title, const char* prompt,
                                      varnaxwidgets::Label** titleLabel = nullptr,
                                      varnaxwidgets::Label** promptLabel = nullptr);
    static void FinishDialog(varnaxwidgets::Frame& dialog, varnaxwidgets::Button& ok,
                             varnaxwidgets::Button& cancel);
    void BuildSettingsPanel();
    void BuildPageTabs();
    void BuildShapePage();
    void BuildLeafStrength(varnaxwidgets::Frame& page);
    void BuildStrengthGroup(varnaxwidgets::Frame& page);
    void BuildPlacementPage();
    void BuildRandomizePage();
    void BuildRandomizeGroup(int group, const char* name, int y0);
    void BuildPreviewPanel();
    // The binding table, in the order a selected level loads the controls.
    void BuildBindings();
    // A text box and spinner pair (the text box is returned through textBox when asked).
    varnaxwidgets::Spinner* ValueControl(varnaxwidgets::Frame& page, int x, int y, int width,
                                         float minimum, float maximum, float step, float value,
                                         varnaxwidgets::Textbox** textBox = nullptr);
    graphics::BezierControl* CurveControl(varnaxwidgets::Frame& page, int x, int y);
    varnaxwidgets::Checkbox* BoxControl(varnaxwidgets::Frame& page, const char* text, int x, int y);

    // The commands (the top bar, the level buttons and the dialogs).
    void OnNew(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnSave(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnLoad(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnRefresh(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnExport(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnParams(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnQuit(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnLevelNew(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnDelete(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnRename(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnRenameOK(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnRenameCancel(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnFileOK(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnFileCancel(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnMessageClose(empty_event_params, varnaxwidgets::IWidgetObject&, Any, std::string);
    void OnCurveSaveFailed(graphics::curve_save_failed_params params, graphics::BezierEditor&, Any,
                           std::string);
    void OpenFileDialog(const char* prompt, FileDialogMode mode);
    void SaveLeaf(const std::string& path);
    void LoadLeaf(const std::string& path);
    void ExportLeaf();
    void AdoptDocument(LeafLoadResult loaded);
    // Generates the document into the outline image, replacing the generated leaf; a
    // truncated leaf is reported under the command's name.
    void GenerateLeaf(const char* command);

    // The level bindings: field writers, selection and the sub-level and page handlers.
    void OnFlagChanged(empty_event_params, varnaxwidgets::IWidgetObject& source, Any, std::string);
    void OnValueChanged(varnaxwidgets::slider_change_event_params,
                        varnaxwidgets::SliderBase& source, Any, std::string);
    void OnDistributionChanged(varnaxwidgets::selectbar_change_params params,
                               varnaxwidgets::Selectbar&, Any, std::string);
    void OnRelationChanged(empty_event_params, varnaxwidgets::RadioButtonGroup&, Any, std::string);
    void OnLevelClicked(empty_event_params, varnaxwidgets::IWidgetObject& label, Any, std::string);
    void OnSubLevelChanged(empty_event_params, varnaxwidgets::IWidgetObject& box, Any, std::string);
    void OnPageChanged(empty_event_params, varnaxwidgets::RadioButtonGroup&, Any, std::string);
    // Hides the three pages and shows the one whose tab is checked, if any.
    void ShowCheckedPage();
    void ApplyDistributionRule();
    void ApplyRelationRule();

    AppState& state;
    // Which level field each settings control edits (filled once the pages exist).
    LevelBindings bindings;
    // The pages the tabs stand for, by tag (tag 0: no page).
    std::array<varnaxwidgets::Frame*, 4> pagesByTag{};
    // The preview: the picture frames drawn once, the raw layer showing both pictures.
    std::unique_ptr<vxn::Basic2DLayer> previewLayer;
    std::unique_ptr<vxn::Basic2DRawGraphicsLayer> previewPictures;
    std::array<std::unique_ptr<varnaxwidgets::IResizableGraphic>, 2> pictureFrames;
    // The level whose curves the curve controls show: the last selected one. A replaced
    // document holding it is kept alive until another level is selected.
    StemLevel* shownLevel = nullptr;
    std::unique_ptr<LeafDocument> shownDocument;
};
