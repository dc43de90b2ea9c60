// The curve editor's frame, commands and keyboard handling.
#include "BezierEditor.h"

#include "ButtonBP.h"
#include "CurvePresets.h"
#include "PointerEvents.h"
#include "SvgExport.h"
#include "ThemeRegistry.h"
#include "VXNMain.h"
#include "WidgetKeys.h"
#include "WidgetLibrary.h"

namespace graphics {

namespace {

using varnaxwidgets::keyboard_event_params;
namespace KeyKind = varnaxwidgets::KeyKind;
namespace Modifier = vxn::ModifierKey;

// Windows virtual-key codes of the arrow keys, in this order.
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;

// The four arrow codes are consecutive, 37 to 40, so one range test covers them.
bool IsArrow(int key) {
    return key >= VkLeft && key <= VkDown;
}

// The look is a new object built from the theme's rectangle and owned by the caller; a theme
// without that rectangle gives a null look.
std::unique_ptr<varnaxwidgets::ResizableRect> LookOf(varnaxwidgets::RectangleResource* rectangle) {
    return rectangle ? std::make_unique<varnaxwidgets::ResizableRect>(*rectangle) : nullptr;
}

// The move mode a modifier word gives the held arrow key; a later rule overrides an earlier
// one, and words no rule names keep the mode.
graphics::SelectionMove ArrowMode(int modifiers, graphics::SelectionMove mode) {
    using enum graphics::SelectionMove;
    // RightSide alone counts as no modifier.
    if (modifiers == 0 || modifiers == Modifier::RightSide)
        mode = PointAndHandles;
    if (modifiers & Modifier::Shift)
        mode = IncomingHandles;
    if (modifiers & Modifier::Control)
        mode = OutgoingHandles;
    // Shift and Control together have already passed through IncomingHandles and OutgoingHandles
    // above, so this test has to follow both. With Alt held as well, the next rule still wins and
    // gives PointOnly.
    if ((modifiers & (Modifier::Shift | Modifier::Control)) ==
        (Modifier::Shift | Modifier::Control))
        mode = BothHandles;
    if (modifiers & Modifier::Alt)
        mode = PointOnly;
    return mode;
}

} // namespace

// The looks are built in the initializer list because the frame made in the body is handed raw
// pointers to them.
BezierEditor::BezierEditor(varnaxwidgets::IWidgetContainer& container)
    : Hide("Hide", this), SaveFailed("SaveFailed", this), look(LookOf(Theme().rectangles[2])),
      activeLook(LookOf(Theme().rectangles[6])) {
    int x = (varnaxwidgets::ScreenWidth() - AreaWidth) / 2;
    int y = (varnaxwidgets::ScreenHeight() - AreaHeight) / 2;
    frame = new varnaxwidgets::Frame(container, x, y, FrameWidth, FrameHeight, true, look.get(),
                                     activeLook.get());
    // The container may delete the frame first. This watch is what the destructor, ReleaseRegion
    // and SetPath ask before they touch the frame.
    frameAlive = frame->Observe();
    frame->Hide();
    container.RedrawBackground();

    rawLayer = varnaxwidgets::MakeLayer<vxn::Basic2DRawGraphicsLayer>(AreaWidth, AreaHeight);
    frame->GetWidgetLayer()->Add(rawLayer.get(), 0);
    frame->SetInsets(0, 0, 0, 0);

    canvas = std::make_unique<Canvas>(AreaWidth, AreaHeight);
    canvas->Draw(*rawLayer, 0, 0);
    canvas->Clear(0xFF);

    MakeButtons(Theme().buttonLooks[0]);
    frame->Keyboard.Register(this, &BezierEditor::KeyPressed);
}

void BezierEditor::MakeButtons(varnaxwidgets::IButtonBluePrint* buttonLook) {
    // One row per button: the member that receives it, its caption, its left edge and its handler.
    // With a width of 60 the buttons cover 5 to 65, 75 to 135 and 447 to 507, and their top at 261
    // lies below the 256 high drawing area.
    struct Command {
        varnaxwidgets::Button** button;
        const char* text;
        int x;
        EventHandlerFunction<empty_event_params, varnaxwidgets::IWidgetObject>::Function clicked;
    };
    const Command commands[] = {
        {&closeButton, "Close", 447, CloseClicked},
        {&flipButton, "Flip", 5, FlipClicked},
        {&saveButton, "Save", 75, SaveClicked},
    };
    for (const Command& command : commands) {
        auto* button = new varnaxwidgets::Button(buttonLook, *frame);
        button->Move(command.x, 261);
        button->Resize(60, 28);
        button->SetText(command.text);
        // The handlers are static, so the editor travels along as the event's data and is unpacked
        // again in CloseClicked, FlipClicked and SaveClicked.
        button->Click.Register(command.clicked, Any::Of(this));
        *command.button = button;
    }
    // Escape presses Close.
    frame->SetCancel(closeButton);
}

// The order matters: the interval holds a pointer to this editor and must end first, and the
// region has to leave the frame's layer before the frame is deleted. The looks, canvas and layer
// are members, so they are still there while the frame goes.
BezierEditor::~BezierEditor() {
    StopArrowRepeat();
    ReleaseEditPointers();
    ReleaseRegion();
    if (frameAlive.Alive())
        delete frame;
}

// The region is registered on the frame's widget layer, so it is unregistered only while the frame
// lives; otherwise just the object is dropped.
void BezierEditor::ReleaseRegion() {
    if (editRegion && frameAlive.Alive())
        editRegion->Unregister();
    editRegion.reset();
}

// The old region goes before the path changes, since it holds a reference to the old path. Nothing
// is drawn here; Open draws the newly attached curve.
void BezierEditor::SetPath(BezierPath* attached) {
    ReleaseRegion();
    path = attached;
    if (path && frameAlive.Alive())
        editRegion = std::make_unique<EditRegion>(*frame->GetWidgetLayer(), *path, *canvas);
}

void BezierEditor::Open() {
    // A region exists only while a path is attached, so this test also covers the path that Redraw
    // dereferences. Without one the canvas keeps its last content.
    if (editRegion)
        Redraw();
    frame->Show();
    frame->Activate();
    frame->GetContainer()->RedrawBackground();
    frame->Draw();
}

void BezierEditor::Close() {
    // A repeat left running would go on moving the point while nobody sees the curve, and
    // the key's release would never reach the hidden frame.
    StopArrowRepeat();
    // The pointers are process-wide and would otherwise outlast the hidden frame.
    ReleaseEditPointers();
    frame->Hide();
    frame->GetContainer()->RedrawBackground();
    // Fired last, so that a listener such as BezierControl::EditorHidden runs when the editing is
    // over and the frame is hidden.
    Hide.Fire({});
}

void BezierEditor::Flip() {
    if (!path)
        return;
    path->FlipVertical();
    Redraw();
}

// Having no path returns false without any report; a failed export is reported before false is
// returned.
bool BezierEditor::Save() {
    if (!path)
        return false;
    std::string error;
    if (ExportEditedCurve(*path, SaveFile, &error))
        return true;
    if (SaveFailed.HandlerCount() > 0)
        SaveFailed.Fire({error});
    else if (vxn::MainWindow)
        vxn::MainWindow->ShowMessageBox("The curve could not be saved.\n" + error, "Save");
    return false;
}

void BezierEditor::CloseClicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any data,
                                std::string) {
    data.As<BezierEditor*>()->Close();
}

