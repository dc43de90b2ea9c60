// The base of the drawing tests on a real OpenGL context: one main object for the whole test
// program, frames drawn into the back buffer and read back in client coordinates (y downward).
#pragma once

#include "EngineServices.h"
#include "VXNMain.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace screentest {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline Rgb RgbOf(std::uint32_t argb) {
    return {static_cast<int>(argb >> 16 & 255), static_cast<int>(argb >> 8 & 255),
            static_cast<int>(argb & 255)};
}

// Drivers round blending and filtering a little differently.
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class ScreenTest : public ::testing::Test {
protected:
    static bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
    // Starts the main object once, with the given client size (0: the engine's own). Like the
    // program, it lives until the process ends: tearing the window system down would unload
    // the X and driver libraries along with their allocations. Without a display there is no
    // main object and every test skips.
    static void StartScreen(const char* title, int width = 0, int height = 0,
                            const vxn::EngineServices& services = {}) {
        if (main || !HasDisplay())
            return;
        main = new vxn::VXNMain(platform::CreateSdlWindowSystem());
        if (width > 0 && height > 0) {
            main->width = width;
            main->height = height;
        }
        main->Initialize(title, nullptr, services);
    }
    void SetUp() override {
        if (!main || !main->deviceContext)
            GTEST_SKIP() << "no display for an OpenGL context";
    }

    // Draws one frame without showing it and reads the back buffer.
    void DrawFrame() {
        main->ResetDrawingState();
        main->vxn::LayerBase::Render();
        glFinish();
        pixels.assign(static_cast<std::size_t>(main->width) * main->height * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, main->width, main->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    Rgb At(int x, int y) const {
        const unsigned char* p =
            &pixels[(static_cast<std::size_t>(main->height - 1 - y) * main->width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    int Count(Rgb colour) const {
        int n = 0;
        for (int y = 0; y < main->height; ++y)
            for (int x = 0; x < main->width; ++x)
                n += Near(At(x, y), colour);
        return n;
    }
    int Count(std::uint32_t argb) const { return Count(RgbOf(argb)); }
    void ExpectAt(int x, int y, Rgb colour, int tolerance = 3) const {
        Rgb got = At(x, y);
        EXPECT_TRUE(Near(got, colour, tolerance))
            << "at (" << x << ", " << y << "): " << got.r << " " << got.g << " " << got.b;
    }
    void ExpectAt(int x, int y, std::uint32_t argb) const { ExpectAt(x, y, RgbOf(argb)); }

    inline static vxn::VXNMain* main = nullptr;
    std::vector<unsigned char> pixels;
};

} // namespace screentest
