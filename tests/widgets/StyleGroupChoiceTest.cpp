// The style group choice: scores by preferred size, the earliest of equal groups, and the
// checkbox's weighting of groups made for another kind of box.
#include "StyleGroupChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using varnaxwidgets::StyleGroupFit;

struct ChoiceCase {
    const char* name;
    // Each group gives a preferred width, a preferred height and, for checkboxes, a kind; a size
    // of 0 fits any.
    std::vector<StyleGroupFit> groups;
    int width, height;
    // Index into groups, or -1 when none is chosen.
    int chosen;
};

TEST(StyleGroupChoiceTest, TheSmallestScoreWinsAndTheEarliestOfEqualOnes) {
    // For 82 x 20, {100, 20} scores 18 and {80, 0} scores 2 + 1 = 3, so index 1 wins; {90, 20} and
    // {74, 20} both score 8.
    const ChoiceCase cases[] = {
        {"any width: height distance + 1 beats both sizes", {{100, 20}, {80, 0}}, 82, 20, 1},
        {"any height: width distance + 1", {{0, 30}, {80, 0}}, 82, 20, 1},
        {"equal scores: the earlier", {{90, 20}, {74, 20}}, 82, 20, 0},
        {"no groups", {}, 82, 20, -1},
        {"nothing below a million", {{2000000, 2000000}}, 0, 0, -1},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(varnaxwidgets::ChooseStyleGroup(c.groups, c.width, c.height), c.chosen)
            << c.name;
}

TEST(StyleGroupChoiceTest, ACheckboxWeighsGroupsOfAnotherKindAHundredfold) {
    // The near ties pin the arithmetic: {90, 91} is 50 + 51 = 101 from 40 x 40, just over 100, and
    // {40, 1} scores 39, just under 41.
    const ChoiceCase cases[] = {
        // 5 x 100 = 500 against 400.
        {"radio group scoring 5 against checkbox group scoring 400",
         {{20, 20, 1}, {0, 419, 0}}, 25, 20, 1},
        {"both sizes any: 1", {{16, 16, 0}, {0, 0, 0}}, 40, 40, 1},
        {"both sizes any, other kind: 100", {{90, 91, 0}, {0, 0, 1}}, 40, 40, 1},
        {"a button's rule would score that group 41", {{0, 0, 0}, {40, 1, 0}}, 40, 40, 0},
    };
    // The final 0 is the checkbox's own kind; groups of kind 1 get the factor.
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(varnaxwidgets::ChooseCheckboxStyleGroup(c.groups, c.width, c.height, 0),
                  c.chosen)
            << c.name;
}

} // namespace
