// "Vantor.data", which holds the queue while the client is stopped. No key is ever written to it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "analytics/vantor/client/QueuedEvent.h"

namespace zezavedi::analytics::corvanta {

std::string WriteEvents(const EventQueue& events);

/// Logs and skips whatever could not be sent. A record without sound keys of its own gets these.
EventQueue ReadEvents(std::string_view text, const EnvironmentProperties& keys);

/// Used only as the application starts, leaves the screen and returns. The process may be ended at any moment
/// after it has left, so a write has reached the disk when it returns.
class QueueFile {
public:
    explicit QueueFile(const std::filesystem::path& folder);

    /// Appends the file's events, unless the queue has them already. The file stays as it is.
    void LoadInto(EventQueue& queue, const EnvironmentProperties& keys, bool isExpectedToExist);
    /// Moves the queue's events to the file, ahead of any put there since the last load. After a failure
    /// they are still in the queue.
    void SaveFrom(EventQueue& queue);

private:
    const std::filesystem::path _path;
    EventQueue _saved;
    bool _isLoaded = false;
};

}  // namespace zezavedi::analytics::corvanta