void BezierEditor::FlipClicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any data,
                               std::string) {
    data.As<BezierEditor*>()->Flip();
}

void BezierEditor::SaveClicked(empty_event_params, varnaxwidgets::IWidgetObject&, Any data,
                               std::string) {
    // The result can be dropped because Save reports a failed export itself.
    data.As<BezierEditor*>()->Save();
}

void BezierEditor::KeyPressed(keyboard_event_params key, varnaxwidgets::Frame&, Any, std::string) {
    if (!path)
        return;
    // The first of the three that acts ends the chain, and only then is the key marked as handled.
    // The path test above is what lets PresetKey and ArrowKey use the path unchecked.
    if ((RangeKey(key) || PresetKey(key) || ArrowKey(key)) && key.handled)
        *key.handled = true;
}

bool BezierEditor::RangeKey(const keyboard_event_params& key) {
    // The region keeps the last item hit after the mouse has left it, so the keys go on changing
    // that item. It may be a point or a handle.
    BezierPoint* hovered = editRegion ? editRegion->Hovered() : nullptr;
    if (!rangeKeys || key.kind != KeyKind::Character || !hovered ||
        (key.modifiers != 0 && key.modifiers != Modifier::Shift))
        return false;
    // Character events tell small letters from capitals: a small letter changes the range by 1, a
    // capital by 2.
    switch (key.key) {
    case 'w':
        hovered->randy += 1.0f;
        break;
    case 's':
        hovered->randy -= 1.0f;
        break;
    case 'a':
        hovered->randx -= 1.0f;
        break;
    case 'd':
        hovered->randx += 1.0f;
        break;
    case 'W':
        hovered->randy += 2.0f;
        break;
    case 'S':
        hovered->randy -= 2.0f;
        break;
    case 'A':
        hovered->randx -= 2.0f;
        break;
    case 'D':
        hovered->randx += 2.0f;
        break;
    default:
        return false;
    }
    Redraw();
    return true;
}

