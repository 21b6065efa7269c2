#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/PictureCodecs.h"

namespace zezavedi {

namespace {

constexpr std::size_t BytesPerPixel = 4;

std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0F) * 255)) : 0;
}

}  // namespace

Texture::Texture(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _bytes(BytesPerPixel * _width * _height) {}

std::optional<Texture> Texture::Decode(std::string_view bytes) {
    return PictureCodecs::DecodePng(bytes);
}

Color Texture::Pixel(int x, int y) const {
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
    std::size_t offset = OffsetOf(x, y);
    for (const float channel : {color.R, color.G, color.B, color.A}) {
        _bytes[offset++] = ToByte(channel);
    }
}

void Texture::Fill(Color color) {
    SetPixel(0, _height - 1, color);
    for (std::size_t offset = BytesPerPixel; offset < _bytes.size(); ++offset) {
        _bytes[offset] = _bytes[offset - BytesPerPixel];
    }
}

std::size_t Texture::OffsetOf(int x, int y) const {
    return BytesPerPixel * (static_cast<std::size_t>(_height - 1 - y) * _width + x);
}

}  // namespace zezavedi
