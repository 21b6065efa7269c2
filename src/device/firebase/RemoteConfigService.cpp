/*
 * Simulates remote configuration in stages: the profile's values are on offer, a fetch copies them
 * to the fetched set, and activation copies that set to the one GetValue reads ahead of the
 * defaults. FetchAsync relies on Refresh to decide whether the last fetch is still fresh enough.
 * The fetched and activated sets and the fetch time outlast the launch through Remember and
 * Recall, while defaults and status do not. _mutex guards the state that callers and answers
 * share.
 */
#include "device/firebase/RemoteConfigService.h"

#include <algorithm>
#include <set>

#include "device/Phone.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/text/Ascii.h"

namespace zezavedi::device {
namespace {

using Values = sdk::IFirebaseRemoteConfig::Values;

constexpr std::string_view Receiver = "RemoteConfig";
constexpr std::string_view MemoryName = "remote-config";
// Only reported by Settings; Refresh goes by the cacheDuration its caller passes.
constexpr sdk::ConfigSettings FixedSettings{.FetchTimeout = std::chrono::minutes(1),
                                            .MinimumFetchInterval = std::chrono::hours(12)};

Values ValuesOf(const Section& section) {
    Values values;
    for (const std::string& key : section.Keys()) {
        values[key] = section.Text(key);
    }
    return values;
}

sdk::JavaMap MapOf(const Values& values) {
    return {values.begin(), values.end()};
}

// Reads one text in every form at once, with 0 where it is no number. "1" gives true, 1 and 1.0;
// "12" gives false, 12 and 12.0; "TRUE" gives false, as only the listed spellings count.
sdk::ConfigValue ValueOf(const std::string& text, sdk::ValueSource source) {
    return {.Source = source,
            .StringValue = text,
            .BooleanValue = text == "true" || text == "True" || text == "1",
            .LongValue = Ascii::ToNumber<std::int64_t>(text).value_or(0),
            .DoubleValue = Ascii::ToNumber<double>(text).value_or(0)};
}

}  // namespace

RemoteConfigService::RemoteConfigService(Phone& phone)
    : _phone(phone), _offered(ValuesOf(phone.Profile().Child("remoteConfig"))) {
    Recall();
}

Task<> RemoteConfigService::SetDefaultsAsync(Values defaults) {
    return _phone.Receive(Receiver, "SetDefaultsAsync", {MapOf(defaults)}).AnswerTask([this, defaults] {
        const std::scoped_lock lock(_mutex);
        // Replaces the earlier defaults whole instead of merging with them, and only once the
        // answer comes.
        _defaults = defaults;
    });
}

Task<> RemoteConfigService::FetchAsync(std::chrono::seconds cacheDuration) {
    const Call call = _phone.Receive(Receiver, "FetchAsync", {std::int64_t{cacheDuration.count()}});
    // Follows Receive, so a call that throws leaves the earlier status in place.
    SetStatus(sdk::FetchStatus::Pending);

    const Promise<> done;
    // Serves both ways to fail: a behaviour from the profile and a network that is not reachable.
    const auto fail = [this, done](const std::string& reason) {
        SetStatus(sdk::FetchStatus::Failure);
        done.Reject(std::make_exception_ptr(sdk::JavaException(reason)));
    };
    const auto fetch = [this, done, fail, cacheDuration] {
        if (!Refresh(cacheDuration)) {
            fail("The configuration server cannot be reached.");
            return;
        }
        // The status changes before the promise resolves, so code waiting on the task finds
        // Success in Info.
        SetStatus(sdk::FetchStatus::Success);
        done.Resolve();
    };
    call.Answer(fetch, fail);
    return done.GetTask();
}

Task<bool> RemoteConfigService::ActivateAsync() {
    return _phone.Receive(Receiver, "ActivateAsync").AnswerTask([this] {
        const std::scoped_lock lock(_mutex);
        // The sets are compared by content, so the result is false after a fetch that brought
        // nothing new, and also before the first fetch, when both are empty.
        if (_memory.Activated == _memory.Fetched) {
            return false;
        }
        _memory.Activated = _memory.Fetched;
        Remember();
        return true;
    });
}

std::vector<std::string> RemoteConfigService::Keys() const {
    const std::scoped_lock lock(_mutex);
    // The set merges names found in both places and returns them sorted.
    std::set<std::string> keys;
    for (const Values* values : {&_defaults, &_memory.Activated}) {
        for (const auto& entry : *values) {
            keys.insert(entry.first);
        }
    }
    return {keys.begin(), keys.end()};
}

sdk::ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    // An activated value wins over a default of the same name. Values that are fetched but not yet
    // activated are not looked at.
    if (const auto remote = _memory.Activated.find(key); remote != _memory.Activated.end()) {
        return ValueOf(remote->second, sdk::ValueSource::Remote);
    }
    if (const auto local = _defaults.find(key); local != _defaults.end()) {
        return ValueOf(local->second, sdk::ValueSource::Default);
    }
    return {};
}

