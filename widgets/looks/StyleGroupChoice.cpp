// The size score of the style group choice.
#include "StyleGroupChoice.h"

#include <cstdlib>

namespace varnaxwidgets {

// Rates a style group by its distance from the requested size and passes that rating to the
// choosing template. Widening to 64 bits before subtracting keeps extreme sizes from overflowing
// int.
std::int64_t SizeScore(const StyleGroupBase& group, int width, int height) {
    std::int64_t dw = std::llabs(std::int64_t{group.preferredWidth} - width);
    std::int64_t dh = std::llabs(std::int64_t{group.preferredHeight} - height);
    // A group of 0 by 20 asked for 90 by 25 scores 5 + 1 = 6, so an exact fit in both directions
    // still beats it.
    if (group.preferredWidth == 0)
        return dh + 1;
    if (group.preferredHeight == 0)
        return dw + 1;
    return dw + dh;
}

StyleGroupBase* ChooseStyleGroup(std::span<StyleGroupBase* const> groups, int width, int height) {
    return ChooseStyleGroup(
        groups, [&](const StyleGroupBase& group) { return SizeScore(group, width, height); });
}

} // namespace varnaxwidgets
