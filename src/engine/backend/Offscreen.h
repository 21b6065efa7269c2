// Draws the current frame without a display.
#pragma once

#include <filesystem>

#include "engine/graphics/Texture.h"

namespace zezavedi::Offscreen {

/// As a window of that many pixels would show it.
Texture Render(int width, int height);

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const std::filesystem::path& file, int width, int height);
/// At the screen's own size.
void SavePng(const std::filesystem::path& file);

}  // namespace zezavedi::Offscreen
