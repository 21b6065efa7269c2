#include "ads/reports/AdsAnalytics.h"

#include "ads/Modules.h"
#include "ads/mediation/MediationManager.h"
#include "contracts/ads/AdsConstants.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"

namespace zezavedi::ads {

ModuleDeclaration DeclareAdsAnalytics() {
    return Module<AdsAnalytics, IMediator, MediationManager>();
}

AdsAnalytics::AdsAnalytics(IMediator& mediator, const MediationManager& mediation)
    : _mediator(mediator), _mediation(mediation) {
    mediator.Listen<AdPaid>(*this, &AdsAnalytics::SendAdImpression);
    ReportAs<AdPaid>("impression");
    ReportAs<AdOpened>("show");
    ReportAs<AdClosed>("close");
    ReportAs<AdClicked>("click");
}

template <class Message>
void AdsAnalytics::ReportAs(std::string_view adEvent) {
    _mediator.Listen<Message>(
        *this, [this, adEvent](const Message& message) { SendAdsEvent(message.AdType, adEvent); });
}

void AdsAnalytics::SendAdsEvent(AdType adType, std::string_view adEvent) const {
    const auto place = _mediator.TryRequest<AdsAnalyticsGameData>().value_or(AdsAnalyticsGameData());
    _mediator.Send(AnalyticsEvent(
        "qv_ads", false, adType == AdType::Rewarded ? "ads_rewarded" : "ads",
        {QvParameter("type", std::string(AdsConstants::TypeToString(adType))),
         QvParameter("event", std::string(adEvent)), QvParameter("screen", place.AppScreenOrDefault()),
         QvParameter("mode", place.GameModeOrDefault())}));
}

void AdsAnalytics::SendAdImpression(const AdPaid& paid) const {
    const AdsMediationType mediation = _mediation.MediationType();
    const std::optional<std::string_view> platform = AdsConstants::MediationAnalyticsName(mediation);
    if (mediation == AdsMediationType::Admob || !platform) {
        return;
    }
    const Decimal dollars = Decimal(paid.MicroDollars) * AdsConstants::MicroDollarsToDollars;
    _mediator.Send(AnalyticsEvent(
        "ad_impression", TargetProviders::Firebase,
        {QvParameter("ad_platform", std::string(*platform)), QvParameter("ad_source", paid.AdapterName),
         QvParameter("ad_unit_name", paid.AdUnitId),
         QvParameter("ad_format", std::string(AdsConstants::TypeToString(paid.AdType))),
         QvParameter("value", dollars.ToDouble()), QvParameter("currency", paid.Currency)}));
}

}  // namespace zezavedi::ads
