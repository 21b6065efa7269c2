// Finds, measures and rasterises the pictures that sprites name.
#pragma once

#include <functional>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi::PictureFiles {

/// Nothing, for a sprite without a usable picture.
Vec2 SizeOf(const Sprite& sprite);
/// Whether the picture is made of shapes rather than pixels.
bool IsDrawing(const Sprite& sprite);

/// A drawing comes at exactly that size; a picture made of pixels may come smaller. Empty on failure.
Bitmap Rasterize(const Sprite& sprite, glm::ivec2 size);
/// Reads the picture now, and returns what rasterises it as `Rasterize` does. That may run on any thread
/// until the engine ends.
std::function<Bitmap()> Rasterizing(const Sprite& sprite, glm::ivec2 size);

}  // namespace zezavedi::PictureFiles
