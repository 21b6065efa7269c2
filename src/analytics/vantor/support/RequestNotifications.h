// Lets a network inspector follow the client's requests, through the event dispatcher. Main thread only.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/description/Secret.h"
#include "engine/net/Http.h"

namespace zezavedi::analytics::corvanta {

/// Its argument is the request's id, as text.
inline constexpr std::string_view NetworkRequestStart = "NetworkRequestStart";
/// Its arguments are an `HttpRequestResponse` and the same id.
inline constexpr std::string_view NetworkRequestEnd = "NetworkRequestEnd";

struct HttpRequestResponse {
    /// Its host may begin with the API key.
    Secret Url;
    std::string Method = "POST";
    /// One of these two is there.
    std::optional<HttpResponse> ResponseMessage;
    std::exception_ptr Exception;
};

/// `Http::Send`, between the two notifications if they are wanted.
Task<HttpResponse> SendRequest(const HttpRequest& request, const NetworkOptions& options,
                               bool shouldPublishHttpRequestInfo);

}  // namespace zezavedi::analytics::corvanta
