// Float-to-integer conversions that stay defined for values outside the int range.
#pragma once

#include <cmath>
#include <limits>

namespace vxn {

// Toward zero, saturating at the int limits; NaN gives 0.
inline int TruncateToInt(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (value < -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

} // namespace vxn
