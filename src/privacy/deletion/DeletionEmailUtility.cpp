/*
 * Decrypts the mail settings and sends a message with them. SendAccountDeletionEmail decrypts the
 * recipient and writes the text, then SendEmail decrypts the user name and password and passes
 * everything to Mail::Send. The key is loaded anew for each value, three times for one deletion
 * request, and is not kept between them. Neither method is a coroutine, so an error in the
 * settings or the key leaves the call itself before there is a task.
 */
#include "privacy/deletion/DeletionEmailUtility.h"

#include <cstdlib>
#include <sstream>

#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "privacy/deletion/DeleteAccountConfiguration.h"
#include "privacy/deletion/EncryptionUtility.h"

namespace zezavedi::privacy {
namespace {

constexpr const char* DisplayName = "QV Delete Account Bot";
constexpr const char* KeyVariable = "ZEZAVEDI_MAIL_KEY";
constexpr const char* IvVariable = "ZEZAVEDI_MAIL_IV";
/// A key and the lines beside it.
constexpr std::size_t LargestKeyFileBytes = 64 << 10;

/// The environment goes before the file.
EncryptionUtility LoadKey(const DeleteAccountConfiguration& settings) {
    const char* const key = std::getenv(KeyVariable);
    const char* const iv = std::getenv(IvVariable);
    // Both variables must be set. If only one is, it is ignored and the file supplies both values,
    // so a key is not paired with an IV from elsewhere.
    if (key != nullptr && iv != nullptr) {
        return EncryptionUtility::FromHex(key, iv);
    }
    // A file that yields no text is read as empty and ends in the same error as one with a single
    // word. Any white space separates the two values, and what follows them is ignored.
    std::istringstream file(Files::Read(settings.KeyFile, LargestKeyFileBytes).value_or(""));
    std::string keptKey;
    std::string keptIv;
    if (!(file >> keptKey >> keptIv)) {
        throw std::runtime_error("The key of the mail settings is missing.");
    }
    return EncryptionUtility::FromHex(keptKey, keptIv);
}

std::string Decrypted(const DeleteAccountConfiguration& settings, const Secret& value) {
    // The host is not encrypted, but it is tested here so that a missing configuration is reported
    // before a key is looked for.
    if (settings.SmtpHost.empty() || value.IsEmpty()) {
        throw std::runtime_error("The mail settings are incomplete.");
    }
    return LoadKey(settings).Decrypt(value.Reveal());
}

}  // namespace

Task<> DeletionEmailUtility::SendAccountDeletionEmail(const std::string& accountToDeletePlayerId,
                                                      const std::string& bundleId) const {
    return SendEmail(Decrypted(_settings, _settings.Recipient),
                     fmt::format("[{}] account deletion request", bundleId),
                     fmt::format("Hello,\nPlease delete this account from [{}]\n-------------\n{}", bundleId,
                                 accountToDeletePlayerId));
}

Task<> DeletionEmailUtility::SendEmail(const std::string& receiverEmail, const std::string& subject,
                                       const std::string& body,
                                       const std::optional<MailAttachment>& attachment) const {
    const MailAccount account{.Host = _settings.SmtpHost,
                              .Port = _settings.SmtpPort,
                              .User = Decrypted(_settings, _settings.SmtpUser),
                              .Password = Decrypted(_settings, _settings.SmtpPassword)};
    const MailMessage message{.From = account.User,
                              .FromName = DisplayName,
                              .To = receiverEmail,
                              .Subject = subject,
                              .Body = body,
                              .Attachment = attachment};
    return Mail::Send(account, message, {.TrustedCa = _settings.TrustedCa});
}

}  // namespace zezavedi::privacy
