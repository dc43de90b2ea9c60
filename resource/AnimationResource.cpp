// Animation bodies: frame durations and the frames, each an image body.
#include "AnimationResource.h"

#include "ResourceFile.h"
#include "ResourceWriter.h"

namespace vxr {

// Reads animation bodies chunk by chunk and writes them back in the same form. Frames become image
// children in file order, so a child's position is its frame number, while durations sit in a
// separate list that need not match in length. Loading fills a new object through ReadBody, and
// writing fetches each image through Frame.
ImageResource* AnimationResource::Frame(int index) const {
    return dynamic_cast<ImageResource*>(Child(index));
}

void AnimationResource::ReadBody(ResourceFile& file, ChunkReader& body) {
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        ChunkReader part = body.Enter();
        if (chunk.code == ChunkCode::Guid) {
            Guid read{};
            // Read into a temporary so that a failed read keeps the old guid.
            if (part.ReadGuid(read))
                guid = read;
        } else if (chunk.code == AnimationChunk::Durations) {
            // A later durations chunk replaces the earlier one. Leftover bytes are ignored: 10
            // bytes give two values.
            durations.clear();
            std::int32_t duration = 0;
            while (part.Remaining() >= 4 && part.ReadI32(duration))
                durations.push_back(duration);
        } else if (chunk.code == Kind::AnimationFrame) {
            auto frame = std::make_unique<ImageResource>();
            frame->bodyOffset = part.Start();
            frame->bodySize = part.Size();
            frame->ReadBody(file, part);
            AddChild(std::move(frame));
        }
    }
    // Taken from the children, since no count is stored.
    frameCount = ChildCount();
}

std::unique_ptr<ResourceBase> LoadAnimationResource(ResourceFile& file, ChunkReader& body) {
    auto animation = std::make_unique<AnimationResource>();
    animation->ReadBody(file, body);
    return animation;
}

void WriteAnimationResource(ResourceWriter& writer, const ResourceBase& resource) {
    const auto* animation = dynamic_cast<const AnimationResource*>(&resource);
    if (!animation)
        return;
    writer.GuidChunk(animation->guid);
    writer.Begin(AnimationChunk::Durations);
    for (std::int32_t duration : animation->durations)
        writer.I32(duration);
    writer.End();
    for (int i = 0; i < animation->ChildCount(); ++i)
        if (ImageResource* frame = animation->Frame(i))
            writer.Write(*frame, Kind::AnimationFrame);
}

} // namespace vxr
