// The editing rules of a text entry.
#include "TextEditModel.h"

#include <algorithm>

namespace varnaxwidgets {

int TextEditModel::Clamp(int position) const {
    return std::clamp(position, 0, Length());
}

// The text goes in first because Clamp measures the new length: a caret at 5 with "abc" coming in
// lands at 3.
void TextEditModel::SetText(std::string replacement) {
    text = std::move(replacement);
    caret = Clamp(caret);
    selectionStart = Clamp(selectionStart);
    selectionEnd = Clamp(selectionEnd);
    anchor = Clamp(anchor);
}

void TextEditModel::SetCaret(int position) {
    caret = selectionStart = selectionEnd = Clamp(position);
}

void TextEditModel::SelectAll() {
    selectionStart = 0;
    selectionEnd = caret = Length();
}

// With nothing selected this only pulls the caret to the selection start, so callers test
// HasSelection first.
void TextEditModel::EraseSelection() {
    text.erase(static_cast<std::size_t>(selectionStart),
               static_cast<std::size_t>(selectionEnd - selectionStart));
    caret = selectionEnd = selectionStart;
}

std::optional<TextEdit> TextEditModel::Backspace() {
    std::string before = text;
    if (HasSelection()) {
        EraseSelection();
    } else if (caret > 0) {
        text.erase(static_cast<std::size_t>(caret - 1), 1);
        SetCaret(caret - 1);
    } else {
        return std::nullopt;
    }
    return TextEdit{std::move(before), text};
}

TextEdit TextEditModel::Type(char character) {
    std::string before = text;
    if (HasSelection())
        EraseSelection();
    // A replaced selection has left the caret at its start, so "hello" with 1 to 3 selected
    // becomes "hXlo", caret 2.
    text.insert(static_cast<std::size_t>(caret), 1, character);
    SetCaret(caret + 1);
    return {std::move(before), text};
}

TextEdit TextEditModel::Delete() {
    std::string before = text;
    if (HasSelection()) {
        EraseSelection();
    } else if (caret < Length()) {
        text.erase(static_cast<std::size_t>(caret), 1);
        SetCaret(caret);
    }
    return {std::move(before), text};
}

void TextEditModel::ExtendToEnd() {
    // A caret at the selection's start makes the old end the fixed point: 2 to 5 with the caret at
    // 2 becomes 5 to the text's end.
    if (caret != selectionEnd)
        selectionStart = selectionEnd;
    selectionEnd = caret = Length();
}

void TextEditModel::ExtendToStart() {
    if (caret != selectionStart)
        selectionEnd = selectionStart;
    selectionStart = caret = 0;
}

void TextEditModel::ExtendLeft() {
    // Decided before the caret moves. An empty selection counts as its start, so it grows
    // leftwards; a caret at the far end shrinks the selection instead.
    bool atStart = caret == selectionStart;
    caret = std::max(caret - 1, 0);
    (atStart ? selectionStart : selectionEnd) = caret;
}

void TextEditModel::ExtendRight() {
    bool atEnd = caret == selectionEnd;
    caret = std::min(caret + 1, Length());
    (atEnd ? selectionEnd : selectionStart) = caret;
}

void TextEditModel::Press(int index) {
    anchor = Clamp(index);
    SetCaret(anchor);
}

// The anchor stays while the ends are sorted: anchor 5 dragged to 2 selects 2 to 5, caret at 2.
void TextEditModel::DragTo(int index) {
    caret = Clamp(index);
    selectionStart = std::min(caret, anchor);
    selectionEnd = std::max(caret, anchor);
}

} // namespace varnaxwidgets
