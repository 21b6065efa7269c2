/*
 * Turns text into a version and back. Parsing gives up at the first part that breaks a rule, so a
 * half-read version is never returned.
 */
#include "contracts/installation/Version.h"

#include <fmt/format.h>

#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi {
namespace {

constexpr std::size_t FewestParts = 2;
constexpr std::size_t MostParts = 4;

}  // namespace

std::optional<Version> Version::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ".");
    if (parts.size() < FewestParts || parts.size() > MostParts) {
        return std::nullopt;
    }
    Version version;
    // A new version already holds 0 and 0. Without this, "1.4" would become 0.0.1.4.
    version._parts.clear();
    for (const std::string& part : parts) {
        const std::optional<int> number = ParseInt(part);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version._parts.push_back(*number);
    }
    return version;
}

std::string Version::ToString() const {
    return fmt::to_string(fmt::join(_parts, "."));
}

}  // namespace zezavedi
