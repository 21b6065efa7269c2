// A version of the application: two to four numbers.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezavedi {

/// A missing part counts as lower than 0, so 1.4 comes before 1.4.0.
class Version {
public:
    /// 0.0.
    Version() = default;
    Version(int major, int minor) : _parts{major, minor} {}
    Version(int major, int minor, int build) : _parts{major, minor, build} {}

    /// Nothing unless the text is two to four non-negative numbers with full stops between them.
    static std::optional<Version> Parse(std::string_view text);

    std::string ToString() const;
    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> _parts{0, 0};
};

}  // namespace zezavedi
