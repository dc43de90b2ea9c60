// Filling OpenAL buffers from PCM samples, and the list of buffers made, released together
// when the audio closes.
#include "SoundBuffer.h"

#include "AudioDevice.h"
#include "SoundController.h"

#include <AL/al.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace vxn {
namespace {

// Never destroyed: resources release their buffers during static destruction too.
std::vector<SoundBuffer*>& LiveBuffers() {
    static auto* buffers = new std::vector<SoundBuffer*>;
    return *buffers;
}

ALenum OpenAlFormat(const WaveFormat& format) {
    if (format.formatTag != WaveFormatTag::Pcm)
        return 0;
    bool mono = format.channels == 1;
    if (!mono && format.channels != 2)
        return 0;
    if (format.bitsPerSample == 8)
        return mono ? AL_FORMAT_MONO8 : AL_FORMAT_STEREO8;
    if (format.bitsPerSample == 16)
        return mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    return 0;
}

} // namespace

bool SoundBuffer::Fill(const WaveFormat& format, std::span<const std::uint8_t> samples) {
    Release();
    ALenum alFormat = OpenAlFormat(format);
    if (!AudioAvailable() || alFormat == 0 || format.samplesPerSecond == 0 ||
        format.samplesPerSecond > INT_MAX)
        return false;
    // OpenAL takes whole frames only; the block alignment of the file is not trusted.
    std::size_t frame = std::size_t{format.channels} * (format.bitsPerSample / 8);
    std::size_t bytes = std::min<std::size_t>(samples.size(), INT_MAX) / frame * frame;
    alGetError();
    ALuint made = 0;
    alGenBuffers(1, &made);
    if (alGetError() != AL_NO_ERROR || made == 0)
        return false;
    alBufferData(made, alFormat, samples.data(), static_cast<ALsizei>(bytes),
                 static_cast<ALsizei>(format.samplesPerSecond));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &made);
        return false;
    }
    name = made;
    LiveBuffers().push_back(this);
    return true;
}

void SoundBuffer::Release() {
    if (name == 0)
        return;
    // A buffer still queued on a source cannot be deleted.
    SoundController::ReleaseUsing(name);
    ALuint released = name;
    alDeleteBuffers(1, &released);
    name = 0;
    std::vector<SoundBuffer*>& live = LiveBuffers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void ReleaseSoundBuffers() {
    std::vector<SoundBuffer*>& live = LiveBuffers();
    while (!live.empty())
        live.back()->Release();
}

} // namespace vxn
