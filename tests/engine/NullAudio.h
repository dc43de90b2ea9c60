// Test support for sound: OpenAL Soft's null backend, which plays in time like a device
// but makes no sound, so the tests behave alike with and without a sound card.
#pragma once

#include "AudioDevice.h"
#include "SoundBuffer.h"
#include "WaveFormat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace audiotest {

// Before OpenAL's first call in the process: it reads its backends once.
inline void UseNullBackend() {
    setenv("ALSOFT_DRIVERS", "null", 1);
}

class NullAudio : public ::testing::Test {
protected:
    void SetUp() override {
        UseNullBackend();
        ASSERT_TRUE(vxn::InitializeAudio());
    }
    void TearDown() override { vxn::ShutdownAudio(); }
};

// 16-bit mono PCM at 8000 samples per second.
inline vxn::WaveFormat Mono16() {
    return {vxn::WaveFormatTag::Pcm, 1, 8000, 16000, 2, 16};
}

// Silence of that many milliseconds in Mono16.
inline std::vector<std::uint8_t> Silence(int milliseconds) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(milliseconds) * 16, 0);
}

// Polls until the condition holds; false when it still does not after five seconds.
template <class Condition> bool WaitFor(Condition condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

} // namespace audiotest
