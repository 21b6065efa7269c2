/*
 * Journals analytics calls through Phone::Receive and gives out one instance id that is fixed at
 * construction. Setters and events end at the journal; only GetAnalyticsInstanceIdAsync has an
 * answer, which arrives through a promise.
 */
#include "device/firebase/AnalyticsService.h"

#include "device/Phone.h"
#include "engine/runtime/Application.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view Receiver = "FirebaseAnalytics";

}  // namespace

// Unless the profile states an id, it follows from the device id: a device id of "abc" gives
// "instance-abc".
AnalyticsService::AnalyticsService(Phone& phone)
    : _phone(phone),
      _instanceId(phone.Profile()
                      .Child("firebase")
                      .Text("analyticsInstanceId", "instance-" + Application::Info().DeviceId)) {}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool isEnabled) {
    _phone.Receive(Receiver, "SetAnalyticsCollectionEnabled", {isEnabled});
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    _phone.Receive(Receiver, "SetUserProperty", {name, value});
}

void AnalyticsService::SetUserId(std::string_view id) {
    _phone.Receive(Receiver, "SetUserId", {id});
}

void AnalyticsService::SetSessionTimeoutDuration(std::chrono::milliseconds duration) {
    // The count's integer type varies between standard libraries, so it is cast to one fixed width
    // for the journal.
    _phone.Receive(Receiver, "SetSessionTimeoutDuration", {static_cast<std::int64_t>(duration.count())});
}

void AnalyticsService::LogEvent(std::string_view name) {
    _phone.Receive(Receiver, "LogEvent", {name});
}

void AnalyticsService::LogEvent(std::string_view name,
                                const std::vector<sdk::FirebaseParameter>& parameters) {
    // Pairs rather than a map, since a name may come twice.
    sdk::JavaArray pairs;
    for (const sdk::FirebaseParameter& parameter : parameters) {
        // The visitor turns whichever type the parameter holds into a JavaValue. Two parameters
        // "level" with 3 and 4 end up as [["level", 3], ["level", 4]].
        const auto value = std::visit([](const auto& held) { return sdk::JavaValue(held); }, parameter.Value);
        pairs.emplace_back(sdk::JavaArray{parameter.Name, value});
    }
    _phone.Receive(Receiver, "LogEvent", {name, pairs});
}

Task<std::string> AnalyticsService::GetAnalyticsInstanceIdAsync() {
    const Promise<std::string> id;
    // A failure rejects the task with a FirebaseException that carries the behaviour's reason.
    _phone.Receive(Receiver, "GetAnalyticsInstanceIdAsync")
        .Answer([this, id] { id.Resolve(_instanceId); },
                [id](const std::string& reason) {
                    id.Reject(std::make_exception_ptr(sdk::FirebaseException(reason)));
                });
    return id.GetTask();
}

}  // namespace zezavedi::device
