// The text entry: look choice, the key and pointer rules around its edit model, focus, and
// drawing the text with its selection, scrolling and caret.
#include "Textbox.h"

#include "IWidgetContainer.h"
#include "PointerEvents.h"
#include "ResizableObject.h"
#include "TextScroll.h"
#include "WidgetKeys.h"
#include "WidgetLibrary.h"

#include <array>

namespace varnaxwidgets {

namespace {

// Button and action bits arrive combined in one event value, so MouseEvent can match them as
// single cases.
constexpr int LeftDown = vxn::PointerEvent::Left | vxn::PointerEvent::Down;
constexpr int LeftUp = vxn::PointerEvent::Left | vxn::PointerEvent::Up;
constexpr int Centred = LookAlign::Middle | LookAlign::Center;

// The highest character code a single-byte text holds.
constexpr int LastCharacter = 255;

// A texture record without an OpenGL name: drawn, it gives a plain rectangle of its colour.
const vxn::GLTexture& PlainRectangle() {
    static const vxn::GLTexture plain(1, 1);
    return plain;
}

} // namespace

Textbox::Textbox(TextboxBP* look, IWidgetContainer& owner)
    : IWidgetObject(owner), Change("Change", this), Keyboard("Keyboard", this), blueprint(look),
      textLayer(MakeLayer<vxn::Colorizable2DLayer>()) {
    // The machine keeps this table's address. Resize later assigns a new table into the same
    // member, so the link holds.
    machine.SetTable(&table);
    MakeCaret();
    GetLayer()->clipping = true;
    GetLayer()->Add(textLayer.get(), 0);
    pointerType = blueprint ? blueprint->pointerType : 0;
    // Runs last because it needs the blueprint and fills the elements and the table; zero sizes
    // let the style group supply its preferred ones.
    Resize(0, 0);
}

void Textbox::MakeCaret() {
    // The old animation goes first, so a look without a caret, or no look at all, leaves the
    // pointer null, which the users of caret test for.
    caret.reset();
    if (blueprint && blueprint->caret)
        caret = std::make_unique<vxr::ImageAnimation>(*blueprint->caret);
    // Only a focused box shows its caret: blinking unseen it would wake an idle window.
    if (caret && !IsFocused())
        caret->Pause();
}

void Textbox::SetText(const std::string& value) {
    editor.SetText(value);
    // The base's text mirrors the editor's, so both must be refreshed after every change of the
    // text; Report does the same for edits.
    text = editor.Text();
}

std::string Textbox::GetText() {
    return editor.Text();
}

void Textbox::SetCaret(int position) {
    editor.SetCaret(position);
}

void Textbox::Resize(int newWidth, int newHeight) {
    // The group is chosen by the size as requested, before preferred values fill it in. With a
    // preferred size of 120 by 24, Resize(0, 30) on a box without a width gives 120 by 30.
    TextboxStyleGroup* group = blueprint ? blueprint->ChooseStyleGroup(newWidth, newHeight) : nullptr;
    if (group && newWidth == 0 && width == 0)
        newWidth = group->preferredWidth;
    if (group && newHeight == 0 && height == 0)
        newHeight = group->preferredHeight;
    // Elements are copied per box and must be replaced before the table, which is built from them.
    elements = group ? CopyElements(group->states) : ElementSet();
    table = StateTable(elements);
    IWidgetObject::Resize(newWidth, newHeight);
}

void Textbox::SetBlueprint(IWidgetBluePrint* look) {
    blueprint = dynamic_cast<TextboxBP*>(look);
    MakeCaret();
    // Same size, but the style group, elements and table are picked anew from the new look.
    Resize(width, height);
}

void Textbox::SetState(ButtonState state) {
    machine.SetState(state, false, FrameTime());
}

// --- keys

bool Textbox::Report(const TextEdit& edit) {
    // The mirror is updated before the handlers run, so a handler that reads it sees the edited
    // text.
    text = editor.Text();
    // A handler may destroy the box. The watch is a local taken beforehand, so it can still be
    // asked after Fire when no member may be touched.
    Lifetime::Watch self = Observe();
    Change.Fire(text_change_event_params{edit.before, edit.after});
    return self.Alive();
}

bool Textbox::KeyboardEvent(int kind, int key, int modifiers) {
    if (!visible)
        return false;
    bool handled = false;
    Lifetime::Watch self = Observe();
    Keyboard.Fire(keyboard_event_params{kind, modifiers, key, &handled});
    // A destroyed box also counts as having taken the key; going on would use members that are
    // gone.
    if (handled || !self.Alive())
        return true;
    if (kind == KeyKind::Character)
        return Character(key);
    if (kind == KeyKind::KeyDown)
        return KeyDown(key, modifiers);
    if (kind == KeyKind::KeyUp)
        return KeyUp(key, modifiers);
    return false;
}

bool Textbox::Character(int key) {
    // Tested before the range check below, which would refuse code 8. At position 0 the key is
    // still taken, but no Change is fired.
    if (key == Key::Backspace) {
        if (std::optional<TextEdit> edit = editor.Backspace())
            Report(*edit);
        return true;
    }
    // Control characters such as Tab (9), Enter (13) and Escape (27) are left to the caller.
    if (key < Key::Space || key > LastCharacter)
        return false;
    // Passing through unsigned char keeps the byte of codes above 127. Report's result can be
    // ignored because no member is used afterwards.
    Report(editor.Type(static_cast<char>(static_cast<unsigned char>(key))));
    return true;
}

bool Textbox::KeyDown(int key, int modifiers) {
    // Modified keys are refused here so that Shift with an arrow does not collapse the selection
    // before KeyUp extends it.
    if (modifiers != 0)
        return false;
    switch (key) {
    case Key::End:
        editor.SetCaret(editor.Length());
        return true;
    case Key::Home:
        editor.SetCaret(0);
        return true;
    case Key::Left:
        // Moves from the caret, not from the selection's edge: 2 to 5 with the caret at 5
        // collapses to 4. SetCaret stops it at 0.
        editor.SetCaret(editor.Caret() - 1);
        return true;
    case Key::Right:
        editor.SetCaret(editor.Caret() + 1);
        return true;
    case Key::Delete:
        Report(editor.Delete());
        return true;
    default:
        return false;
    }
}

bool Textbox::KeyUp(int key, int modifiers) {
    // Either shift key: the right one adds its side bit.
    if ((modifiers & ~vxn::ModifierKey::RightSide) != vxn::ModifierKey::Shift)
        return false;
    switch (key) {
    case Key::End:
        editor.ExtendToEnd();
        return true;
    case Key::Home:
        editor.ExtendToStart();
        return true;
    case Key::Left:
        editor.ExtendLeft();
        return true;
    case Key::Right:
        editor.ExtendRight();
        return true;
    default:
        return false;
    }
}

// --- pointer and focus

bool Textbox::MouseEvent(int event, int px, int) {
    if (!visible || !container->IsVisible())
        return false;
    // A disabled box swallows pointer events without acting on them.
    if (!IsEnabled())
        return true;
    switch (event) {
    case vxn::PointerEvent::Left:
        FireChain(Click);
        break;
    case LeftDown:
        // The press sets the anchor, moves extend from it while selecting is set, and the release
        // makes the last extension.
        editor.Press(IndexAt(px));
        selecting = true;
        break;
    case LeftUp:
        editor.DragTo(IndexAt(px));
        selecting = false;
        // Asked for after the drag is finished; nothing below touches the box again.
        FocusSurviving();
        break;
    case vxn::PointerEvent::Over:
        // A focused box keeps its pressed look, whatever the pointer does.
        if (!IsFocused())
            SetState(ButtonState::Hover);
        break;
    case vxn::PointerEvent::Out:
        if (!IsFocused())
            SetState(ButtonState::Normal);
        break;
    case vxn::PointerEvent::Move:
        if (selecting)
            editor.DragTo(IndexAt(px));
        break;
    default:
        break;
    }
    return true;
}

void Textbox::FocusChanged(bool gained, IWidgetObject*) {
    // hasFocus still holds the earlier state here, so a repeated gain does not select everything
    // again. It must be updated only after this test.
    if (gained && selectAllOnFocus && !hasFocus)
        editor.SelectAll();
    hasFocus = gained;
    if (gained) {
        // The caret comes with the focus, shown, and blinks from then on.
        if (caret)
            caret->Reset(false);
        SetState(ButtonState::Pressed);
        return;
    }
    // A loss reported while the box still counts as focused leaves the look and the caret running.
    if (!IsFocused()) {
        if (caret)
            caret->Pause();
        SetState(ButtonState::Normal);
    }
    Draw();
}

// --- layout

ElementCopy* Textbox::ShownElement() {
    IStateElement* shown =
        IsEnabled() ? machine.Shown() : elements.Get(ElementSlot::Disabled);
    // Null when the slot is empty or holds another kind of element; Draw then leaves the layers
    // blank, and IndexAt falls back to the text's end.
    return dynamic_cast<ElementCopy*>(shown);
}

int Textbox::PositionX(const ElementCopy& element, const Placement& place, int position) const {
    std::array<vxr::TextMarker, 1> query{};
    query[0].kind = vxr::MarkerKind::PositionQuery;
    query[0].position = position;
    // The font answers through the marker's resultX. Width and alignment match those in PrintText
    // so that measured and printed positions agree; the scroll shift is not included, so callers
    // add printX. The element must have a font.
    element.font->MeasureMarked(query, 0, 0, -place.areaWidth, editor.Text(), place.alignment);
    return query[0].resultX;
}

Textbox::Placement Textbox::Place(const ElementCopy& e) {
    Placement place;
    place.areaX = e.marginLeft + e.contentOffsetX;
    place.areaY = e.marginTop + e.contentOffsetY;
    place.areaWidth = width - e.marginLeft - e.marginRight;
    place.areaHeight = height - e.marginTop - e.marginBottom;
    place.alignment = vxr::TextAlign::Left;
    if (!e.font)
        return place;
    int lineHeight = e.font->LineHeight();
    if (e.textAlignment & LookAlign::Top)
        place.top = 0;
    else if (e.textAlignment & LookAlign::Bottom)
        place.top = place.areaHeight - lineHeight;
    else if (e.textAlignment & LookAlign::Middle)
        place.top = (place.areaHeight - lineHeight) / 2;
    // Measured while the alignment is still left, so the position after the last character is the
    // text's width.
    int textWidth = PositionX(e, place, editor.Length());
    if (textWidth <= place.areaWidth) {
        // The text fits: no scrolling, and the look's alignment applies.
        scrollOffset = 0;
        place.alignment = e.textAlignment & vxr::TextAlign::HorizontalBits;
        return place;
    }
    int caretWidth = caret ? caret->GetWidth() : 0;
    // Scrolled text stays left-aligned. With an area of 100, a text of 250, a caret 2 wide at 120
    // and no offset yet, the new offset is 120 + 14 + 2 - 100 = 36, which shows the caret at 84.
    scrollOffset = ScrollToCaret(scrollOffset, PositionX(e, place, editor.Caret()), caretWidth,
                                 textWidth, place.areaWidth);
    place.printX = -scrollOffset;
    return place;
}

int Textbox::IndexAt(int x) {
    ElementCopy* element = ShownElement();
    // Without a font nothing can be measured: the caret goes to the end.
    if (!element || !element->font)
        return editor.Length();
    Placement place = Place(*element);
    std::array<vxr::TextMarker, 1> hit{};
    hit[0].kind = vxr::MarkerKind::HitQuery;
    // From box to text coordinates: x 94 with areaX 10 and printX -36 asks for 120.
    hit[0].value = x - place.areaX - place.printX;
    element->font->MeasureMarked(hit, 0, 0, -place.areaWidth, editor.Text(), place.alignment);
    // For a hit query resultX carries a character index, not a pixel position.
    return hit[0].resultX;
}

// --- drawing

bool Textbox::ShowsSelection() {
    return editor.HasSelection() && (IsFocused() || showSelectionUnfocused);
}

void Textbox::Draw() {
    // Both layers are emptied before the visibility test, so a hidden box leaves nothing behind.
    GetLayer()->Clear();
    textLayer->Clear();
    if (!visible || !container->IsVisible())
        return;
    // The state machine advances first, since the element shown depends on it.
    machine.Tick(FrameTime());
    ElementCopy* element = ShownElement();
    if (!element)
        return;
    if (element->graphic)
        element->graphic->Draw(*GetLayer(), 0, 0, width, height, Centred);
    Placement place = Place(*element);
    // Whatever goes into the text layer is positioned from the area's corner, not the box's.
    textLayer->x = place.areaX;
    textLayer->y = place.areaY;
    textLayer->width = place.areaWidth;
    textLayer->height = place.areaHeight;
    if (!element->font)
        return;
    // The order is the stacking: highlight, then text, then caret.
    bool selection = ShowsSelection();
    if (selection)
        DrawHighlight(*element, place);
    PrintText(*element, place, selection);
    if (IsEnabled() && IsFocused())
        DrawCaret(*element, place);
}

void Textbox::DrawHighlight(ElementCopy& e, const Placement& place) {
    // The highlight margins widen the run: printX -36, a selection from 50 to 90 and margins of 2
    // give 12 to 56.
    int left = place.printX + PositionX(e, place, editor.SelectionStart()) - e.highlightLeft;
    int right = place.printX + PositionX(e, place, editor.SelectionEnd()) + e.highlightRight;
    int top = place.top - e.highlightTop;
    int bottom = place.top + e.font->LineHeight() + e.highlightBottom;
    if (e.secondGraphic)
        e.secondGraphic->Draw(*textLayer, left, top, right - left, bottom - top, Centred);
    else
        textLayer->Draw(PlainRectangle(), left, top, right - left, bottom - top,
                        DefaultHighlightColour);
}

void Textbox::PrintText(ElementCopy& e, const Placement& place, bool selection) {
    auto marker = [](vxr::MarkerKind kind, int position, std::uint32_t colour) {
        vxr::TextMarker m;
        m.kind = kind;
        m.position = position;
        // The marker's value is signed, so the colour's bits are carried over by a cast.
        m.value = static_cast<std::int32_t>(colour);
        return m;
    };
    // The selected run in its own colours.
    std::array<vxr::TextMarker, 4> runs = {
        marker(vxr::MarkerKind::ColourChange, editor.SelectionStart(), e.selectedColour),
        marker(vxr::MarkerKind::ShadowColourChange, editor.SelectionStart(),
               e.selectedShadowColour),
        marker(vxr::MarkerKind::ColourChange, editor.SelectionEnd(), e.textColour),
        marker(vxr::MarkerKind::ShadowColourChange, editor.SelectionEnd(), e.shadowColour),
    };
    // Without a shown selection the span is empty and the whole text prints in its normal colours;
    // otherwise the last two markers restore these after the run.
    std::span<vxr::TextMarker> markers(runs.data(), selection ? runs.size() : 0);
    e.font->PrintMarked(*textLayer, markers, place.printX, place.top, -place.areaWidth,
                        editor.Text(), e.textColour, place.alignment, e.Shadow());
}

void Textbox::DrawCaret(const ElementCopy& e, const Placement& place) {
    if (!caret)
        return;
    int x = place.printX + PositionX(e, place, editor.Caret());
    // An empty text's caret is centred on where the text would start.
    if (editor.Length() == 0)
        x -= caret->GetWidth() / 2;
    // Starts at the line's top, in the same scrolled coordinates as the text.
    caret->Draw(*textLayer, x, place.top);
}

} // namespace varnaxwidgets
