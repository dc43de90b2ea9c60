// The one bounded reader of the container: every size, count and byte a loader takes from a
// node body comes through it. A reader covers one body; reading past its end fails, leaves
// the reader failed and at its end, and never touches the bytes beyond.
#pragma once

#include "ByteSource.h"
#include "Guid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vxr {

// A chunk's framing as read: its code and body size.
struct ChunkHeader {
    std::uint32_t code = 0;
    std::uint32_t size = 0;
};

class ChunkReader {
public:
    // Bodies nested deeper than this read as empty (and failed).
    static constexpr int MaxDepth = 64;

    // The whole source.
    explicit ChunkReader(ByteSource& source);

    // Absolute offsets in the source.
    std::uint64_t Start() const { return start; }
    std::uint64_t Position() const { return position; }
    std::uint64_t End() const { return end; }
    std::uint64_t Size() const { return end - start; }
    std::uint64_t Remaining() const { return end - position; }
    bool AtEnd() const { return position >= end; }
    int Depth() const { return depth; }
    // True once a read ran past the end or a chunk did not fit.
    bool Failed() const { return failed; }
    explicit operator bool() const { return !failed; }

    // All-or-nothing reads, little-endian.
    bool Read(void* out, std::size_t n);
    bool ReadU8(std::uint8_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadI32(std::int32_t& value);
    bool ReadGuid(Guid& guid);
    // n bytes into out, resized only after n is known to fit in the body.
    bool ReadBlock(std::vector<std::uint8_t>& out, std::uint64_t n);
    // Everything from the position to the end.
    bool ReadRest(std::vector<std::uint8_t>& out) { return ReadBlock(out, Remaining()); }
    // Up to n bytes (for decoders that pull); returns how many were read.
    std::size_t ReadSome(void* out, std::size_t n);
    bool Skip(std::uint64_t n);
    void SkipRest() { position = end; }

    // Reads the next chunk's framing, first moving past the previous chunk's body however
    // much of it was read. False at the end of the body, or when the framing or the body
    // runs past it (the rest of this body is then dropped and the reader failed).
    bool NextChunk(ChunkHeader& chunk);
    // A reader over the body of the chunk NextChunk returned last.
    ChunkReader Enter() const;

private:
    ChunkReader(ByteSource& source, std::uint64_t start, std::uint64_t end, int depth);
    void Fail();

    ByteSource* source;
    std::uint64_t start;
    std::uint64_t position;
    std::uint64_t end;
    // End of the body of the chunk last returned by NextChunk, 0 when none.
    std::uint64_t chunkStart = 0;
    std::uint64_t chunkEnd = 0;
    bool inChunk = false;
    int depth = 0;
    bool failed = false;
};

} // namespace vxr
