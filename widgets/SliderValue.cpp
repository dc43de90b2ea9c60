// Clamping, quantising and the derived figures of a slider value.
#include "SliderValue.h"

#include <cmath>
#include <limits>

namespace varnaxwidgets {

// Keeps a slider's value within its rules and converts between value, fraction and rule position.
// Set clamps first and then uses this rounding to reach a multiple of the quantum, while ValueAt
// returns a raw value that still has to go through Set.
float NearestHalvesTowardZero(float x) {
    float whole = std::trunc(x);
    float rest = x - whole;
    if (rest > 0.5f)
        return whole + 1.0f;
    if (rest < -0.5f)
        return whole - 1.0f;
    return whole;
}

std::int32_t TruncatedMilliseconds(float milliseconds) {
    // Written as a negated test so that NaN also ends here.
    if (!(milliseconds > 0.0f))
        return 0;
    // The bound is 2^31, since INT32_MAX has no exact float; casting a value this large would be
    // undefined.
    if (milliseconds >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(milliseconds);
}

bool SliderValue::Set(float x) {
    if (std::isnan(x))
        return false;
    if (x < minimum)
        x = minimum;
    if (x > maximum)
        x = maximum;
    if (quantum > 0.0f) {
        float quotient = x / quantum;
        float quantised = NearestHalvesTowardZero(quotient) * quantum;
        // A quotient too large for the step leaves the clamped value as it is.
        if (std::isfinite(quantised))
            x = quantised;
    }
    if (x == value)
        return false;
    value = x;
    return true;
}

float SliderValue::Fraction() const {
    float range = Range();
    if (!(range > 0.0f))
        return 0.0f;
    return (value - minimum) / range;
}

float SliderValue::ValueAt(float along, float usable, bool vertical) const {
    if (!(usable > 0.0f))
        return value;
    // On a vertical rule of 200 usable pixels, a point 50 from the top has share 0.75, so a range
    // of 0 to 100 gives 75.
    float share = vertical ? (usable - along) / usable : along / usable;
    return minimum + Range() * share;
}

std::int32_t SliderValue::RepeatInterval(std::int32_t crossTime, float change) const {
    float range = Range();
    if (!(range > 0.0f))
        return crossTime;
    // Crossing a range of 100 in 2000 ms with steps of 5 takes one step each 100 ms.
    return TruncatedMilliseconds(static_cast<float>(crossTime) / range * change);
}

} // namespace varnaxwidgets
