// Sending a plain-text mail over SMTP.
#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/net/Network.h"

namespace zezavedi {

struct MailAccount {
    std::string Host;
    int Port = 587;
    std::string User;
    std::string Password;
};

struct MailAttachment {
    std::string FileName;
    std::string Bytes;
};

/// UTF-8. An address is a bare one, such as "help@example.com".
struct MailMessage {
    std::string From;
    std::string FromName;
    std::string To;
    std::string Subject;
    std::string Body;
    std::optional<MailAttachment> Attachment;
};

namespace Mail {

/// Ends when the server has accepted the mail, or fails with a `NetworkError`. Neither the login nor the
/// mail is sent before STARTTLS has succeeded. A line break anywhere but in the body is a bad request.
Task<> Send(const MailAccount& account, const MailMessage& message, const NetworkOptions& options = {});

}  // namespace Mail

}  // namespace zezavedi
