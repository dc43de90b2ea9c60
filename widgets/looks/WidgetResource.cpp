// The chunk walk shared by every widget kind and its writer.
#include "WidgetResource.h"

#include "WidgetKinds.h"

namespace varnaxwidgets {

// Turns a chunk body into a widget resource and back. Reading sends each chunk by its code to the
// GUID, the kind's own properties or ReadChunk, which a derived class may override, so the chunks
// may come in any order. Writing puts them out in a fixed order.
void WidgetResource::ReadBody(vxr::ResourceFile& from, vxr::ChunkReader& body) {
    // Set before the walk, because ReadChunk loads children through this pointer and Lookup needs
    // it later.
    file = &from;
    vxr::ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        if (chunk.code == vxr::ChunkCode::Guid) {
            vxr::ChunkReader part = body.Enter();
            ReadGuidChunk(part);
        } else if (chunk.code == PropertyChunk(GetGID())) {
            vxr::ChunkReader part = body.Enter();
            ReadProperties(part);
        } else {
            ReadChunk(body, chunk);
        }
    }
}

void WidgetResource::ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk) {
    AddChild(file->LoadNode(body, chunk));
}

void WidgetResource::WriteBody(vxr::ResourceWriter& writer) const {
    writer.GuidChunk(guid);
    writer.Begin(PropertyChunk(GetGID()));
    WriteProperties(writer);
    writer.End();
    writer.WriteChildren(*this);
}

vxr::ResourceBase* WidgetResource::Lookup(const vxr::Guid& id) const {
    if (!file || vxr::IsZero(id))
        return nullptr;
    return file->FindObject(id);
}

void WriteWidgetResource(vxr::ResourceWriter& writer, const vxr::ResourceBase& resource) {
    // A resource that is not a widget writes no body.
    if (const auto* widget = dynamic_cast<const WidgetResource*>(&resource))
        widget->WriteBody(writer);
}

} // namespace varnaxwidgets
