/*
 * Starts the publisher's client and translates bus messages into its events. Initialize sets up
 * the business layer and only then subscribes, so a handler finds both the client and the end-game
 * counter ready. Each handler fills a local event and queues it. Those for matches also add a
 * level index, which they work out from the counter when the message arrives.
 */
#include "analytics/vantor/module/VantorGeneralAdapter.h"

#include "analytics/Modules.h"
#include "analytics/vantor/events/GameEvents.h"
#include "analytics/vantor/events/SessionEvents.h"
#include "analytics/vantor/sessions/VantorBusinessLayer.h"
#include "contracts/analytics/Vantor.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "native/device/Native.h"

namespace zezavedi::analytics {

void VantorGeneralAdapter::Initialize(IMediator& mediator, std::function<float()> totalEndGame, Secret apiKey,
                                      Secret hmacKey) {
    // Kept here because the match handlers call it later; the delegate below receives its own
    // copy.
    _getTotalEndGame = std::move(totalEndGame);
    corvanta::VantorBusinessLayer::Instance().Setup(
        {std::move(apiKey), std::move(hmacKey)},
        std::make_unique<corvanta::VantorBusinessLayerDelegate>(_getTotalEndGame, Native::CountryCode()),
        Application::Info().DeviceId);
    // Subscribes last, once the client is set up. A new handler in IGeneralVantor must be added to
    // this list as well, or its message will not reach it.
    mediator.ListenFrom<IGeneralVantor>(
        *this, *this, &IGeneralVantor::HandleClientInitExtended, &IGeneralVantor::HandleRewardedVideo,
        &IGeneralVantor::HandleInterstitial, &IGeneralVantor::HandleAttribution,
        &IGeneralVantor::HandleAdRevenue, &IGeneralVantor::HandleMatchStart, &IGeneralVantor::HandleMatchEnd);
}

// The event can be a local, because its Fill is the base one and completes before Queue returns.
void VantorGeneralAdapter::HandleClientInitExtended(const VantorGeneralClientInitExtended& message) {
    corvanta::ClientInitExtended event;
    event.AbTest.Set(message.AbTestName);
    event.AbTestGroup.Set(message.AbTestGroup);
    event.Queue();
}

void VantorGeneralAdapter::HandleRewardedVideo(const VantorGeneralRewardedVideo& message) {
    corvanta::RewardedVideo event;
    event.PlacementName.Set(message.PlacementName);
    event.Network.Set(message.Network);
    event.Value.Set(message.Value);
    event.Queue();
}

// The type is passed on as text, so its spelling is decided by whoever sends the message.
void VantorGeneralAdapter::HandleInterstitial(const VantorGeneralInterstitial& message) {
    corvanta::Interstitial event;
    event.Type.Set(message.Type);
    event.Network.Set(message.Network);
    event.Value.Set(message.Value);
    event.Queue();
}

void VantorGeneralAdapter::HandleAttribution(const VantorGeneralAttribution& message) {
    corvanta::Attribution event;
    event.Campaign.Set(message.Campaign);
    // The message's network is reported as the media source; the two names mean the same value
    // here.
    event.MediaSource.Set(message.Network);
    event.Queue();
}

// The amount stays in micros as received, beside its currency; nothing is converted.
void VantorGeneralAdapter::HandleAdRevenue(const VantorGeneralAdRevenue& message) {
    corvanta::AdRevenue event;
    event.AdType.Set(message.AdType);
    event.LocalCurrency.Set(message.LocalCurrency);
    event.MicrosValue.Set(message.MicrosValue);
    event.Network.Set(message.Network);
    event.Mediation.Set(message.Mediation);
    event.UserEngagementTimeMs.Set(message.UserEngagementTimeMs);
    event.Queue();
}

void VantorGeneralAdapter::HandleMatchStart(const VantorGeneralMatchStart& message) {
    corvanta::MatchStart event;
    event.GameMode.Set(message.GameMode);
    // Read at the start of the match, so it reflects the matches counted up to now.
    event.LevelIndex.Set(corvanta::ToLevelIndex(_getTotalEndGame()));
    event.UserEngagementTimeMs.Set(message.UserEngagementTimeMs);
    event.Queue();
}

// Becomes a Match event, the counterpart of MatchStart.
void VantorGeneralAdapter::HandleMatchEnd(const VantorGeneralMatchEnd& message) {
    corvanta::Match event;
    event.GameMode.Set(message.GameMode);
    // The counter is asked again and not remembered from the start, so the two events of one match
    // differ in level if it has moved on in between.
    event.LevelIndex.Set(corvanta::ToLevelIndex(_getTotalEndGame()));
    event.Score.Set(message.Score);
    event.UserEngagementTimeMs.Set(message.UserEngagementTimeMs);
    event.Queue();
}

// As a placeholder that nothing replaces, it exists whether or not the configuration is enabled.
ModuleDeclaration DeclareVantorGeneralAdapter() {
    return Module<VantorGeneralAdapter>({.IsPlaceholderModule = true,
                                         .ConfigurationType = &TypeOf<VantorConfiguration>(),
                                         .ShowInInfoDebugPage = false})
        .Provides<IVantorAdapter, IGeneralVantor>();
}

}  // namespace zezavedi::analytics
