// What a single-line text entry holds apart from its look: the text, the caret and the
// selection, and the editing rules of keys and pointer drags. Every edit reports the text
// before and after it; moving the caret or the selection is no edit.
#pragma once

#include <optional>
#include <string>

namespace varnaxwidgets {

struct TextEdit {
    std::string before;
    std::string after;
};

class TextEditModel {
public:
    const std::string& Text() const { return text; }
    // A character index from 0 to the text length.
    int Caret() const { return caret; }
    // Start never above end; empty when they are equal.
    int SelectionStart() const { return selectionStart; }
    int SelectionEnd() const { return selectionEnd; }
    bool HasSelection() const { return selectionStart < selectionEnd; }
    int Length() const { return static_cast<int>(text.size()); }

    // A caret or a selection beyond the new end moves to the end.
    void SetText(std::string replacement);
    // Clamped to the text; the selection collapses onto it.
    void SetCaret(int position);
    // Selects everything and puts the caret at the end.
    void SelectAll();

    // Erases the selection, or the character before the caret; nothing at position 0.
    std::optional<TextEdit> Backspace();
    // Replaces the selection (if any) by the character.
    TextEdit Type(char character);
    // Erases the selection, or the character after the caret; an edit even at the end.
    TextEdit Delete();

    // Shift with End, Home, Left and Right: the caret moves and takes its end of the
    // selection along, the other end stays.
    void ExtendToEnd();
    void ExtendToStart();
    void ExtendLeft();
    void ExtendRight();

    // A pointer drag: the press puts the caret and the anchor there, every later point
    // selects between the anchor and itself, the caret at that point.
    void Press(int index);
    void DragTo(int index);

private:
    int Clamp(int position) const;
    // Erases the selection; caret and selection end go to its start.
    void EraseSelection();

    std::string text;
    int caret = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    int anchor = 0;
};

} // namespace varnaxwidgets
