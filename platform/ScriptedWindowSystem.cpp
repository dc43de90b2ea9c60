// The scripted window system: a window that is only a rectangle with a frame.
#include "ScriptedWindowSystem.h"

namespace platform {

void ScriptedWindowSystem::SetFrame(int left, int top, int right, int bottom) {
    frameLeft = left;
    frameTop = top;
    frameRight = right;
    frameBottom = bottom;
}

bool ScriptedWindowSystem::ChangeDisplayMode(int, int, int) {
    ++modeRequests;
    return displayModeAvailable;
}

bool ScriptedWindowSystem::CreateWindow(const WindowOptions& windowOptions) {
    options = windowOptions;
    created = true;
    // Like a default-sized window: the client area is not yet what was asked for.
    outer = {100, 100, 100 + 640, 100 + 480};
    return true;
}

void ScriptedWindowSystem::MoveWindow(int x, int y, int width, int height) {
    outer = {x, y, x + width, y + height};
}

void ScriptedWindowSystem::SetWindowPosition(int x, int y) {
    outer = {x, y, x + outer.Width(), y + outer.Height()};
}

Rect ScriptedWindowSystem::ClientRect() {
    int right = options.fullScreen ? 0 : frameRight;
    int bottom = options.fullScreen ? 0 : frameBottom;
    return {0, 0, outer.Width() - FrameLeft() - right, outer.Height() - FrameTop() - bottom};
}

Point ScriptedWindowSystem::ClientToScreen(Point client) {
    return {outer.left + FrameLeft() + client.x, outer.top + FrameTop() + client.y};
}

bool ScriptedWindowSystem::TakeMessage(Message& message) {
    if (queue.empty())
        return false;
    message = queue.front();
    queue.pop_front();
    return true;
}

void ScriptedWindowSystem::WaitForMessage(std::uint32_t milliseconds) {
    waits.push_back(milliseconds);
    if (queue.empty())
        now += milliseconds;
}

} // namespace platform
