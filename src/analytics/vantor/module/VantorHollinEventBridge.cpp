/*
 * Translates the game's attribution, round and paid-ad messages into the publisher's messages and
 * sends them over the same bus. The constructor subscribes and at once reports the A/B test from
 * the remote configuration. Round starts, round ends and paid ads share one engagement clock, so
 * each reports only the time since the previous one of them, whichever kind it was.
 */
#include "analytics/vantor/module/VantorHollinEventBridge.h"

#include "analytics/Modules.h"
#include "analytics/vantor/module/Vantor.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAds.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/AttributionMessages.h"
#include "contracts/analytics/VantorMessages.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"

namespace zezavedi::analytics {
namespace {

constexpr const char* DefaultName = "default";

// Strips one pair of enclosing quotes: "blue" in quotes becomes plain blue. An empty value becomes
// the default name, but a value of just two quotes becomes an empty text.
std::string Cleaned(const std::string& remoteValue) {
    if (remoteValue.empty()) {
        return DefaultName;
    }
    // The length test keeps a lone quote mark from counting as both ends, which would make size()
    // - 2 wrap around.
    const bool isQuoted =
        remoteValue.size() >= 2 && remoteValue.starts_with('"') && remoteValue.ends_with('"');
    return isQuoted ? remoteValue.substr(1, remoteValue.size() - 2) : remoteValue;
}

// Any type without a case of its own is reported as a banner. Rewarded ads do not come here, since
// OnAdPaid handles them separately.
std::string InterstitialTypeOf(AdType type) {
    switch (type) {
        case AdType::Mrec: return "native";
        case AdType::Interstitial: return "interstitial";
        default: return "banner";
    }
}

// Only this one mediation is spelled differently from its enumerator; the others use the
// enumerator's name.
std::string MediationNameOf(AdsMediationType type) {
    return type == AdsMediationType::Admob ? "AdMob" : std::string(EnumName(type));
}

}  // namespace

VantorHollinEventBridge::VantorHollinEventBridge(Vantor& /*vantor*/, IMediator& mediator, IAds& ads,
                                                 IRemoteConfig& remoteConfig)
    : _mediator(mediator), _ads(ads) {
    mediator.Listen<AttributionEvent>(*this, &VantorHollinEventBridge::OnAttribution);
    mediator.Listen<RoundStarted>(*this, &VantorHollinEventBridge::OnRoundStarted);
    mediator.Listen<RoundFinished>(*this, &VantorHollinEventBridge::OnRoundFinished);
    mediator.Listen<AdPaid>(*this, &VantorHollinEventBridge::OnAdPaid);
    // Sent once, during construction, with the values the remote configuration gives at that
    // moment; a later change is not reported.
    mediator.Send(
        VantorGeneralClientInitExtended{.AbTestName = Cleaned(remoteConfig.GetString("ab_test_name")),
                                        .AbTestGroup = Cleaned(remoteConfig.GetString("variation_id"))});
}

void VantorHollinEventBridge::OnAttribution(const AttributionEvent& attribution) {
    _mediator.Send(
        VantorGeneralAttribution{.Network = attribution.SourceId, .Campaign = attribution.Campaign});
}

void VantorHollinEventBridge::OnRoundStarted(const RoundStarted& round) {
    _mediator.Send(
        VantorGeneralMatchStart{.GameMode = round.Mode, .UserEngagementTimeMs = TakeEngagementTime()});
}

void VantorHollinEventBridge::OnRoundFinished(const RoundFinished& round) {
    _mediator.Send(VantorGeneralMatchEnd{
        .GameMode = round.Mode, .Score = round.Score, .UserEngagementTimeMs = TakeEngagementTime()});
}

// Each paid ad yields two messages: one for its format and one for its revenue. Only the second
// takes the engagement time, so an ad advances the clock once.
void VantorHollinEventBridge::OnAdPaid(const AdPaid& ad) {
    // Still in millionths: an ad worth one cent gives 10000, not 0.01.
    const auto value = static_cast<double>(ad.MicroDollars);
    if (ad.AdType == AdType::Rewarded) {
        _mediator.Send(VantorGeneralRewardedVideo{
            .PlacementName = DefaultName, .Network = ad.AdapterName, .Value = value});
    } else {
        _mediator.Send(VantorGeneralInterstitial{
            .Type = InterstitialTypeOf(ad.AdType), .Network = ad.AdapterName, .Value = value});
    }
    _mediator.Send(VantorGeneralAdRevenue{.AdType = std::string(EnumName(ad.AdType)),
                                          .LocalCurrency = ad.Currency,
                                          .MicrosValue = ad.MicroDollars,
                                          .Network = ad.AdapterName,
                                          .Mediation = MediationNameOf(_ads.MediationType()),
                                          .UserEngagementTimeMs = TakeEngagementTime()});
}

// Reading the time also restarts it, so call it exactly once for each message. If a round starts
// at 0 s as the first call, an ad pays at 30 s and the round ends at 50 s, the results are 0,
// 30000 and 20000.
std::int64_t VantorHollinEventBridge::TakeEngagementTime() {
    const DateTime now = DateTime::UtcNow();
    // The exchange stores the new time and returns the old one; at the first call there is none,
    // so now is subtracted from itself.
    const DateTime last = std::exchange(_lastUserEngagementTime, now).value_or(now);
    return (now - last).Ticks() / TimeSpan::TicksPerMillisecond;
}

ModuleDeclaration DeclareVantorHollinEventBridge() {
    return Module<VantorHollinEventBridge, Vantor, IMediator, IAds, IRemoteConfig>(
        {.ConfigurationType = &TypeOf<VantorConfiguration>(), .ShowInInfoDebugPage = false});
}

}  // namespace zezavedi::analytics
