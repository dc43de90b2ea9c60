// Opening and closing OpenAL's device and context; what the sound code made on them goes
// before the context does.
#include "AudioDevice.h"

#include "SoundBuffer.h"
#include "SoundController.h"

#include <AL/alc.h>

namespace vxn {
namespace {

struct AudioState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioState& State() {
    static AudioState state;
    return state;
}

} // namespace

bool InitializeAudio(const char* deviceName) {
    ShutdownAudio();
    AudioState& state = State();
    state.device = alcOpenDevice(deviceName);
    if (!state.device)
        return false;
    state.context = alcCreateContext(state.device, nullptr);
    if (!state.context || !alcMakeContextCurrent(state.context)) {
        ShutdownAudio();
        return false;
    }
    return true;
}

void ShutdownAudio() {
    AudioState& state = State();
    SoundController::ReleaseAll();
    ReleaseSoundBuffers();
    if (state.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state.context);
    }
    if (state.device)
        alcCloseDevice(state.device);
    state = AudioState();
}

bool AudioAvailable() {
    return State().context != nullptr;
}

} // namespace vxn
