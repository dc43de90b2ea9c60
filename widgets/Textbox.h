// The single-line text entry: a caret and a selection edited by characters, keys and pointer
// drags (the rules live in TextEditModel), the text scrolled sideways to keep the caret in
// view, the selection highlighted, a caret animation while focused, and every edit reported
// on Change with the texts before and after. Its look states are a button's, with the pressed
// state serving as the focused one.
#pragma once

#include "ButtonStateMachine.h"
#include "Colorizable2DLayer.h"
#include "ElementCopy.h"
#include "ImageAnimation.h"
#include "IWidgetObject.h"
#include "KeyboardEventParams.h"
#include "StateTable.h"
#include "TextEditModel.h"
#include "TextboxBP.h"

#include <memory>
#include <string>

namespace varnaxwidgets {

struct text_change_event_params {
    std::string before;
    std::string after;
};

class Textbox : public IWidgetObject {
public:
    // Drawn when the look's element has no second graphic for the selection.
    static constexpr std::uint32_t DefaultHighlightColour = 0xFF3875D7u;

    // Without a blueprint (or without style groups) the box has no look: it edits, and
    // draws nothing.
    Textbox(TextboxBP* blueprint, IWidgetContainer& container);

    // Stores the text; no Change. A caret or selection beyond the new end moves to the end.
    void SetText(const std::string& text) override;
    std::string GetText() override;
    // Clamped to the text; the selection collapses onto it.
    void SetCaret(int position);
    // The whole text selected, the caret at its end.
    void SelectAll() { editor.SelectAll(); }
    // Picks the style group for the size; a width or height of 0 the box does not have yet
    // takes the group's preferred one.
    void Resize(int width, int height) override;
    // A blueprint of another kind leaves the box without a look.
    void SetBlueprint(IWidgetBluePrint* blueprint) override;
    void Draw() override;
    bool KeyboardEvent(int kind, int key, int modifiers) override;
    bool MouseEvent(int event, int x, int y) override;
    void FocusChanged(bool gained, IWidgetObject* other) override;

    const TextEditModel& Editor() const { return editor; }
    const ButtonStateMachine& Machine() const { return machine; }
    // Pixels the text is shifted left, as last drawn.
    int ScrollOffset() const { return scrollOffset; }
    // Holds the text, its selection highlight and the caret.
    const vxn::Colorizable2DLayer& TextLayer() const { return *textLayer; }
    // The blinking caret (null when the look has none); it runs only while focused.
    const vxr::ImageAnimation* CaretAnimation() const { return caret.get(); }

    // Named "Change"; every edit, with the texts before and after.
    EventChain<text_change_event_params, Textbox> Change;
    // Named "Keyboard"; sees every key first, and a handler that sets handled takes it.
    EventChain<keyboard_event_params, Textbox> Keyboard;
    bool showSelectionUnfocused = true;
    bool selectAllOnFocus = false;

private:
    // Where the text goes for the element: the area inside the margins (in the box), the
    // print's x and the line's top inside that area, and the alignment it is printed with.
    struct Placement {
        int areaX = 0;
        int areaY = 0;
        int areaWidth = 0;
        int areaHeight = 0;
        int printX = 0;
        int top = 0;
        std::int32_t alignment = 0;
    };

    ElementCopy* ShownElement();
    // Also moves the scroll offset to keep the caret in view.
    Placement Place(const ElementCopy& element);
    int PositionX(const ElementCopy& element, const Placement& place, int position) const;
    int IndexAt(int x);
    void SetState(ButtonState state);
    void MakeCaret();
    // Fires Change for the edit; false when a handler destroyed the box.
    bool Report(const TextEdit& edit);
    bool Character(int key);
    bool KeyDown(int key, int modifiers);
    bool KeyUp(int key, int modifiers);
    bool ShowsSelection();
    void DrawHighlight(ElementCopy& element, const Placement& place);
    void PrintText(ElementCopy& element, const Placement& place, bool selection);
    void DrawCaret(const ElementCopy& element, const Placement& place);

    TextboxBP* blueprint;
    ElementSet elements;
    StateTable table;
    ButtonStateMachine machine;
    TextEditModel editor;
    std::unique_ptr<vxr::ImageAnimation> caret;
    OwnedLayer<vxn::Colorizable2DLayer> textLayer;
    bool hasFocus = false;
    int scrollOffset = 0;
    // A pointer drag is extending the selection.
    bool selecting = false;
};

} // namespace varnaxwidgets
