/*
 * Turns attribution data into a campaign category and sends it as a user property. The constructor
 * takes one of three paths: it does nothing when the setup key is stored, reports a cached
 * category at once, or listens for the data. `Report` ends the last two by storing the setup key
 * and setting the flag that `PostInit` watches.
 */
#include "analytics/remoteconfig/AppsflyerRemoteConfigMediator.h"

#include <algorithm>

#include "analytics/Modules.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/AttributionMessages.h"
#include "contracts/privacy/IAtt.h"
#include "core/bus/IMediator.h"
#include "core/runtime/TaskExtensions.h"
#include "core/startup/Module.h"
#include "core/util/text/StringExtensions.h"
#include "engine/async/Wait.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Time.h"

namespace zezavedi::analytics {
namespace {

constexpr std::string_view SetupPrefsKey = "appsflyer-rc-setup";
/// A category that an earlier launch left to be reported.
constexpr std::string_view CampaignPrefsKey = "appsflyer-rc-campaign";
constexpr std::string_view FirebasePropertyKey = "ua_cat";
constexpr std::string_view AppsFlyerCampaignIdentifier = "UACAT";
constexpr std::string_view Separators = "-. ";
constexpr const char* OrganicPropertyValue = "ORGANIC";
constexpr const char* DefaultPropertyValue = "DEFAULT";
constexpr std::chrono::milliseconds Timeout{7000};

// Only the presence of the key counts; its value is not read.
bool IsCampaignReported() {
    return Preferences::HasKey(SetupPrefsKey);
}

bool IsCampaignCached() {
    return Preferences::HasKey(CampaignPrefsKey);
}

}  // namespace

// The organic status wins over any campaign name. Otherwise the first piece with the marker
// decides: "Summer-UACATKIDS.v2" splits into "Summer", "UACATKIDS" and "v2", and gives "KIDS". A
// missing campaign counts as an empty name and gives "DEFAULT". The marker is matched with regard
// to case, and only at the start of a piece.
std::string ExtractedCampaign(const AppsFlyerConversionData& data) {
    if (data.af_status == "Organic") {
        return OrganicPropertyValue;
    }
    std::string campaign = data.campaign.value_or("");
    // Every separator becomes a space, so that one split handles them all.
    std::ranges::replace_if(
        campaign, [](char symbol) { return Separators.find(symbol) != std::string_view::npos; }, ' ');
    for (const std::string& piece : Split(campaign, " ")) {
        if (piece.starts_with(AppsFlyerCampaignIdentifier)) {
            return ReplaceAll(piece, AppsFlyerCampaignIdentifier, "");
        }
    }
    return DefaultPropertyValue;
}

AppsflyerRemoteConfigMediator::AppsflyerRemoteConfigMediator(IAtt& /*att*/, IMediator& mediator)
    : _mediator(mediator), _isAppsFlyerDataAcquired(IsCampaignReported()) {
    if (_isAppsFlyerDataAcquired) {
        return;
    }
    if (IsCampaignCached()) {
        std::string category = Preferences::GetString(CampaignPrefsKey);
        Preferences::DeleteKey(CampaignPrefsKey);
        Report(std::move(category));
        return;
    }
    mediator.InvokeOrListen<AppsFlyerDataReceivedEvent>(
        *this, [this](const AppsFlyerDataReceivedEvent& event) {
            // The listener is removed before the report, so that a second event can't report
            // again.
            _mediator.Unlisten<AppsFlyerDataReceivedEvent>(*this);
            Report(ExtractedCampaign(event.ConversionData));
        });
}

Task<> AppsflyerRemoteConfigMediator::PostInit(CancellationToken token) {
    // The timer wakes a still screen when the time is up, and the condition sees it in that frame.
    const Task<> timeUp = Wait::UnscaledSeconds(std::chrono::duration<double>(Timeout).count(), token);
    // This is no coroutine, so its locals are gone once it returns while the condition is still
    // being polled. That is why `timeUp` is captured by copy. The token is moved only here, after
    // the timer has taken its own.
    return TaskExtensions::WaitUntil(
        *this, [this, timeUp] { return _isAppsFlyerDataAcquired || TaskExtensions::IsStatusSuccess(timeUp); },
        std::move(token));
}

// The key is stored after the property is sent, so a launch that ends between the two repeats the
// report next time and doesn't lose it. The flag comes last and releases `PostInit`.
void AppsflyerRemoteConfigMediator::Report(std::string category) {
    _mediator.Send(UserProperty{.Name = std::string(FirebasePropertyKey), .Value = std::move(category)});
    Preferences::SetInt(SetupPrefsKey, 1);
    _isAppsFlyerDataAcquired = true;
}

ModuleDeclaration DeclareAppsflyerRemoteConfigMediator() {
    return Module<AppsflyerRemoteConfigMediator, IAtt, IMediator>()
        .Provides<IAppsflyerRemoteConfigMediator>()
        .PostInit<IAtt>(&AppsflyerRemoteConfigMediator::PostInit);
}

}  // namespace zezavedi::analytics
