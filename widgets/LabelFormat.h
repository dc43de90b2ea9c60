// Numbers written with a slider's label format, a printf-style pattern with one conversion,
// independent of the process locale; and the pattern a spinner takes for its step.
#pragma once

#include <string>
#include <string_view>

namespace varnaxwidgets {

// The pattern with its first %f conversion (flags, width and precision as printf reads them)
// filled with the value and "%%" written as "%". Any other conversion, and any conversion
// after the first, is copied as it stands: the pattern never asks for an argument that is
// not there.
std::string FormatNumber(std::string_view pattern, double value);

// "%.Nf" for the smallest N from 1 up with 10 to the power -N not above the step (0.5 gives
// "%.1f", 0.05 "%.2f", 0.001 "%.3f"); at most MaxDecimals decimals.
std::string DecimalsFormat(float step);

inline constexpr int MaxDecimals = 9;

} // namespace varnaxwidgets
