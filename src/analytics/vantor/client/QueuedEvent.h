// An event on its way to the service, with all that was true of the client when it was made.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/description/Secret.h"

namespace zezavedi::analytics::corvanta {

/// Each key is the text of a GUID.
struct EnvironmentProperties {
    /// Names the game to the service.
    Secret ApiKey;
    /// Signs the requests.
    Secret HmacKey;

    bool operator==(const EnvironmentProperties&) const = default;
};

struct QueuedEvent {
    /// The text of an object.
    std::string GlobalParametersJson;
    std::string Type;
    /// The text of an object, from its first brace on.
    std::string Json;
    EnvironmentProperties Keys;
    /// In UTC ticks.
    std::int64_t TimeCreated = 0;

    bool operator==(const QueuedEvent&) const = default;
};

using EventQueue = std::deque<QueuedEvent>;

/// The events of one request. They share their global parameters and their API key.
using Package = std::vector<QueuedEvent>;

/// Removes the longest run at the head of the queue that can travel together.
Package TakePackage(EventQueue& queue, std::size_t limit);

}  // namespace zezavedi::analytics::corvanta
