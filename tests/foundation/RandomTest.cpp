// The random source reproduces the classic sequence.
#include "Random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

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

// A source made current by a Use takes every draw and seed until the Use ends; the process
// source is left as it was, and Uses nest.
TEST(Random, AUsedSourceTakesTheDrawsAndNests) {
    Random::SRand(42);
    Random::Source outer, inner;
    {
        Random::Use useOuter(outer);
        EXPECT_EQ(&Random::Current(), &outer);
        EXPECT_EQ(Random::Rand(), 41); // a new source starts at the classic initial state
        {
            Random::Use useInner(inner);
            Random::SRand(42);
            EXPECT_EQ(Random::Rand(), 175);
            EXPECT_EQ(Random::Draws(), 1u);
        }
        EXPECT_EQ(Random::Rand(), 18467);
        EXPECT_EQ(outer.Draws(), 2u);
    }
    EXPECT_EQ(Random::Rand(), 175); // the process source, still right after SRand(42)
}

// Threads drawing at once, each from a source of its own, get the sequence a single thread
// gets; a thread without a Use draws from the process source.
TEST(Random, SourcesOnSeveralThreadsKeepTheirOwnSequences) {
    auto sequence = [](std::uint32_t seed) {
        std::vector<int> values;
        Random::Source source;
        Random::Use use(source);
        Random::SRand(seed);
        for (int i = 0; i < 20000; ++i)
            values.push_back(Random::Rand());
        return values;
    };
    std::vector<std::vector<int>> alone;
    for (std::uint32_t seed = 0; seed < 4; ++seed)
        alone.push_back(sequence(seed));
    std::vector<std::vector<int>> together(4);
    std::vector<std::thread> threads;
    for (std::uint32_t seed = 0; seed < 4; ++seed)
        threads.emplace_back([&, seed] { together[seed] = sequence(seed); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(together, alone);

    Random::SRand(42);
    Random::Source* seen = nullptr;
    std::thread([&] { seen = &Random::Current(); }).join();
    EXPECT_EQ(seen, &Random::Current());
}
