// One playing instance of a sound: an OpenAL source that queues a sound's buffer. Every
// controller is held by the process-wide registry, which owns it; one that has played to
// its end is released, with its source, by the next Create (or ReleaseFinished), so a
// caller keeps a controller only while it plays.
#pragma once

#include "PointerCollection.h"

#include <cstdint>

namespace vxn {

class SoundController {
public:
    // Releases the finished controllers, then makes one for the buffer and registers it.
    // Without audio, or when no source can be made, it is made anyway with no source.
    static SoundController* Create(std::uint32_t buffer);
    // Every controller made and not yet released, in the slots they were made in.
    static const PointerCollection<SoundController>& Registry();
    // Releases each controller that was played and no longer sounds, and its source.
    static void ReleaseFinished();
    // Releases the controllers of that buffer, playing or not (before the buffer goes).
    static void ReleaseUsing(std::uint32_t buffer);
    static void ReleaseAll();

    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

    // Looping off, then the source starts (again from the beginning once it stopped).
    void Play();
    // Played and no longer sounding (at once without a source).
    bool IsFinished() const;
    std::uint32_t Buffer() const { return buffer; }

    bool looping = false;
    // The OpenAL source name; 0 when none could be made.
    std::uint32_t source = 0;
    bool valid = false;

private:
    explicit SoundController(std::uint32_t buffer);
    ~SoundController();
    template <class Condition> static void ReleaseWhere(Condition condition);

    std::uint32_t buffer;
    bool played = false;
};

} // namespace vxn
