// The engine's frame loop as the editor runs it, on SDL: a layer tree of a few hundred quads
// and a row of buttons whose highlight slides open while the pointer is over them; with
// "previews", also the editor's two 680 by 500 canvases on a raw layer at half size (told
// unchanged by their generation; "raw-previews": plain raw images, compared by their bytes,
// as an image whose owner does not count its changes would be). Runs for
// the given seconds, then prints the loop's frames, those drawn, and the CPU time the process
// used. Driven by bench/frame-pacing.sh; not a test.
#include "Basic2DLayer.h"
#include "Basic2DRawGraphicsLayer.h"
#include "Canvas.h"
#include "LayerResizer.h"
#include "ProcessCpu.h"
#include "Raw2DGraphic.h"
#include "VXNMain.h"
#include "WidgetLayer.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

constexpr int Columns = 25;
constexpr int Rows = 14;
constexpr int ButtonCount = 12;
constexpr int ButtonWidth = 140;
constexpr int ButtonHeight = 36;
constexpr int SlideTime = 150;
// Seconds after which the CPU is counted once more, without start-up.
constexpr double SettleTime = 1.0;
constexpr int PreviewWidth = 680;
constexpr int PreviewHeight = 500;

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

// The two preview pictures, painted once, drawn at half size every frame by their layer.
template <class Picture> struct Previews {
    explicit Previews(vxn::VXNMain& main) : layer(PreviewWidth, PreviewHeight) {
        layer.x = 600;
        layer.y = 40;
        for (vxn::Raw2DGraphic* picture : {&leaf, &outline}) {
            std::uint32_t* pixels = reinterpret_cast<std::uint32_t*>(picture->Pixels());
            for (int i = 0; i < PreviewWidth * PreviewHeight; ++i)
                pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
        }
        leaf.DrawFlipped(layer, 0, 0, PreviewWidth / 2, PreviewHeight / 2);
        outline.DrawFlipped(layer, 0, 270, PreviewWidth / 2, PreviewHeight / 2);
        main.Add(&layer, 5);
    }
    Picture leaf = Make();
    Picture outline = Make();
    vxn::Basic2DRawGraphicsLayer layer;

    static Picture Make() {
        if constexpr (std::is_same_v<Picture, graphics::Canvas>)
            return Picture(PreviewWidth, PreviewHeight);
        else
            return Picture(PreviewWidth, PreviewHeight, vxn::BGRA);
    }
};

// What a run measures, frame by frame.
struct Figures {
    void Frame(bool drawn, bool sliding) {
        ++frames;
        double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The first frames compile the driver's shaders.
        if (frames > 10)
            longest = std::max(longest, now - elapsed);
        if (sliding) {
            ++slidingFrames;
            slidingDrawn += drawn ? 1 : 0;
            if (drawn && lastDrawn)
                slidingLongest = std::max(slidingLongest, now - elapsed);
        }
        lastDrawn = drawn;
        elapsed = now;
        if (cpuSettled < 0.0 && elapsed >= SettleTime) {
            cpuSettled = ProcessCpuSeconds();
            settledAt = elapsed;
        }
    }

    void Print(const vxn::VXNMain& main) const {
        double cpuEnd = ProcessCpuSeconds();
        double settled = cpuSettled < 0.0 ? 0.0 : (cpuEnd - cpuSettled) / (elapsed - settledAt);
        double drawn = static_cast<double>(main.FramesDrawn());
        std::printf("frames %ld seconds %.2f fps %.1f reported-fps %d drawn-fps %.1f "
                    "sliding-drawn %.0f%% sliding-longest-ms %.1f longest-frame-ms %.1f "
                    "slides %ld cpu %.1f%% settled-cpu %.1f%%\n",
                    frames, elapsed, frames / elapsed, main.FPS, drawn / elapsed,
                    slidingFrames > 0 ? 100.0 * slidingDrawn / slidingFrames : 0.0,
                    1000.0 * slidingLongest, 1000.0 * longest, Button::slides,
                    100.0 * (cpuEnd - cpuBefore) / elapsed, 100.0 * settled);
    }

    double cpuBefore = ProcessCpuSeconds();
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    long frames = 0;
    double elapsed = 0.0;
    double longest = 0.0;
    // After start-up (the first frames, the window's first exposure and activation).
    double settledAt = 0.0;
    double cpuSettled = -1.0;
    // Frames in which some highlight was sliding, those of them drawn, and the longest time
    // between two drawn frames of a slide.
    long slidingFrames = 0;
    long slidingDrawn = 0;
    double slidingLongest = 0.0;
    bool lastDrawn = false;
};

void StopRunning(empty_event_params, Empty&, Any data, std::string) {
    *data.As<bool*>() = false;
}

} // namespace

int main(int argc, char** argv) {
    double runFor = argc > 1 ? std::atof(argv[1]) : 10.0;
    const char* scene = argc > 2 ? argv[2] : "";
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
    std::unique_ptr<Previews<graphics::Canvas>> previews;
    std::unique_ptr<Previews<vxn::Raw2DGraphic>> rawPreviews;
    if (std::strcmp(scene, "previews") == 0)
        previews = std::make_unique<Previews<graphics::Canvas>>(main);
    else if (std::strcmp(scene, "raw-previews") == 0)
        rawPreviews = std::make_unique<Previews<vxn::Raw2DGraphic>>(main);

    bool running = true;
    vxn::WindowDestroyed.Register(StopRunning, Any::Of(&running));
    Figures figures;
    // The loop of the program: messages, (no update of its own), intervals, drawing, the
    // after-frame chain, then the 1 ms sleep.
    while (running && figures.elapsed < runFor) {
        bool sliding = std::any_of(buttons.begin(), buttons.end(),
                                   [](const auto& button) { return !button->slide.IsFinished(); });
        std::uint64_t drawnBefore = main.FramesDrawn();
        main.PumpMessages();
        main.RunBeforeRender();
        main.Render();
        main.AfterRender.Fire(empty_event_params{});
        main.System().Sleep(1);
        figures.Frame(main.FramesDrawn() != drawnBefore, sliding);
    }
    figures.Print(main);
    for (vxn::GLTexture* texture : {&tile, &face, &light})
        texture->Release();
    return 0;
}
