// The process-wide random source.
#include "Random.h"

namespace {
std::uint32_t state = 1;
std::uint64_t draws = 0;
} // namespace

namespace Random {

int Rand() {
    state = state * 214013u + 2531011u;
    ++draws;
    return static_cast<int>((state >> 16) & 0x7fffu);
}

void SRand(std::uint32_t seed) {
    state = seed;
}

std::uint64_t Draws() {
    return draws;
}

} // namespace Random
