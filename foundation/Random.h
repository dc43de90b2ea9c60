// The random source: the classic linear congruential rand()/srand() sequence, identical on
// every machine so that a seed always reproduces the same leaf. Rand and SRand use the calling
// thread's current source, the process-wide one unless a Use makes another current, so that
// leaves can grow on several threads at once, each from a sequence of its own.
#pragma once

#include <cstdint>

namespace Random {

constexpr int Max = 32767;

// One sequence and its count of draws.
class Source {
public:
    // Next value in 0..32767.
    int Rand() {
        state = state * 214013u + 2531011u;
        ++draws;
        return static_cast<int>((state >> 16) & 0x7fffu);
    }
    // Restarts the sequence at a seed.
    void SRand(std::uint32_t seed) { state = seed; }
    // Values drawn from this source so far.
    std::uint64_t Draws() const { return draws; }

private:
    std::uint32_t state = 1;
    std::uint64_t draws = 0;
};

// The calling thread's current source.
Source& Current();

// Makes `source` the calling thread's current source until the Use ends; Uses nest.
class Use {
public:
    explicit Use(Source& source);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    Source* previous;
};

// Next value in 0..32767 from the current source.
int Rand();
// Restarts the current source at a seed.
void SRand(std::uint32_t seed);
// Values drawn from the current source (lets tests count draws).
std::uint64_t Draws();

} // namespace Random
