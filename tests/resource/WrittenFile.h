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
    vxr::ResourceFile file{[this](const std::string& text, const std::string&) {
        boxes.push_back(text);
    }};

    RecordingFile() { file.RegisterAllLoaders(); }

    // The root of the writer's file once read, or null.
    vxr::FolderResource* Read(const vxr::ResourceWriter& writer) {
        if (writer.OpenNodes() != 0 || !file.LoadBytes(writer.Buffer()))
            return nullptr;
        return file.root.get();
    }
};

} // namespace resourcetest
