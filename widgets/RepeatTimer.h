// One direction of a control's auto-repeat: an interval callback of the main object that runs
// a step first after a start delay, then at the repeat interval, until it is stopped.
#pragma once

#include "IntervalObject.h"

#include <cstdint>
#include <functional>

namespace varnaxwidgets {

class RepeatTimer {
public:
    // The step may destroy the timer's owner, and so the timer.
    explicit RepeatTimer(std::function<void()> step) : step(std::move(step)) {}
    ~RepeatTimer() { Stop(); }
    RepeatTimer(const RepeatTimer&) = delete;
    RepeatTimer& operator=(const RepeatTimer&) = delete;

    bool Running() const { return object != nullptr; }
    // Nothing while running, or without a main object. An interval of 0 steps on every frame
    // in which the clock moved.
    void Start(std::uint32_t firstDelay, std::uint32_t interval);
    void Stop();
    // The registered interval object, null when idle.
    const vxn::IntervalObject* Interval() const { return object; }

private:
    static void Run(vxn::IntervalObject* object, void* data);

    std::function<void()> step;
    vxn::IntervalObject* object = nullptr;
    std::uint32_t repeatInterval = 0;
};

} // namespace varnaxwidgets
