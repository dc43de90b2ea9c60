// The screen of an Xvfb server started with -fbdir: its frame buffer file is an X window
// dump (XWD) that the server keeps up to date, read here as RGB pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class XwdScreen {
public:
    // Reads the dump; empty with a reason when it is not a 24- or 32-bit true-colour image.
    static std::optional<XwdScreen> Read(const std::string& path, std::string* error);

    int Width() const { return width; }
    int Height() const { return height; }
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

private:
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};
