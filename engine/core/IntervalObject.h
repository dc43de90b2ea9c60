// One registered interval callback of the main object.
#pragma once

#include <cstdint>

namespace vxn {

class IntervalObject;
using IntervalCallback = void (*)(IntervalObject* interval, void* data);

class IntervalObject {
public:
    // Runs when more than this many milliseconds have passed since the last run.
    std::uint32_t interval = 0;
    // CurrentTime of the last run; registration time at first.
    std::uint32_t lastRun = 0;
    void* data = nullptr;
    bool enabled = true;
    IntervalCallback callback = nullptr;
};

} // namespace vxn
