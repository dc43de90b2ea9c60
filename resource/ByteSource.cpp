// File and memory byte sources of the container reader.
#include "ByteSource.h"

#include <algorithm>
#include <cstring>

namespace vxr {

// A file that can't be opened leaves size 0, so ReadAt returns 0 for it at once.
FileSource::FileSource(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {
    if (!file)
        return;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long end = std::ftell(file);
        size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
    // The stream must return to match position's initial 0, or a first ReadAt at offset 0 would
    // skip its seek and read from the end.
    std::fseek(file, 0, SEEK_SET);
}

FileSource::~FileSource() {
    if (file)
        std::fclose(file);
}

std::size_t FileSource::ReadAt(std::uint64_t offset, void* out, std::size_t n) {
    if (!file || offset >= size)
        return 0;
    if (offset != position) {
        if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
            return 0;
        position = offset;
    }
    std::size_t got = std::fread(out, 1, n, file);
    position += got;
    return got;
}

std::size_t MemorySource::ReadAt(std::uint64_t offset, void* out, std::size_t n) {
    if (offset >= bytes.size())
        return 0;
    // The offset is below the size here, so the subtraction can't wrap: offset 8 of 10 bytes with
    // n = 4 copies 2.
    std::size_t got = std::min<std::uint64_t>(n, bytes.size() - offset);
    std::memcpy(out, bytes.data() + offset, got);
    return got;
}

} // namespace vxr
