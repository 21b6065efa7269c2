// Sends the mail that asks the publisher to delete an account.
#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/net/Mail.h"

namespace zezavedi::privacy {

struct DeleteAccountConfiguration;

/// Settings that are missing or do not fit the key throw at once; whatever else goes wrong fails the task.
class DeletionEmailUtility {
public:
    explicit DeletionEmailUtility(const DeleteAccountConfiguration& settings) : _settings(settings) {}

    Task<> SendAccountDeletionEmail(const std::string& accountToDeletePlayerId,
                                    const std::string& bundleId) const;
    Task<> SendEmail(const std::string& receiverEmail, const std::string& subject, const std::string& body,
                     const std::optional<MailAttachment>& attachment = std::nullopt) const;

private:
    const DeleteAccountConfiguration& _settings;
};

}  // namespace zezavedi::privacy
