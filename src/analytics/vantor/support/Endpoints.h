// Where the publisher's service is, and whom to trust about it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/PerLaunch.h"
#include "engine/net/Network.h"

namespace zezavedi::analytics::corvanta {

/// Of every request, although its body is JSON.
inline constexpr std::string_view RequestContentType = "text/plain; charset=utf-8";

struct Endpoints {
    /// Set them before the client is set up.
    static Endpoints& Current() { return PerLaunch<Endpoints>(); }

    /// What follows the API key in the ingestion host's name.
    std::string DomainSuffix;
    /// Without one no metric is sent.
    std::string MetricsHost;
    NetworkOptions Network;
};

}  // namespace zezavedi::analytics::corvanta
