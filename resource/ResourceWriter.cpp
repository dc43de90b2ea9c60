// The container writer: header, self-sizing nodes and the table of kind writers.
#include "ResourceWriter.h"

#include "AtomicFile.h"
#include "LinkNodeResource.h"
#include "ResourceBase.h"
#include "ResourceFile.h"

#include <cstring>

namespace vxr {

// Builds a container in memory and saves it on request. Writing a resource looks up the writer for
// its kind, opens a node, lets that function append the body and closes the node; folders can nest
// by writing their children through the same object. The buffer and the stack of open size fields
// are shared by these calls, so Begin and End must pair up in nesting order.
ResourceWriter::ResourceWriter(std::int32_t version, std::uint32_t fileType) {
    Bytes(SignatureText, 6);
    I32(version);
    U32(fileType);
    for (const KindEntry& kind : LibraryKinds)
        RegisterWriter(kind.code, kind.write);
}

void ResourceWriter::RegisterWriter(std::uint32_t code, KindWriterFunction write) {
    // Replacing in place keeps one entry per code, so unlike the loader table the latest
    // registration wins.
    for (WriterEntry& entry : writers)
        if (entry.code == code) {
            entry.write = write;
            return;
        }
    writers.push_back({code, write});
}

KindWriterFunction ResourceWriter::FindWriter(std::uint32_t code) const {
    for (const WriterEntry& entry : writers)
        if (entry.code == code)
            return entry.write;
    return nullptr;
}

bool ResourceWriter::Write(const ResourceBase& resource) {
    return Write(resource, resource.GetGID());
}

bool ResourceWriter::Write(const ResourceBase& resource, std::uint32_t code) {
    // The writer is chosen by the resource's own kind, and the code argument only labels the node:
    // an image written as Kind::AnimationFrame still uses the image writer.
    KindWriterFunction write = FindWriter(resource.GetGID());
    if (!write)
        return false;
    Begin(code);
    write(*this, resource);
    End();
    return true;
}

bool ResourceWriter::WriteChildren(const ResourceBase& resource) {
    bool all = true;
    for (auto* node = resource.children.FirstNode(); node; node = node->next) {
        // An entry a link put in is written as that link again, so it reads back the same.
        if (const LinkOrigin* origin = resource.OriginOf(node)) {
            LinkNodeResource link;
            link.guid = origin->link;
            link.target = origin->target;
            Write(link);
        } else if (node->item && !Write(*node->item)) {
            // A child of an unknown kind is left out and the rest are still written, so false
            // means an incomplete list, not an empty one.
            all = false;
        }
    }
    return all;
}

void ResourceWriter::Begin(std::uint32_t code) {
    U32(code);
    // An offset is kept, not a pointer, because the buffer may move as it grows.
    open.push_back(buffer.size());
    U32(0);
}

void ResourceWriter::End() {
    if (open.empty())
        return;
    std::size_t at = open.back();
    open.pop_back();
    // The size excludes the code and the size field. With the field at offset 18 and the buffer
    // ending at 27, the body is 27 - 18 - 4 = 5 bytes.
    auto size = static_cast<std::uint32_t>(buffer.size() - at - 4);
    for (int i = 0; i < 4; ++i)
        buffer[at + i] = static_cast<std::uint8_t>(size >> (8 * i));
}

void ResourceWriter::Chunk(std::uint32_t code, std::span<const std::uint8_t> body) {
    Begin(code);
    Bytes(body);
    End();
}

void ResourceWriter::Chunk(std::uint32_t code, std::string_view body) {
    Begin(code);
    Bytes(body.data(), body.size());
    End();
}

void ResourceWriter::GuidChunk(const std::optional<Guid>& guid) {
    if (guid)
        Chunk(ChunkCode::Guid, *guid);
}

void ResourceWriter::U8(std::uint8_t value) {
    buffer.push_back(value);
}

void ResourceWriter::U32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        buffer.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ResourceWriter::Bytes(std::span<const std::uint8_t> bytes) {
    Bytes(bytes.data(), bytes.size());
}

void ResourceWriter::Bytes(const void* data, std::size_t size) {
    // Empty input may come with a null pointer, which memcpy must not be given.
    if (size == 0)
        return;
    std::size_t at = buffer.size();
    // Resizing can move the buffer, so data must not point into it.
    buffer.resize(at + size);
    std::memcpy(buffer.data() + at, data, size);
}

bool ResourceWriter::Save(const std::string& path, std::string* error) const {
    std::string_view contents(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    return WriteFileAtomically(path, contents, error);
}

} // namespace vxr
