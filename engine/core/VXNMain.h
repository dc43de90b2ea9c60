// The engine's root object: owns the window, the OpenGL context, the frame clock and the
// interval callbacks, and is the top layer of the drawing tree.
#pragma once

#include "BasicPointerTarget.h"
#include "EngineServices.h"
#include "EventChain.h"
#include "EventParams.h"
#include "FrameSignature.h"
#include "IntervalObject.h"
#include "LayerBase.h"
#include "PointerCollection.h"
#include "WindowSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vxn {

using WindowChain = EventChain<empty_event_params, Empty>;

// Process-wide window chains, alive for the whole process; they have no source object.
extern WindowChain WindowActivate;
extern WindowChain WindowDectivate;
extern WindowChain WindowDestroyed;

// Offset from the window's top-left corner to its client area, in screen pixels.
extern platform::Point ClientOrigin;
// The window system of the main window (null before a main object exists).
extern platform::WindowSystem* MainWindow;

class VXNMain : public LayerBase, public BasicPointerTarget {
public:
    // Becomes the process-wide main object and the root that pointer events enter through.
    // There is deliberately no default constructor: event chains give default-constructible
    // sources a placeholder object of their own.
    explicit VXNMain(std::unique_ptr<platform::WindowSystem> system);
    ~VXNMain() override;

    // The single main object, or null.
    static VXNMain* Instance();

    // Start-up, once, before any layer is added; every step runs here, in this order:
    //  1. the system cursor is marked shown;   2. the window is created;
    //  3. the OpenGL context is made;          4. audio opens (services.audio);
    //  5. the modifier keys are cleared;       6. the interval that advances every animator;
    //  7. the engine pointer (its layer and handlers);
    //  8. the widget library starts (services.widgets).
    // A service left out skips its step, and the report says so: without audio the program
    // is silent, without the widget library there is no global widget layer.
    StartupReport Initialize(const std::string& title, const platform::Icon* icon,
                             const EngineServices& services = {});

    // Start of a frame: clock, frame-rate count, at most one message, hover check.
    void PumpMessages();
    // Fires "BeforeRender", then runs the due interval callbacks.
    void RunBeforeRender();
    // Draws the layer tree and shows the frame (the swap paces the frames). A frame that
    // would show the same as the one on screen is not drawn: it waits for its turn, or for
    // a message, instead; once nothing has changed for IdleAfter, it then also waits for
    // the next message, input, timer or animator change, at most IdleWaitLimit, so that an
    // idle window costs little (the animators stepped every frame are many); FPS counts the
    // frames of the pace those waits stand for, so it reports the paced rate. While the window is
    // minimised or hidden nothing is drawn: the frame waits for the next message or timer,
    // at most HiddenWaitLimit.
    void Render() override;
    // The next frame is drawn even when what it shows seems unchanged: for changes no layer
    // can tell of (the window lost its picture, OpenGL state changed behind the layers).
    void RedrawNextFrame() { redrawWanted = true; }
    // Frames drawn and shown so far.
    std::uint64_t FramesDrawn() const { return framesDrawn; }
    // First step of Render: drawing state and buffers cleared for a new frame.
    void ResetDrawingState();

    IntervalObject* RegisterInterval(std::uint32_t interval, void* data, IntervalCallback callback);
    // False (and nothing released) when the object is not registered.
    bool UnregisterInterval(IntervalObject* object);

    // Maps one window message to engine events; returns the window-procedure result.
    int WindowProcedure(const platform::Message& message);

    bool PropagateMouseEvent(int event, int px, int py) override;
    bool PropagateScrollEvent(int amount, int event, int px, int py) override;

    // Longest wait of a frame while the window cannot be seen, in milliseconds.
    static constexpr std::uint32_t HiddenWaitLimit = 100;
    // Milliseconds of unchanged frames after which the window counts as idle, and the
    // longest further wait of an idle frame. Changes that come more often than IdleAfter
    // keep the refresh rate; rarer ones come of input, a timer or an animator, whose next
    // change ends the wait, or else show up to IdleWaitLimit late.
    static constexpr std::uint32_t IdleAfter = 500;
    static constexpr std::uint32_t IdleWaitLimit = 100;

    platform::WindowSystem& System() { return *system; }
    const PointerCollection<IntervalObject>& Intervals() const { return intervals; }

    // True once InitializeGraphics made an OpenGL context current.
    bool deviceContext = false;
    int FPS = 50;
    std::uint32_t CurrentTime = 0;
    EventChain<empty_event_params, VXNMain> BeforeRender;
    EventChain<empty_event_params, VXNMain> AfterRender;
    int width = 1000;
    int height = 700;
    int bitsPerPixel = 32;
    bool fullScreen = false;
    std::string systemName = "Frondel";

private:
    void CreateMainWindow(bool& fullScreen, const std::string& className, const std::string& title,
                          const platform::Icon* icon, int width, int height, int bits);
    bool InitializeGraphics(int bits, int width, int height);
    // Milliseconds until the next timed interval callback is due, at most limit.
    std::uint32_t TimeToNextTimer(std::uint32_t limit) const;
    // Nothing has been drawn for IdleAfter: unchanged frames also wait.
    bool Idle() const { return CurrentTime - lastDrawnTime >= IdleAfter; }
    void CountFrame();
    // Counts a frame at the time (its own, or that of one an idle wait stood for).
    void CountFrameAt(std::uint32_t time);
    void RunDueIntervals();
    // Describes the frame; true when it differs from the one on screen or must be drawn.
    bool FrameChanged();

    std::unique_ptr<platform::WindowSystem> system;
    PointerCollection<IntervalObject> intervals{50, 50};
    bool frameSecondStarted = false;
    std::uint32_t frameSecondStart = 0;
    int frameCounter = 0;
    // What the frame on screen shows, and the texture contents it was drawn with.
    FrameSignature shown;
    std::uint64_t texturesShown = 0;
    bool redrawWanted = true;
    std::uint64_t framesDrawn = 0;
    // Frame time of the last frame drawn.
    std::uint32_t lastDrawnTime = 0;
    // The last frame counted, and whether an idle wait came after it.
    std::uint32_t lastCountedTime = 0;
    bool waitedIdle = false;
};

} // namespace vxn
