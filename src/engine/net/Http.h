// The HTTP client.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/net/Network.h"

namespace zezavedi {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    /// http or https.
    std::string Url;
    /// Sent in this order. Beside them go only those that the transfer itself needs, such as Host.
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct HttpResponse {
    int Status = 0;
    std::string Body;
};

namespace Http {

/// Any status is a response, and a redirection is not followed. Without a response the task fails with a
/// `NetworkError`. The exchange runs on the network's own thread and is dropped when the engine ends.
Task<HttpResponse> Send(const HttpRequest& request, const NetworkOptions& options = {});

}  // namespace Http

}  // namespace zezavedi
