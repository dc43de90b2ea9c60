// The value of a slider-family control, apart from its layers and looks: a float between a
// minimum and a maximum, kept on multiples of a quantum, and the figures derived from it (the
// fraction along the rule, the value under a point of the rule, the auto-repeat interval).
#pragma once

#include <cstdint>

namespace varnaxwidgets {

// The nearest whole number, halves going toward zero: 2.5 gives 2, 2.6 gives 3, -2.5 gives
// -2, -2.6 gives -3. Computed in float, so it holds for values beyond the int range.
float NearestHalvesTowardZero(float x);

// A time in float milliseconds truncated toward zero, held in [0, INT32_MAX] (NaN gives 0).
std::int32_t TruncatedMilliseconds(float milliseconds);

class SliderValue {
public:
    // Clamps to [minimum, maximum] (the maximum wins when it lies below the minimum) and moves
    // to the nearest multiple of the quantum, the quotient taken in single precision; a
    // quantum of 0 or less keeps the clamped value. A NaN is refused. True when the value
    // changed.
    bool Set(float x);
    // (value - minimum) / (maximum - minimum); 0 while the range is empty.
    float Fraction() const;
    // The value under a point of the rule, along pixels from the start of the usable stretch
    // (the rule less its insets) of the given length; on a vertical rule the start is the top
    // and the value grows upwards. Neither clamped nor quantised; without a usable length the
    // value stays.
    float ValueAt(float along, float usable, bool vertical) const;
    // The auto-repeat interval that crosses the whole range in crossTime milliseconds with
    // steps of the given change; crossTime itself while the range is empty.
    std::int32_t RepeatInterval(std::int32_t crossTime, float change) const;

    float Range() const { return maximum - minimum; }

    float minimum = 0.0f;
    float maximum = 100.0f;
    float value = 0.0f;
    float quantum = 1.0f;
    // Arrow keys, arrow buttons, StepUp and StepDown.
    float smallChange = 1.0f;
    // Page keys and paging clicks on the rule.
    float largeChange = 10.0f;
};

} // namespace varnaxwidgets
