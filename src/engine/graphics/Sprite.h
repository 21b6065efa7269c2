// A cheap handle to a picture. Nothing is read until the picture is measured or drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace zezavedi {

class Texture;

/// SVG files are drawn at the size they have on the screen. They may use paths, basic shapes, groups,
/// transforms, strokes, opacity and gradients, but not text, filters, masks, clip paths, patterns or `use`.
/// Give gradients in `userSpaceOnUse` units, and the root a `viewBox` that starts at 0 0.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    /// An SVG or PNG file under assets/pictures/, without its extension: "tiles/tile_0". One that is missing
    /// or malformed is logged as an error and draws nothing.
    explicit Sprite(std::string path);
    static Sprite FromTexture(Texture texture, std::string name = {});

    explicit operator bool() const { return !_path.empty() || _texture; }

    const std::string& Path() const { return _path; }
    /// The last part of the path.
    std::string Name() const;
    /// In the picture's own pixels.
    Vec2 NativeSize() const;
    /// Null unless the sprite was made from a texture.
    const std::shared_ptr<const Texture>& SourceTexture() const { return _texture; }

    bool operator==(const Sprite&) const = default;

private:
    std::string _path;
    std::shared_ptr<const Texture> _texture;
};

}  // namespace zezavedi
