// A table of typed values read by position: the items of a data resource in file order.
#pragma once

#include "IData.h"
#include "PointerCollection.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"

#include <memory>

namespace vxr {

class DataResource : public ResourceBase {
public:
    DataResource() = default;
    ~DataResource() override;

    std::uint32_t GetGID() const override { return Kind::Data; }

    // Appends the item, which the resource then owns, and returns it.
    IData* AddItem(std::unique_ptr<IData> item);
    // The n-th item (from 0), or null.
    IData* Item(int n) const { return items.Get(n); }
    // The n-th item when it is of that kind, or null.
    template <class T> T* ItemAs(int n) const { return dynamic_cast<T*>(Item(n)); }
    int ItemCount() const { return items.Count(); }

    // Reads a data body: one item per item chunk, other chunks passed over.
    void ReadBody(ChunkReader& body);

private:
    PointerCollection<IData> items{50, 50};
};

} // namespace vxr
