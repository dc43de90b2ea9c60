// Data items: the typed values of a data resource (text, integer, float, point,
// rectangle), each read from and written to the body of one chunk of its kind code.
#pragma once

#include "ChunkReader.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vxr {

namespace DataCode {
inline constexpr std::uint32_t String = 0x02030C01;
inline constexpr std::uint32_t Integer = 0x02030C02;
inline constexpr std::uint32_t Float = 0x02030C03;
inline constexpr std::uint32_t Point = 0x02030C04;
inline constexpr std::uint32_t Rectangle = 0x02030C05;
} // namespace DataCode

class IData : public ResourceBase {
public:
    // Values the body is too short for stay 0; bytes beyond them are passed over.
    virtual void ReadValue(ChunkReader& body) = 0;
    virtual void WriteValue(ResourceWriter& writer) const = 0;

    // Empty after loading; no loader fills it.
    std::string label;
};

// The item a chunk code stands for, empty; null for any other code.
std::unique_ptr<IData> MakeDataItem(std::uint32_t code);

class StringData : public IData {
public:
    std::uint32_t GetGID() const override { return DataCode::String; }
    // The body's bytes up to the first zero byte, if there is one.
    void ReadValue(ChunkReader& body) override;
    void WriteValue(ResourceWriter& writer) const override;

    std::string text;
};

class IntegerData : public IData {
public:
    std::uint32_t GetGID() const override { return DataCode::Integer; }
    void ReadValue(ChunkReader& body) override;
    void WriteValue(ResourceWriter& writer) const override;

    std::int32_t value = 0;
};

class FloatData : public IData {
public:
    std::uint32_t GetGID() const override { return DataCode::Float; }
    void ReadValue(ChunkReader& body) override;
    void WriteValue(ResourceWriter& writer) const override;

    float value = 0.0f;
};

class PointData : public IData {
public:
    std::uint32_t GetGID() const override { return DataCode::Point; }
    void ReadValue(ChunkReader& body) override;
    void WriteValue(ResourceWriter& writer) const override;

    std::int32_t x = 0;
    std::int32_t y = 0;
};

class RectangleData : public IData {
public:
    std::uint32_t GetGID() const override { return DataCode::Rectangle; }
    void ReadValue(ChunkReader& body) override;
    void WriteValue(ResourceWriter& writer) const override;

    // In file order.
    std::array<std::int32_t, 4> values{};
};

} // namespace vxr
