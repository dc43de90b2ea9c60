// The writer's sample files.
#include "SampleContainers.h"

#include "AnimationResource.h"
#include "FolderResource.h"
#include "ImageResource.h"
#include "LinkNodeResource.h"
#include "ResourceWriter.h"
#include "TestResources.h"

namespace resource_test {
namespace {

using namespace vxr;

std::unique_ptr<ImageResource> Pattern(int w, int h, std::int32_t mode, std::uint32_t compression,
                                       std::uint8_t guid) {
    auto image = std::make_unique<ImageResource>(w, h, mode);
    for (std::size_t i = 0; i < image->DataSize(); ++i)
        image->Pixels()[i] = static_cast<std::uint8_t>(i * 5 + i / 7);
    image->compression = compression;
    image->guid = G(guid);
    return image;
}

std::vector<std::uint8_t> Written(const ResourceBase& root) {
    ResourceWriter writer;
    writer.Write(root);
    return writer.Buffer();
}

std::vector<std::uint8_t> Images() {
    FolderResource root;
    root.guid = G(1);
    root.AddChild(Pattern(4, 3, vxn::BGRA, Compression::Raw, 2));
    root.AddChild(Pattern(5, 4, vxn::GrayscaleAlpha, Compression::Lzma, 3));
    root.AddChild(Pattern(8, 8, vxn::Alpha, Compression::Jpeg, 4));
    root.AddChild(Pattern(8, 8, vxn::RGB, Compression::Jpeg, 5));
    auto palette = Pattern(3, 3, vxn::Palette, Compression::Raw, 6);
    palette->palette = {0, 0, 0, 255, 255, 255, 255, 255};
    root.AddChild(std::move(palette));
    auto late = Pattern(2, 2, vxn::BGR, Compression::Raw, 7);
    late->lateLoading = true;
    root.AddChild(std::move(late));
    return Written(root);
}

std::vector<std::uint8_t> Animation() {
    FolderResource root;
    auto animation = std::make_unique<AnimationResource>();
    animation->guid = G(0x10);
    animation->durations = {100, 100, 200};
    for (int i = 0; i < 3; ++i)
        animation->AddChild(Pattern(2 + i, 2, vxn::BGRA, Compression::Raw, 0x11 + i));
    animation->frameCount = 3;
    root.AddChild(std::move(animation));
    return Written(root);
}

std::vector<std::uint8_t> Links() {
    FolderResource root;
    auto a = std::make_unique<FolderResource>();
    a->guid = G(0xA);
    auto link = std::make_unique<LinkNodeResource>();
    link->guid = G(0x20);
    link->target = G(0x21);
    a->AddChild(std::move(link));
    auto missing = std::make_unique<LinkNodeResource>();
    missing->guid = G(0x22);
    missing->target = G(0x99);
    a->AddChild(std::move(missing));
    auto b = std::make_unique<FolderResource>();
    b->guid = G(0xB);
    b->AddChild(Pattern(3, 3, vxn::BGRA, Compression::Raw, 0x21));
    root.AddChild(std::move(a));
    root.AddChild(std::move(b));
    return Written(root);
}

std::vector<std::uint8_t> Nested() {
    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.GuidChunk(G(0x30));
    writer.Chunk(ChunkCode::FolderSkipped, std::string_view("skipped whole"));
    writer.Begin(Kind::Folder);
    writer.GuidChunk(G(0x31));
    writer.Begin(Kind::Folder);
    writer.Write(*Pattern(1, 1, vxn::BGRA, Compression::Raw, 0x32));
    writer.Write(*Pattern(1, 2, vxn::Grayscale, Compression::Lzma, 0x33));
    writer.End();
    writer.End();
    writer.Write(*Pattern(2, 1, vxn::RGBA, Compression::Raw, 0));
    writer.End();
    return writer.Buffer();
}

} // namespace

std::vector<SampleContainer> SampleContainers() {
    return {{"images.raz", Images()},
            {"animation.raz", Animation()},
            {"links.raz", Links()},
            {"nested.raz", Nested()}};
}

} // namespace resource_test
