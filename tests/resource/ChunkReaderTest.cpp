// The bounded reader: reads that run past a body fail and stop it, chunks are walked past
// however much of them was read, and nested bodies stay inside their parents.
#include "ChunkReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vxr::ChunkHeader;
using vxr::ChunkReader;
using vxr::MemorySource;

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

TEST(ChunkReader, ReadsLittleEndianAndFailsOnOverrunWithoutReadingOn) {
    std::vector<std::uint8_t> bytes = Bytes({0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 9});
    MemorySource source(bytes);
    ChunkReader reader(source);
    std::uint32_t u = 0;
    std::int32_t i = 0;
    ASSERT_TRUE(reader.ReadU32(u));
    EXPECT_EQ(u, 0x12345678u);
    ASSERT_TRUE(reader.ReadI32(i));
    EXPECT_EQ(i, -1);
    std::vector<std::uint8_t> block;
    EXPECT_FALSE(reader.ReadBlock(block, 0xFFFFFFFFull));
    EXPECT_TRUE(block.empty());
    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(reader.AtEnd());
    // The byte that was left is not read after a failure.
    std::uint8_t b = 0;
    EXPECT_FALSE(reader.ReadU8(b));
    EXPECT_EQ(b, 0);
}

TEST(ChunkReader, WalksChunksPastUnreadBodiesAndKeepsNestedReadsInside) {
    // Chunk 1 (4 bytes, read only partly), chunk 2 (2 bytes), then a framing cut short.
    std::vector<std::uint8_t> bytes = Bytes({1, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 'd',
                                             2, 0, 0, 0, 2, 0, 0, 0, 'e', 'f', 3, 0, 0});
    MemorySource source(bytes);
    ChunkReader reader(source);
    ChunkHeader chunk;
    ASSERT_TRUE(reader.NextChunk(chunk));
    EXPECT_EQ(chunk.code, 1u);
    ChunkReader first = reader.Enter();
    EXPECT_EQ(first.Size(), 4u);
    EXPECT_EQ(first.Depth(), 1);
    std::uint8_t b = 0;
    ASSERT_TRUE(first.ReadU8(b));
    EXPECT_EQ(b, 'a');
    std::uint32_t past = 0;
    EXPECT_FALSE(first.ReadU32(past)); // only three bytes left in the body

    ASSERT_TRUE(reader.NextChunk(chunk));
    EXPECT_EQ(chunk.code, 2u);
    ChunkReader second = reader.Enter();
    std::vector<std::uint8_t> rest;
    ASSERT_TRUE(second.ReadRest(rest));
    EXPECT_EQ(rest, Bytes({'e', 'f'}));

    EXPECT_FALSE(reader.NextChunk(chunk));
    EXPECT_TRUE(reader.Failed());
}

TEST(ChunkReader, ChunkLargerThanItsBodyStopsTheBody) {
    std::vector<std::uint8_t> bytes = Bytes({5, 0, 0, 0, 100, 0, 0, 0, 1, 2, 3});
    MemorySource source(bytes);
    ChunkReader reader(source);
    ChunkHeader chunk;
    EXPECT_FALSE(reader.NextChunk(chunk));
    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(reader.AtEnd());
    std::uint8_t out[8] = {};
    EXPECT_EQ(reader.ReadSome(out, sizeof out), 0u);
}

} // namespace