// Acting on the release applies a preset once, however long the key is held. The digit is the
// distance from '0', so '7' gives 7.
bool BezierEditor::PresetKey(const keyboard_event_params& key) {
    if (key.kind != KeyKind::KeyUp || key.modifiers != 0 || key.key < '0' || key.key > '9')
        return false;
    if (!ApplyCurvePreset(*path, key.key - '0', areaWidth, areaHeight))
        return false;
    // The points and handles the region knew are gone.
    if (editRegion)
        editRegion->Forget();
    Redraw();
    return true;
}

bool BezierEditor::ArrowKey(const keyboard_event_params& key) {
    // Releasing any arrow key ends the repeat, even when another one started it. This comes before
    // the selection test so that a repeat can end after the selection is gone.
    if (key.kind == KeyKind::KeyUp && IsArrow(key.key) && arrowRepeat) {
        StopArrowRepeat();
        return true;
    }
    if (key.kind != KeyKind::KeyDown || !path->SelectedPoint())
        return false;
    vxn::VXNMain* main = vxn::VXNMain::Instance();
    // Further key downs of a held key, or a second arrow key, neither start another interval nor
    // change the direction.
    if (IsArrow(key.key) && !arrowRepeat && main) {
        arrowKey = key.key;
        arrowRepeat = main->RegisterInterval(ArrowRepeatInterval, this, ArrowStep);
    }
    // Every key down sets the mode, so shift, control or alt pressed while an arrow key is
    // held change what the running repeat moves.
    arrowMode = ArrowMode(key.modifiers, arrowMode);
    // A modifier key has set the mode by now but is left unhandled.
    return IsArrow(key.key);
}

// May be called with no repeat running; clearing the pointer lets the next arrow key down start a
// new one.
void BezierEditor::StopArrowRepeat() {
    if (arrowRepeat)
        if (vxn::VXNMain* main = vxn::VXNMain::Instance())
            main->UnregisterInterval(arrowRepeat);
    arrowRepeat = nullptr;
}

void BezierEditor::ArrowStep(vxn::IntervalObject*, void* data) {
    auto* editor = static_cast<BezierEditor*>(data);
    BezierPath* path = editor->path;
    // The path can be detached or the selection cleared while the interval runs; the step then
    // does nothing.
    if (!path || !path->SelectedPoint())
        return;
    float dx = 0.0f, dy = 0.0f;
    switch (editor->arrowKey) {
    case VkLeft:
        dx = -1.0f;
        break;
    case VkUp:
        // Heights grow upward, so Up adds to y. At one unit every 25 milliseconds a held key moves
        // about 40 units a second.
        dy = 1.0f;
        break;
    case VkRight:
        dx = 1.0f;
        break;
    case VkDown:
        dy = -1.0f;
        break;
    }
    path->MoveSelection(editor->arrowMode, dx, dy);
    editor->Redraw();
}

} // namespace graphics
