/*
 * Listens for four ad messages and answers each with an advertisement event that names the ad
 * type, what happened, and the game's screen and mode at that moment. A payment can also produce a
 * second event, for Firebase alone, with the amount and the currency; whether it does depends on
 * the chosen mediation.
 */
#include "ads/reports/AdsAnalytics.h"

#include "ads/Modules.h"
#include "ads/mediation/MediationManager.h"
#include "contracts/ads/AdsConstants.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"

namespace zezavedi::ads {
namespace {

constexpr const char* EventAdvertisement = "qv_ads";
constexpr const char* ParamAdvertisementType = "type";
constexpr const char* ParamAdvertisementEvent = "event";
constexpr const char* ParamScreen = "screen";
constexpr const char* ParamGameMode = "mode";
constexpr const char* GroupAdvertisement = "ads";
constexpr const char* GroupAdvertisementRewarded = "ads_rewarded";

}  // namespace

ModuleDeclaration DeclareAdsAnalytics() {
    return Module<AdsAnalytics, IMediator, MediationManager>({.ShowInInfoDebugPage = false});
}

AdsAnalytics::AdsAnalytics(IMediator& mediator, const MediationManager& mediation)
    : _mediator(mediator), _mediation(mediation) {
    mediator.Listen<AdPaid>(*this, &AdsAnalytics::SendAdImpression);
    ReportAs<AdPaid>("impression");
    ReportAs<AdOpened>("show");
    ReportAs<AdClosed>("close");
    ReportAs<AdClicked>("click");
}

// The listener keeps `adEvent` as a view, so the text must outlive it; the string literals passed
// by the constructor do.
template <class Message>
void AdsAnalytics::ReportAs(std::string_view adEvent) {
    _mediator.Listen<Message>(
        *this, [this, adEvent](const Message& message) { SendAdsEvent(message.AdType, adEvent); });
}

void AdsAnalytics::SendAdsEvent(AdType adType, std::string_view adEvent) const {
    // The request may go unanswered. A default record then supplies the fallback screen and mode,
    // and the event is still sent.
    const auto place = _mediator.TryRequest<AdsAnalyticsGameData>().value_or(AdsAnalyticsGameData());
    _mediator.Send(
        AnalyticsEvent(EventAdvertisement, false,
                       adType == AdType::Rewarded ? GroupAdvertisementRewarded : GroupAdvertisement,
                       {QvParameter(ParamAdvertisementType, std::string(AdsConstants::TypeToString(adType))),
                        QvParameter(ParamAdvertisementEvent, std::string(adEvent)),
                        QvParameter(ParamScreen, place.AppScreenOrDefault()),
                        QvParameter(ParamGameMode, place.GameModeOrDefault())}));
}

void AdsAnalytics::SendAdImpression(const AdPaid& paid) const {
    // Read for each payment and not in the constructor, because the type is `None` until the
    // manager's post-init step.
    const AdsMediationType mediation = _mediation.MediationType();
    const std::optional<std::string_view> platform = AdsConstants::MediationAnalyticsName(mediation);
    // Admob and mediations without an analytics name stop here, yet their payments are still
    // reported as "impression" by the other listener.
    if (mediation == AdsMediationType::Admob || !platform) {
        return;
    }
    // An amount of 2,500 millionths becomes 0.0025. The scaling is done in decimal and turned into
    // a double only for sending; it converts no currency, so the currency is sent beside it.
    const Decimal dollars = Decimal(paid.MicroDollars) * AdsConstants::MicroDollarsToDollars;
    _mediator.Send(AnalyticsEvent(
        "ad_impression", TargetProviders::Firebase,
        {QvParameter("ad_platform", std::string(*platform)), QvParameter("ad_source", paid.AdapterName),
         QvParameter("ad_unit_name", paid.AdUnitId),
         QvParameter("ad_format", std::string(AdsConstants::TypeToString(paid.AdType))),
         QvParameter("value", dollars.ToDouble()), QvParameter("currency", paid.Currency)}));
}

}  // namespace zezavedi::ads
