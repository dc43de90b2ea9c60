// Style group scores: the distance of the group's preferred size from the requested one.
#include "StyleGroupChoice.h"

#include <cstdint>
#include <cstdlib>

namespace varnaxwidgets {

namespace {

// Scores start here; only a strictly smaller one is taken.
constexpr std::int64_t StartScore = 1000000;

// In 64 bits: sizes far apart, multiplied by a hundred, must not overflow.
std::int64_t Distance(int preferred, int requested) {
    return std::llabs(static_cast<std::int64_t>(preferred) - requested);
}

std::int64_t SizeScore(const StyleGroupFit& group, int width, int height) {
    if (group.preferredWidth == 0)
        return Distance(group.preferredHeight, height) + 1;
    if (group.preferredHeight == 0)
        return Distance(group.preferredWidth, width) + 1;
    return Distance(group.preferredWidth, width) + Distance(group.preferredHeight, height);
}

template <class Score> int Best(std::span<const StyleGroupFit> groups, Score score) {
    std::int64_t best = StartScore;
    int chosen = -1;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::int64_t s = score(groups[i]);
        if (s < best) {
            best = s;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

} // namespace

int ChooseStyleGroup(std::span<const StyleGroupFit> groups, int width, int height) {
    return Best(groups, [&](const StyleGroupFit& g) { return SizeScore(g, width, height); });
}

int ChooseCheckboxStyleGroup(std::span<const StyleGroupFit> groups, int width, int height,
                             int kind) {
    return Best(groups, [&](const StyleGroupFit& g) {
        bool anySize = g.preferredWidth == 0 && g.preferredHeight == 0;
        std::int64_t s = anySize ? 1 : SizeScore(g, width, height);
        return g.kind == kind ? s : s * 100;
    });
}

} // namespace varnaxwidgets
