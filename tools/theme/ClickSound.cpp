// A click: two decaying partials over a very short noise transient, shaped so that it
// starts without a pop and dies away well before its end.
#include "ClickSound.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr std::uint32_t SampleRate = 44100;

} // namespace

std::unique_ptr<vxr::SoundResource> SynthesiseClick(const ClickRecipe& recipe) {
    auto sound = std::make_unique<vxr::SoundResource>();
    int count = static_cast<int>(SampleRate * recipe.milliseconds / 1000);
    // A fixed seed: the theme file comes out the same on every build.
    Random::SRand(1900);
    double lowPassed = 0;
    sound->samples.reserve(std::size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / SampleRate;
        double attack = 1 - std::exp(-t / 0.0004);
        double body = std::exp(-t / 0.006);
        double white = static_cast<double>(Random::Rand()) / Random::Max * 2 - 1;
        lowPassed += (white - lowPassed) * 0.35;
        double value = 0.62 * std::sin(2 * Pi * recipe.pitch * t) +
                       0.25 * std::sin(2 * Pi * recipe.pitch * 2.7 * t) * std::exp(-t / 0.003) +
                       0.35 * lowPassed * std::exp(-t / 0.0015);
        double sample = recipe.level * attack * body * value;
        auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        sound->samples.push_back(static_cast<std::uint8_t>(pcm & 0xFF));
        sound->samples.push_back(static_cast<std::uint8_t>((pcm >> 8) & 0xFF));
    }
    sound->format.formatTag = vxn::WaveFormatTag::Pcm;
    sound->format.channels = 1;
    sound->format.samplesPerSecond = SampleRate;
    sound->format.bitsPerSample = 16;
    sound->format.blockAlignment = 2;
    sound->format.averageBytesPerSecond = SampleRate * 2;
    sound->decodedSize = static_cast<std::int32_t>(sound->samples.size());
    sound->compression = vxr::Compression::Lzma;
    return sound;
}
