/*
 * Encrypts and decrypts with OpenSSL under the key and IV that the object holds. The text methods
 * add or remove Base64 around the byte methods, and these share Run, where the direction's number
 * is the flag that OpenSSL expects.
 */
#include "privacy/deletion/EncryptionUtility.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "core/util/text/Base64.h"

namespace zezavedi::privacy {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Empty for what is not hexadecimal.
std::string DecodeHex(const std::string& digits) {
    // Two digits make a byte, so a key takes 64 digits and an IV 32. An odd count fails like a
    // wrong digit, and the empty result is then refused by the constructor.
    std::string bytes(digits.size() / 2, '\0');
    std::size_t count = 0;
    const bool isRead =
        OPENSSL_hexstr2buf_ex(WritableBytes(bytes), bytes.size(), &count, digits.c_str(), '\0') == 1;
    return isRead ? bytes : std::string();
}

}  // namespace

EncryptionUtility::EncryptionUtility(std::string key, std::string iv)
    : _key(std::move(key)), _iv(std::move(iv)) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so shorter strings must not
    // get past this point.
    if (_key.size() != KeyBytes || _iv.size() != BlockBytes) {
        throw std::runtime_error("The encryption key must have 32 bytes, and its IV 16.");
    }
}

EncryptionUtility EncryptionUtility::FromHex(const std::string& key, const std::string& iv) {
    return {DecodeHex(key), DecodeHex(iv)};
}

std::string EncryptionUtility::Encrypt(std::string_view text) const {
    return Base64::Encode(EncryptBytes(text));
}

std::string EncryptionUtility::Decrypt(std::string_view base64) const {
    const std::optional<std::string> bytes = Base64::Decode(base64);
    if (!bytes) {
        throw std::runtime_error("An encrypted value is not Base64.");
    }
    return DecryptBytes(*bytes);
}

std::string EncryptionUtility::Run(Direction direction, std::string_view input) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes: 5 bytes become 16, and 16 become 32. One spare block is
    // therefore enough.
    std::string output(input.size() + BlockBytes, '\0');
    int bodyBytes = 0;
    int tailBytes = 0;
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(_key), Bytes(_iv),
                          static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(cipher.get(), WritableBytes(output), &bodyBytes, Bytes(input),
                         static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(cipher.get(), WritableBytes(output) + bodyBytes, &tailBytes) == 1;
    if (!succeeded) {
        throw std::runtime_error("An encrypted value does not fit the key.");
    }
    // Cuts off the unused room. Encrypting 5 bytes gives a body of 0 and a tail of 16, so 16 of
    // the 21 bytes remain.
    output.resize(static_cast<std::size_t>(bodyBytes) + tailBytes);
    return output;
}

}  // namespace zezavedi::privacy
