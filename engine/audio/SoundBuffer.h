// An OpenAL buffer holding a sound's samples, made from the samples and their wave format.
// Every buffer made is known, so closing the audio can release them all first.
#pragma once

#include "WaveFormat.h"

#include <cstdint>
#include <span>

namespace vxn {

class SoundBuffer {
public:
    SoundBuffer() = default;
    ~SoundBuffer() { Release(); }
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Replaces the buffer by one holding the whole sample frames; false, with no buffer,
    // without audio or for a format other than 8- or 16-bit PCM in one or two channels.
    bool Fill(const WaveFormat& format, std::span<const std::uint8_t> samples);
    // Releases the controllers that play it, then the buffer.
    void Release();
    // The OpenAL buffer name; 0 while there is none.
    std::uint32_t Name() const { return name; }

private:
    std::uint32_t name = 0;
};

// Releases every buffer still made (before the context goes).
void ReleaseSoundBuffers();

} // namespace vxn
