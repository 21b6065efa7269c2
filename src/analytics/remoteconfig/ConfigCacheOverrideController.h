// The file in which one launch leaves the server's cache duration for the next: whole hours, as text.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zezavedi::analytics {

class ConfigCacheOverrideController {
public:
    static constexpr std::string_view FileName = "cacheoverride.txt";

    ConfigCacheOverrideController();

    /// Nothing when the file is missing or holds anything but a whole number.
    std::optional<int> TryLoadValue() const;
    /// These throw `std::system_error`.
    void SaveValue(int hours) const;
    void DeleteValue() const;

private:
    std::filesystem::path _filePath;
};

}  // namespace zezavedi::analytics
