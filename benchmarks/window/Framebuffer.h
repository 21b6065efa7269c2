// The pixels of an X server's screen, read live from the file it draws into (an XWD file, as `Xvfb -fbdir`
// keeps one), and the pictures cut from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zezavedi {

/// 0xRRGGBB, row by row from the top.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    /// From the bytes of a PNG file. Throws `std::runtime_error` if they are not one.
    static Picture FromPng(std::string_view png);

    /// Each pixel the average of the pixels that it covers, as a window that draws this at that size would
    /// show it, give or take its edges.
    Picture ScaledTo(int width, int height) const;
    /// Every `step`th pixel of every `step`th row, as `Framebuffer::Sample` reads them.
    Picture Sampled(int step) const;
};

class Framebuffer {
public:
    /// Throws `std::runtime_error` when the file is not a screen of 24 or 32 bits a pixel.
    explicit Framebuffer(const std::filesystem::path& file);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// What the screen shows now in the rectangle whose top left corner is at (x, y).
    Picture Cut(int x, int y, int width, int height) const;
    /// Every `step`th pixel of every `step`th row of that rectangle. A sparse sample is read in a small share
    /// of the time of the whole, so a poll of it stays short beside what it times.
    Picture Sample(int x, int y, int width, int height, int step) const;

private:
    const std::uint8_t* _file = nullptr;
    std::size_t _size = 0;
    const std::uint8_t* _pixels = nullptr;
    int _width = 0;
    int _height = 0;
    std::size_t _bytesPerRow = 0;
    std::uint32_t _redMask = 0;
    std::uint32_t _greenMask = 0;
    std::uint32_t _blueMask = 0;
};

}  // namespace zezavedi
