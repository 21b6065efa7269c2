// Where the tests find the checkout and the programs that were built from it.
#pragma once

#include <filesystem>

namespace zezavedi::test {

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
