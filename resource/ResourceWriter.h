// Writes container files in the reader's framing: the header, nested nodes whose sizes are
// filled in when they close, and whole resource trees through one writer function per kind.
#pragma once

#include "Guid.h"
#include "ResourceKinds.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vxr {

class ResourceWriter {
public:
    // Writes the header; the caller then writes exactly one root folder node. The writer
    // knows every kind of this library; other libraries add theirs with RegisterWriter.
    explicit ResourceWriter(std::int32_t version = 0x00010000, std::uint32_t fileType = 0);

    // Replaces an earlier writer for the code.
    void RegisterWriter(std::uint32_t code, KindWriterFunction write);
    KindWriterFunction FindWriter(std::uint32_t code) const;

    // A whole resource as one node of its kind (or of the code given, e.g. animation
    // frames); false, with nothing written, when no writer knows the kind.
    bool Write(const ResourceBase& resource);
    bool Write(const ResourceBase& resource, std::uint32_t code);
    // Every child of the resource in insertion order; an entry a link put in is written as
    // that link.
    bool WriteChildren(const ResourceBase& resource);

    // Nodes and chunks: Begin writes the code and a size that End fills in.
    void Begin(std::uint32_t code);
    void End();
    // A whole chunk with the given body.
    void Chunk(std::uint32_t code, std::span<const std::uint8_t> body);
    void Chunk(std::uint32_t code, std::string_view body);
    // Chunk 0x00000010 when the GUID is there.
    void GuidChunk(const std::optional<Guid>& guid);

    // Body contents, little-endian.
    void U8(std::uint8_t value);
    void U32(std::uint32_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Bytes(std::span<const std::uint8_t> bytes);
    void Bytes(const void* data, std::size_t size);

    // The bytes so far (all nodes closed for a complete file).
    const std::vector<std::uint8_t>& Buffer() const { return buffer; }
    std::vector<std::uint8_t>& Buffer() { return buffer; }
    int OpenNodes() const { return static_cast<int>(open.size()); }
    // Writes the buffer to the file through a temporary file; false on failure.
    bool Save(const std::string& path, std::string* error = nullptr) const;

private:
    struct WriterEntry {
        std::uint32_t code;
        KindWriterFunction write;
    };

    std::vector<std::uint8_t> buffer;
    // Offsets of the size fields of the nodes still open.
    std::vector<std::size_t> open;
    std::vector<WriterEntry> writers;
};

} // namespace vxr
