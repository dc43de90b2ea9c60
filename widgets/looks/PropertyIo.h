// Reading and writing the property chunks of the widget kinds from one field list: each
// kind lists its fields once, in file order, in a template that both of these walk.
#pragma once

#include "ChunkReader.h"
#include "Guid.h"
#include "ResourceWriter.h"

#include <cstddef>
#include <cstdint>

namespace varnaxwidgets {

// Fields past the end of a short chunk keep the values they had.
class PropertyReader {
public:
    explicit PropertyReader(vxr::ChunkReader& chunk) : chunk(chunk) {}

    void I32(std::int32_t& value) { chunk.ReadI32(value); }
    void U32(std::uint32_t& value) { chunk.ReadU32(value); }
    void Id(vxr::Guid& value) { chunk.ReadGuid(value); }
    // A byte or an int32; nonzero is true.
    void Flag8(bool& value) {
        std::uint8_t byte = 0;
        if (chunk.ReadU8(byte))
            value = byte != 0;
    }
    void Flag32(bool& value) {
        std::int32_t word = 0;
        if (chunk.ReadI32(word))
            value = word != 0;
    }
    // Whether the chunk still holds that many bytes (fields a longer body adds).
    bool Holds(std::size_t bytes) const { return chunk.Remaining() >= bytes; }

private:
    vxr::ChunkReader& chunk;
};

// Always writes every field, the optional ones included.
class PropertyWriter {
public:
    explicit PropertyWriter(vxr::ResourceWriter& writer) : writer(writer) {}

    void I32(const std::int32_t& value) { writer.I32(value); }
    void U32(const std::uint32_t& value) { writer.U32(value); }
    void Id(const vxr::Guid& value) { writer.Bytes(value.data(), value.size()); }
    void Flag8(const bool& value) { writer.U8(value ? 1 : 0); }
    void Flag32(const bool& value) { writer.I32(value ? 1 : 0); }
    bool Holds(std::size_t) const { return true; }

private:
    vxr::ResourceWriter& writer;
};

} // namespace varnaxwidgets

namespace varnaxwidgets {

// Gives a widget kind its property chunk from its field list, a static template
// Fields (io, self) that names the fields in file order.
template <class Derived, class Base> class PropertyFields : public Base {
protected:
    void ReadProperties(vxr::ChunkReader& chunk) override {
        PropertyReader io(chunk);
        Derived::Fields(io, static_cast<Derived&>(*this));
    }
    void WriteProperties(vxr::ResourceWriter& writer) const override {
        PropertyWriter io(writer);
        Derived::Fields(io, static_cast<const Derived&>(*this));
    }
};

} // namespace varnaxwidgets
