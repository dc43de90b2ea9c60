// Comparing a frame's description with the last one while it is written over it.
#include "FrameSignature.h"

#include <cstring>

namespace vxn {

void FrameSignature::Begin() {
    length = 0;
    differs = false;
}

void FrameSignature::AddBytes(const void* bytes, std::size_t size) {
    if (size == 0)
        return;
    std::size_t end = length + size;
    if (!differs && end <= record.size() && std::memcmp(record.data() + length, bytes, size) == 0) {
        length = end;
        return;
    }
    // From the first difference on the record becomes this frame's.
    differs = true;
    if (record.size() < end)
        record.resize(end);
    std::memcpy(record.data() + length, bytes, size);
    length = end;
}

bool FrameSignature::End(bool complete) {
    bool changed = differs || length != record.size() || !lastComplete || !complete;
    record.resize(length);
    lastComplete = complete;
    return changed;
}

} // namespace vxn
