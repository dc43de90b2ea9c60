// The process-wide random source: the classic linear congruential rand()/srand() sequence,
// identical on every machine so that a seed always reproduces the same leaf.
#pragma once

#include <cstdint>

namespace Random {

constexpr int Max = 32767;

// Next value in 0..32767.
int Rand();
// Restarts the sequence at a seed.
void SRand(std::uint32_t seed);
// Values drawn since the process started (lets tests count draws).
std::uint64_t Draws();

} // namespace Random
