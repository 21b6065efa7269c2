// "Vantor.data", which holds every event that has not yet been sent: the packages that await an answer, then
// the queue. No key is ever written to it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "analytics/vantor/client/QueuedEvent.h"

namespace zezavedi::analytics::corvanta {

std::string WriteEvents(const EventQueue& events);

/// Logs and skips whatever could not be sent. A record without sound keys of its own gets these.
EventQueue ReadEvents(std::string_view text, const EnvironmentProperties& keys);

/// The process may be ended at any moment, so a write has reached the disk when it returns.
class QueueFile {
public:
    static constexpr std::string_view FileName = "Vantor.data";

    explicit QueueFile(const std::filesystem::path& folder);

    bool IsLoaded() const { return _isLoaded; }
    /// Once a launch: appends the file's events to the queue. False when the file does not read as it would
    /// be written, as an older or a damaged one does.
    bool LoadInto(EventQueue& queue, const EnvironmentProperties& keys, bool isExpectedToExist);
    /// Replaces the file. False after a failure, which leaves the old file as it was.
    bool Save(const EventQueue& unsent);

private:
    const std::filesystem::path _path;
    bool _isLoaded = false;
};

}  // namespace zezavedi::analytics::corvanta
