// AES-256 in CBC mode with PKCS#7 padding. It keeps the mail settings out of the assets' plain text.
#pragma once

#include <string>
#include <string_view>

namespace zezavedi::privacy {

/// Every failure is a `std::runtime_error` whose message holds nothing of the key or the data.
class EncryptionUtility {
public:
    /// 32 and 16 bytes.
    EncryptionUtility(std::string key, std::string iv);
    static EncryptionUtility FromHex(const std::string& key, const std::string& iv);

    /// The encrypted form is Base64.
    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view base64) const;

    std::string EncryptBytes(std::string_view bytes) const { return Run(Direction::Encrypt, bytes); }
    std::string DecryptBytes(std::string_view bytes) const { return Run(Direction::Decrypt, bytes); }

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    std::string Run(Direction direction, std::string_view input) const;

    std::string _key;
    std::string _iv;
};

}  // namespace zezavedi::privacy
