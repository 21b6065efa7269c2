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

/// For the rest of the launch every write below this folder is dropped, so that nothing that has been wiped
/// from it can come back. Waits for the writes that are under way.
void Seal(const std::filesystem::path& folder);

/// For the engine, before anything else: the seals then outlast whatever writes a file when it is destroyed.
void BeginLaunch();

}  // namespace zezavedi::Files
