// Sound without and with an audio device: buffers from wave formats, two sources for one
// buffer, and the release of finished controllers and their sources.
#include "AudioService.h"
#include "NullAudio.h"
#include "Pointer.h"
#include "ScriptedWindowSystem.h"
#include "SoundController.h"
#include "VXNMain.h"

#include <AL/al.h>

#include <vector>

namespace {

using audiotest::Mono16;
using audiotest::NullAudio;
using audiotest::Silence;
using vxn::SoundBuffer;
using vxn::SoundController;
using vxn::WaveFormat;

// Starts from 0, which is no source state, so a failed query cannot pass for AL_PLAYING.
ALint SourceState(const SoundController& controller) {
    ALint state = 0;
    alGetSourcei(controller.source, AL_SOURCE_STATE, &state);
    return state;
}

// Without a device the calls still work: Create gives a controller marked invalid with source 0,
// and Fill reports false. The controller keeps the usual life cycle, so callers need no special
// case for silence.
TEST(AudioWithoutDevice, RunsSilently) {
    audiotest::UseNullBackend();
    EXPECT_FALSE(vxn::InitializeAudio("Frondel: no such device"));
    EXPECT_FALSE(vxn::AudioAvailable());
    SoundBuffer buffer;
    EXPECT_FALSE(buffer.Fill(Mono16(), Silence(100)));
    EXPECT_EQ(buffer.Name(), 0u);
    SoundController* first = SoundController::Create(buffer.Name());
    EXPECT_FALSE(first->valid);
    EXPECT_EQ(first->source, 0u);
    EXPECT_FALSE(first->IsFinished());
    // Nothing sounds, but having been played is what turns IsFinished true. The next Create then
    // releases this controller, so first must not be used after it.
    first->Play();
    EXPECT_TRUE(first->IsFinished());
    // The played one is released when the next one is made.
    SoundController* second = SoundController::Create(buffer.Name());
    EXPECT_EQ(SoundController::Registry().Count(), 1);
    EXPECT_EQ(SoundController::Registry().Get(0), second);
    // Shutdown empties the registry, including the second controller, which was never played.
    vxn::ShutdownAudio();
    EXPECT_EQ(SoundController::Registry().Count(), 0);
}

// Start-up opens audio through the service it is handed, and goes on without a device.
TEST(AudioStartup, InitializeOpensAudioThroughItsService) {
    audiotest::UseNullBackend();
    const struct {
        const char* device;
        bool opened;
    } cases[] = {{"", true}, {"Frondel: no such device", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Each case builds its own main object, and the shutdown and pointer release at the end
        // let the next one start afresh.
        vxn::VXNMain main(std::make_unique<platform::ScriptedWindowSystem>());
        vxn::AudioService audio(c.device);
        vxn::StartupReport report = main.Initialize("Frondel v1.2", nullptr, {&audio, nullptr});
        EXPECT_EQ(report.audioOpened, c.opened);
        EXPECT_EQ(vxn::AudioAvailable(), c.opened);
        // A controller is valid when audio is open, even for buffer 0. Its result is not kept
        // because the registry holds it until ShutdownAudio.
        EXPECT_EQ(SoundController::Create(0)->valid, c.opened);
        vxn::ShutdownAudio();
        vxn::ReleasePointers();
    }
}

// One wave format with the buffer expected from it. When size is -1 the channels are not compared.
struct FormatCase {
    WaveFormat format;
    std::size_t bytes;
    // Size of the buffer made; -1: none is made.
    int size;
    int channels;
};

using AudioBufferTest = NullAudio;

// Size is cut to whole frames: two channels of 16 bits take 4 bytes, so 102 bytes give 25 frames
// or 100 bytes. No data at all still makes a buffer, of size 0. Refused are a tag other than Pcm,
// 24-bit samples, three channels and a sample rate of 0, and each of these leaves the name at 0.
TEST_F(AudioBufferTest, FilledFromWaveFormat) {
    constexpr std::uint16_t Pcm = vxn::WaveFormatTag::Pcm;
    const FormatCase cases[] = {
        {{Pcm, 1, 8000, 8000, 1, 8}, 100, 100, 1},
        {{Pcm, 1, 22050, 44100, 2, 16}, 100, 100, 1},
        {{Pcm, 2, 11025, 22050, 2, 8}, 100, 100, 2},
        // Only whole frames: the block alignment of the file does not matter.
        {{Pcm, 2, 44100, 176400, 3, 16}, 102, 100, 2},
        {{Pcm, 1, 8000, 8000, 1, 8}, 0, 0, 1},
        {{3, 1, 8000, 32000, 4, 32}, 100, -1, 0},
        {{Pcm, 1, 8000, 24000, 3, 24}, 99, -1, 0},
        {{Pcm, 3, 8000, 48000, 6, 16}, 96, -1, 0},
        {{Pcm, 1, 0, 0, 2, 16}, 100, -1, 0},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "channels " << c.format.channels << " bits "
                                        << c.format.bitsPerSample << " bytes " << c.bytes);
        SoundBuffer buffer;
        bool filled = buffer.Fill(c.format, std::vector<std::uint8_t>(c.bytes, 0x80));
        ASSERT_EQ(filled, c.size >= 0);
        if (!filled) {
            EXPECT_EQ(buffer.Name(), 0u);
            continue;
        }
        // Start values that no filled case expects, so a query that writes nothing shows up as a
        // failure.
        ALint size = -1, channels = 0, bits = 0, frequency = 0;
        alGetBufferi(buffer.Name(), AL_SIZE, &size);
        alGetBufferi(buffer.Name(), AL_CHANNELS, &channels);
        alGetBufferi(buffer.Name(), AL_BITS, &bits);
        alGetBufferi(buffer.Name(), AL_FREQUENCY, &frequency);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(channels, c.channels);
        EXPECT_EQ(bits, c.format.bitsPerSample);
        EXPECT_EQ(frequency, static_cast<ALint>(c.format.samplesPerSecond));
    }
}

// OpenAL refuses to delete a buffer that a source still uses, so the controllers must go first.
// The test covers both ways to get there: Release called directly, and Fill on a buffer that
// already holds a sound.
TEST_F(AudioBufferTest, ReleasingTakesItsControllersFirst) {
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Fill(Mono16(), Silence(1000)));
    ALuint first = buffer.Name();
    SoundController::Create(first)->Play();
    // Queued on a playing source the buffer could not be deleted.
    buffer.Release();
    EXPECT_EQ(buffer.Name(), 0u);
    EXPECT_FALSE(alIsBuffer(first));
    EXPECT_EQ(SoundController::Registry().Count(), 0);
    ASSERT_TRUE(buffer.Fill(Mono16(), Silence(1000)));
    SoundController::Create(buffer.Name())->Play();
    // Replaces the sound while a controller is playing it. That controller is gone afterwards, and
    // the size of 800 shows that the name stands for the new, shorter data.
    ASSERT_TRUE(buffer.Fill(Mono16(), Silence(50)));
    ALint size = 0;
    alGetBufferi(buffer.Name(), AL_SIZE, &size);
    EXPECT_EQ(size, 800);
    EXPECT_EQ(SoundController::Registry().Count(), 0);
    // OpenAL keeps an error until it is read, so this one check also covers the earlier calls.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

using SoundControllerTest = NullAudio;

// The sound is long enough for the first controller to be still playing when the second is
// created; a finished one would be released by that Create and the count would be 1.
TEST_F(SoundControllerTest, OneBufferPlaysOnTwoSourcesAtOnce) {
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Fill(Mono16(), Silence(3000)));
    SoundController* first = SoundController::Create(buffer.Name());
    first->Play();
    SoundController* second = SoundController::Create(buffer.Name());
    second->Play();
    ASSERT_TRUE(first->valid);
    ASSERT_TRUE(second->valid);
    EXPECT_NE(first->source, second->source);
    EXPECT_EQ(SourceState(*first), AL_PLAYING);
    EXPECT_EQ(SourceState(*second), AL_PLAYING);
    EXPECT_EQ(SoundController::Registry().Count(), 2);
    for (SoundController* controller : {first, second}) {
        // Each start value differs from the one expected below, so it has to come from OpenAL.
        ALfloat rolloff = -1.0f;
        ALint looping = AL_TRUE, queued = 0;
        alGetSourcef(controller->source, AL_ROLLOFF_FACTOR, &rolloff);
        alGetSourcei(controller->source, AL_LOOPING, &looping);
        alGetSourcei(controller->source, AL_BUFFERS_QUEUED, &queued);
        EXPECT_EQ(rolloff, 0.0f);
        EXPECT_EQ(looping, AL_FALSE);
        EXPECT_EQ(queued, 1);
        EXPECT_FALSE(controller->looping);
    }
}

