// Registering and running the repeat interval.
#include "RepeatTimer.h"

#include "VXNMain.h"

namespace varnaxwidgets {

void RepeatTimer::Start(std::uint32_t firstDelay, std::uint32_t interval) {
    vxn::VXNMain* main = vxn::VXNMain::Instance();
    if (object || !main)
        return;
    repeatInterval = interval;
    object = main->RegisterInterval(firstDelay, this, Run);
}

void RepeatTimer::Stop() {
    if (!object)
        return;
    if (vxn::VXNMain* main = vxn::VXNMain::Instance())
        main->UnregisterInterval(object);
    object = nullptr;
}

void RepeatTimer::Run(vxn::IntervalObject* object, void* data) {
    auto* timer = static_cast<RepeatTimer*>(data);
    // Set before the step, which may stop the timer or destroy it with its owner; the step
    // runs from a copy for the same reason.
    object->interval = timer->repeatInterval;
    std::function<void()> step = timer->step;
    step();
}

} // namespace varnaxwidgets
