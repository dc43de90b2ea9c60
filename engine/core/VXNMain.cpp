// The main object: start-up, the frame clock and frame-rate count, interval callbacks,
// frame drawing and the window procedure.
#include "VXNMain.h"

#include "AnimatorBase.h"
#include "DrawingState.h"
#include "GLTexture.h"
#include "KeyboardMessages.h"
#include "Pointer.h"
#include "PointerEvents.h"
#include "PointerMessages.h"
#include "PointerState.h"

#include <GL/gl.h>

#include <algorithm>

namespace vxn {

WindowChain WindowActivate("WindowActivate", nullptr);
WindowChain WindowDectivate("WindowDectivate", nullptr);
WindowChain WindowDestroyed("WindowDestroyed", nullptr);
platform::Point ClientOrigin;
platform::WindowSystem* MainWindow = nullptr;

namespace {

VXNMain* instance = nullptr;

constexpr const char* FullScreenFailedText =
    "Cannot run in fullscreen, reverting to windowed mode\n"
    "Tam ekran modu \xC3\xA7\x61l\xC4\xB1\xC5\x9Fmamakta, pencerede g\xC3\xB6steri"
    "m modu se\xC3\xA7ildi";
constexpr const char* FullScreenFailedCaption = "Initialize / Ba\xC5\x9Flang\xC4\xB1\xC3\xA7";

} // namespace

VXNMain::VXNMain(std::unique_ptr<platform::WindowSystem> windowSystem)
    : LayerBase(0, 0, 1000, 700), BeforeRender("BeforeRender", this),
      AfterRender("AfterRender", this), system(std::move(windowSystem)) {
    CurrentTime = system->Milliseconds();
    // Component-object services have no counterpart here.
    instance = this;
    RegisterRootTarget(this, 0.0f);
}

VXNMain::~VXNMain() {
    for (int i = 0; i < intervals.End(); ++i)
        delete intervals.Slot(i);
    if (instance == this)
        instance = nullptr;
    if (MainWindow == system.get())
        MainWindow = nullptr;
}

VXNMain* VXNMain::Instance() {
    return instance;
}

StartupReport VXNMain::Initialize(const std::string& title, const platform::Icon* icon,
                                  const EngineServices& services) {
    StartupReport report;
    MarkSystemCursorShown();
    CreateMainWindow(fullScreen, systemName, title, icon, width, height, bitsPerPixel);
    deviceContext = InitializeGraphics(bitsPerPixel, width, height);
    if (services.audio)
        report.audioOpened = services.audio->OpenAudio(*this);
    ClearModifierKeys();
    RegisterInterval(0, this, [](IntervalObject*, void* data) {
        // An idle frame waits for the animators' next change, so it is found as they step.
        auto* main = static_cast<VXNMain*>(data);
        AdvanceAnimators(main->Idle());
    });
    InitializePointer(*this);
    if (services.widgets) {
        services.widgets->InitializeWidgets(*this);
        report.widgetsStarted = true;
    }
    return report;
}

void VXNMain::CreateMainWindow(bool& wantFullScreen, const std::string& className,
                               const std::string& title, const platform::Icon* icon,
                               int clientWidth, int clientHeight, int bits) {
    if (wantFullScreen && !system->ChangeDisplayMode(clientWidth, clientHeight, bits)) {
        system->ShowMessageBox(FullScreenFailedText, FullScreenFailedCaption);
        wantFullScreen = false;
    }
    system->CreateWindow({className, title, icon, clientWidth, clientHeight, bits, wantFullScreen});
    system->ShowWindow();
    if (wantFullScreen) {
        system->MoveWindow(25, 25, clientWidth, clientHeight);
    } else {
        // Outer size for a client area of exactly the asked size.
        platform::Rect outer = system->WindowRect();
        platform::Rect client = system->ClientRect();
        system->MoveWindow(0, 0, clientWidth + outer.Width() - client.Width(),
                           clientHeight + outer.Height() - client.Height());
    }
    MainWindow = system.get();
    ClientOrigin = {0, 0};
    if (!wantFullScreen) {
        // The window sits at (0, 0): the client's screen position is the frame offset.
        ClientOrigin = system->ClientToScreen({0, 0});
        system->SetWindowPosition(25, 25);
    }
}

bool VXNMain::InitializeGraphics(int bits, int screenWidth, int screenHeight) {
    bool made = system->CreateGLContext(bits);
    DrawingState::Current().screenWidth = screenWidth;
    DrawingState::Current().screenHeight = screenHeight;
    if (!made)
        return false;
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
    glViewport(0, 0, screenWidth, screenHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // (0, 0) is the top-left pixel and y grows downward.
    glOrtho(0.0, screenWidth, screenHeight, 0.0, -100.0, 100.0);
    glFrontFace(GL_CW);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

void VXNMain::PumpMessages() {
    if (!frameSecondStarted) {
        frameSecondStarted = true;
        frameSecondStart = CurrentTime;
    }
    CurrentTime = system->Milliseconds();
    CountFrame();
    platform::Message message;
    if (system->HasMessage() && system->TakeMessage(message))
        WindowProcedure(message);
    RunHoverCheck(*system);
}

void VXNMain::CountFrame() {
    if (waitedIdle) {
        // The idle wait stands for the frames the pace would have run since the last one:
        // they are counted at their times, so that FPS keeps reporting the paced rate
        // (per-frame speeds, the spinner's repeat, are made from it).
        waitedIdle = false;
        std::int64_t period = std::max<std::int64_t>(1, system->FramePeriodMicroseconds());
        std::int64_t gap = static_cast<std::int64_t>(CurrentTime - lastCountedTime) * 1000;
        std::int64_t standIns = (gap + period / 2) / period - 1;
        for (std::int64_t k = 1; k <= standIns; ++k)
            CountFrameAt(lastCountedTime + static_cast<std::uint32_t>(k * period / 1000));
    }
    CountFrameAt(CurrentTime);
    lastCountedTime = CurrentTime;
}

void VXNMain::CountFrameAt(std::uint32_t time) {
    if (time - frameSecondStart < 1000u) {
        ++frameCounter;
        return;
    }
    // A "second" without any frame in it (a long start-up) says nothing about the rate.
    if (frameCounter > 0)
        FPS = frameCounter;
    frameCounter = 1;
    frameSecondStart = time;
}

void VXNMain::RunBeforeRender() {
    BeforeRender.Fire(empty_event_params{});
    RunDueIntervals();
}

void VXNMain::RunDueIntervals() {
    intervals.BeginForward();
    while (IntervalObject* object = intervals.NextForward()) {
        int slot = intervals.Cursor();
        if (!object->enabled || CurrentTime - object->lastRun <= object->interval)
            continue;
        if (object->callback)
            object->callback(object, object->data);
        // The callback may have unregistered, and so released, its own object.
        if (intervals.Slot(slot) == object)
            object->lastRun = CurrentTime;
    }
}

IntervalObject* VXNMain::RegisterInterval(std::uint32_t interval, void* data,
                                          IntervalCallback callback) {
    auto* object = new IntervalObject{interval, CurrentTime, data, true, callback};
    intervals.Add(object);
    return object;
}

bool VXNMain::UnregisterInterval(IntervalObject* object) {
    if (!object || !intervals.Remove(object))
        return false;
    delete object;
    return true;
}

void VXNMain::ResetDrawingState() {
    DrawingState::Current().Reset();
    if (!deviceContext)
        return;
    glDisable(GL_SCISSOR_TEST);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void VXNMain::Render() {
    if (!system->WindowVisible()) {
        // Nobody would see the frame: wait for the next message or timer instead. The
        // picture may be gone when the window comes back.
        redrawWanted = true;
        system->WaitForMessage(TimeToNextTimer(HiddenWaitLimit));
        return;
    }
    if (!FrameChanged()) {
        system->SkipFrame();
        if (!Idle())
            return;
        // An animator changing on its own (a blinking caret, a long-held frame) ends the
        // wait as its change is due; one that changes with every step leaves none.
        std::uint32_t wait = TimeToNextAnimatorChange(CurrentTime, TimeToNextTimer(IdleWaitLimit));
        // What is due is due from the frame time; the skipped frame's turn has used some.
        std::uint32_t used = system->Milliseconds() - CurrentTime;
        if (wait < IdleWaitLimit)
            wait = wait > used ? wait - used : 0;
        if (wait > 0) {
            system->WaitForMessage(wait);
            waitedIdle = true;
        }
        return;
    }
    lastDrawnTime = CurrentTime;
    ResetDrawingState();
    LayerBase::Render();
    system->SwapBuffers();
    // Raw layers upload as they draw: only what comes after the frame is news.
    texturesShown = GLTexture::ContentGeneration();
    ++framesDrawn;
}

bool VXNMain::FrameChanged() {
    const DrawingState& state = DrawingState::Current();
    shown.Begin();
    shown.Add(SignatureTag::Frame);
    shown.Add(state.screenWidth);
    shown.Add(state.screenHeight);
    bool complete = DescribeLayer(shown);
    bool changed = shown.End(complete) || redrawWanted ||
                   GLTexture::ContentGeneration() != texturesShown;
    redrawWanted = false;
    return changed;
}

std::uint32_t VXNMain::TimeToNextTimer(std::uint32_t limit) const {
    std::uint32_t wait = limit;
    for (int slot = 0; slot < intervals.End(); ++slot) {
        const IntervalObject* object = intervals.Slot(slot);
        // Every-frame intervals (the animators) have nothing to show while hidden.
        if (!object || !object->enabled || object->interval == 0)
            continue;
        std::uint32_t elapsed = CurrentTime - object->lastRun;
        std::uint32_t due = elapsed > object->interval ? 0 : object->interval + 1 - elapsed;
        wait = std::min(wait, due);
    }
    return wait;
}

int VXNMain::WindowProcedure(const platform::Message& message) {
    using platform::MessageType;
    switch (message.type) {
    case MessageType::Destroy:
        WindowDestroyed.Fire(empty_event_params{});
        return 0;
    case MessageType::Activate:
        (message.active ? WindowActivate : WindowDectivate).Fire(empty_event_params{});
        return 0;
    case MessageType::EraseBackground:
        // The whole client area is drawn by the next frame.
        RedrawNextFrame();
        return 1;
    case MessageType::KeyDown:
    case MessageType::KeyUp:
    case MessageType::Char:
    case MessageType::SysKeyDown:
    case MessageType::SysKeyUp:
    case MessageType::SysChar:
        HandleKeyboardMessage(message);
        return 0;
    case MessageType::ButtonDown:
    case MessageType::ButtonUp:
    case MessageType::DoubleClick:
    case MessageType::VerticalWheel:
    case MessageType::HorizontalWheel:
        HandlePointerMessage(message);
        return 0;
    default:
        return 0;
    }
}

bool VXNMain::PropagateMouseEvent(int event, int px, int py) {
    return LayerBase::PropagateMouseEvent(event, px, py);
}

bool VXNMain::PropagateScrollEvent(int amount, int event, int px, int py) {
    return LayerBase::PropagateScrollEvent(amount, event, px, py);
}

} // namespace vxn
