// The window system on SDL2: one window with an OpenGL context, SDL's event queue
// translated into window messages, the system cursor and message boxes.
#include "FramePacer.h"
#include "SdlEventTranslator.h"
#include "WindowSystem.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Drives one SDL window and feeds its events to the caller as window messages. ChangeDisplayMode
// comes first if a full-screen mode is wanted, then CreateWindow, then CreateGLContext, which also
// builds the frame pacer. Input flows from SDL's queue through the translator into a message queue
// that HasMessage, TakeMessage and the frame wait share. SwapBuffers and SkipFrame both let the
// pacer time the frame and do nothing until window and context exist.
class SteadyClock final : public FramePacer::Clock {
public:
    // Counts from the steady clock's own arbitrary start, so only differences between two readings
    // mean anything.
    std::int64_t Microseconds() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(std::int64_t microseconds) override {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    }
};

// Widths of the window frame around the client area; all zero when there is no frame or its size
// is unknown.
struct Borders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Owns its SDL objects through raw pointers. Null means not created yet, which the methods test
// before use.
class SdlWindowSystem final : public WindowSystem {
public:
    ~SdlWindowSystem() override;

    std::uint32_t Milliseconds() override;
    void Sleep(std::uint32_t milliseconds) override;
    bool ChangeDisplayMode(int width, int height, int bits) override;
    bool CreateWindow(const WindowOptions& options) override;
    void ShowWindow() override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetWindowPosition(int x, int y) override;
    Rect WindowRect() override;
    Rect ClientRect() override;
    Point ClientToScreen(Point client) override;
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    bool HasMessage() override;
    bool TakeMessage(Message& message) override;
    void WaitForMessage(std::uint32_t milliseconds) override;
    bool CreateGLContext(int bits) override;
    void SwapBuffers() override;
    void SkipFrame() override;
    std::int64_t FramePeriodMicroseconds() override {
        // Before the context exists there is no pacer, and the base class answers 1000000 / 60 =
        // 16666.
        return pacer ? pacer->PeriodMicroseconds() : WindowSystem::FramePeriodMicroseconds();
    }
    bool WindowVisible() override;
    void SetArrowCursor() override;
    void ShowSystemCursor(bool show) override;
    Point CursorScreenPosition() override;

private:
    bool EnsureVideo();
    void SetPixelFormat(int bits);
    void SetIcon(const Icon& icon);
    void EnterFullScreen();
    Borders FrameBorders();
    void Fill();
    int RefreshRate();
    // Sleeps up to the given time; false when a message arrived first.
    bool SleepUnlessMessage(std::int64_t microseconds);
    // A sync found not to wait must not start waiting again on top of the pacer's wait,
    // which could halve the frame rate.
    void StopSyncThatDoesNotWait(bool pacedByTime);

    // True once this object has started SDL video; it guards calls that need video and the
    // matching shutdown.
    bool video = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Cursor* arrow = nullptr;
    // Set when ChangeDisplayMode finds a match; mode holds a usable value only then.
    bool fullScreenMode = false;
    SDL_DisplayMode mode{};
    SdlEventTranslator translator;
    // Translated messages not yet taken. One event can yield several, and they wait here in order.
    std::deque<Message> queue;
    // Declared before the pacer that is built on it: members are destroyed in reverse order, so
    // the clock outlives the pacer.
    SteadyClock clock;
    std::unique_ptr<FramePacer> pacer;
};

