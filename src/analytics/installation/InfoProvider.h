// Stores which versions this installation has run and when each first started, and tells from that what
// kind of launch this is. A stored value that is damaged is reported, dropped and taken as absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/installation/IInstallationInfo.h"

namespace zezavedi {
class ICustomEventLib;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::analytics {

class InfoProvider {
public:
    InfoProvider(IMediator& mediator, const ICustomEventLib& customEvents);

    LaunchTypes LaunchType() const { return _launchType; }
    /// The two are parallel, oldest first. A version that comes back is listed again.
    const std::vector<Version>& VersionHistory() const;
    const std::vector<DateTime>& FirstRunHistory() const;

private:
    std::optional<Version> CheckForExistingInstallation(const ICustomEventLib& customEvents);
    void Update(const Version& current);
    void Verify() const;

    IMediator& _mediator;
    LaunchTypes _launchType = LaunchTypes::Normal;
    /// Each is loaded at its first use.
    mutable std::optional<std::vector<Version>> _versionHistory;
    mutable std::optional<std::vector<DateTime>> _firstRunHistory;
};

/// The texts of versions or of times, with "|" between them.
template <class Entry>
std::string JoinHistory(const std::vector<Entry>& history) {
    std::string text;
    for (const Entry& entry : history) {
        text += (text.empty() ? "" : "|") + entry.ToString();
    }
    return text;
}

}  // namespace zezavedi::analytics
