// libFuzzer target for the resource container reader: any bytes load or fail cleanly, and a
// tree that loads is written by the writer into a file that loads into the same tree.
#include "AnimationResource.h"
#include "ImageResource.h"
#include "LinkNodeResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Kind, GUID, image size and mode, animation frame count, and the children, links marked.
void Sign(const vxr::ResourceBase& resource, std::string& out) {
    out += std::to_string(resource.GetGID());
    if (resource.guid)
        out += "#" + vxr::GuidText(*resource.guid);
    if (const auto* image = dynamic_cast<const vxr::ImageResource*>(&resource))
        out += " " + std::to_string(image->Width()) + "x" + std::to_string(image->Height()) + "/" +
               std::to_string(image->Mode()) + "/" + std::to_string(image->DataSize());
    if (const auto* animation = dynamic_cast<const vxr::AnimationResource*>(&resource))
        out += " frames " + std::to_string(animation->frameCount);
    out += "(";
    for (auto* node = resource.children.FirstNode(); node; node = node->next) {
        if (resource.IsBorrowed(node))
            out += node->item ? ">" + std::to_string(node->item->GetGID()) : std::string("~");
        else if (node->item)
            Sign(*node->item, out);
        out += ",";
    }
    out += ")";
}

bool Load(vxr::ResourceFile& file, const std::vector<std::uint8_t>& bytes) {
    file.RegisterAllLoaders();
    return file.LoadBytes(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto ignoreBox = [](const std::string&, const std::string&) {};
    vxr::ResourceFile file(ignoreBox);
    if (!Load(file, std::vector<std::uint8_t>(data, data + size)))
        return 0;
    file.root->FindObject(vxr::Guid{});

    vxr::ResourceWriter writer(file.version, file.fileType);
    writer.Write(*file.root);
    vxr::ResourceFile again(ignoreBox);
    if (!Load(again, writer.Buffer())) {
        std::fprintf(stderr, "a written file does not load: %s\n", again.errorMessage.c_str());
        std::abort();
    }
    std::string first, second;
    Sign(*file.root, first);
    Sign(*again.root, second);
    if (first != second) {
        std::fprintf(stderr, "written tree reads back differently\n%s\n%s\n", first.c_str(),
                     second.c_str());
        std::abort();
    }
    return 0;
}
