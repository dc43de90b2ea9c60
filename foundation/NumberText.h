// Numbers as text, independent of the process locale: "%.2f"-style output and the
// conversions of the C library's atoi and strtod as they behave in the "C" locale.
#pragma once

#include <string>
#include <string_view>

// Like printf("%.2f", value): two decimals, a point as separator, correctly rounded.
std::string FormatFixed2(double value);

// Like atoi: leading white space, an optional sign, digits; 0 without digits. Values beyond
// the int range are clamped.
int ParseInt(std::string_view text);

// Like strtod: leading white space, an optional sign, decimal or hexadecimal forms, "inf" and
// "nan"; 0 when nothing converts. Trailing text is ignored.
double ParseDouble(std::string_view text);
