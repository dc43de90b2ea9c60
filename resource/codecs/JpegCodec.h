// JPEG-packed pixels, decoded straight from the open container file through the bounded
// reader, and packed by the writer.
#pragma once

#include "ChunkReader.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vxr {

// Decodes the JPEG that the reader holds. The image is cropped or padded (with zeros) to
// width x height; out gets width x height x components bytes, rows top first. Components
// are 1, 3 or 4 (other counts come out as one component). False when the data is no JPEG,
// is too large, or ends early (out keeps what was decoded).
bool DecodeJpeg(ChunkReader& in, int width, int height, std::vector<std::uint8_t>& out,
                int& components);

// Packs width x height pixels of 1 (gray), 3 (RGB) or 4 (stored as CMYK, unconverted)
// components; false on failure.
bool EncodeJpeg(std::span<const std::uint8_t> pixels, int width, int height, int components,
                int quality, std::vector<std::uint8_t>& out);

} // namespace vxr
