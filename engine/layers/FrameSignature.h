// What a frame would draw, kept from one frame to the next so that a frame showing nothing
// new need not be drawn. Describing a frame compares it with the last one as it goes: an
// unchanged frame costs one read of the record and no copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vxn {

// Marks where each part of a description starts, so that equal records mean equal trees.
enum class SignatureTag : std::uint32_t {
    Frame = 1,
    PlainLayer,
    TextureLayer,
    ColourLayer,
    RawLayer,
    EndOfLayers,
};

class FrameSignature {
public:
    // Starts describing a frame.
    void Begin();
    void AddBytes(const void* bytes, std::size_t size);
    template <class T> void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        // The same as last frame: the common case, compared inline.
        if (!differs && length + sizeof value <= record.size() &&
            std::memcmp(record.data() + length, &value, sizeof value) == 0) {
            length += sizeof value;
            return;
        }
        AddBytes(&value, sizeof value);
    }
    // Ends the frame's description; true when it differs from the frame before or when
    // there is none to compare with. An incomplete description (a layer could not tell what
    // it draws) counts as changed, and so does the frame after it.
    bool End(bool complete);

private:
    std::vector<unsigned char> record;
    // Bytes described so far in this frame.
    std::size_t length = 0;
    bool differs = false;
    bool lastComplete = false;
};

} // namespace vxn
