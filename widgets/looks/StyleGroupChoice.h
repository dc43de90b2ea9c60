// The style group choice every control makes when it is resized: each group is scored
// against the requested size and the earliest of the lowest scores wins.
#pragma once

#include "StyleGroupBase.h"

#include <cstdint>
#include <span>

namespace varnaxwidgets {

// The best score to beat: a group scoring this or more is never chosen.
inline constexpr std::int64_t StartingScore = 1000000;

// A group with preferred width 0 scores |preferred height - height| + 1, one with
// preferred height 0 |preferred width - width| + 1, any other the sum of both distances.
std::int64_t SizeScore(const StyleGroupBase& group, int width, int height);

// The group with the strictly smallest score in list order; null when none beats the
// starting score.
template <class Score>
StyleGroupBase* ChooseStyleGroup(std::span<StyleGroupBase* const> groups, Score score) {
    StyleGroupBase* best = nullptr;
    std::int64_t bestScore = StartingScore;
    for (StyleGroupBase* group : groups) {
        if (!group)
            continue;
        std::int64_t s = score(*group);
        if (s < bestScore) {
            best = group;
            bestScore = s;
        }
    }
    return best;
}

// By the size score alone.
StyleGroupBase* ChooseStyleGroup(std::span<StyleGroupBase* const> groups, int width, int height);

} // namespace varnaxwidgets
