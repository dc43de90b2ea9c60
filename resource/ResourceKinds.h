// Kind codes of the container's nodes and the chunk codes every kind shares, and the loader
// and writer function of each kind this library reads. One list: the loader sets and the
// writer's table are built from these declarations.
#pragma once

#include <cstdint>
#include <memory>

namespace vxr {

class ChunkReader;
class ResourceBase;
class ResourceFile;
class ResourceWriter;

namespace Kind {
inline constexpr std::uint32_t Folder = 0x01010000;
inline constexpr std::uint32_t Link = 0x01020000;
inline constexpr std::uint32_t Text = 0x02010000;
inline constexpr std::uint32_t Image = 0x02020000;
inline constexpr std::uint32_t Data = 0x02030000;
inline constexpr std::uint32_t Animation = 0x03100000;
// An image body inside an animation: one frame.
inline constexpr std::uint32_t AnimationFrame = 0x03110000;
inline constexpr std::uint32_t BitmapFont = 0x03200000;
inline constexpr std::uint32_t Sound = 0x04010000;
} // namespace Kind

namespace ChunkCode {
inline constexpr std::uint32_t Guid = 0x00000010;
// The GUID a link stands for.
inline constexpr std::uint32_t LinkTarget = 0x00000011;
// Skipped whole inside a folder body.
inline constexpr std::uint32_t FolderSkipped = 0x01010101;
} // namespace ChunkCode

// Reads one node body (the reader is bounded to it) into a new resource, or nothing.
// The reader is the only code that trusts a size; the caller moves past the body afterwards,
// whatever the loader read.
using LoaderFunction = std::unique_ptr<ResourceBase> (*)(ResourceFile& file, ChunkReader& body);

// Writes the body of one node of the resource's kind (the writer frames it).
using KindWriterFunction = void (*)(ResourceWriter& writer, const ResourceBase& resource);

std::unique_ptr<ResourceBase> LoadFolderResource(ResourceFile& file, ChunkReader& body);
std::unique_ptr<ResourceBase> LoadLinkNodeResource(ResourceFile& file, ChunkReader& body);
std::unique_ptr<ResourceBase> LoadTextResource(ResourceFile& file, ChunkReader& body);
std::unique_ptr<ResourceBase> LoadImageResource(ResourceFile& file, ChunkReader& body);
std::unique_ptr<ResourceBase> LoadDataResource(ResourceFile& file, ChunkReader& body);
std::unique_ptr<ResourceBase> LoadSoundResource(ResourceFile& file, ChunkReader& body);
std::unique_ptr<ResourceBase> LoadAnimationResource(ResourceFile& file, ChunkReader& body);
std::unique_ptr<ResourceBase> LoadBitmapFontResource(ResourceFile& file, ChunkReader& body);

void WriteFolderResource(ResourceWriter& writer, const ResourceBase& resource);
void WriteLinkNodeResource(ResourceWriter& writer, const ResourceBase& resource);
void WriteTextResource(ResourceWriter& writer, const ResourceBase& resource);
void WriteImageResource(ResourceWriter& writer, const ResourceBase& resource);
void WriteDataResource(ResourceWriter& writer, const ResourceBase& resource);
void WriteSoundResource(ResourceWriter& writer, const ResourceBase& resource);
void WriteAnimationResource(ResourceWriter& writer, const ResourceBase& resource);
void WriteBitmapFontResource(ResourceWriter& writer, const ResourceBase& resource);

struct KindEntry {
    std::uint32_t code;
    LoaderFunction load;
    KindWriterFunction write;
};

// The kinds of this library in the order of the loader sets: the basic set (folder, link,
// text, image, data), then sound, then animation and bitmap font.
inline constexpr KindEntry LibraryKinds[] = {
    {Kind::Folder, LoadFolderResource, WriteFolderResource},
    {Kind::Link, LoadLinkNodeResource, WriteLinkNodeResource},
    {Kind::Text, LoadTextResource, WriteTextResource},
    {Kind::Image, LoadImageResource, WriteImageResource},
    {Kind::Data, LoadDataResource, WriteDataResource},
    {Kind::Sound, LoadSoundResource, WriteSoundResource},
    {Kind::Animation, LoadAnimationResource, WriteAnimationResource},
    {Kind::BitmapFont, LoadBitmapFontResource, WriteBitmapFontResource},
};
inline constexpr int BasicKindCount = 5;
inline constexpr int MediaKindCount = 6;
inline constexpr int LibraryKindCount = 8;

} // namespace vxr
