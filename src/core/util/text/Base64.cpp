/*
 * Wraps OpenSSL's block functions for Base64. `Decode` checks the text itself first, because
 * `Convert` drops the library's return value.
 */
#include "core/util/text/Base64.h"

#include <openssl/evp.h>

namespace zezavedi::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t MaxPadding = 2;

/// Runs one of the library's block functions, which also write a terminator.
std::string Convert(decltype(EVP_EncodeBlock) convert, std::string_view input, std::size_t outputSize) {
    std::string output(outputSize, '\0');
    // The encoder's terminator lands on the string's own, just past `outputSize`.
    convert(reinterpret_cast<unsigned char*>(output.data()),
            reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    return output;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // Every started group of three bytes takes four symbols: 4 bytes give 8.
    return Convert(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::optional<std::string> Decode(std::string_view text) {
    std::string symbols(text);
    std::erase_if(symbols, [](char symbol) {
        return symbol == ' ' || symbol == '\t' || symbol == '\r' || symbol == '\n';
    });
    // The library would take padding anywhere, and count it as data.
    const std::size_t dataEnd = std::min(symbols.find_first_not_of(Alphabet), symbols.size());
    const std::size_t padding = symbols.size() - dataEnd;
    // Turns away "QQ=" for its length, "Q===" for its padding and "QQ=A" for data after padding.
    // Empty text passes and decodes to nothing.
    if (symbols.size() % 4 != 0 || padding > MaxPadding ||
        symbols.find_first_not_of('=', dataEnd) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes = Convert(EVP_DecodeBlock, symbols, symbols.size() / 4 * 3);
    // The library decodes padding to zero bytes: "QQ==" yields three bytes, of which only "A" is
    // kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace zezavedi::Base64
