// Colours of the theme: straight (not premultiplied) RGBA in 0..1, read from the manifest's
// hex forms or palette names, mixed for the frames of transitions.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct Colour {
    double r = 0, g = 0, b = 0, a = 0;

    bool Visible() const { return a > 0; }
    // 0xAARRGGBB, each channel rounded.
    std::uint32_t Argb() const;
    Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// The colour from t = 0 (a) to t = 1 (b); a transparent end takes the other's hue, so a
// part fades in or out instead of passing through black.
Colour Mix(const Colour& a, const Colour& b, double t);

using Palette = std::map<std::string, Colour>;

// "#RRGGBB", "#AARRGGBB" or a palette name, optionally followed by "/" and an opacity in
// percent ("border/50"); "none" is transparent. Nothing for anything else.
std::optional<Colour> ParseColour(const std::string& text, const Palette& palette);
