// Reading and writing the value of each data item kind.
#include "IData.h"

#include "ResourceWriter.h"
#include "TextResource.h"

#include <bit>

namespace vxr {

// The caller owns the item and has to test for null before calling ReadValue on it.
std::unique_ptr<IData> MakeDataItem(std::uint32_t code) {
    switch (code) {
    case DataCode::String:
        return std::make_unique<StringData>();
    case DataCode::Integer:
        return std::make_unique<IntegerData>();
    case DataCode::Float:
        return std::make_unique<FloatData>();
    case DataCode::Point:
        return std::make_unique<PointData>();
    case DataCode::Rectangle:
        return std::make_unique<RectangleData>();
    default:
        return nullptr;
    }
}

void StringData::ReadValue(ChunkReader& body) {
    text = ReadText(body);
}

// No terminator is added: an empty text writes no bytes at all.
void StringData::WriteValue(ResourceWriter& writer) const {
    writer.Bytes(text.data(), text.size());
}

void IntegerData::ReadValue(ChunkReader& body) {
    body.ReadI32(value);
}

void IntegerData::WriteValue(ResourceWriter& writer) const {
    writer.I32(value);
}

void FloatData::ReadValue(ChunkReader& body) {
    // The float travels as its 32-bit pattern, so 1.0f is stored as 0x3F800000, with no numeric
    // conversion.
    std::uint32_t bits = 0;
    if (body.ReadU32(bits))
        value = std::bit_cast<float>(bits);
}

void FloatData::WriteValue(ResourceWriter& writer) const {
    writer.U32(std::bit_cast<std::uint32_t>(value));
}

void PointData::ReadValue(ChunkReader& body) {
    // y is tried only once x was read, so a 4-byte body sets x and leaves y as it was.
    if (body.ReadI32(x))
        body.ReadI32(y);
}

void PointData::WriteValue(ResourceWriter& writer) const {
    writer.I32(x);
    writer.I32(y);
}

// Stops at the first value that cannot be read: a 10-byte body fills two of the four. The loop
// variable is a reference so that the reads land in the array.
void RectangleData::ReadValue(ChunkReader& body) {
    for (std::int32_t& value : values)
        if (!body.ReadI32(value))
            return;
}

void RectangleData::WriteValue(ResourceWriter& writer) const {
    for (std::int32_t value : values)
        writer.I32(value);
}

} // namespace vxr
