/*
 * Journals each Facebook call through Phone::Receive under one receiver name. Init alone waits for
 * an answer and changes state; the other calls drop the Call they get back, so a failing behaviour
 * matters to them only if it throws.
 */
#include "device/analytics/FacebookService.h"

#include "device/Phone.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view Receiver = "Facebook";

}  // namespace

// The profile can have the SDK count as initialised before Init is ever called.
FacebookService::FacebookService(Phone& phone)
    : _phone(phone), _isInitialized(phone.Profile().Child("facebook").Bool("initialized")) {}

// The task completes whether the start succeeds or fails, so a caller has to ask IsInitialized for
// the outcome. A failure leaves the flag as it was.
Task<> FacebookService::Init(bool logging, std::string_view locale) {
    const Promise<> ended;
    _phone.Receive(Receiver, "Init", {logging, locale})
        .Answer(
            [this, ended] {
                // Set before the promise resolves, so that code waiting on the task already sees
                // it.
                _isInitialized = true;
                ended.Resolve();
            },
            [ended](const std::string&) { ended.Resolve(); });
    return ended.GetTask();
}

void FacebookService::ActivateApp() {
    _phone.Receive(Receiver, "ActivateApp");
}

void FacebookService::SetAutoLogAppEventsEnabled(bool isEnabled) {
    _phone.Receive(Receiver, "SetAutoLogAppEventsEnabled", {isEnabled});
}

void FacebookService::SetAdvertiserTrackingEnabled(bool isEnabled) {
    _phone.Receive(Receiver, "SetAdvertiserTrackingEnabled", {isEnabled});
}

void FacebookService::SetAdvertiserIDCollectionEnabled(bool isEnabled) {
    _phone.Receive(Receiver, "SetAdvertiserIDCollectionEnabled", {isEnabled});
}

void FacebookService::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                  const sdk::JavaMap& parameters) {
    _phone.Receive(Receiver, "LogAppEvent", {name, valueToSum, parameters});
}

void FacebookService::LogPurchase(std::string_view amount, std::string_view currency,
                                  const sdk::JavaMap& parameters) {
    _phone.Receive(Receiver, "LogPurchase", {amount, currency, parameters});
}

}  // namespace zezavedi::device