// The context goes before its window, and video shuts down last because the other objects depend
// on it.
SdlWindowSystem::~SdlWindowSystem() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    if (arrow)
        SDL_FreeCursor(arrow);
    if (video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlWindowSystem::Milliseconds() {
    using namespace std::chrono;
    auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, which makes the counter wrap: 4294967301 becomes 5.
    return static_cast<std::uint32_t>(now);
}

void SdlWindowSystem::Sleep(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Starts video on first need. SDL counts subsystem starts, so the flag keeps one start to one
// quit; after a failure the next call tries again.
bool SdlWindowSystem::EnsureVideo() {
    if (!video)
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return video;
}

// Only records the mode; the display switches later, in EnterFullScreen. A call that finds no
// match leaves an earlier recorded mode in place.
bool SdlWindowSystem::ChangeDisplayMode(int width, int height, int bits) {
    if (!EnsureVideo())
        return false;
    // Looks at the first display only and takes the first fit. An error count is negative, so the
    // loop does not run and the result is false.
    for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
        SDL_DisplayMode candidate;
        if (SDL_GetDisplayMode(0, i, &candidate) != 0)
            continue;
        int depth = static_cast<int>(SDL_BITSPERPIXEL(candidate.format));
        // SDL counts the colour bits of 32-bit formats as 24.
        bool depthFits = depth == bits || (bits == 32 && depth == 24);
        if (candidate.w == width && candidate.h == height && depthFits) {
            mode = candidate;
            fullScreenMode = true;
            return true;
        }
    }
    return false;
}

void SdlWindowSystem::SetPixelFormat(int bits) {
    // 32 bits ask for 8 per colour, 16 for 5-6-5 and 15 for 5-5-5.
    int channel = bits >= 24 ? 8 : 5;
    // The compatibility profile keeps the fixed-function calls of OpenGL 1.x available.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits == 16 ? 6 : channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, 0);
}

// Works once per object: with a window already there it returns false and changes nothing.
bool SdlWindowSystem::CreateWindow(const WindowOptions& options) {
    if (window || !EnsureVideo())
        return false;
    // The X visual is chosen with the window, so the pixel format is asked for now.
    SetPixelFormat(options.bits);
    // Hidden until ShowWindow, so icon, size and position can be set before anything is seen.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (options.fullScreen)
        flags |= SDL_WINDOW_BORDERLESS;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                              SDL_WINDOWPOS_UNDEFINED, options.width, options.height, flags);
    if (!window)
        return false;
    if (options.icon && options.icon->pixels && options.icon->width > 0 && options.icon->height > 0)
        SetIcon(*options.icon);
    // Without a recorded mode, a full-screen request remains a borderless window of the requested
    // size.
    if (options.fullScreen && fullScreenMode)
        EnterFullScreen();
    // SDL sends text events only while text input is on, and the translator takes typed characters
    // from them.
    SDL_StartTextInput();
    return true;
}

void SdlWindowSystem::SetIcon(const Icon& icon) {
    // SDL only reads the pixels while the call runs.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.pixels), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return;
    // SDL makes its own copy of the icon, so the surface can be freed right away.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void SdlWindowSystem::EnterFullScreen() {
    // Must precede the switch, which uses the mode stored in the window.
    SDL_SetWindowDisplayMode(window, &mode);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
}

void SdlWindowSystem::ShowWindow() {
    if (window)
        SDL_ShowWindow(window);
}

Borders SdlWindowSystem::FrameBorders() {
    Borders b;
    // SDL's order is top, left, bottom, right. Zero borders after a failure make the outer
    // rectangle equal the client area.
    if (window && SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0)
        b = Borders{};
    return b;
}

// SDL places and sizes the client area, so the frame is taken off first. With borders of 4 and a
// top of 24, (100, 100, 648, 508) puts a 640 x 480 client area at (104, 124).
void SdlWindowSystem::MoveWindow(int x, int y, int width, int height) {
    if (!window)
        return;
    Borders b = FrameBorders();
    SDL_SetWindowPosition(window, x + b.left, y + b.top);
    int clientWidth = width - b.left - b.right;
    int clientHeight = height - b.top - b.bottom;
    // A size that leaves no room inside the frame only moves the window.
    if (clientWidth > 0 && clientHeight > 0)
        SDL_SetWindowSize(window, clientWidth, clientHeight);
}

void SdlWindowSystem::SetWindowPosition(int x, int y) {
    if (!window)
        return;
    Borders b = FrameBorders();
    SDL_SetWindowPosition(window, x + b.left, y + b.top);
}

// The reverse of MoveWindow: a 640 x 480 client area at (104, 124) with the same borders gives
// (100, 100) to (748, 608).
Rect SdlWindowSystem::WindowRect() {
    if (!window)
        return {};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    Borders b = FrameBorders();
    return {x - b.left, y - b.top, x + w + b.right, y + h + b.bottom};
}

Rect SdlWindowSystem::ClientRect() {
    int w = 0, h = 0;
    if (window)
        SDL_GetWindowSize(window, &w, &h);
    return {0, 0, w, h};
}

Point SdlWindowSystem::ClientToScreen(Point client) {
    int x = 0, y = 0;
    if (window)
        SDL_GetWindowPosition(window, &x, &y);
    // SDL's window position is the client area's corner, so no border is added.
    return {client.x + x, client.y + y};
}