std::optional<sdk::ConfigInfo> RemoteConfigService::Info() const {
    const std::scoped_lock lock(_mutex);
    // The status is not remembered, so there is no info until this launch has begun a fetch, even
    // if an earlier launch fetched.
    if (!_status) {
        return std::nullopt;
    }
    const bool hasFailed = _status == sdk::FetchStatus::Failure;
    return sdk::ConfigInfo{
        .LastFetchStatus = *_status,
        .FetchTime = _memory.FetchTime,
        .LastFetchFailureReason = hasFailed ? sdk::FetchFailureReason::Error : sdk::FetchFailureReason::None};
}

sdk::ConfigSettings RemoteConfigService::Settings() const {
    return FixedSettings;
}

bool RemoteConfigService::Refresh(std::chrono::seconds cacheDuration) {
    const std::scoped_lock lock(_mutex);
    // An answer from the future, after the clock was set back, counts as old.
    const auto age = std::chrono::floor<std::chrono::seconds>(Clock::Now() - _memory.FetchTime);
    // The default instant means that nothing was ever fetched. With a cacheDuration of 43200
    // seconds, a fetch 3600 seconds ago still serves, while one exactly 43200 seconds old does
    // not; a duration of 0 always fetches. Rounding down makes a fetch time half a second ahead
    // count as -1, not 0.
    if (_memory.FetchTime != Clock::Instant() && age.count() >= 0 && age < cacheDuration) {
        return true;
    }
    // Checked after the age, so a fresh answer still succeeds without a network.
    if (Application::Reachability() == NetworkReachability::NotReachable) {
        return false;
    }
    // Only the fetched set changes; the values in use stay until ActivateAsync.
    _memory.Fetched = _offered;
    _memory.FetchTime = Clock::Now();
    Remember();
    return true;
}

void RemoteConfigService::SetStatus(sdk::FetchStatus status) {
    const std::scoped_lock lock(_mutex);
    _status = status;
}

void RemoteConfigService::Recall() {
    constexpr double LatestSeconds = 9e9;  // What an instant can hold.
    try {
        const Section memory = _phone.Recall(MemoryName);
        // Clamped while still a double, because converting one that is out of range to an integer
        // is undefined. A negative time becomes 0, the instant that stands for never fetched.
        const auto seconds =
            static_cast<std::time_t>(std::clamp(memory.Number("fetchTime"), 0.0, LatestSeconds));
        // Assigned in one piece after every part has been read, so a malformed section leaves
        // _memory as it was.
        _memory = {.Fetched = ValuesOf(memory.Child("fetched")),
                   .Activated = ValuesOf(memory.Child("activated")),
                   .FetchTime = std::chrono::system_clock::from_time_t(seconds)};
    } catch (const MalformedSection& error) {
        Log::Warning(error.what());
    }
}

// Reads _memory without locking, so the caller must hold _mutex, as ActivateAsync and Refresh do.
// The time is stored in whole seconds.
void RemoteConfigService::Remember() const {
    const std::int64_t seconds = std::chrono::system_clock::to_time_t(_memory.FetchTime);
    _phone.Remember(MemoryName, {{"fetchTime", seconds},
                                 {"fetched", MapOf(_memory.Fetched)},
                                 {"activated", MapOf(_memory.Activated)}});
}

}  // namespace zezavedi::device
