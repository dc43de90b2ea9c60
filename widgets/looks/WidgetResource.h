// The base of the widget kinds: a body of chunks holding the GUID, the kind's property
// chunk and children loaded through the loader table, and GUID lookup in the file the
// resource came from (the references are resolved in Prepare, once the file is whole).
#pragma once

#include "ChunkReader.h"
#include "Guid.h"
#include "ResourceBase.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

#include <memory>

namespace varnaxwidgets {

class WidgetResource : public vxr::ResourceBase {
public:
    void ReadBody(vxr::ResourceFile& file, vxr::ChunkReader& body);
    // The GUID, the property chunk (every field, the optional ones too), the children.
    void WriteBody(vxr::ResourceWriter& writer) const;

    // The resource of the file with that GUID; null for the all-zero GUID, for one the
    // file does not hold, and for a resource that came from no file.
    vxr::ResourceBase* Lookup(const vxr::Guid& id) const;

    vxr::ResourceFile* file = nullptr;

protected:
    // The property chunk: the fields are read, whatever remains of the body is skipped.
    virtual void ReadProperties(vxr::ChunkReader& chunk) = 0;
    virtual void WriteProperties(vxr::ResourceWriter& writer) const = 0;
    // Any other chunk: loaded through the loader table and kept as a child when a loader
    // takes it.
    virtual void ReadChunk(vxr::ChunkReader& body, const vxr::ChunkHeader& chunk);
};

template <class T>
std::unique_ptr<vxr::ResourceBase> LoadWidgetResource(vxr::ResourceFile& file,
                                                      vxr::ChunkReader& body) {
    auto resource = std::make_unique<T>();
    resource->ReadBody(file, body);
    return resource;
}

void WriteWidgetResource(vxr::ResourceWriter& writer, const vxr::ResourceBase& resource);

} // namespace varnaxwidgets
