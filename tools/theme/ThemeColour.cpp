// Colour parsing and mixing.
#include "ThemeColour.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// Clamps to 0..1 and rounds to the nearest of 256 steps: 0.5 gives 127.5, which becomes 128.
std::uint32_t Channel(double value) {
    double clamped = value < 0 ? 0 : value > 1 ? 1 : value;
    return static_cast<std::uint32_t>(std::lround(clamped * 255));
}

// Expects the leading "#" to have been checked by the caller; the lengths 7 and 9 include it.
// "#3B7D46" becomes 0xFF3B7D46, so red is 59 / 255, about 0.23, and alpha is 1.
std::optional<Colour> ParseHex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    // The loop has proved every character a hex digit, and at most eight of them fit 32 bits.
    std::uint32_t value = static_cast<std::uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16));
    if (text.size() == 7)
        value |= 0xFF000000u;
    auto byte = [value](int shift) { return ((value >> shift) & 255) / 255.0; };
    return Colour{byte(16), byte(8), byte(0), byte(24)};
}

} // namespace

std::uint32_t Colour::Argb() const {
    return Channel(a) << 24 | Channel(r) << 16 | Channel(g) << 8 | Channel(b);
}

// From transparent to opaque red at t = 0.25, the start becomes red with alpha 0, so the result is
// full red with alpha 0.25.
Colour Mix(const Colour& a, const Colour& b, double t) {
    Colour from = a.Visible() ? a : b.WithAlpha(0);
    Colour to = b.Visible() ? b : a.WithAlpha(0);
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

std::optional<Colour> ParseColour(const std::string& text, const Palette& palette) {
    std::string name = text;
    double opacity = 1;
    if (std::size_t slash = text.find('/'); slash != std::string::npos) {
        name = text.substr(0, slash);
        char* end = nullptr;
        opacity = std::strtod(text.c_str() + slash + 1, &end) / 100;
        // Rejects a slash with no number after it and any text after the number.
        if (end == text.c_str() + slash + 1 || *end != 0)
            return std::nullopt;
    }
    std::optional<Colour> colour;
    if (name == "none")
        colour = Colour{};
    else if (!name.empty() && name[0] == '#')
        colour = ParseHex(name);
    else if (auto found = palette.find(name); found != palette.end())
        colour = found->second;
    if (colour)
        colour->a *= opacity;
    return colour;
}
