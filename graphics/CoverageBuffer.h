// Scratch coverage cells for polyline strokes: per pixel of the stroke's box a float coverage
// and the number of the segment that last set it. Each thread strokes through a buffer of its
// own, so that several threads can draw at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace graphics {

class CoverageBuffer {
public:
    struct Cell {
        float coverage = 0.0f;
        std::int32_t tag = 0; // segment number, counted from 1; 0 while untouched
    };

    // The calling thread's buffer.
    static CoverageBuffer& Current();

    // Position of a cell in the stroke's box.
    struct Place {
        std::uint32_t column, row;
    };

    // Readies columns x rows cleared cells; a buffer that is too small is replaced by one of
    // exactly that many cells.
    void Prepare(std::uint32_t columns, std::uint32_t rows);

    // Adds a sample weight for segment `tag`: a segment accumulates its own samples (clamped at
    // 1) while other segments keep the larger of their weights.
    void Add(std::uint32_t column, std::uint32_t row, float weight, std::int32_t tag) {
        Cell& cell = cells[static_cast<std::size_t>(row) * stride + column];
        if (cell.tag == tag) {
            float sum = cell.coverage + weight;
            cell.coverage = sum < 1.0f ? sum : 1.0f;
        } else if (weight > cell.coverage) {
            if (cell.tag == 0)
                touched.push_back({column, row});
            cell.coverage = weight;
            cell.tag = tag;
        }
    }

    // Cells with coverage above 0, in no particular order.
    const std::vector<Place>& Touched() const { return touched; }
    const Cell& At(Place place) const {
        return cells[static_cast<std::size_t>(place.row) * stride + place.column];
    }

    // Clears the cells the last stroke touched, so the next Prepare finds them all at 0.
    void Reset();

    std::size_t Capacity() const { return capacity; }

private:
    std::unique_ptr<Cell[]> cells;
    std::size_t capacity = 0;
    std::size_t stride = 0; // columns of the current box
    std::vector<Place> touched;
};

} // namespace graphics
