/*
 * Maps an X screen's XWD file into memory and copies rectangles of it into pictures of 0xRRGGBB
 * pixels. The constructor checks the header and keeps the size, the row length, the colour masks
 * and the start of the pixels; Cut and Sample rely on these and read the mapping afresh at each
 * call. Pictures decoded from PNG files take the same form, and can be averaged down to another
 * size or thinned out by the same step as a screen sample.
 */
#include "window/Framebuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>

#include "engine/backend/PictureCodecs.h"
#include "engine/platform/Descriptor.h"

namespace zezavedi {
namespace {

/// The fields of an XWD file's header, each a 32-bit number with its most significant byte first.
enum Field : std::size_t {
    // Positions are counted in 32-bit numbers, not bytes: BitsPerPixel, at 11, begins at byte 44.
    HeaderSize = 0,
    Format = 2,
    PixmapWidth = 4,
    PixmapHeight = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    Colours = 19,
    FieldCount = 25,
};

constexpr std::uint32_t PixmapFormat = 2;
constexpr std::uint32_t LeastSignificantFirst = 0;
/// Each entry of the colour map that follows the header.
constexpr std::size_t ColourBytes = 12;

// Joins single bytes, so the result does not depend on this machine's byte order: 00 00 02 1C
// gives 540.
std::uint32_t Read(const std::uint8_t* header, Field field) {
    const std::uint8_t* at = header + field * 4;
    return std::uint32_t{at[0]} << 24U | std::uint32_t{at[1]} << 16U | std::uint32_t{at[2]} << 8U | at[3];
}

// Mask 0x00FF00 ends in eight zero bits, so pixel 0x123456 gives 0x34. The mask must not be zero,
// as the shift would then be by 32 bits, which is undefined; the constructor refuses such a
// screen.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    return (pixel & mask) >> std::countr_zero(mask);
}

}  // namespace

Picture Picture::FromPng(std::string_view png) {
    const auto texture = PictureCodecs::DecodePng(png);
    if (!texture) {
        throw std::runtime_error("not a PNG file");
    }
    Picture picture{texture->Width(), texture->Height(), {}};
    const auto bytes = texture->Bytes();
    picture.Pixels.reserve(bytes.size() / 4);
    // Four bytes make a pixel, and the fourth is dropped. The bound leaves out an incomplete group
    // at the end.
    for (std::size_t at = 0; at + 3 < bytes.size(); at += 4) {
        picture.Pixels.push_back(std::uint32_t{bytes[at]} << 16U | std::uint32_t{bytes[at + 1]} << 8U |
                                 bytes[at + 2]);
    }
    return picture;
}

Picture Picture::ScaledTo(int width, int height) const {
    Picture scaled{width, height, {}};
    scaled.Pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int row = 0; row < height; ++row) {
        // When shrinking, the bands of source rows meet without a gap or an overlap: 5 rows made
        // into 2 give rows 0 to 1 and 2 to 4.
        const int top = row * Height / height;
        // When enlarging, a band could come out empty, and the average below would divide by zero;
        // it keeps at least one row.
        const int bottom = std::max(top + 1, (row + 1) * Height / height);
        for (int column = 0; column < width; ++column) {
            const int left = column * Width / width;
            const int right = std::max(left + 1, (column + 1) * Width / width);
            std::array<std::uint32_t, 3> sums{};
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const std::uint32_t pixel = Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
                    for (unsigned channel = 0; channel < 3; ++channel) {
                        sums[channel] += pixel >> (16U - 8U * channel) & 0xFFU;
                    }
                }
            }
            const auto count = static_cast<std::uint32_t>((bottom - top) * (right - left));
            scaled.Pixels.push_back((sums[0] / count) << 16U | (sums[1] / count) << 8U | sums[2] / count);
        }
    }
    return scaled;
}

Picture Picture::Sampled(int step) const {
    // Rounded up, to match the loops: a width of 5 with a step of 2 gives 3 pixels, from columns
    // 0, 2 and 4.
    Picture sample{(Width + step - 1) / step, (Height + step - 1) / step, {}};
    sample.Pixels.reserve(std::size_t(sample.Width) * std::size_t(sample.Height));
    for (int y = 0; y < Height; y += step) {
        for (int x = 0; x < Width; x += step) {
            sample.Pixels.push_back(Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]);
        }
    }
    return sample;
}

Framebuffer::Framebuffer(const std::filesystem::path& file) {
    // Needed only until the file is mapped, since a mapping outlives its descriptor.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::error_code error;
    _size = std::filesystem::file_size(file, error);
    if (!descriptor.IsOpen() || error || _size < FieldCount * 4) {
        throw std::runtime_error(fmt::format("cannot read the screen {}", file.string()));
    }
    // Shared, so that what the server draws later shows through the same memory.
    void* memory = mmap(nullptr, _size, PROT_READ, MAP_SHARED, descriptor.Number(), 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error(fmt::format("cannot map the screen {}", file.string()));
    }
    _file = static_cast<const std::uint8_t*>(memory);
    _width = static_cast<int>(Read(_file, PixmapWidth));
    _height = static_cast<int>(Read(_file, PixmapHeight));
    _bytesPerRow = Read(_file, BytesPerLine);
    _redMask = Read(_file, RedMask);
    _greenMask = Read(_file, GreenMask);
    _blueMask = Read(_file, BlueMask);
    // The header's length is read from the file, because XWD counts the window's name in it. A
    // header of 160 bytes and 256 colours put the first pixel at 160 + 256 * 12 = 3,232.
    const std::size_t offset = Read(_file, HeaderSize) + Read(_file, Colours) * ColourBytes;
    // Little-endian pixels of 32 bits are what an X server on this machine keeps.
    if (Read(_file, Format) != PixmapFormat || Read(_file, BitsPerPixel) != 32 ||
        Read(_file, ByteOrder) != LeastSignificantFirst || _redMask == 0 || _greenMask == 0 ||
        _blueMask == 0 || offset + _bytesPerRow * static_cast<std::size_t>(_height) > _size) {
        throw std::runtime_error(fmt::format("the screen {} is not one of 32 bits a pixel", file.string()));
    }
    _pixels = _file + offset;
}

Framebuffer::~Framebuffer() {
    munmap(const_cast<std::uint8_t*>(_file), _size);
}

Picture Framebuffer::Cut(int x, int y, int width, int height) const {
    return Sample(x, y, width, height, 1);
}

Picture Framebuffer::Sample(int x, int y, int width, int height, int step) const {
    // Checked before any pixel is read. An empty rectangle within the screen passes and gives an
    // empty picture.
    if (x < 0 || y < 0 || width < 0 || height < 0 || step < 1 || x + width > _width || y + height > _height) {
        throw std::runtime_error(fmt::format("{}x{} at {},{} lies outside the screen", width, height, x, y));
    }
    Picture picture{(width + step - 1) / step, (height + step - 1) / step, {}};
    picture.Pixels.reserve(std::size_t(picture.Width) * std::size_t(picture.Height));
    for (int row = y; row < y + height; row += step) {
        // Rows lie _bytesPerRow apart, which may be more than four bytes a pixel would need.
        // Reading whole numbers fits the little-endian order that the constructor insists on.
        const auto* line = reinterpret_cast<const std::uint32_t*>(_pixels + std::size_t(row) * _bytesPerRow);
        for (int column = x; column < x + width; column += step) {
            const std::uint32_t pixel = line[column];
            picture.Pixels.push_back(Channel(pixel, _redMask) << 16U | Channel(pixel, _greenMask) << 8U |
                                     Channel(pixel, _blueMask));
        }
    }
    return picture;
}

}  // namespace zezavedi
