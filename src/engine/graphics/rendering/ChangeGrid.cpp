/*
 * Compares two grids of running hashes, this frame's and the last one's. `BeginFrame` must come
 * first, as it retires the current sums and sizes the grid; each `Note` then folds a fingerprint
 * into the cells under its area, and `ChangedAreas` reads the result without altering it.
 */
#include "engine/graphics/rendering/ChangeGrid.h"

#include <cstring>
#include <utility>

namespace zezavedi {
namespace {

constexpr int CellPixels = 32;

std::uint64_t Folded(std::uint64_t sum, std::uint64_t value) {
    constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    // Adding 1 keeps a first value of 0 from leaving an empty cell's sum at 0.
    const std::uint64_t product = (sum + value + 1) * GoldenRatio;
    return product ^ product >> 32U;
}

}  // namespace

std::uint64_t Fingerprint(std::span<const std::byte> bytes, std::uint64_t earlier) {
    std::uint64_t sum = Folded(0, earlier);
    for (std::uint32_t word = 0; bytes.size() >= sizeof word; bytes = bytes.subspan(sizeof word)) {
        std::memcpy(&word, bytes.data(), sizeof word);
        sum = Folded(sum, word);
    }
    return sum;
}

void ChangeGrid::BeginFrame(glm::ivec2 size) {
    std::swap(_cells, _lastCells);
    if (std::exchange(_size, size) != size) {
        _lastCells.clear();
    }
    // Rounds up, so 100 pixels need 4 cells, the last only partly on the surface.
    _cellCounts = (size + CellPixels - 1) / CellPixels;
    _cells.assign(static_cast<std::size_t>(_cellCounts.x) * _cellCounts.y, 0);
}

void ChangeGrid::Note(const Rect& area, std::uint64_t fingerprint) {
    const glm::ivec2 first = glm::ivec2(area.Min()) / CellPixels;
    // An area ending at 64 also reaches column 2; on a surface 64 wide the minimum brings that
    // back to 1, the last column.
    const glm::ivec2 last = glm::min(glm::ivec2(area.Max()) / CellPixels, _cellCounts - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            std::uint64_t& cell = _cells[static_cast<std::size_t>(row) * _cellCounts.x + column];
            cell = Folded(cell, fingerprint);
        }
    }
}

std::vector<Rect> ChangeGrid::ChangedAreas() const {
    std::vector<Rect> areas;
    for (int row = 0; row < _cellCounts.y; ++row) {
        for (int column = 0; column < _cellCounts.x; ++column) {
            const int first = column;
            // Joins a row's neighbouring changed cells into one area. The cell that stops the run
            // is unchanged, so the outer loop may step past it.
            while (column < _cellCounts.x && HasChanged(column, row)) {
                ++column;
            }
            if (column > first) {
                areas.push_back(Rect::Between(glm::ivec2(first, row) * CellPixels,
                                              glm::min(glm::ivec2(column, row + 1) * CellPixels, _size)));
            }
        }
    }
    return areas;
}

bool ChangeGrid::HasChanged(int column, int row) const {
    const std::size_t index = static_cast<std::size_t>(row) * _cellCounts.x + column;
    return _lastCells.empty() || _cells[index] != _lastCells[index];
}

}  // namespace zezavedi
