// The deployment's settings for the mail that asks for an account's deletion. README.md says how to make
// them.
#pragma once

#include <string>

#include "core/config/AConfigurationScriptable.h"
#include "core/description/Secret.h"

namespace zezavedi::privacy {

struct DeleteAccountConfiguration : AConfigurationScriptable {
    std::string SmtpHost;
    int SmtpPort = 587;
    /// A PEM file of the authorities to trust in place of the system's.
    std::string TrustedCa;
    /// These three are encrypted, in Base64. The user name is the sender's address too.
    Secret Recipient;
    Secret SmtpUser;
    Secret SmtpPassword;
    /// Holds the key and then the IV, in hexadecimal, unless the environment does.
    std::string KeyFile;
    /// The article that explains permanent deletion.
    std::string ReadMoreUrl;

    bool IsEnabled() const override { return true; }
};
ZZ_RECORD(DeleteAccountConfiguration, (AConfigurationScriptable),
          (SmtpHost, SmtpPort, TrustedCa, Recipient, SmtpUser, SmtpPassword, KeyFile, ReadMoreUrl));

}  // namespace zezavedi::privacy
