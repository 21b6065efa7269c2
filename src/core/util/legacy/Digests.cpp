/*
 * Hashes texts with OpenSSL's MD5 and zlib's CRC-32, and reads such a CRC back from hexadecimal.
 * MD5 first reduces its input to ASCII, while the CRC takes the bytes as they are.
 */
#include "core/util/legacy/Digests.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unicode/utf16.h>
#include <zlib.h>

#include "core/util/text/StringExtensions.h"
#include "core/util/text/Unicode.h"

namespace zezavedi {

std::string MD5::Hash(std::string_view input) {
    std::string ascii;
    while (!input.empty()) {
        const char32_t character = TakeCodePoint(input);
        // One "?" stands for each UTF-16 unit, so "é" adds one and an emoji outside the basic
        // plane adds two.
        ascii.append(U16_LENGTH(character), character < 0x80 ? static_cast<char>(character) : '?');
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available.");
    }
    return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

std::uint32_t Crc32Helper::ComputeHash(std::string_view input) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(input.data()), input.size()));
}

std::string Crc32Helper::ComputeHexHash(std::string_view input) {
    return fmt::format("{:x}", ComputeHash(input));
}

std::uint32_t Crc32Helper::ParseUint(std::string_view hexHash) {
    const std::string_view digits = Trim(hexHash);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // On overflow `from_chars` still moves `end` past all the digits, so "1FFFFFFFF" passes this
    // check and reaches the overflow error below, while "0x1F" stops at the "x" and fails here, as
    // empty text does.
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
        throw std::invalid_argument("The text is not a hexadecimal number.");
    }
    if (error == std::errc::result_out_of_range) {
        throw std::overflow_error("The number does not fit in 32 bits.");
    }
    return value;
}

}  // namespace zezavedi
