// The leaf of the icon: a blade along a diagonal midrib, the midrib and a short stalk.
#include "ProgramIcon.h"

#include "DrawingSurface.h"
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t BladeColour = 0xff3c9a1eu;
constexpr std::uint32_t RibColour = 0xff1d5c0cu;
constexpr float Pi = 3.14159265f;

// The midrib runs from the base (lower left) to the tip (upper right), in icon units.
constexpr graphics::Vec2 Base{0.22f, 0.80f};
constexpr graphics::Vec2 Tip{0.90f, 0.10f};

graphics::Vec2 Along(float u, float side, float size) {
    float dx = Tip.x - Base.x, dy = Tip.y - Base.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Widest a little below the middle, pointed at both ends.
    float half = 0.26f * std::pow(std::sin(Pi * u), 0.9f) * (1.0f - 0.25f * u);
    float nx = -dy / length, ny = dx / length;
    return {(Base.x + dx * u + nx * half * side) * size,
            (Base.y + dy * u + ny * half * side) * size};
}

} // namespace

ProgramIcon::ProgramIcon(int size) {
    graphics::DrawingSurface surface(size, size);
    surface.Clear(0);
    constexpr int Steps = 48;
    std::vector<graphics::Vec2> blade;
    for (int i = 0; i <= Steps; ++i)
        blade.push_back(Along(static_cast<float>(i) / Steps, 1.0f, float(size)));
    for (int i = Steps; i >= 0; --i)
        blade.push_back(Along(static_cast<float>(i) / Steps, -1.0f, float(size)));
    graphics::FillPolygon(surface, blade, BladeColour);
    float rib = std::max(1.0f, size / 28.0f);
    graphics::StrokePolyline(surface, {Along(0.0f, 0.0f, size), Along(0.92f, 0.0f, size)},
                             RibColour, rib);
    graphics::StrokePolyline(surface, {{0.08f * size, 0.94f * size}, Along(0.0f, 0.0f, size)},
                             RibColour, rib * 1.3f);

    pixels.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* p = surface.At(x, y); // premultiplied blue, green, red, alpha
            std::uint32_t argb = std::uint32_t(p[3]) << 24;
            for (int c = 0; c < 3; ++c)
                if (p[3] > 0)
                    argb |= std::uint32_t(std::min(255, p[c] * 255 / p[3])) << (8 * c);
            pixels[static_cast<std::size_t>(y) * size + x] = argb;
        }
    icon = {size, size, pixels.data()};
}
