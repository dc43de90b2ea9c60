// Test support: reading back what a ResourceWriter wrote, with every loader of the library.
#pragma once

#include "FolderResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resourcetest {

// A file reader that records the message boxes instead of showing them.
struct RecordingFile {
    std::vector<std::string> boxes;
    vxr::ResourceFile file{
        [this](const std::string& text, const std::string&) { boxes.push_back(text); }};

    RecordingFile() { file.RegisterAllLoaders(); }

    // The root of the writer's file once read, or null.
    vxr::FolderResource* Read(const vxr::ResourceWriter& writer) {
        if (writer.OpenNodes() != 0 || !file.LoadBytes(writer.Buffer()))
            return nullptr;
        return file.root.get();
    }

    // The tree written as a file and read back: its root, or null.
    vxr::FolderResource* WriteAndRead(const vxr::ResourceBase& root) {
        vxr::ResourceWriter writer;
        return writer.Write(root) ? Read(writer) : nullptr;
    }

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
};

} // namespace resourcetest
