// Building the editor window: the frames, the top bar, the level panel and the dialogs, in
// the order of construction; the pages are built in UIPages.cpp.
#include "UI.h"

#include "BezierControl.h"
#include "Button.h"
#include "ButtonBP.h"
#include "Checkbox.h"
#include "CheckboxBP.h"
#include "EditorTexts.h"
#include "Frame.h"
#include "Label.h"
#include "LabelStyle.h"
#include "Scrollbar.h"
#include "SliderBP.h"
#include "Textbox.h"
#include "TextboxBP.h"
#include "ThemeRegistry.h"
#include "VXNMain.h"
#include "WidgetLibrary.h"

using namespace varnaxwidgets;

namespace {

using Insets = std::array<int, 4>; // left, top, right, bottom
constexpr Insets DefaultInsets{5, 5, 5, 5};
// In a 200 by 160 dialog these leave 188 by 152, which holds the 175 wide title and the buttons
// ending at y 134.
constexpr Insets DialogInsets{6, 2, 6, 6};
// The dialogs answer commands given anywhere, a curve editor's too, so the root's top layer
// (which holds them) lies over every other container's in the global widget layer.
constexpr int DialogLayerKey = -1000000;

// Every widget is made the same way: created in its parent, text set, moved, resized.
Button* MakeButton(IWidgetContainer& parent, const char* text, int x, int y, int width,
                   int height) {
    // The parent's tree owns the new widget, so callers keep the plain pointer and must not delete
    // it.
    auto* button = new Button(Theme().buttonLooks[0], parent);
    button->SetText(text);
    button->Move(x, y);
    button->Resize(width, height);
    return button;
}

Textbox* MakeTextbox(IWidgetContainer& parent, TextboxBP* look, const std::string& text, int x,
                     int y, int width) {
    auto* box = new Textbox(look, parent);
    box->SetText(text);
    box->Move(x, y);
    box->Resize(width, 0);
    return box;
}

// A scroll bar made in the frame's parent, attached to the frame.
void GiveScroller(Frame& frame, IWidgetContainer& parent) {
    frame.SetScroller(std::make_unique<Scrollbar>(Theme().sliderLooks[1], parent));
}

} // namespace

// Makes a look on first use and hands the same one to later frames, as rectangle 4 serves both the
// top bar and the dialogs. The index must be 0 to 7, the size of frameLooks.
IFrameLook* UI::FrameLook(int rectangle) {
    if (!frameLooks[rectangle])
        frameLooks[rectangle] = std::make_unique<ResizableRect>(*Theme().rectangles[rectangle]);
    return frameLooks[rectangle].get();
}

Frame* UI::MakeFrame(IWidgetContainer& parent, int x, int y, int width, int height, bool onTop,
                     int rectangle, Insets insets) {
    auto* frame =
        new Frame(parent, x, y, width, height, onTop, rectangle ? FrameLook(rectangle) : nullptr);
    frame->SetInsets(insets[0], insets[1], insets[2], insets[3]);
    return frame;
}

// The order matters: the root comes first because the frames are made in it, and each button must
// be built before it is disabled. The bindings follow the pages, whose controls their rows point
// to.
UI::UI(AppState& state) : state(state) {
    vxn::VXNMain& main = *vxn::VXNMain::Instance();
    root = std::make_unique<VirtualFrame>(main.width, main.height);
    GlobalWidgetLayer()->Add(root->GetTopLayer(), DialogLayerKey);
    BuildTopBar();
    // There is no document until New or Load, so the commands that work on one start disabled,
    // while New, Load and Quit stay usable.
    saveButton->Disable();
    refreshButton->Disable();
    exportButton->Disable();
    BuildLevelPanel();
    levelNewButton->Disable();
    deleteButton->Disable();
    renameButton->Disable();
    paramsButton->Disable();
    BuildDialogs();
    BuildSettingsPanel();
    BuildPageTabs();
    BuildShapePage();
    BuildPlacementPage();
    BuildRandomizePage();
    BuildBindings();
    BuildPreviewPanel();
}

// Defined here rather than in the header, which merely forward-declares some types held by
// unique_ptr; destroying those members needs the complete types.
UI::~UI() = default;

void UI::BuildTopBar() {
    // The bar starts ten pixels above the root's origin, so its lower edge lies at y 45.
    topBar = MakeFrame(*root, 70, -10, 575, 55, false, 4, {10, 5, 10, 2});
    struct Command {
        // The address of the member pointer, so that the loop below can store each new button in
        // its UI member.
        Button** button;
        const char* text;
        int x, width;
        void (UI::*handler)(empty_event_params, IWidgetObject&, Any, std::string);
    };
    // Gaps set the groups apart: Save ends at 125 and Load starts at 130, but Load ends at 190 and
    // Refresh starts at 215. The table is local, which is fine because Register receives the
    // member function pointer itself.
    const Command commands[] = {
        {&newButton, "New", 0, 60, &UI::OnNew},
        {&saveButton, "Save", 65, 60, &UI::OnSave},
        {&loadButton, "Load", 130, 60, &UI::OnLoad},
        {&refreshButton, "Refresh", 215, 80, &UI::OnRefresh},
        {&exportButton, "Export", 315, 60, &UI::OnExport},
        {&paramsButton, "Params", 380, 85, &UI::OnParams},
        {&quitButton, "Quit", 475, 60, &UI::OnQuit},
    };
    for (const Command& command : commands)
        *command.button = MakeButton(*topBar, command.text, command.x, 0, command.width, 28);
    for (const Command& command : commands)
        (*command.button)->Click.Register(this, command.handler);
}

