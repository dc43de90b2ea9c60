// Filling a label pattern with a number through the locale-free conversions of <charconv>.
#include "LabelFormat.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <optional>

namespace varnaxwidgets {
namespace {

// One parsed conversion. The defaults are what printf assumes when the pattern gives no flags,
// width or precision.
struct Conversion {
    std::size_t end = 0; // one past the conversion character
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool zeroPad = false;
    int width = 0;
    int precision = 6;
};

// Reads digits from i and leaves i on the first non-digit; without digits the count is 0, so "%.f"
// prints no decimals. The cap in each round keeps the int from overflowing: "9999" runs 9, 99,
// 400, 400.
int ReadCount(std::string_view pattern, std::size_t& i) {
    int count = 0;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
        count = std::min(count * 10 + (pattern[i] - '0'), 400);
        ++i;
    }
    return count;
}

// The conversion that starts at the '%' at i, when it is one that takes a double.
std::optional<Conversion> ReadConversion(std::string_view pattern, std::size_t i) {
    Conversion c;
    // Flags may come in any order and repeat; '#' is accepted but has no effect. The first other
    // character ends them, so a later 0 belongs to the width.
    for (++i; i < pattern.size(); ++i) {
        char flag = pattern[i];
        if (flag == '-')
            c.leftAlign = true;
        else if (flag == '+')
            c.plus = true;
        else if (flag == ' ')
            c.space = true;
        else if (flag == '0')
            c.zeroPad = true;
        else if (flag != '#')
            break;
    }
    c.width = ReadCount(pattern, i);
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        c.precision = ReadCount(pattern, i);
    }
    if (i < pattern.size() && pattern[i] == 'l')
        ++i;
    if (i >= pattern.size())
        return std::nullopt;
    // Refusing here makes the caller copy the text unchanged, so "%d" stays "%d".
    if (pattern[i] != 'f' && pattern[i] != 'F')
        return std::nullopt;
    c.end = i + 1;
    return c;
}

std::string Convert(const Conversion& c, double value) {
    char digits[512];
    std::string number;
    if (std::isnan(value)) {
        number = "nan";
    } else if (std::isinf(value)) {
        number = value < 0 ? "-inf" : "inf";
    } else {
        // The buffer bounds the result: a number needing more than 512 characters fails the
        // conversion and becomes "0".
        auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                    c.precision);
        number = result.ec == std::errc() ? std::string(digits, result.ptr) : "0";
    }
    // A negative number already carries its sign; for the rest plus wins over space.
    if (number[0] != '-' && (c.plus || c.space))
        number.insert(number.begin(), c.plus ? '+' : ' ');
    if (static_cast<int>(number.size()) >= c.width)
        return number;
    std::size_t pad = static_cast<std::size_t>(c.width) - number.size();
    if (c.leftAlign)
        return number + std::string(pad, ' ');
    // Zeros go between sign and digits: -2.5 with "%06.1f" is "-2.5", lacks 2 characters and
    // becomes "-002.5". Left alignment was handled before and so overrides zero padding; nan and
    // inf are padded with spaces.
    if (c.zeroPad && std::isfinite(value)) {
        std::size_t sign = number[0] == '-' || number[0] == '+' || number[0] == ' ' ? 1 : 0;
        return number.insert(sign, pad, '0');
    }
    return std::string(pad, ' ') + number;
}

} // namespace

std::string FormatNumber(std::string_view pattern, double value) {
    std::string text;
    bool filled = false;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] != '%') {
            text += pattern[i++];
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            text += '%';
            i += 2;
        } else if (std::optional<Conversion> c = filled ? std::nullopt : ReadConversion(pattern, i)) {
            text += Convert(*c, value);
            filled = true;
            i = c->end;
        } else {
            // Copies only the '%'; the following characters are then read as ordinary text. A lone
            // '%' at the end comes here too.
            text += pattern[i++];
        }
    }
    return text;
}

std::string DecimalsFormat(float step) {
    // Whole powers of ten are exact floats up to 10^10, so 1 / 10^N is the float nearest
    // to 10^-N, just as a step typed as 0.01 is.
    float power = 1.0f;
    int decimals = 1;
    // For 0.05, 0.1 is still above the step and 0.01 is not, so the loop stops at 2. A step of 0
    // or less never stops it, which leaves MaxDecimals.
    for (; decimals < MaxDecimals; ++decimals) {
        power *= 10.0f;
        if (1.0f / power <= step)
            break;
    }
    return "%." + std::to_string(decimals) + "f";
}

} // namespace varnaxwidgets
