/*
 * Takes the source and build folders from macros that the build defines, and ties a temporary
 * folder's life to an object.
 */
#include "support/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zezavedi::test {

std::filesystem::path SourceFolder() {
    return ZEZAVEDI_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return ZEZAVEDI_BINARY_DIR;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zezavedi-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace zezavedi::test
