// The editor's commands: New, Save, Load, Refresh, Export, Params and Quit, the level
// commands and the three dialogs.
#include "UI.h"

#include "BezierEditor.h"
#include "Button.h"
#include "FillGeneratedStem.h"
#include "Frame.h"
#include "Label.h"
#include "LeafFile.h"
#include "LeafGenerator.h"
#include "LeafPaths.h"
#include "SvgExport.h"
#include "Textbox.h"
#include "ThemeFile.h"
#include "VXNMain.h"
#include "Windows1252Text.h"

#include <cstdio>
#include <filesystem>

using namespace varnaxwidgets;

namespace {

// The title of the parser's error box.
constexpr const char* XmlErrorCaption = "XML Parsing error";
// The leaf New starts from: in the working folder, or where the theme is looked for.
constexpr const char* DefaultLeafFile = "new.leaf.xml";

std::uint32_t Clock() {
    return vxn::VXNMain::Instance()->CurrentTime;
}

// A reason from the file system (UTF-8) as the message dialog shows it.
std::string Shown(const std::string& utf8) {
    return Utf8ToWindows1252(utf8, '?');
}

} // namespace

void UI::OnNew(empty_event_params, IWidgetObject&, Any, std::string) {
    AdoptDocument(OpenDocument(FindThemeFile(ThemeFolders(), DefaultLeafFile).file, Clock()));
}

// A document read by New or Load becomes the current one; one that does not parse leaves
// the current document as it was, after the parser's error box.
void UI::AdoptDocument(LeafLoadResult loaded) {
    if (!loaded.document) {
        vxn::VXNMain::Instance()->System().ShowMessageBox(loaded.error, XmlErrorCaption);
        return;
    }
    // The curve controls keep showing the last selected level until another one is
    // selected, so the document holding it stays alive until then.
    if (shownLevel && shownLevel->document == state.document.get())
        shownDocument = std::move(state.document);
    state.document = std::move(loaded.document);
    saveButton->Enable();
    refreshButton->Enable();
    exportButton->Enable();
    levelNewButton->Enable();
    SelectLevel(nullptr);
    RebuildLevelList();
    previewPanel->Hide();
}

void UI::OnSave(empty_event_params, IWidgetObject&, Any, std::string) {
    OpenFileDialog("Enter the filename to be saved", SaveMode);
}

void UI::OnLoad(empty_event_params, IWidgetObject&, Any, std::string) {
    OpenFileDialog("Enter the file to be loaded", LoadMode);
}

void UI::OnExport(empty_event_params, IWidgetObject&, Any, std::string) {
    OpenFileDialog("Enter the filename to export.", ExportMode);
}

// The dialog offers the last confirmed name, all of it selected, the caret at its end.
void UI::OpenFileDialog(const char* prompt, FileDialogMode mode) {
    filePrompt->SetText(prompt);
    fileDialogMode = mode;
    fileDialog->Show();
    fileDialog->Activate();
    fileNameTextBox->SetText(lastFileName);
    fileNameTextBox->SelectAll();
    fileNameTextBox->Focus();
}

void UI::OnFileOK(empty_event_params, IWidgetObject&, Any, std::string) {
    lastFileName = fileNameTextBox->GetText();
    std::string path = LeafFilePath(lastFileName);
    switch (fileDialogMode) {
    case SaveMode:
        SaveLeaf(path);
        break;
    case LoadMode:
        LoadLeaf(path);
        break;
    case ExportMode:
        ExportLeaf();
        break;
    }
    fileDialog->Hide();
}

void UI::OnFileCancel(empty_event_params, IWidgetObject&, Any, std::string) {
    fileDialog->Hide();
}

// Written whole through a temporary file, so a failed save leaves the old file as it was.
void UI::SaveLeaf(const std::string& path) {
    std::error_code exists;
    std::filesystem::create_directory(SaveFolder, exists);
    std::string error;
    if (state.document && !SaveDocument(*state.document, SystemPath(path), &error))
        ShowMessage("Save", "Could not write " + Shown(error));
}

void UI::LoadLeaf(const std::string& path) {
    std::error_code unknown;
    if (!std::filesystem::exists(SystemPath(path), unknown)) {
        ShowMessage("Load File", "Cannot find the given file: " + path);
        return;
    }
    AdoptDocument(OpenDocument(SystemPath(path), Clock()));
}

// The leaf as last generated; only when nothing has been generated yet is it grown first.
void UI::ExportLeaf() {
    if (!state.generated) {
        state.outlineImage.Clear(0xFF);
        GenerateLeaf("Export");
    }
    std::string error;
    if (!ExportSvg(*state.generated, SystemPath(ExportFilePath(lastFileName)),
                   AppState::PictureWidth, AppState::PictureHeight, &error))
        ShowMessage("Export", "Could not write " + Shown(error));
}

void UI::OnRefresh(empty_event_params, IWidgetObject&, Any, std::string) {
    state.outlineImage.Clear(0xFF);
    state.leafImage.Clear(0x00);
    GenerateLeaf("Refresh");
    FillGeneratedStem(*state.generated, state.leafImage.Surface());
    previewPanel->Show();
}

// A document without levels grows nothing. Growth cut short by a limit keeps what was
// grown, and the message dialog says why.
void UI::GenerateLeaf(const char* command) {
    auto leaf = std::make_unique<GeneratedLeaf>();
    if (state.document && state.document->LevelCount() > 0)
        *leaf = Generate(*state.document, state.outlineImage.Surface());
    state.generated = std::move(leaf);
    if (state.generated->truncated)
        ShowMessage(command, std::string("The leaf was truncated: growth stopped at the ") +
                                 state.generated->LimitName() + " limit.");
}

void UI::OnParams(empty_event_params, IWidgetObject&, Any, std::string) {
    std::string error;
    if (shownLevel && !ExportParameterCurves(*shownLevel, SystemPath(ParameterFolder), &error))
        ShowMessage("Params", "Could not write " + Shown(error));
}

void UI::OnQuit(empty_event_params, IWidgetObject&, Any, std::string) {
    state.running = false;
}

void UI::OnLevelNew(empty_event_params, IWidgetObject&, Any, std::string) {
    if (!state.document)
        return;
    StemLevel* level = state.document->CreateLevel();
    char name[32];
    std::snprintf(name, sizeof name, "Level %i", state.document->LevelCount());
    level->name = name;
    RebuildLevelList();
}

// The level leaves the list but stays alive: other levels may still name it.
void UI::OnDelete(empty_event_params, IWidgetObject&, Any, std::string) {
    if (state.document && selectedLevel)
        state.document->RemoveLevel(selectedLevel);
    SelectLevel(nullptr);
    RebuildLevelList();
}

void UI::OnRename(empty_event_params, IWidgetObject&, Any, std::string) {
    if (!selectedLevel)
        return;
    renameTextBox->SetText(selectedLevel->name);
    renameDialog->Show();
}

void UI::OnRenameOK(empty_event_params, IWidgetObject&, Any, std::string) {
    if (selectedLevel)
        selectedLevel->name = renameTextBox->GetText();
    RebuildLevelList();
    renameDialog->Hide();
}

void UI::OnRenameCancel(empty_event_params, IWidgetObject&, Any, std::string) {
    renameDialog->Hide();
}

void UI::OnCurveSaveFailed(graphics::curve_save_failed_params params, graphics::BezierEditor&, Any,
                           std::string) {
    ShowMessage("Save", "Could not write " + Shown(params.error));
}

void UI::OnMessageClose(empty_event_params, IWidgetObject&, Any, std::string) {
    messageDialog->Hide();
}
