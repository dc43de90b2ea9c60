// Locale-independent number formatting and parsing.
#include "NumberText.h"

#include "AsciiText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Drops leading white space and reads the sign.
std::string_view TakeSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    // The bound is tested first, so empty or all-blank text ends the loop without reading past the
    // view.
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    return text.substr(i);
}

} // namespace

std::string FormatFixed2(double value) {
    // The largest double has 309 digits before the point, so with a sign, the point and two
    // decimals it needs 313 characters.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return "0.00";
    // to_chars writes no terminating null, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

int ParseInt(std::string_view text) {
    bool negative;
    std::string_view digits = TakeSign(text, negative);
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Stopping above 2^40 keeps the next multiplication by ten well inside long long, however
        // many digits follow.
        if (value > 1LL << 40)
            break; // far beyond int already; the clamp below decides
    }
    // The sign goes on before the clamp, so "-2147483648" comes through exactly although its
    // magnitude does not fit an int.
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double ParseDouble(std::string_view text) {
    bool negative;
    std::string_view rest = TakeSign(text, negative);
    double value = 0.0;
    const char* begin = rest.data();
    const char* end = rest.data() + rest.size();
    if (StartsWithNoCase(rest, "0x")) {
        // from_chars takes no "0x" prefix, hence the + 2; "-0x1.8p1" reads as 1.5 * 2 and ends as
        // -3.
        auto r = std::from_chars(begin + 2, end, value, std::chars_format::hex);
        if (r.ec == std::errc::result_out_of_range)
            value = HUGE_VAL;
        else if (r.ec != std::errc())
            value = 0.0; // "0x" alone converts its 0
    } else if (StartsWithNoCase(rest, "inf")) {
        value = std::numeric_limits<double>::infinity();
    } else if (StartsWithNoCase(rest, "nan")) {
        value = std::numeric_limits<double>::quiet_NaN();
    } else {
        auto r = std::from_chars(begin, end, value, std::chars_format::general);
        // from_chars leaves value untouched on this error, so the exponent's sign picks the
        // result: "1e999" gives HUGE_VAL and "1e-999" gives 0.
        if (r.ec == std::errc::result_out_of_range) {
            // Overflow gives infinity, underflow zero, as strtod does.
            std::string_view digits(begin, r.ptr - begin);
            auto e = digits.find_first_of("eE");
            bool tiny =
                e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
            value = tiny ? 0.0 : HUGE_VAL;
        } else if (r.ec != std::errc()) {
            value = 0.0;
        }
    }
    // TakeSign removed the sign before the form was chosen, so it is put back here for all of
    // them, "-inf" included.
    return negative ? -value : value;
}
