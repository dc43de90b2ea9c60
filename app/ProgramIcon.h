// The program's icon: a green leaf on a transparent ground, painted by the program's own
// rasterizer at any size (the window icon and the desktop icon are the same picture).
#pragma once

#include "WindowSystem.h"

#include <cstdint>
#include <vector>

class ProgramIcon {
public:
    // A size x size picture.
    explicit ProgramIcon(int size);
    ProgramIcon(const ProgramIcon&) = delete;
    ProgramIcon& operator=(const ProgramIcon&) = delete;

    // The window system's view of it; valid while the icon lives.
    const platform::Icon& Icon() const { return icon; }
    // Colours 0xAARRGGBB with straight alpha, top row first.
    const std::vector<std::uint32_t>& Pixels() const { return pixels; }
    int Size() const { return icon.width; }

private:
    std::vector<std::uint32_t> pixels;
    platform::Icon icon;
};
