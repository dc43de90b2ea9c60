// The process-wide random source and each thread's current one.
#include "Random.h"

namespace Random {

namespace {
Source processSource;
thread_local Source* current = nullptr; // null: the process-wide source
} // namespace

Source& Current() {
    return current ? *current : processSource;
}

Use::Use(Source& source) : previous(current) {
    current = &source;
}

Use::~Use() {
    current = previous;
}

int Rand() {
    return Current().Rand();
}

void SRand(std::uint32_t seed) {
    Current().SRand(seed);
}

std::uint64_t Draws() {
    return Current().Draws();
}

} // namespace Random
