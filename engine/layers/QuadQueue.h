// Pooled queue of quad records: records are allocated 50 at a time and reused after Clear,
// so queuing allocates nothing once the queue is large enough.
#pragma once

#include "FrameSignature.h"

#include <memory>
#include <vector>

namespace vxn {

template <class Record> class QuadQueue {
public:
    static constexpr int GrowStep = 50;

    QuadQueue() { Grow(); }

    // The next record to fill; it keeps whatever a previous use left in it.
    Record& Push() {
        if (used == static_cast<int>(records.size()))
            Grow();
        return *records[used++];
    }
    void Clear() { used = 0; }

    int Count() const { return used; }
    int Capacity() const { return static_cast<int>(records.size()); }
    Record& operator[](int index) { return *records[index]; }
    const Record& operator[](int index) const { return *records[index]; }

    // The records in use, as drawn.
    void Describe(FrameSignature& signature) const {
        signature.Add(used);
        for (int i = 0; i < used; ++i)
            records[i]->Describe(signature);
    }

private:
    void Grow() {
        records.reserve(records.size() + GrowStep);
        for (int i = 0; i < GrowStep; ++i)
            records.push_back(std::make_unique<Record>());
    }

    std::vector<std::unique_ptr<Record>> records;
    int used = 0;
};

} // namespace vxn
