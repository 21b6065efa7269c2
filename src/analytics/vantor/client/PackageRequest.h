// The ingestion protocol: a package as a signed request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analytics/vantor/client/QueuedEvent.h"
#include "engine/net/Http.h"

namespace zezavedi::analytics::corvanta {

/// The events' texts are copied, never parsed. `now` is in UTC ticks.
std::string BuildBody(const Package& package, std::string_view globalParametersJson, std::int64_t now);

/// The Base64 text of the body's HMAC-SHA1.
std::string Checksum(std::string_view body, const Secret& hmacKey);

HttpRequest BuildRequest(std::string url, std::string body, const EnvironmentProperties& keys);

/// For the log: without the API key.
std::string DescribeHeaders(const HttpRequest& request);

}  // namespace zezavedi::analytics::corvanta
