/*
 * Works out, when it is built, whether this launch is the first, follows an update or follows a
 * downgrade, by comparing the running version with the stored one. Without a stored version, an
 * older custom events record can prove an earlier installation, which then counts as version
 * 0.0.1. A changed version is appended to one list and the time to another, so entries at the same
 * position belong together. The lists are read from the DataCache on first use, kept in memory,
 * and read back after an update to check the saving.
 */
#include "analytics/installation/InfoProvider.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "analytics/customevents/Data.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "core/bus/IMediator.h"
#include "core/storage/DataCache.h"
#include "core/util/text/Numbers.h"
#include "core/util/time/TimeHelper.h"
#include "engine/runtime/Application.h"

namespace zezavedi::analytics {
namespace {

// These keys name data already on devices: under a changed key the old data would no longer be
// found.
constexpr std::string_view InstalledVersionKey = "inst_info_installed_version";
constexpr std::string_view VersionHistoryKey = "inst_info_version_history";
constexpr std::string_view FirstRunHistoryKey = "inst_info_first_run_history";

Version ParseVersion(const std::string& text) {
    const std::optional<Version> version = Version::Parse(text);
    if (!version) {
        // Thrown inside ReadOrDrop, this leads to a report and the removal of the stored text. For
        // the running version nothing here catches it, so the constructor fails.
        throw std::invalid_argument(fmt::format("`{}` is not a version.", text));
    }
    return *version;
}

/// Stands for whatever ran before the history was kept.
Version EmulatedFirstVersion() {
    return {0, 0, 1};
}

/// How the entries of one of the two lists are stored.
template <class Entry, class Stored>
struct HistoryFormat {
    // The name is for the logs, the key for the cache.
    std::string_view Name;
    std::string_view Key;
    // Write and Read must undo each other, or the saved list can't be loaded at the next launch.
    Stored (*Write)(const Entry&);
    Entry (*Read)(const Stored&);
};

constexpr HistoryFormat<Version, std::string> Versions{
    "VersionHistory", VersionHistoryKey, [](const Version& version) { return version.ToString(); },
    ParseVersion};

// Times are kept as whole Unix seconds, and one before 1970 is stored as 0.
constexpr HistoryFormat<DateTime, std::int64_t> FirstRuns{
    "FirstRunHistory", FirstRunHistoryKey,
    [](const DateTime& time) { return std::max<std::int64_t>(TimeHelper::ToUnixTime(time), 0); },
    [](const std::int64_t& seconds) { return TimeHelper::ToDateTime(seconds); }};

/// What `read` gives, or an empty value when it throws.
template <class Read>
std::invoke_result_t<Read> ReadOrDrop(IMediator& mediator, std::string_view key, Read read) {
    try {
        return read();
    } catch (const std::exception&) {
        mediator.LogException(std::current_exception());
        // Removed so that the same damaged data doesn't fail again at the next launch. The caller
        // goes on as if nothing had been stored.
        DataCache::RemoveData(key);
        return {};
    }
}

std::optional<Version> LoadInstalledVersion(IMediator& mediator) {
    return ReadOrDrop(mediator, InstalledVersionKey, []() -> std::optional<Version> {
        // A missing key is normal on a first launch, so it gives nothing and causes no report.
        if (!DataCache::HasData(InstalledVersionKey)) {
            return std::nullopt;
        }
        return ParseVersion(DataCache::LoadString(InstalledVersionKey).value_or(""));
    });
}

template <class Entry, class Stored>
std::vector<Entry> Load(IMediator& mediator, const HistoryFormat<Entry, Stored>& format) {
    // The list stands or falls as a whole: if one of three stored versions can't be parsed, the
    // result is empty and the key is removed.
    return ReadOrDrop(mediator, format.Key, [&] {
        const std::string json = DataCache::LoadString(format.Key).value_or("");
        mediator.LogCrashlytics(fmt::format("Loaded {}: `{}` | hasKey: {}", format.Name, json,
                                            BoolText(DataCache::HasData(format.Key))));
        std::vector<Entry> history;
        if (!json.empty()) {
            for (const Stored& stored : DataCache::Deserialize<std::vector<Stored>>(json)) {
                history.push_back(format.Read(stored));
            }
        }
        return history;
    });
}

template <class Entry, class Stored>
std::vector<Entry>& Loaded(IMediator& mediator, const HistoryFormat<Entry, Stored>& format,
                           std::optional<std::vector<Entry>>& history) {
    // An unset optional means not yet loaded, which differs from loaded and empty, so the cache is
    // read once. The reference points to the caller's own member, and what Append adds to it stays
    // there.
    return history ? *history : history.emplace(Load(mediator, format));
}

template <class Entry, class Stored>
void Append(IMediator& mediator, const HistoryFormat<Entry, Stored>& format, std::vector<Entry>& history,
            const Entry& entry) {
    history.push_back(entry);
    // The whole list is written again each time, including entries that so far existed only in
    // memory.
    std::vector<Stored> stored(history.size());
    std::ranges::transform(history, stored.begin(), format.Write);
    const std::string json = DataCache::Serialize(stored);
    DataCache::SaveString(format.Key, json);
    mediator.LogCrashlytics(
        fmt::format("Serialized {} `{}`, count of {}", format.Name, json, history.size()));
}

namespace FirstInstallationTimeMigrator {

/// The custom events' record is older than the history, so it proves an earlier installation; but not when
/// this very launch has written it.
std::optional<DateTime> MigrateInstallationTime(const ICustomEventLib& customEvents) {
    if (!customEvents.HadDataAtLaunch()) {
        return std::nullopt;
    }
    const auto data = DataCache::LoadData<CustomEventsLib::Data>(customEvents.DataId());
    // The record may be missing even so, and then there is no proof of an earlier installation.
    return data ? std::optional(data->InstalationDate) : std::nullopt;
}

}  // namespace FirstInstallationTimeMigrator

}  // namespace

InfoProvider::InfoProvider(IMediator& mediator, const ICustomEventLib& customEvents) : _mediator(mediator) {
    const Version current = ParseVersion(Application::Info().Version);
    std::optional<Version> installed = LoadInstalledVersion(mediator);
    if (!installed) {
        installed = CheckForExistingInstallation(customEvents);
    }
    // An unset optional is unequal to any version, so a first launch takes this branch too. When
    // the versions match, nothing is written and the launch type keeps its default.
    if (installed != current) {
        Update(current);
        // Judged by the local copy, which Update doesn't touch: 1.2.0 stored and 1.3.0 running is
        // an update, the reverse a downgrade.
        _launchType = !installed             ? LaunchTypes::FirstLaunch
                      : current > *installed ? LaunchTypes::Updated
                                             : LaunchTypes::Downgraded;
    }
    mediator.LogCrashlytics("InstallationInfo Provider initialized.");
}

// Though const, the first call fills the cached list.
const std::vector<Version>& InfoProvider::VersionHistory() const {
    return Loaded(_mediator, Versions, _versionHistory);
}

const std::vector<DateTime>& InfoProvider::FirstRunHistory() const {
    return Loaded(_mediator, FirstRuns, _firstRunHistory);
}

std::optional<Version> InfoProvider::CheckForExistingInstallation(const ICustomEventLib& customEvents) {
    const std::optional<DateTime> installationTime =
        FirstInstallationTimeMigrator::MigrateInstallationTime(customEvents);
    if (!installationTime) {
        return std::nullopt;
    }
    // A history that has outlived a damaged version knows more than the emulation does.
    if (!DataCache::HasData(VersionHistoryKey) || VersionHistory().empty()) {
        // Both lists are set together to keep their entries paired. They change in memory only;
        // the Append calls in Update save them along with the current version.
        _versionHistory = std::vector{EmulatedFirstVersion()};
        _firstRunHistory = std::vector{*installationTime};
    }
    DataCache::SaveString(InstalledVersionKey, EmulatedFirstVersion().ToString());
    _mediator.LogCrashlytics(fmt::format("Serialized VersionHistory count of {}", VersionHistory().size()));
    // The constructor takes this for the installed version, so a running 1.4.0 counts as an update
    // and not as a first launch.
    return EmulatedFirstVersion();
}

void InfoProvider::Update(const Version& current) {
    DataCache::SaveString(InstalledVersionKey, current.ToString());
    // Loaded brings in the earlier entries before the new one is added; without them, saving would
    // overwrite the stored history with a single entry.
    Append(_mediator, Versions, Loaded(_mediator, Versions, _versionHistory), current);
    Append(_mediator, FirstRuns, Loaded(_mediator, FirstRuns, _firstRunHistory), DateTime::UtcNow());
    Verify();
}

// Reads the storage again through Load, past the lists in memory, and compares the sizes alone. A
// difference is reported, not repaired.
void InfoProvider::Verify() const {
    const std::vector<Version> versions = Load(_mediator, Versions);
    const std::vector<DateTime> firstRuns = Load(_mediator, FirstRuns);
    if (versions.size() == VersionHistory().size() && firstRuns.size() == FirstRunHistory().size()) {
        return;
    }
    _mediator.LogCrashlytics(
        fmt::format("VersionHistory({}) and SavedVersionHistory({})\n"
                    "FirstRunHistory({}) and SavedFirstRunHistory({})\n"
                    "VersionHistory: {} | SavedVersionHistory: {}\n"
                    "FirstRunHistory: {} | SavedFirstRunHistory: {}\n",
                    VersionHistory().size(), versions.size(), FirstRunHistory().size(), firstRuns.size(),
                    JoinHistory(VersionHistory()), JoinHistory(versions), JoinHistory(FirstRunHistory()),
                    JoinHistory(firstRuns)));
    _mediator.LogException(std::runtime_error(
        "Version and FirstRun history have discrepancies between their list data and the saved data"));
}

}  // namespace zezavedi::analytics
