// Look resources built in code for the look tests, written as a look file and loaded back
// with the widget kinds registered, as the application loads its look file.
#pragma once

#include "AnimationResource.h"
#include "FolderResource.h"
#include "ImageResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"
#include "ScriptedWindowSystem.h"
#include "VXNMain.h"
#include "WidgetKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace looktest {

inline vxr::Guid Id(int n) {
    vxr::Guid id{};
    id[0] = static_cast<std::uint8_t>(n);
    id[15] = 0xA5;
    return id;
}

// A frame of one BGRA colour (0xAARRGGBB).
inline std::unique_ptr<vxr::ImageResource> Solid(int width, int height, std::uint32_t argb) {
    auto image = std::make_unique<vxr::ImageResource>(width, height, vxn::BGRA);
    unsigned char* p = image->Pixels();
    for (int i = 0; i < width * height; ++i, p += 4)
        for (int b = 0; b < 4; ++b)
            p[b] = static_cast<std::uint8_t>(argb >> (8 * b));
    image->dataLoaded = true;
    return image;
}

// One frame of one colour; a width of 0 makes an animation without frames.
inline std::unique_ptr<vxr::AnimationResource>
Animation(int width, int height, std::uint32_t argb = 0xFFFFFFFFu, int id = 0) {
    auto animation = std::make_unique<vxr::AnimationResource>();
    if (id)
        animation->guid = Id(id);
    if (width > 0) {
        animation->AddChild(Solid(width, height, argb));
        animation->durations = {100};
    }
    animation->frameCount = animation->ChildCount();
    return animation;
}

template <class T> T* Add(vxr::ResourceBase& parent, std::unique_ptr<T> child) {
    T* added = child.get();
    parent.AddChild(std::move(child));
    return added;
}

template <class T> T* Add(vxr::ResourceBase& parent, int id) {
    auto child = std::make_unique<T>();
    if (id)
        child->guid = Id(id);
    return Add(parent, std::move(child));
}

// The bytes of a look file holding the tree's children at its root.
inline std::vector<std::uint8_t> Write(const vxr::FolderResource& root) {
    vxr::ResourceWriter writer;
    varnaxwidgets::RegisterWidgetWriters(writer);
    EXPECT_TRUE(writer.Write(root));
    return writer.Buffer();
}

// A look file read back; message boxes are collected instead of shown.
struct LoadedLooks {
    std::vector<std::string> boxes;
    vxr::ResourceFile file{
        [this](const std::string& text, const std::string&) { boxes.push_back(text); }};

    explicit LoadedLooks(const std::vector<std::uint8_t>& bytes) {
        varnaxwidgets::RegisterWidgetLoaders(file);
        EXPECT_TRUE(file.LoadBytes(bytes)) << file.errorMessage;
    }
    template <class T> T* Find(int id) { return dynamic_cast<T*>(file.FindObject(Id(id))); }
    vxr::ResourceBase& Root() { return *file.root; }
};

// A main object for Prepare without a window (the trees it prepares hold no images).
inline vxn::VXNMain& WindowlessMain() {
    static vxn::VXNMain* main =
        new vxn::VXNMain(std::make_unique<platform::ScriptedWindowSystem>());
    return *main;
}

} // namespace looktest
