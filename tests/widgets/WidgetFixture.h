// Test support for the widget library: a started main object and widget library on the
// scripted window system with a root virtual frame, input scripted as window messages, and
// probes that log what nobody handled (a keyboard target and a pointer region below the root).
#pragma once

#include "KeyboardEventObject.h"
#include "Pointer.h"
#include "ScriptedWindowSystem.h"
#include "VXNMain.h"
#include "VirtualFrame.h"
#include "WidgetLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace widgettest {

using Log = std::vector<std::string>;

// Windows virtual-key codes the tests press.
namespace Vk {
inline constexpr std::uint32_t Tab = 0x09, Enter = 0x0D, Shift = 0x10, Control = 0x11,
                               Escape = 0x1B, Space = 0x20, A = 0x41;
}

// Logs the firings of widget chains as "<label>", into its own log or a shared one.
class ChainLog {
public:
    explicit ChainLog(Log* target = nullptr) : target(target ? target : &entries) {}

    template <class P, class O> void Listen(EventChain<P, O>& chain, const std::string& label) {
        labels.push_back({target, label});
        chain.Register(Record<P, O>, Any::Of(&labels.back()));
    }

    Log entries;

private:
    struct Label {
        Log* log;
        std::string text;
    };
    template <class P, class O> static void Record(P, O&, Any data, std::string) {
        Label* label = data.As<Label*>();
        label->log->push_back(label->text);
    }
    Log* target;
    std::deque<Label> labels;
};

class WidgetFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t StartTime = 10000;

    void SetUp() override {
        // Event chains announce themselves on standard output; shown only when a test fails.
        testing::internal::CaptureStdout();
        library = std::make_unique<varnaxwidgets::WidgetLibrary>();
        auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
        system = scripted.get();
        system->SetTime(StartTime);
        main = std::make_unique<vxn::VXNMain>(std::move(scripted));
        vxn::StartupReport report = main->Initialize("Frondel v1.2", nullptr, {nullptr, library.get()});
        ASSERT_TRUE(report.widgetsStarted);
        InstallFallbacks();
        root = std::make_unique<varnaxwidgets::VirtualFrame>(1000, 700);
        CursorAt(-50, -50);
        NextFrame(0);
    }

    void TearDown() override {
        root.reset();
        vxn::UnregisterKeyboardEvent(fallbackToken);
        fallbackLayer.reset();
        library.reset();
        main.reset();
        vxn::ReleasePointers();
        std::string output = testing::internal::GetCapturedStdout();
        if (HasFailure())
            std::fputs(output.c_str(), stdout);
    }

    // One frame of the application's loop: messages, drawing of the root, before-render.
    void NextFrame(std::uint32_t advance = 10) {
        system->AdvanceTime(advance);
        main->PumpMessages();
        if (root)
            root->Draw();
        main->RunBeforeRender();
    }

    std::uint32_t Now() const { return main->CurrentTime; }

    // Frames of 10 ms until the clock has moved on by the given time.
    void Wait(std::uint32_t milliseconds) {
        std::uint32_t until = Now() + milliseconds;
        while (Now() < until)
            NextFrame(std::min<std::uint32_t>(10, until - Now()));
    }

    void CursorAt(int x, int y) {
        platform::Rect frame = system->WindowRect();
        system->SetCursor(frame.left + vxn::ClientOrigin.x + x, frame.top + vxn::ClientOrigin.y + y);
    }

    void Send(const platform::Message& message) {
        system->Post(message);
        NextFrame();
    }

    // The pointer moves there; the frame's hover check sends the enter and leave events.
    void MoveTo(int x, int y) {
        CursorAt(x, y);
        NextFrame();
    }

    void ButtonMessage(platform::MessageType type, int x, int y) {
        platform::Message message;
        message.type = type;
        message.button = platform::MouseButton::Left;
        message.x = x;
        message.y = y;
        CursorAt(x, y);
        Send(message);
    }
    void LeftDown(int x, int y) { ButtonMessage(platform::MessageType::ButtonDown, x, y); }
    void LeftUp(int x, int y) { ButtonMessage(platform::MessageType::ButtonUp, x, y); }
    void ClickAt(int x, int y) {
        MoveTo(x, y);
        LeftDown(x, y);
        LeftUp(x, y);
    }
    void Wheel(int x, int y, int notches) {
        platform::Message message;
        message.type = platform::MessageType::VerticalWheel;
        message.x = x;
        message.y = y;
        message.wheelDelta = notches * 120;
        CursorAt(x, y);
        Send(message);
    }

    void KeyMessage(platform::MessageType type, std::uint32_t key) {
        platform::Message message;
        message.type = type;
        message.key = key;
        message.keyData = 1;
        Send(message);
    }
    void KeyDown(std::uint32_t vk) { KeyMessage(platform::MessageType::KeyDown, vk); }
    void KeyUp(std::uint32_t vk) { KeyMessage(platform::MessageType::KeyUp, vk); }
    void Char(std::uint32_t code) { KeyMessage(platform::MessageType::Char, code); }
    // A key typed as the system reports it: down, its character, up.
    void Type(std::uint32_t vk) {
        KeyDown(vk);
        Char(vk);
        KeyUp(vk);
    }
    // The same with a modifier key held around it.
    void TypeWith(std::uint32_t modifier, std::uint32_t vk) {
        KeyDown(modifier);
        Type(vk);
        KeyUp(modifier);
    }

    platform::ScriptedWindowSystem* system = nullptr;
    std::unique_ptr<varnaxwidgets::WidgetLibrary> library;
    std::unique_ptr<vxn::VXNMain> main;
    std::unique_ptr<varnaxwidgets::VirtualFrame> root;
    // What reached the probes below the root: "key <kind> <key> m<modifiers>", "pointer <event>".
    Log unhandled;

private:
    static bool LogKey(int kind, int key, int modifiers, void* data) {
        static_cast<Log*>(data)->push_back("key " + std::to_string(kind) + " " +
                                           std::to_string(key) + " m" + std::to_string(modifiers));
        return true;
    }
    static bool LogPointer(int event, int, int, void* data) {
        if (event != 39)
            static_cast<Log*>(data)->push_back("pointer " + std::to_string(event));
        return true;
    }
    static bool LogWheel(int amount, int event, int, int, void* data) {
        static_cast<Log*>(data)->push_back("wheel " + std::to_string(event) + " " +
                                           std::to_string(amount));
        return true;
    }

    // Registered before the root, so offered every key the root does not take; the layer
    // lies under the root's and hears what no widget took.
    void InstallFallbacks() {
        fallbackTarget.character = fallbackTarget.keyDown = fallbackTarget.keyUp = LogKey;
        fallbackTarget.data = &unhandled;
        fallbackTarget.acceptsModifiedKeys = true;
        fallbackToken = vxn::RegisterKeyboardEvent(&fallbackTarget);
        fallbackLayer = std::make_unique<vxn::WidgetLayer>(0, 0, 1000, 700);
        main->Add(fallbackLayer.get(), 0);
        vxn::MouseEventObject* region = vxn::RegisterMouseEvent(
            fallbackLayer.get(), &unhandled, LogPointer, nullptr, nullptr, nullptr, LogPointer,
            LogPointer, LogPointer, -1, -1, 2000, 2000);
        region->verticalWheel = LogWheel;
    }

    vxn::KeyboardEventObject fallbackTarget;
    int fallbackToken = 0;
    std::unique_ptr<vxn::WidgetLayer> fallbackLayer;
};

} // namespace widgettest
