// The scroll offset rules of a text entry.
#include "TextScroll.h"

#include <algorithm>

namespace varnaxwidgets {

int ScrollToCaret(int offset, int caretX, int caretWidth, int textWidth, int areaWidth) {
    int shown = caretX - offset;
    if (areaWidth - shown < CaretRightMargin)
        offset = caretX + CaretRightMargin + caretWidth - areaWidth;
    else if (shown < CaretLeftMargin)
        offset = caretX - CaretLeftMargin;
    return std::clamp(offset, 0, std::max(0, textWidth - areaWidth));
}

} // namespace varnaxwidgets
