// The random source reproduces the classic sequence.
#include "Random.h"

#include <gtest/gtest.h>

TEST(Random, ClassicSequenceFromInitialStateAndSeed) {
    // CTest runs every test in a process of its own, so nothing has drawn before this.
    const int initial[] = {41, 18467, 6334, 26500, 19169};
    for (int expected : initial)
        EXPECT_EQ(Random::Rand(), expected);
    Random::SRand(42);
    const int seeded[] = {175, 400, 17869};
    for (int expected : seeded)
        EXPECT_EQ(Random::Rand(), expected);
}

TEST(Random, ValuesStayInRangeAndDrawsAreCounted) {
    Random::SRand(7);
    auto before = Random::Draws();
    for (int i = 0; i < 100000; ++i) {
        int v = Random::Rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, Random::Max);
    }
    EXPECT_EQ(Random::Draws() - before, 100000u);
}
