// The window-system services the engine needs: window, message queue, OpenGL context,
// cursor, clock and message boxes. Backends: SDL2 for the program, scripted for tests.
#pragma once

#include "Message.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
};

// Screen or client rectangle; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Window icon: width * height colours 0xAARRGGBB, rows top-down; not owned.
struct Icon {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;
};

struct WindowOptions {
    std::string className;
    std::string title; // UTF-8
    const Icon* icon = nullptr;
    int width = 0;
    int height = 0;
    // Colour depth the OpenGL pixel format asks for.
    int bits = 32;
    // Pop-up window without frame for full-screen use; otherwise a fixed-size framed window.
    bool fullScreen = false;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Monotonic millisecond counter; wraps at 2^32, compare by unsigned subtraction.
    virtual std::uint32_t Milliseconds() = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;

    // Asks for a full-screen mode for the window still to be created; false when none fits.
    virtual bool ChangeDisplayMode(int width, int height, int bits) = 0;
    virtual bool CreateWindow(const WindowOptions& options) = 0;
    virtual void ShowWindow() = 0;
    // Moves and sizes the whole window (frame included), in screen pixels.
    virtual void MoveWindow(int x, int y, int width, int height) = 0;
    // Moves the window without changing its size or stacking.
    virtual void SetWindowPosition(int x, int y) = 0;
    // The window's outer rectangle on the screen.
    virtual Rect WindowRect() = 0;
    // The client area: (0, 0) to its width and height.
    virtual Rect ClientRect() = 0;
    virtual Point ClientToScreen(Point client) = 0;

    // Modal box with an OK button; texts in UTF-8.
    virtual void ShowMessageBox(const std::string& text, const std::string& caption) = 0;

    // True when a message waits; it is not removed.
    virtual bool HasMessage() = 0;
    // Takes the oldest message, key translation already applied; false when none waits.
    virtual bool TakeMessage(Message& message) = 0;
    // Returns when a message waits or after at most the given time.
    virtual void WaitForMessage(std::uint32_t milliseconds) = 0;

    // OpenGL 1.x context on the window: double buffered RGBA, 16-bit depth, made current.
    virtual bool CreateGLContext(int bits) = 0;
    // Shows the frame, paced: frames come no faster than the display refreshes, whether or
    // not the driver's vertical sync waits for it.
    virtual void SwapBuffers() = 0;
    // In place of SwapBuffers for a frame that would show nothing new: the frame on screen
    // stays, and the call waits for the frame's turn as the swap would, or less when a
    // message arrives first.
    virtual void SkipFrame() = 0;
    // The time between two frames at the pace the swaps keep (60 Hz when unknown).
    virtual std::int64_t FramePeriodMicroseconds() { return 1000000 / 60; }
    // False while the window is minimised or hidden: nobody would see a frame.
    virtual bool WindowVisible() = 0;

    virtual void SetArrowCursor() = 0;
    virtual void ShowSystemCursor(bool show) = 0;
    virtual Point CursorScreenPosition() = 0;
};

// The SDL2 backend used by the program.
std::unique_ptr<WindowSystem> CreateSdlWindowSystem();

} // namespace platform
