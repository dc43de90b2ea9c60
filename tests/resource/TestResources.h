// Shared by the resource tests: GUIDs by number, a small text kind of the tests' own,
// written files, files read with the library's loaders alone, and a one-line description
// of a tree to compare trees by.
#pragma once

#include "ResourceBase.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resource_test {

// GUID whose first byte is n (the rest zero); n = 0 is the all-zero GUID.
vxr::Guid G(std::uint8_t n);

// A test resource standing for texts: its body is one chunk 0x7E570001 with the bytes.
struct NoteResource : vxr::ResourceBase {
    static constexpr std::uint32_t BodyChunk = 0x7E570001;
    std::uint32_t GetGID() const override { return vxr::Kind::Text; }
    std::string text;
};
std::unique_ptr<vxr::ResourceBase> LoadNote(vxr::ResourceFile& file, vxr::ChunkReader& body);
void WriteNote(vxr::ResourceWriter& writer, const vxr::ResourceBase& resource);
std::unique_ptr<NoteResource> MakeNote(const std::string& text);

// A writer that also writes notes.
vxr::ResourceWriter NoteWriter();
// The file bytes of a root folder, written with notes.
std::vector<std::uint8_t> WriteFile(const vxr::ResourceBase& root);

// A file that records its message boxes, with the note loader ahead of every set.
struct RecordingFile {
    RecordingFile();
    bool Load(const std::vector<std::uint8_t>& bytes) { return file.LoadBytes(bytes); }
    std::vector<std::string> boxes; // "text|caption"
    vxr::ResourceFile file;
};

// A file with the library's own loaders only (texts are text resources, not notes),
// recording its boxes.
struct LibraryFile {
    LibraryFile();
    // The root of the writer's file once read, or null.
    vxr::FolderResource* Read(const vxr::ResourceWriter& writer);
    // The tree written by the library's writers and read back: its root, or null.
    vxr::FolderResource* WriteAndRead(const vxr::ResourceBase& root);
    // One node of the kind inside the root folder, its chunks written by the body
    // function, read back as T (null when it is not one).
    template <class T, class Body> T* ReadNode(std::uint32_t kind, Body body) {
        vxr::ResourceWriter writer;
        writer.Begin(vxr::Kind::Folder);
        writer.Begin(kind);
        body(writer);
        writer.End();
        writer.End();
        vxr::FolderResource* root = Read(writer);
        return root ? dynamic_cast<T*>(root->Child(0)) : nullptr;
    }
    std::vector<std::string> boxes; // "text|caption"
    vxr::ResourceFile file;
};

// "folder#01(image#02 2x1/9, note'hi', ~)": kind, GUID first byte when there is one,
// contents, children; a borrowed entry is marked with '>' and not descended, "~" is empty.
std::string Describe(const vxr::ResourceBase& resource);

// Overwrites four bytes little-endian.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

} // namespace resource_test
