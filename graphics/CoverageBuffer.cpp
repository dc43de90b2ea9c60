// The stroke coverage buffer: each thread's current one, sizing and clearing.
#include "CoverageBuffer.h"

namespace graphics {

namespace {
thread_local CoverageBuffer* current = nullptr; // null: the thread's own
} // namespace

CoverageBuffer& CoverageBuffer::Current() {
    if (current)
        return *current;
    thread_local CoverageBuffer own;
    return own;
}

CoverageBuffer::Use::Use(CoverageBuffer& buffer) : previous(current) {
    current = &buffer;
}

CoverageBuffer::Use::~Use() {
    current = previous;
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
