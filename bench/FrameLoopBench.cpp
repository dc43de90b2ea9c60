// The engine's frame loop as the editor runs it, on SDL: a layer tree of a few hundred quads
// and a row of buttons whose highlight slides open while the pointer is over them. Runs for
// the given seconds, then prints the frames it showed and the CPU time the process used.
// Driven by bench/frame-pacing.sh; not a test.
#include "Basic2DLayer.h"
#include "LayerResizer.h"
#include "VXNMain.h"
#include "WidgetLayer.h"

#include <GL/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int Columns = 25;
constexpr int Rows = 14;
constexpr int ButtonCount = 12;
constexpr int ButtonWidth = 140;
constexpr int ButtonHeight = 36;
constexpr int SlideTime = 150;

// A square texture of one colour with a darker border.
vxn::GLTexture MakeTexture(int size, std::uint32_t argb) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size, argb);
    for (int i = 0; i < size; ++i)
        pixels[i] = pixels[(size - 1) * size + i] = pixels[i * size] = pixels[i * size + size - 1] =
            0xFF202020u;
    vxn::GLTexture texture(size, size);
    GLuint name = 0;
    glGenTextures(1, &name);
    texture.id = name;
    glBindTexture(GL_TEXTURE_2D, name);
    vxn::GLTexture::Upload(pixels.data(), size, size, vxn::BGRA);
    return texture;
}

// A button face with a highlight that slides open on over and closed on out.
struct Button {
    Button(int x, int y, const vxn::GLTexture& face, const vxn::GLTexture& light)
        : layer(x, y, ButtonWidth, ButtonHeight), highlight(0, 0, 0, ButtonHeight),
          slide(&highlight) {
        layer.Draw(face, 0, 0, ButtonWidth, ButtonHeight);
        highlight.clipping = true;
        highlight.Draw(light, 0, 0, ButtonWidth, ButtonHeight);
        layer.Add(&highlight, 0);
        vxn::RegisterMouseEvent(&layer, this, nullptr, Over, Out, nullptr, nullptr, nullptr,
                                nullptr, 0, 0, ButtonWidth, ButtonHeight);
    }

    void SlideTo(int width) {
        ++slides;
        float from = static_cast<float>(highlight.width);
        slide.Resize(SlideTime, 0, 0, from, ButtonHeight, 0, 0, static_cast<float>(width),
                     ButtonHeight);
    }
    static bool Over(int, int, int, void* data) {
        static_cast<Button*>(data)->SlideTo(ButtonWidth);
        return true;
    }
    static bool Out(int, int, int, void* data) {
        static_cast<Button*>(data)->SlideTo(0);
        return true;
    }

    // Slides started by the pointer, over every button.
    static inline long slides = 0;

    vxn::WidgetLayer layer;
    vxn::Basic2DLayer highlight;
    vxeffects::LayerResizer slide;
};

void StopRunning(empty_event_params, Empty&, Any data, std::string) {
    *data.As<bool*>() = false;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv) {
    double runFor = argc > 1 ? std::atof(argv[1]) : 10.0;
    vxn::VXNMain main(platform::CreateSdlWindowSystem());
    main.Initialize("Frondel v1.2", nullptr);
    if (!main.deviceContext) {
        std::fprintf(stderr, "no OpenGL context (is DISPLAY set?)\n");
        return 1;
    }
    vxn::GLTexture tile = MakeTexture(32, 0xFF3A6EA5u);
    vxn::GLTexture face = MakeTexture(32, 0xFFB0B0B0u);
    vxn::GLTexture light = MakeTexture(32, 0xFFF0C040u);

    vxn::Basic2DLayer background(0, 0, main.width, main.height);
    main.Add(&background, 10);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            background.Draw(tile, 4 + column * 40, 4 + row * 40, 36, 36);
    std::vector<std::unique_ptr<Button>> buttons;
    for (int i = 0; i < ButtonCount; ++i) {
        buttons.push_back(
            std::make_unique<Button>(40 + (i % 6) * 155, 590 + (i / 6) * 50, face, light));
        main.Add(&buttons.back()->layer, 0);
    }

    bool running = true;
    vxn::WindowDestroyed.Register(StopRunning, Any::Of(&running));
    double cpuBefore = CpuSeconds();
    auto start = std::chrono::steady_clock::now();
    double elapsed = 0.0;
    double longest = 0.0;
    long frames = 0;
    // The loop of the program: messages, (no update of its own), intervals, drawing, the
    // after-frame chain, then the 1 ms sleep.
    while (running && elapsed < runFor) {
        main.PumpMessages();
        main.RunBeforeRender();
        main.Render();
        main.AfterRender.Fire(empty_event_params{});
        main.System().Sleep(1);
        ++frames;
        double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The first frames compile the driver's shaders.
        if (frames > 10)
            longest = std::max(longest, now - elapsed);
        elapsed = now;
    }
    double cpu = CpuSeconds() - cpuBefore;
    std::printf("frames %ld seconds %.2f fps %.1f reported-fps %d longest-frame-ms %.1f "
                "slides %ld cpu %.1f%%\n",
                frames, elapsed, frames / elapsed, main.FPS, 1000.0 * longest, Button::slides,
                100.0 * cpu / elapsed);
    for (vxn::GLTexture* texture : {&tile, &face, &light})
        texture->Release();
    return 0;
}
