// Which style group of a blueprint fits a control's requested size best. Every control's
// Resize picks its look this way; a checkbox also weighs groups made for another kind of
// box down.
#pragma once

#include <span>

namespace varnaxwidgets {

// What a style group was made for.
struct StyleGroupFit {
    // 0: any.
    int preferredWidth = 0;
    int preferredHeight = 0;
    // A checkbox group's first integer: 0 checkbox, 1 radio button.
    int kind = 0;
};

// The index of the best group in list order (the earliest of equal scores), or -1 when the
// list is empty or no group scores below a million.
int ChooseStyleGroup(std::span<const StyleGroupFit> groups, int width, int height);
// The same, except that a group with both preferred sizes 0 scores 1 and a group made for
// another kind scores a hundred times as much.
int ChooseCheckboxStyleGroup(std::span<const StyleGroupFit> groups, int width, int height,
                             int kind);

} // namespace varnaxwidgets
