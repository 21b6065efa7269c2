// A mail as it goes over the wire: headers and a quoted-printable body, all in ASCII.
#pragma once

#include <string>

#include "engine/net/Mail.h"
#include "engine/runtime/Time.h"

namespace zezavedi {

/// The addresses, the name and the subject must already be known to hold no line break.
std::string MailText(const MailMessage& message, Clock::Instant date);

}  // namespace zezavedi
