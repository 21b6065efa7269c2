/*
 * Makes sprites from a path or a texture, takes their name from the path and leaves measuring to
 * `PictureFiles`.
 */
#include "engine/graphics/Sprite.h"

#include <utility>

#include "engine/graphics/Texture.h"
#include "engine/graphics/rendering/PictureFiles.h"

namespace zezavedi {

Sprite::Sprite(std::string path) : _path(std::move(path)) {}

Sprite Sprite::FromTexture(Texture texture, std::string name) {
    Sprite sprite(std::move(name));
    sprite._texture = std::make_shared<const Texture>(std::move(texture));
    return sprite;
}

std::string Sprite::Name() const {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps round to 0, which keeps the whole
    // path.
    return _path.substr(_path.rfind('/') + 1);
}

Vec2 Sprite::NativeSize() const {
    return PictureFiles::SizeOf(*this);
}

}  // namespace zezavedi
