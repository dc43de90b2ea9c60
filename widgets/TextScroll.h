// How far a text wider than its box is shifted left so the caret stays in view.
#pragma once

namespace varnaxwidgets {

// Keep the caret this far inside the right edge (plus the caret's own width) and the left
// edge of the text area.
inline constexpr int CaretRightMargin = 14;
inline constexpr int CaretLeftMargin = 16;

// The new offset for a caret at caretX (from the text's start): grown when the caret comes
// within CaretRightMargin of the right edge, shrunk when it comes within CaretLeftMargin of the
// left edge, and never below 0 or beyond textWidth - areaWidth.
int ScrollToCaret(int offset, int caretX, int caretWidth, int textWidth, int areaWidth);

} // namespace varnaxwidgets
