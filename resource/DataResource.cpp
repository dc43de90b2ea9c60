// Data bodies: the GUID and one chunk per item, in file order.
#include "DataResource.h"

#include "ResourceFile.h"
#include "ResourceWriter.h"

namespace vxr {

// The items are raw pointers owned here, so every slot up to End() is deleted; a null slot does no
// harm.
DataResource::~DataResource() {
    for (int slot = 0; slot < items.End(); ++slot)
        delete items.Slot(slot);
}

IData* DataResource::AddItem(std::unique_ptr<IData> item) {
    if (!item)
        return nullptr;
    IData* added = item.release();
    items.Add(added);
    return added;
}

void DataResource::ReadBody(ChunkReader& body) {
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        ChunkReader part = body.Enter();
        if (chunk.code == ChunkCode::Guid) {
            // A code MakeDataItem doesn't know yields null and adds nothing, so it takes no item
            // position.
            ReadGuidChunk(part);
        } else if (std::unique_ptr<IData> item = MakeDataItem(chunk.code)) {
            // The item is added whatever its body held, which keeps the items after it at their
            // positions.
            item->ReadValue(part);
            AddItem(std::move(item));
        }
    }
}

std::unique_ptr<ResourceBase> LoadDataResource(ResourceFile&, ChunkReader& body) {
    auto data = std::make_unique<DataResource>();
    data->ReadBody(body);
    return data;
}

void WriteDataResource(ResourceWriter& writer, const ResourceBase& resource) {
    // A resource of another class writes nothing.
    const auto* data = dynamic_cast<const DataResource*>(&resource);
    if (!data)
        return;
    writer.GuidChunk(data->guid);
    for (int n = 0; n < data->ItemCount(); ++n) {
        IData* item = data->Item(n);
        // The GID becomes the chunk code, from which ReadBody picks the item's type again.
        writer.Begin(item->GetGID());
        item->WriteValue(writer);
        writer.End();
    }
}

} // namespace vxr
