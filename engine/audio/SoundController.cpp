// Sources that queue a sound's buffer, and the registry that releases them once they have
// played, so a long session does not run out of sources.
#include "SoundController.h"

#include "AudioDevice.h"

#include <AL/al.h>

namespace vxn {
namespace {

// Never destroyed: buffers release their controllers during static destruction too.
PointerCollection<SoundController>& Controllers() {
    static auto* controllers = new PointerCollection<SoundController>(50, 50);
    return *controllers;
}

} // namespace

SoundController* SoundController::Create(std::uint32_t buffer) {
    ReleaseFinished();
    auto* controller = new SoundController(buffer);
    Controllers().Add(controller);
    return controller;
}

const PointerCollection<SoundController>& SoundController::Registry() {
    return Controllers();
}

SoundController::SoundController(std::uint32_t buffer) : buffer(buffer) {
    // No context: OpenAL would only report that, and no source can be made.
    if (!AudioAvailable())
        return;
    alGetError();
    ALuint made = 0;
    alGenSources(1, &made);
    if (alGetError() == AL_NO_ERROR) {
        ALuint queued = buffer;
        alSourceQueueBuffers(made, 1, &queued);
    }
    // Loudness independent of distance.
    alSourcef(made, AL_ROLLOFF_FACTOR, 0.0f);
    source = made;
    valid = source != 0;
}

SoundController::~SoundController() {
    if (valid && AudioAvailable()) {
        ALuint released = source;
        alDeleteSources(1, &released);
    }
}

void SoundController::Play() {
    looping = false;
    played = true;
    if (!valid)
        return;
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcePlay(source);
}

bool SoundController::IsFinished() const {
    if (!played)
        return false;
    if (!valid)
        return true;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

template <class Condition> void SoundController::ReleaseWhere(Condition condition) {
    PointerCollection<SoundController>& controllers = Controllers();
    for (int slot = 0; slot < controllers.End(); ++slot) {
        SoundController* controller = controllers.Slot(slot);
        if (controller && condition(*controller)) {
            controllers.EmptySlot(slot);
            delete controller;
        }
    }
}

void SoundController::ReleaseFinished() {
    ReleaseWhere([](const SoundController& controller) { return controller.IsFinished(); });
}

void SoundController::ReleaseUsing(std::uint32_t buffer) {
    ReleaseWhere(
        [buffer](const SoundController& controller) { return controller.buffer == buffer; });
}

void SoundController::ReleaseAll() {
    ReleaseWhere([](const SoundController&) { return true; });
}

} // namespace vxn
