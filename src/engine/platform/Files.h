// Whole files, read and written in one piece.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zezavedi::Files {

/// Nothing if the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file so that, whenever the power fails, it holds either all the old or all the new bytes.
/// Makes missing folders. Throws `std::system_error`, and then leaves the old file as it was.
void WriteDurably(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zezavedi::Files
