// The sound module's start-up step: the application hands one to VXNMain::Initialize,
// which opens audio through it.
#pragma once

#include "EngineServices.h"

#include <string>

namespace vxn {

class AudioService : public IAudioService {
public:
    // Empty: the default device.
    explicit AudioService(std::string deviceName = {}) : deviceName(std::move(deviceName)) {}

    // InitializeAudio on the device; false, and the program runs silently, without one.
    bool OpenAudio(VXNMain& main) override;

private:
    std::string deviceName;
};

} // namespace vxn
