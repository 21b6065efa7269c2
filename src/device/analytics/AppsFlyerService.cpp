/*
 * Journals each AppsFlyer call through Phone::Receive and plays back the install data that the
 * profile states. The constructor settles the conversion text once for the whole launch. Only
 * startSDK and attributeAndOpenStore answer their caller, and both do so through Deliver, which
 * moves the callback to the main thread. initSDK has to come before startSDK, because startSDK
 * takes the receiver as it stands at that moment.
 */
#include "device/analytics/AppsFlyerService.h"

#include "device/Phone.h"
#include "engine/async/MainThread.h"

namespace zezavedi::device {
namespace {

using sdk::AppsFlyerReceiver;

constexpr std::string_view Receiver = "AppsFlyer";
constexpr std::string_view MemoryName = "appsflyer";

// Builds the JSON text from the stated members, each passed on as text. With nothing stated on a
// first launch it holds is_first_launch true and af_status "Organic".
std::string ConversionText(const Section& stated, bool isFirstLaunch) {
    sdk::JavaMap members{{"is_first_launch", isFirstLaunch}};
    // Members are appended, not replaced, so the default goes in only when the profile states no
    // status; otherwise af_status would appear twice.
    if (!stated.Has("af_status")) {
        members.emplace_back("af_status", "Organic");
    }
    for (const std::string& key : stated.Keys()) {
        members.emplace_back(key, stated.Text(key));
    }
    return ToJson(members);
}

// Absent parameters become an empty JavaValue, which stays distinct from the empty map that
// present but empty parameters give.
sdk::JavaValue MapOf(const std::optional<sdk::AppsFlyerParameters>& parameters) {
    return parameters ? sdk::JavaMap(parameters->begin(), parameters->end()) : sdk::JavaValue();
}

void Deliver(const Ref<AppsFlyerReceiver>& receiver, void (AppsFlyerReceiver::*callback)(const std::string&),
             const std::string& text) {
    // The receiver is tested when the post runs, not when it is made, and everything is captured
    // by value because Deliver has returned by then.
    MainThread::Post([=] {
        if (receiver) {
            ((*receiver).*callback)(text);
        }
    });
}

}  // namespace

// Only the presence of "hasLaunched" counts, not its value.
AppsFlyerService::AppsFlyerService(Phone& phone)
    : _phone(phone), _isFirstLaunch(!phone.Recall(MemoryName).Has("hasLaunched")) {
    const Section settings = phone.Profile().Child("appsFlyer");
    // A stated "conversionText" is used word for word and overrides "conversionData".
    _conversionText =
        settings.Text("conversionText", ConversionText(settings.Child("conversionData"), _isFirstLaunch));
    _storeLink = settings.Text("storeLink");
}

void AppsFlyerService::initSDK(std::string_view /*developerKey*/, std::string_view appId,
                               AppsFlyerReceiver& receiver) {
    // The developer key is replaced by a mask, so it does not reach the journal.
    _phone.Receive(Receiver, "initSDK", {Journal::Masked, appId});
    _receiver = receiver;
}

void AppsFlyerService::enableTCFDataCollection(bool isEnabled) {
    _phone.Receive(Receiver, "enableTCFDataCollection", {isEnabled});
}

void AppsFlyerService::waitForATTUserAuthorizationWithTimeoutInterval(int seconds) {
    _phone.Receive(Receiver, "waitForATTUserAuthorizationWithTimeoutInterval", {seconds});
}

void AppsFlyerService::setCustomerUserId(std::string_view id) {
    _phone.Receive(Receiver, "setCustomerUserId", {id});
}

void AppsFlyerService::startSDK() {
    const auto succeed = [this, receiver = _receiver] {
        // Written only on success, so after a failed start the next launch still counts as the
        // first. The flag itself stays as it is, and so does the text already built for this
        // launch.
        if (_isFirstLaunch) {
            _phone.Remember(MemoryName, {{"hasLaunched", true}});
        }
        Deliver(receiver, &AppsFlyerReceiver::onConversionDataSuccess, _conversionText);
    };
    // Both callbacks hold their own copy of the receiver, so a later initSDK does not redirect an
    // answer that is still due.
    _phone.Receive(Receiver, "startSDK").Answer(succeed, [receiver = _receiver](const std::string& reason) {
        Deliver(receiver, &AppsFlyerReceiver::onConversionDataFail, reason);
    });
}

void AppsFlyerService::setIsDebug(bool isDebug) {
    _phone.Receive(Receiver, "setIsDebug", {isDebug});
}

void AppsFlyerService::sendEvent(std::string_view name, const sdk::AppsFlyerParameters& parameters) {
    _phone.Receive(Receiver, "sendEvent", {name, MapOf(parameters)});
}

void AppsFlyerService::logAdRevenue(const sdk::AdRevenueData& revenue,
                                    const sdk::AppsFlyerParameters& parameters) {
    const bool isAdMob = revenue.Mediation == sdk::MediationNetwork::GoogleAdMob;
    _phone.Receive(Receiver, "logAdRevenue",
                   {revenue.MonetizationNetwork, isAdMob ? "GoogleAdMob" : "ApplovinMax", revenue.Currency,
                    revenue.Revenue, MapOf(parameters)});
}

void AppsFlyerService::recordCrossPromoteImpression(
    std::string_view appId, std::string_view campaign,
    const std::optional<sdk::AppsFlyerParameters>& parameters) {
    _phone.Receive(Receiver, "recordCrossPromoteImpression", {appId, campaign, MapOf(parameters)});
}

void AppsFlyerService::attributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                             const std::optional<sdk::AppsFlyerParameters>& parameters,
                                             AppsFlyerReceiver& receiver) {
    // Without a "storeLink" in the profile the link is the market prefix followed by appId.
    const std::string link = _storeLink.empty() ? "market://details?id=" + std::string(appId) : _storeLink;
    _phone.Receive(Receiver, "attributeAndOpenStore", {appId, campaign, MapOf(parameters)})
        .Answer([link, target = Ref<AppsFlyerReceiver>(receiver)] {
            Deliver(target, &AppsFlyerReceiver::onOpenStoreLinkGenerated, link);
        });
}

}  // namespace zezavedi::device
