/*
 * Creates random 16-byte identifiers and converts them to and from text. Parse and ToString visit
 * the bytes in the same order and share FollowsHyphen, so their layouts must change together.
 */
#include "core/util/Guid.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Random.h"

namespace zezavedi {
namespace {

constexpr std::size_t TextLength = 36;

bool FollowsHyphen(std::size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    for (std::uint8_t& byte : guid._bytes) {
        byte = static_cast<std::uint8_t>(Random::Shared().NextBits());
    }
    // The version and the variant of RFC 4122 that say "random".
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != TextLength) {
        return std::nullopt;
    }
    Guid guid;
    const char* next = text.data();
    // Sixteen pairs of digits and four hyphens make up the 36 characters checked above, which
    // keeps next within the text.
    for (std::size_t index = 0; index < guid._bytes.size(); ++index, next += 2) {
        // The pointer moves past a hyphen only at the four indexes that have one.
        if (FollowsHyphen(index) && *next++ != '-') {
            return std::nullopt;
        }
        // Comparing the end pointer rejects half-read pairs: "4g" stops after one digit. Capital
        // digits are accepted, though ToString writes small ones.
        if (std::from_chars(next, next + 2, guid._bytes[index], 16).ptr != next + 2) {
            return std::nullopt;
        }
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t index = 0; index < _bytes.size(); ++index) {
        text += fmt::format("{}{:02x}", FollowsHyphen(index) ? "-" : "", _bytes[index]);
    }
    return text;
}

}  // namespace zezavedi
