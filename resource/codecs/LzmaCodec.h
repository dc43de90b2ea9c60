// Raw LZMA1 streams behind five property bytes, the packing of image pixels and sound
// samples in the container.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vxr {

using LzmaProperties = std::array<std::uint8_t, 5>;

// Fills out exactly (never more); false when the properties or the stream are damaged or
// the stream ends before out is full (out then keeps what was decoded).
bool DecodeLzma(const LzmaProperties& properties, std::span<const std::uint8_t> in,
                std::span<std::uint8_t> out);

// Packs the bytes and gives the properties a decoder needs; false on failure.
bool EncodeLzma(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out,
                LzmaProperties& properties);

} // namespace vxr
