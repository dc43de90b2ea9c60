// The stroke coverage buffer: one per thread, sizing and clearing.
#include "CoverageBuffer.h"

namespace graphics {

CoverageBuffer& CoverageBuffer::Current() {
    thread_local CoverageBuffer buffer;
    return buffer;
}

void CoverageBuffer::Prepare(std::uint32_t columns, std::uint32_t rows) {
    // Touched cells are cleared after every stroke, so all others are 0 already.
    Reset();
    stride = columns;
    const std::size_t count = static_cast<std::size_t>(columns) * rows;
    if (count > capacity) {
        cells = std::make_unique<Cell[]>(count);
        capacity = count;
    }
}

void CoverageBuffer::Reset() {
    for (Place place : touched)
        cells[static_cast<std::size_t>(place.row) * stride + place.column] = Cell{};
    touched.clear();
}

} // namespace graphics
