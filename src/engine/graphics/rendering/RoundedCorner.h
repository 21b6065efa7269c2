// The top-left corner of a rounded rectangle. Mirrored and stretched, it makes the whole of one.
#pragma once

#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi {

/// Lengths are pixels.
struct RoundedCorner {
    float Radius = 0;
    /// Above 0, only a band this wide inside the edge is covered.
    float Thickness = 0;
    /// How far the edge fades out to either side.
    float Blur = 0;

    /// How far the bitmap reaches outside the rectangle, and how far inside before nothing changes any more.
    int Outside() const;
    int Inside() const;

    Bitmap Rasterize() const;
};

}  // namespace zezavedi
