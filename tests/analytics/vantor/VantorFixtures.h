// What the tests of the publisher's analytics share.
#pragma once

#include <string>
#include <vector>

#include "analytics/vantor/client/QueuedEvent.h"
#include "analytics/vantor/support/Endpoints.h"
#include "support/LoopbackServers.h"

namespace zezavedi::test {

namespace corvanta = analytics::corvanta;

inline const std::string ApiKey = "0a1b2c3d-0000-4000-8000-00000000a91e";
inline const std::string HmacKey = "9f8e7d6c-0000-4000-8000-0000000051a7";
inline const corvanta::EnvironmentProperties VantorKeys{Secret(ApiKey), Secret(HmacKey)};

/// The ingestion service, which checks every checksum.
class VantorServer : public HttpsServer {
public:
    VantorServer() { RequireChecksum(HmacKey); }

    corvanta::Endpoints Endpoints() const {
        return {.DomainSuffix = ".test.localhost:" + std::to_string(Port()),
                .Network = {.TrustedCa = Certificate()}};
    }
};

/// The type and the text of each event that these lines of the log show to have been queued.
inline std::vector<std::string> PostedEvents(const std::vector<std::string>& lines) {
    constexpr std::string_view Start = "[Vantor] Posting event ";
    constexpr std::string_view End = " to the queue";
    std::vector<std::string> events;
    for (const std::string& line : lines) {
        if (line.starts_with(Start)) {
            events.push_back(line.substr(Start.size(), line.size() - Start.size() - End.size()));
        }
    }
    return events;
}

}  // namespace zezavedi::test
