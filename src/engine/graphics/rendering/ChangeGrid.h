// Tells where a frame differs from the one before. The surface is divided into cells, and each cell sums up,
// in one number, all that is painted over it and in what order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace zezavedi {

/// Folds bytes, a multiple of four, into a number that tells different sequences apart.
std::uint64_t Fingerprint(std::span<const std::byte> bytes, std::uint64_t earlier = 0);

class ChangeGrid {
public:
    /// When the size is new, the whole frame counts as changed.
    void BeginFrame(glm::ivec2 size);
    /// The area lies on the surface, and is not empty.
    void Note(const Rect& area, std::uint64_t fingerprint);
    /// In whole pixels. They do not overlap.
    std::vector<Rect> ChangedAreas() const;

private:
    bool HasChanged(int column, int row) const;

    glm::ivec2 _size{};
    glm::ivec2 _cellCounts{};
    std::vector<std::uint64_t> _cells;
    std::vector<std::uint64_t> _lastCells;
};

}  // namespace zezavedi
