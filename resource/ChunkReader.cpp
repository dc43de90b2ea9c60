// Bounded reads over one node body and the walk over its chunks.
#include "ChunkReader.h"

#include <algorithm>

namespace vxr {

ChunkReader::ChunkReader(ByteSource& source) : ChunkReader(source, 0, source.Size(), 0) {}

ChunkReader::ChunkReader(ByteSource& source, std::uint64_t start, std::uint64_t end, int depth)
    : source(&source), start(start), position(start), end(end), depth(depth) {}

// With the position at the end, Remaining() is 0 and later non-empty reads fail too. Clearing
// inChunk keeps NextChunk from moving the position back to chunkEnd.
void ChunkReader::Fail() {
    failed = true;
    position = end;
    inChunk = false;
}

bool ChunkReader::Read(void* out, std::size_t n) {
    // Comparing with Remaining() avoids position + n, which could wrap for a huge n.
    if (n > Remaining()) {
        Fail();
        return false;
    }
    // A body never extends past the source, but a file may shrink under the reader.
    if (n > 0 && source->ReadAt(position, out, n) != n) {
        Fail();
        return false;
    }
    position += n;
    return true;
}

bool ChunkReader::ReadU8(std::uint8_t& value) {
    return Read(&value, 1);
}

bool ChunkReader::ReadU32(std::uint32_t& value) {
    std::uint8_t b[4];
    if (!Read(b, 4))
        return false;
    // Built by shifts, so the host's byte order doesn't matter: bytes 01 02 00 00 give 513.
    value = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
}

bool ChunkReader::ReadI32(std::int32_t& value) {
    std::uint32_t bits = 0;
    if (!ReadU32(bits))
        return false;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ChunkReader::ReadGuid(Guid& guid) {
    return Read(guid.data(), guid.size());
}

bool ChunkReader::ReadBlock(std::vector<std::uint8_t>& out, std::uint64_t n) {
    // Checked before the resize, so an oversized count from the file fails without allocating.
    if (n > Remaining()) {
        Fail();
        return false;
    }
    out.resize(static_cast<std::size_t>(n));
    return Read(out.data(), out.size());
}

// Unlike Read, a short result doesn't mark the reader failed.
std::size_t ChunkReader::ReadSome(void* out, std::size_t n) {
    std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, Remaining()));
    std::size_t got = take > 0 ? source->ReadAt(position, out, take) : 0;
    position += got;
    return got;
}

bool ChunkReader::Skip(std::uint64_t n) {
    if (n > Remaining()) {
        Fail();
        return false;
    }
    position += n;
    return true;
}

bool ChunkReader::NextChunk(ChunkHeader& chunk) {
    // Readers from Enter keep their own position, so this one has to jump to chunkEnd itself.
    if (inChunk) {
        position = chunkEnd;
        inChunk = false;
    }
    if (failed || AtEnd())
        return false;
    if (!ReadU32(chunk.code) || !ReadU32(chunk.size))
        return false;
    // A chunk claiming 20 bytes with 12 left fails the whole body.
    if (chunk.size > Remaining()) {
        Fail();
        return false;
    }
    chunkStart = position;
    chunkEnd = position + chunk.size;
    inChunk = true;
    return true;
}

ChunkReader ChunkReader::Enter() const {
    // Without a current chunk the result is an empty reader that hasn't failed.
    if (!inChunk)
        return ChunkReader(*source, position, position, depth + 1);
    ChunkReader body(*source, chunkStart, chunkEnd, depth + 1);
    // The whole source has depth 0, so depth 64 still reads and depth 65 fails.
    if (body.depth > MaxDepth)
        body.Fail();
    return body;
}

} // namespace vxr