TEST_F(SoundControllerTest, FinishedControllersAndTheirSourcesAreReleased) {
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Fill(Mono16(), Silence(10)));
    SoundController* waiting = SoundController::Create(buffer.Name());
    // Keeps source names, not controllers: a later Create may release controllers that have
    // finished, which would leave their pointers dangling. The name can still be asked about
    // afterwards.
    std::vector<ALuint> sources;
    for (int i = 0; i < 64; ++i) {
        SoundController* controller = SoundController::Create(buffer.Name());
        controller->Play();
        sources.push_back(controller->source);
    }
    const auto& registry = SoundController::Registry();
    ASSERT_TRUE(audiotest::WaitFor([&] {
        // Walks the slots up to End() and skips empty ones, because some controllers may have gone
        // already. The waiting one is left out, since it was not played and would not finish.
        for (int slot = 0; slot < registry.End(); ++slot)
            if (SoundController* c = registry.Slot(slot); c && c != waiting && !c->IsFinished())
                return false;
        return true;
    }));
    SoundController::ReleaseFinished();
    // The one never played may still be started: it stays.
    ASSERT_EQ(registry.Count(), 1);
    EXPECT_EQ(registry.Get(0), waiting);
    for (ALuint source : sources)
        EXPECT_FALSE(alIsSource(source)) << source;
    // Shutdown takes what ReleaseFinished has to leave, and it reaches the buffer too: its name is
    // 0 although the test did not release it.
    vxn::ShutdownAudio();
    EXPECT_EQ(registry.Count(), 0);
    EXPECT_EQ(buffer.Name(), 0u);
}

// The counterpart of the test above: a controller whose sound is running survives ReleaseFinished,
// and its source stays alive with it.
TEST_F(SoundControllerTest, APlayingControllerIsKept) {
    SoundBuffer buffer;
    ASSERT_TRUE(buffer.Fill(Mono16(), Silence(3000)));
    SoundController* playing = SoundController::Create(buffer.Name());
    playing->Play();
    SoundController::ReleaseFinished();
    ASSERT_EQ(SoundController::Registry().Count(), 1);
    EXPECT_FALSE(playing->IsFinished());
    EXPECT_TRUE(alIsSource(playing->source));
}

} // namespace
