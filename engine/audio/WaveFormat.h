// The format of PCM samples as a sound resource stores it, and the OpenAL buffer format
// that plays it.
#pragma once

#include <cstdint>

namespace vxn {

namespace WaveFormatTag {
inline constexpr std::uint16_t Pcm = 1;
} // namespace WaveFormatTag

struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    // Bytes of one sample frame over all channels.
    std::uint16_t blockAlignment = 0;
    std::uint16_t bitsPerSample = 0;
};

} // namespace vxn
