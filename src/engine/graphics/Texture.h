// A picture in memory whose pixels can be read and written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace zezavedi {

/// Four bytes a pixel, with straight alpha. Pixel (0, 0) is at the bottom left.
class Texture {
public:
    /// Fully transparent. A negative size counts as 0.
    Texture(int width, int height);
    /// From the bytes of a PNG file; nothing when they are not one.
    static std::optional<Texture> Decode(std::string_view bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// A point outside reads as the nearest pixel inside.
    Color Pixel(int x, int y) const;
    /// A point outside is ignored.
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    /// Red, green, blue and alpha of each pixel, in rows from the top, as picture files have them.
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    std::span<std::uint8_t> Bytes() { return _bytes; }

    bool operator==(const Texture&) const = default;

private:
    std::size_t OffsetOf(int x, int y) const;

    int _width;
    int _height;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace zezavedi
