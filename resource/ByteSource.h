// Where the container's bytes come from: an open file, or bytes in memory (tests, fuzzing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace vxr {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to n bytes from offset; returns how many were copied (fewer at the end).
    virtual std::size_t ReadAt(std::uint64_t offset, void* out, std::size_t n) = 0;
    virtual std::uint64_t Size() const = 0;
};

// A file opened for reading as raw bytes; closed on destruction.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool IsOpen() const { return file != nullptr; }
    std::size_t ReadAt(std::uint64_t offset, void* out, std::size_t n) override;
    std::uint64_t Size() const override { return size; }

private:
    std::FILE* file = nullptr;
    std::uint64_t size = 0;
    // Where the stream stands, so sequential reads need no seek.
    std::uint64_t position = 0;
};

// Bytes owned by the caller, which must outlive the source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    std::size_t ReadAt(std::uint64_t offset, void* out, std::size_t n) override;
    std::uint64_t Size() const override { return bytes.size(); }

private:
    std::span<const std::uint8_t> bytes;
};

} // namespace vxr