void SdlWindowSystem::ShowMessageBox(const std::string& text, const std::string& caption) {
    // The window may still be null, which gives a box without a parent. If no box can be shown,
    // the text goes to stderr.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                 window) != 0)
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

// Moves SDL's pending events into the message queue until a message is there.
void SdlWindowSystem::Fill() {
    if (!video)
        return;
    std::vector<Message> translated;
    SDL_Event event;
    // Stops at the first event that yields messages and leaves the rest with SDL, so the queue
    // holds the messages of at most one event. Events that yield none are dropped.
    while (queue.empty() && SDL_PollEvent(&event)) {
        translated.clear();
        translator.Translate(event, translated);
        queue.insert(queue.end(), translated.begin(), translated.end());
    }
}

bool SdlWindowSystem::HasMessage() {
    Fill();
    return !queue.empty();
}

bool SdlWindowSystem::TakeMessage(Message& message) {
    Fill();
    if (queue.empty())
        return false;
    message = queue.front();
    queue.pop_front();
    return true;
}

void SdlWindowSystem::WaitForMessage(std::uint32_t milliseconds) {
    // SDL cannot see messages already translated; waiting while some are queued would delay them.
    if (!video || !queue.empty())
        return;
    // Only waits: the event stays in SDL's queue for Fill.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

int SdlWindowSystem::RefreshRate() {
    SDL_DisplayMode current;
    int display = SDL_GetWindowDisplayIndex(window);
    // 0 tells the pacer that the rate is unknown.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &current) != 0)
        return 0;
    return current.refresh_rate;
}

bool SdlWindowSystem::CreateGLContext(int bits) {
    (void)bits; // the pixel format was fixed when the window was created
    if (!window || context)
        return context != nullptr;
    context = SDL_GL_CreateContext(window);
    if (!context || SDL_GL_MakeCurrent(window, context) != 0)
        return false;
    // Vertical sync where the driver offers it; the pacer takes over where it does not.
    bool syncAccepted = SDL_GL_SetSwapInterval(1) == 0;
    pacer = std::make_unique<FramePacer>(clock, RefreshRate(), syncAccepted);
    return true;
}

void SdlWindowSystem::SwapBuffers() {
    if (!window || !context)
        return;
    // Read before the swap, because the pacer may change to timed pacing during the calls below.
    bool byTime = pacer->PacesByTime();
    pacer->BeforeSwap();
    SDL_GL_SwapWindow(window);
    pacer->AfterSwap();
    StopSyncThatDoesNotWait(byTime);
}

void SdlWindowSystem::SkipFrame() {
    if (!window || !context)
        return;
    bool byTime = pacer->PacesByTime();
    // The pacer decides how long to wait; the callback lets a message cut that wait short.
    pacer->Skip([this](std::int64_t microseconds) { return SleepUnlessMessage(microseconds); });
    StopSyncThatDoesNotWait(byTime);
}

bool SdlWindowSystem::SleepUnlessMessage(std::int64_t microseconds) {
    // A fixed end time keeps events that make no message from lengthening the wait.
    std::int64_t end = clock.Microseconds() + microseconds;
    while (queue.empty()) {
        // The time left is rounded up below: 1500 microseconds become 2 ms. Rounding down would
        // turn the last 300 into 0 and make the loop spin.
        std::int64_t rest = end - clock.Microseconds();
        if (rest <= 0)
            return true;
        // SDL waits in whole milliseconds: up to one more than asked for, which only delays
        // a frame that shows nothing new. Events that make no message (pointer motion: the
        // hover check reads the pointer every frame) do not end the wait.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>((rest + 999) / 1000)) == 1)
            Fill();
    }
    return false;
}

void SdlWindowSystem::StopSyncThatDoesNotWait(bool pacedByTime) {
    // Acts only on the change from sync to timed pacing, not on every frame afterwards.
    if (!pacedByTime && pacer->PacesByTime())
        SDL_GL_SetSwapInterval(0);
}

bool SdlWindowSystem::WindowVisible() {
    if (!window)
        return false;
    Uint32 flags = SDL_GetWindowFlags(window);
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlWindowSystem::SetArrowCursor() {
    if (!video)
        return;
    // Created on first use and kept, since SDL does not take ownership; the destructor frees it.
    if (!arrow)
        arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (arrow)
        SDL_SetCursor(arrow);
}

void SdlWindowSystem::ShowSystemCursor(bool show) {
    if (video)
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

Point SdlWindowSystem::CursorScreenPosition() {
    Point p;
    if (!video)
        return p;
    // Over the window (or captured by a held button) SDL follows the pointer's motion
    // events; its global state can lag (it is cached until raw input events arrive, which
    // some X servers never send).
    if (window && SDL_GetMouseFocus() == window) {
        // The mouse state is relative to the client area, so its corner is added: (10, 20) in a
        // window at (104, 124) gives (114, 144).
        int x = 0, y = 0;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetMouseState(&p.x, &p.y);
        return {p.x + x, p.y + y};
    }
    SDL_GetGlobalMouseState(&p.x, &p.y);
    return p;
}

} // namespace

// Touches no SDL function yet; video starts with the first call that needs it.
std::unique_ptr<WindowSystem> CreateSdlWindowSystem() {
    return std::make_unique<SdlWindowSystem>();
}

} // namespace platform
