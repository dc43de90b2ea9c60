// A window system driven by a test: queued messages, a settable clock and cursor, and
// message boxes, window moves, buffer swaps and skipped frames recorded instead of shown.
#pragma once

#include "WindowSystem.h"

#include <deque>
#include <vector>

namespace platform {

class ScriptedWindowSystem : public WindowSystem {
public:
    struct MessageBoxRecord {
        std::string text;
        std::string caption;
    };

    // --- what the test drives
    void Post(const Message& message) { queue.push_back(message); }
    void SetTime(std::uint32_t milliseconds) { now = milliseconds; }
    void AdvanceTime(std::uint32_t milliseconds) { now += milliseconds; }
    void SetCursor(int x, int y) { cursor = {x, y}; }
    void SetDisplayModeAvailable(bool available) { displayModeAvailable = available; }
    void SetWindowVisible(bool visible) { windowVisible = visible; }
    // Frame of a windowed (not pop-up) window, in pixels per side.
    void SetFrame(int left, int top, int right, int bottom);

    // --- what the test checks
    std::size_t PendingMessages() const { return queue.size(); }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes; }
    const WindowOptions& CreatedWindow() const { return options; }
    bool WindowCreated() const { return created; }
    bool WindowShown() const { return shown; }
    bool SystemCursorShown() const { return cursorShown; }
    int ArrowCursorSets() const { return arrowSets; }
    int Swaps() const { return swaps; }
    // Frames that were not drawn because they would have shown nothing new.
    int SkippedFrames() const { return skips; }
    int DisplayModeRequests() const { return modeRequests; }
    // The time of every wait for a message, in order.
    const std::vector<std::uint32_t>& MessageWaits() const { return waits; }

    // --- the window system
    std::uint32_t Milliseconds() override { return now; }
    void Sleep(std::uint32_t milliseconds) override { now += milliseconds; }
    bool ChangeDisplayMode(int width, int height, int bits) override;
    bool CreateWindow(const WindowOptions& options) override;
    void ShowWindow() override { shown = true; }
    void MoveWindow(int x, int y, int width, int height) override;
    void SetWindowPosition(int x, int y) override;
    Rect WindowRect() override { return outer; }
    Rect ClientRect() override;
    Point ClientToScreen(Point client) override;
    void ShowMessageBox(const std::string& text, const std::string& caption) override {
        boxes.push_back({text, caption});
    }
    bool HasMessage() override { return !queue.empty(); }
    bool TakeMessage(Message& message) override;
    // Without a message the wait passes its whole time on the clock.
    void WaitForMessage(std::uint32_t milliseconds) override;
    // No OpenGL here: the context is never made.
    bool CreateGLContext(int) override { return false; }
    void SwapBuffers() override { ++swaps; }
    void SkipFrame() override { ++skips; }
    bool WindowVisible() override { return windowVisible; }
    void SetArrowCursor() override { ++arrowSets; }
    void ShowSystemCursor(bool show) override { cursorShown = show; }
    Point CursorScreenPosition() override { return cursor; }

private:
    int FrameLeft() const { return options.fullScreen ? 0 : frameLeft; }
    int FrameTop() const { return options.fullScreen ? 0 : frameTop; }

    std::deque<Message> queue;
    std::uint32_t now = 0;
    Point cursor;
    bool displayModeAvailable = true;
    int frameLeft = 3, frameTop = 26, frameRight = 3, frameBottom = 3;
    std::vector<MessageBoxRecord> boxes;
    WindowOptions options;
    bool created = false;
    bool shown = false;
    bool cursorShown = true;
    int arrowSets = 0;
    int swaps = 0;
    int skips = 0;
    int modeRequests = 0;
    bool windowVisible = true;
    std::vector<std::uint32_t> waits;
    Rect outer;
};

} // namespace platform
