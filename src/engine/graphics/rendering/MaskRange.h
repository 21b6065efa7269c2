// How dark and how bright a cut-off mask is, which tells which changes of the cut-off leave its picture as it
// was: a cut-off above the brightest pixel hides the whole picture, and one far enough below the darkest
// shows all of it.
#pragma once

#include <optional>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi {

struct MaskRange {
    float Darkest = 1;
    float Brightest = 0;

    static MaskRange Of(const Bitmap& mask);
    void Widen(const MaskRange& other);

    /// Whether the two cut-offs leave every pixel of a mask in this range as the other does.
    bool CutsAlike(float a, float b) const;
};

/// What the launch has seen of each mask: the range of the mask read at its own size, widened by each size
/// that the renderer has rasterised it at, since the edges of a drawing blend differently at each. Main
/// thread only.
namespace MaskRanges {

/// Nothing for a sprite without a usable picture.
std::optional<MaskRange> Of(const Sprite& mask);
void Note(const Sprite& mask, const MaskRange& range);

}  // namespace MaskRanges

}  // namespace zezavedi
