/*
 * Turns the version history into one text while the object is being built, and reports that text,
 * the launch type and the first installed version to the crash reporter and analytics. All of it
 * is drawn from the provider, which therefore has to be complete first. Later queries read the
 * provider's lists or the text made at construction.
 */
#include "analytics/installation/InstallationInfo.h"

#include <stdexcept>

#include <fmt/core.h>

#include "analytics/Modules.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"

namespace zezavedi::analytics {
namespace {

constexpr const char* LaunchTypeKey = "qv-launch";
constexpr const char* FirstInstallVersionKey = "first_install_version";

// Lists of unequal length cannot be paired by index, so both are written out whole. The mismatch
// is logged as an exception, not thrown, which lets construction go on.
std::string DescribeHistory(const InfoProvider& provider, IMediator& mediator) {
    const std::vector<Version>& versions = provider.VersionHistory();
    const std::vector<DateTime>& firstRuns = provider.FirstRunHistory();
    std::string text;
    if (versions.size() != firstRuns.size()) {
        text = fmt::format(
            "VersionHistory({}) and FirstRunHistory({}) lengths do not match.\nHistory: {}\nFirstRun: {}\n",
            versions.size(), firstRuns.size(), JoinHistory(versions), JoinHistory(firstRuns));
        mediator.LogCrashlytics(text);
        mediator.LogException(std::runtime_error("Version and FirstRun history lengths do not match"));
        return text;
    }
    for (std::size_t index = 0; index < versions.size(); ++index) {
        text += fmt::format("#{}. v{} at {}\n", index + 1, versions[index].ToString(),
                            firstRuns[index].ToLocalTime().ToString());
    }
    return text;
}

}  // namespace

// _provider is declared before _historyString and so is built first; DescribeHistory already reads
// it here.
InstallationInfo::InstallationInfo(IMediator& mediator, ICustomEventLib& customEvents)
    : _provider(mediator, customEvents), _historyString(DescribeHistory(_provider, mediator)) {
    mediator.LogCrashlytics(InfoString());
    mediator.Send(CustomKey{.Key = LaunchTypeKey, .Value = EnumName(_provider.LaunchType())});
    if (const std::vector<Version>& versions = _provider.VersionHistory(); !versions.empty()) {
        mediator.Send(UserProperty{.Name = FirstInstallVersionKey, .Value = versions.front().ToString()});
    }
}

// An empty history gives the Unix epoch, so a caller gets a date either way.
DateTime InstallationInfo::FirstInstallationDateTime() const {
    const std::vector<DateTime>& firstRuns = _provider.FirstRunHistory();
    return firstRuns.empty() ? DateTime::UnixEpoch() : firstRuns.front();
}

// The newest entry is last, so the one before it is returned: 1.0, 1.1, 1.2 gives 1.1. With fewer
// than two entries the result is a default Version.
Version InstallationInfo::PreviousVersion() const {
    const std::vector<Version>& versions = _provider.VersionHistory();
    return versions.size() < 2 ? Version() : versions[versions.size() - 2];
}

std::string InstallationInfo::InfoString() const {
    return fmt::format("Launch Type: {}\n\n{}", EnumName(_provider.LaunchType()), _historyString);
}

ModuleDeclaration DeclareInstallationInfo() {
    return Module<InstallationInfo, IMediator, ICustomEventLib>({.ShowInInfoDebugPage = false})
        .Provides<IInstallationInfo>();
}

}  // namespace zezavedi::analytics