void UI::BuildLevelPanel() {
    levelPanel = MakeFrame(*root, 10, 81, 230, 600, false, 2, DefaultInsets);
    levelList = MakeFrame(*levelPanel, 0, 0, 200, 400, false, 1, {5, 5, 0, 5});
    // The bar is created in the root, although the list's own parent is the level panel.
    GiveScroller(*levelList, *root);
    selectedLevel = nullptr;
    // The three buttons span the list's width of 200 with gaps of 5: 0 to 60, 65 to 125 and 130 to
    // 200. Their y of 405 leaves the same gap below the 400 high list.
    levelNewButton = MakeButton(*levelPanel, "New", 0, 405, 60, 28);
    deleteButton = MakeButton(*levelPanel, "Delete", 65, 405, 60, 28);
    renameButton = MakeButton(*levelPanel, "Rename", 130, 405, 70, 28);
    MakeLabel(*levelPanel, LabelStyle::About, AboutText(), 0, 450, 200);
    levelNewButton->Click.Register(this, &UI::OnLevelNew);
    deleteButton->Click.Register(this, &UI::OnDelete);
    renameButton->Click.Register(this, &UI::OnRename);
}

// The dialogs share one layout: a title, a prompt, an entry and one or two buttons.
Frame* UI::BuildDialog(const char* title, const char* prompt, Label** titleLabel,
                       Label** promptLabel) {
    // All three dialogs take this same place in the root, so two shown together would cover each
    // other.
    Frame* dialog = MakeFrame(*root, 350, 270, 200, 160, true, 4, DialogInsets);
    Label* shownTitle = MakeLabel(*dialog, LabelStyle::DialogTitle, title, 0, 0, 175);
    Label* shownPrompt = MakeLabel(*dialog, LabelStyle::Text, prompt, 0, 28, 170);
    // Callers ask for a label when its text changes later: the message dialog takes both, the file
    // dialog just its prompt, the rename dialog neither.
    if (titleLabel)
        *titleLabel = shownTitle;
    if (promptLabel)
        *promptLabel = shownPrompt;
    return dialog;
}

// OK (or Close) answers Enter, Cancel (or Close) Escape.
void UI::FinishDialog(Frame& dialog, Button& ok, Button& cancel) {
    dialog.SetDefault(&ok);
    dialog.SetCancel(&cancel);
}

void UI::BuildDialogs() {
    renameDialog = BuildDialog("Rename", "Enter the new name for this leaf level.");
    renameTextBox =
        MakeTextbox(*renameDialog, Theme().textboxLooks[0], "Renamed level", 0, 68, 170);
    renameOK = MakeButton(*renameDialog, "OK", 0, 106, 60, 28);
    renameCancel = MakeButton(*renameDialog, "Cancel", 65, 106, 60, 28);
    FinishDialog(*renameDialog, *renameOK, *renameCancel);
    renameOK->Click.Register(this, &UI::OnRenameOK);
    renameCancel->Click.Register(this, &UI::OnRenameCancel);
    // Frames are made shown, so each dialog is hidden once it is complete and waits for a command
    // to show it.
    renameDialog->Hide();

    // One dialog serves saving, loading and exporting; fileDialogMode tells them apart, and the
    // prompt label is kept so that its text can follow the mode.
    fileDialog = BuildDialog("File", "Enter the filename to save this leaf.", nullptr, &filePrompt);
    fileNameTextBox = MakeTextbox(*fileDialog, Theme().textboxLooks[0], "leaf", 0, 68, 170);
    fileOK = MakeButton(*fileDialog, "OK", 0, 106, 60, 28);
    fileCancel = MakeButton(*fileDialog, "Cancel", 65, 106, 60, 28);
    FinishDialog(*fileDialog, *fileOK, *fileCancel);
    fileOK->Click.Register(this, &UI::OnFileOK);
    fileCancel->Click.Register(this, &UI::OnFileCancel);
    fileDialog->Hide();

    // Both texts are placeholders that ShowMessage replaces before it shows the dialog.
    messageDialog = BuildDialog("Message", "Something happened.", &messageTitle, &messageText);
    messageClose = MakeButton(*messageDialog, "Close", 0, 106, 80, 28);
    // The same button is passed twice, so Enter and Escape both end in OnMessageClose.
    FinishDialog(*messageDialog, *messageClose, *messageClose);
    messageClose->Click.Register(this, &UI::OnMessageClose);
    messageDialog->Hide();
}

// Needs BuildDialogs to have run. The texts are set before the dialog appears, and the focus is
// given after Show, once the button is visible. A second call while the dialog is open overwrites
// the first message, as nothing is queued.
void UI::ShowMessage(const std::string& title, const std::string& text) {
    messageTitle->SetText(title);
    messageText->SetText(text);
    messageDialog->Show();
    messageClose->Focus();
}
