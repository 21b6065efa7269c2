/*
 * Listens for three kinds of message and turns each into calls to the Firebase SDK. User
 * properties pass through the validator, and events through the target check, the filter and the
 * validator. Ad payments skip filter and validator, as their event and parameter names are fixed
 * here.
 */
#include "analytics/firebase/FirebaseProvider.h"

#include "ads/mediation/MediationManager.h"
#include "ads/stats/AdsStats.h"
#include "analytics/filters/GroupAndSampleFilter.h"
#include "analytics/providers/Revenue.h"
#include "contracts/ads/AdsConstants.h"
#include "contracts/ads/AdsMessages.h"
#include "core/bus/IMediator.h"
#include "engine/runtime/Application.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"

namespace zezavedi::analytics {

FirebaseProvider::FirebaseProvider(IMediator& mediator, const ads::MediationManager& mediationManager,
                                   const ads::AdsStats& stats, const GroupAndSampleFilter& filter)
    : _firebase(sdk::Get<sdk::IFirebaseAnalytics>()),
      _mediationManager(mediationManager),
      _stats(stats),
      _filter(filter),
      _validator(mediator) {
    // The replay starts within these calls, so the members that the handlers use must be ready by
    // now. Properties come first, so that Firebase knows them before the replayed events arrive.
    mediator.ReadHistoryAndListen<UserProperty>(*this, &FirebaseProvider::SetUserProperty);
    mediator.ReadHistoryAndListen<AnalyticsEvent>(*this, &FirebaseProvider::OnEventReceived);
    mediator.ReadHistoryAndListen<AdPaid>(*this, &FirebaseProvider::OnAdPaid);
}

void FirebaseProvider::SetUserProperty(const UserProperty& property) {
    // A refused property leaves the value that Firebase already holds as it was.
    if (const std::optional<UserProperty> cleaned = _validator.CleanProperty(property)) {
        _firebase.SetUserProperty(cleaned->Name, cleaned->Value);
    }
}

void FirebaseProvider::OnEventReceived(const AnalyticsEvent& event) {
    // Stands before the validator, so an event that isn't going to Firebase causes no problem
    // reports.
    if (!event.IsFor(TargetProviders::Firebase) || _filter.ShouldFilterOut(event)) {
        return;
    }
    const std::optional<std::string> name = _validator.CleanEventName(event.EventId);
    if (!name) {
        return;
    }
    // There are three ways on: an event without parameters goes by name alone, one with an
    // acceptable list goes with what is left of it, and one with too many isn't sent.
    if (event.Parameters.empty()) {
        _firebase.LogEvent(*name);
    } else if (const auto parameters = _validator.CleanParameters(*name, event.Parameters)) {
        _firebase.LogEvent(*name, *parameters);
    }
}

void FirebaseProvider::OnAdPaid(const AdPaid& paid) {
    const std::string format(AdsConstants::TypeToString(paid.AdType));
    // A mediation type without a platform name gives an empty string, and the payment is still
    // logged.
    const std::string platform(AdsConstants::AdPlatformMap(_mediationManager.MediationType()).value_or(""));
    std::vector<sdk::FirebaseParameter> common{{"ad_platform", platform},
                                               {"ad_unit_name", paid.AdUnitId},
                                               {"ad_format", format},
                                               {"ad_source", paid.AdapterName},
                                               {"value", FromMicros(paid.MicroDollars)}};
    // This event is for Android alone, while ad_revenue below goes out on each platform.
    if (Native::IsAndroid()) {
        common.push_back({"currency", paid.Currency});
        _firebase.LogEvent("ad_impression_revenue", common);
    }

    // The amount goes out in two forms: as it came in `valuemicros`, and converted in the shared
    // `value`, so that 12500 micros stand beside 0.0125.
    std::vector<sdk::FirebaseParameter> revenue{
        {"valuemicros", paid.MicroDollars},
        {"currency", paid.Currency},
        {"adunitid", paid.AdUnitId},
        {"network", paid.AdapterName},
        {"type", format},
        {"count", std::int64_t{_stats.GetImpressionsOfAllAds()}},
        {"count_type", std::int64_t{_stats.GetDesiredImpressionsOfAdType(paid.AdType)}},
        {"version", Application::Info().Version}};
    revenue.insert(revenue.end(), common.begin(), common.end());
    _firebase.LogEvent("ad_revenue", revenue);
}

}  // namespace zezavedi::analytics
