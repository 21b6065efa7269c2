// Checksums of texts. Neither is fit to protect anything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zezavedi {

namespace MD5 {

/// 32 lower-case hexadecimal digits. Every UTF-16 code unit beyond ASCII counts as "?".
std::string Hash(std::string_view input);

}  // namespace MD5

namespace Crc32Helper {

std::uint32_t ComputeHash(std::string_view input);
/// In lower case, without leading zeros.
std::string ComputeHexHash(std::string_view input);
/// Throws `std::invalid_argument` for what is not hexadecimal, and `std::overflow_error` for too much.
std::uint32_t ParseUint(std::string_view hexHash);

}  // namespace Crc32Helper

}  // namespace zezavedi
