// How this layer's pop-ups fit the screen.
#pragma once

#include "engine/graphics/Canvas.h"

namespace zezavedi::privacy {

enum class Side { Width, Height };

/// Keeps that side of the canvas at its reference length.
inline void MatchCanvas(Canvas& canvas, Side side) {
    canvas.SetScaler({.ReferenceResolution = canvas.Scaler().ReferenceResolution,
                      .MatchWidthOrHeight = side == Side::Width ? 0.0F : 1.0F});
}

}  // namespace zezavedi::privacy
