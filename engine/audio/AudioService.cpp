// Opening audio as a start-up step of the main object.
#include "AudioService.h"

#include "AudioDevice.h"

namespace vxn {

bool AudioService::OpenAudio(VXNMain&) {
    return InitializeAudio(deviceName.empty() ? nullptr : deviceName.c_str());
}

} // namespace vxn
