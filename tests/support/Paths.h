// Where the tests find the checkout and the programs that were built from it.
#pragma once

#include <cstddef>
#include <filesystem>

namespace zezavedi::test {

/// The most that a test reads back of what it or the game has written.
inline constexpr std::size_t LargestTestFileBytes = 64 << 20;

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// A new, empty folder that is removed, with all it holds, when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace zezavedi::test
