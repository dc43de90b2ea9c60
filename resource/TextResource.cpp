// Text bodies are not chunked: the bytes are the text.
#include "TextResource.h"

#include "ResourceWriter.h"

#include <algorithm>
#include <vector>

namespace vxr {

// Converts between a node's body and a string: reading takes the remaining bytes and cuts at the
// first zero, so "ab", zero, "cd" gives "ab".
std::string ReadText(ChunkReader& body) {
    std::vector<std::uint8_t> bytes;
    body.ReadRest(bytes);
    auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

std::unique_ptr<ResourceBase> LoadTextResource(ResourceFile&, ChunkReader& body) {
    auto resource = std::make_unique<TextResource>();
    resource->text = ReadText(body);
    return resource;
}

void WriteTextResource(ResourceWriter& writer, const ResourceBase& resource) {
    // No terminating zero is added; the node's size marks the end.
    if (const auto* text = dynamic_cast<const TextResource*>(&resource))
        writer.Bytes(text->text.data(), text->text.size());
}

} // namespace vxr
