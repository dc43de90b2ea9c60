// Test support for input, pointer and animator tests: a started main object on the
// scripted window system, frames at chosen times, and probes that log what they receive.
#pragma once

#include "Pointer.h"
#include "ScriptedWindowSystem.h"
#include "VXNMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace inputtest {

// Registration data of a region callback: its name, its answer and the shared log.
struct Probe {
    std::string name;
    bool answer = true;
    std::vector<std::string>* log = nullptr;
    // Moves arrive every frame from the hover check; most tests leave them out.
    bool logMoves = false;
};

inline bool Record(int event, int x, int y, void* data) {
    auto* probe = static_cast<Probe*>(data);
    if (event != 39 || probe->logMoves)
        probe->log->push_back(probe->name + " " + std::to_string(event) + " @" + std::to_string(x) +
                              "," + std::to_string(y));
    return probe->answer;
}

inline bool RecordWheel(int amount, int event, int, int, void* data) {
    auto* probe = static_cast<Probe*>(data);
    probe->log->push_back(probe->name + " " + std::to_string(event) + " amount " +
                          std::to_string(amount));
    return probe->answer;
}

class EngineFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t StartTime = 10000;

    void SetUp() override {
        auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
        system = scripted.get();
        system->SetTime(StartTime);
        main = std::make_unique<vxn::VXNMain>(std::move(scripted));
        main->Initialize("Frondel v1.2", nullptr);
        Frame(0);
    }

    void TearDown() override {
        main.reset();
        vxn::ReleasePointers();
    }

    // Puts the cursor at a client-area position (in screen terms, as the system reports).
    void CursorAt(int x, int y) {
        platform::Rect frame = system->WindowRect();
        system->SetCursor(frame.left + vxn::ClientOrigin.x + x,
                          frame.top + vxn::ClientOrigin.y + y);
    }

    // One frame of the application's loop, after the clock moved on.
    void Frame(std::uint32_t advance = 10) {
        system->AdvanceTime(advance);
        main->PumpMessages();
        main->RunBeforeRender();
    }

    std::uint32_t Elapsed() const { return main->CurrentTime - StartTime; }

    // Frames of at most step milliseconds until the clock is the given time after start.
    void RunUntil(std::uint32_t sinceStart, std::uint32_t step = 10) {
        while (Elapsed() < sinceStart)
            Frame(std::min(step, sinceStart - Elapsed()));
    }

    // Posts a message and runs the frame that handles it.
    void Send(const platform::Message& message) {
        system->Post(message);
        Frame();
    }

    platform::ScriptedWindowSystem* system = nullptr;
    std::unique_ptr<vxn::VXNMain> main;
};

inline platform::Message Button(platform::MessageType type, int x, int y,
                                platform::MouseButton button = platform::MouseButton::Left,
                                int extra = 0) {
    platform::Message message;
    message.type = type;
    message.button = button;
    message.extraButton = extra;
    message.x = x;
    message.y = y;
    return message;
}

} // namespace inputtest
