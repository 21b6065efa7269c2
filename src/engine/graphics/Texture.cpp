/*
 * Keeps a picture as bytes with the top row first, while callers count y from the bottom;
 * `OffsetOf` turns one into the other.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <array>

#include "engine/backend/PictureCodecs.h"
#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi {
namespace {

constexpr std::size_t BytesPerPixel = 4;

}  // namespace

Texture::Texture(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _bytes(BytesPerPixel * _width * _height) {}

std::optional<Texture> Texture::Decode(std::string_view bytes) {
    return PictureCodecs::DecodePng(bytes);
}

Color Texture::Pixel(int x, int y) const {
    // Without pixels the clamps below would have an upper limit under their lower one, which
    // `std::clamp` does not allow.
    if (_bytes.empty()) {
        return Color::Clear();
    }
    const std::size_t offset = OffsetOf(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1));
    const auto channel = [&](std::size_t index) { return static_cast<float>(_bytes[offset + index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        return;
    }
    const Texel texel = Texel::From(color);
    std::ranges::copy(std::array{texel.R, texel.G, texel.B, texel.A}, &_bytes[OffsetOf(x, y)]);
}

void Texture::Fill(Color color) {
    SetPixel(0, _height - 1, color);
    // The pixel set above lies at offset 0, so each later byte repeats the one four before it.
    for (std::size_t offset = BytesPerPixel; offset < _bytes.size(); ++offset) {
        _bytes[offset] = _bytes[offset - BytesPerPixel];
    }
}

std::size_t Texture::OffsetOf(int x, int y) const {
    // In a picture of 3 by 2, pixel (1, 0) starts at 4 * (1 * 3 + 1) = 16.
    return BytesPerPixel * (static_cast<std::size_t>(_height - 1 - y) * _width + x);
}

}  // namespace zezavedi
