// Turns picture files into pixels, and back.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace zezavedi::PictureCodecs {

std::optional<Texture> DecodePng(std::string_view bytes);
/// At the size that the text states.
std::optional<Texture> DecodeSvg(std::string_view text);

/// Throws `std::runtime_error` when the file cannot be written.
void WritePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace zezavedi::PictureCodecs
