// Textures as sprites, and at other sizes.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace zezavedi::TextureExtensions {

enum class ImageFilterMode { Nearest = 0, Biliner = 1, Average = 2 };

Sprite ToSprite(Texture texture);
Texture ResizeTexture(const Texture& source, ImageFilterMode mode, float scale);

}  // namespace zezavedi::TextureExtensions
