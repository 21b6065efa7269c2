/*
 * Connects the flow of the game with ads, analytics, saving and native dialogs. The calls for a
 * new game and for the end of a round or game switch the banners, and the end calls also report
 * screens through `EventScreenChange`. Interstitials go through `RequestInterstitial`, which
 * resumes the game from the ad's callback. A flag in the preferences keeps the first new game free
 * of an interstitial.
 */
#include "shell/bridge/BridgeGameLib.h"

#include <memory>
#include <utility>

#include "contracts/Services.h"
#include "contracts/ads/IAds.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/engagement/IUserDistractions.h"
#include "core/bus/IMediator.h"
#include "core/util/text/StringExtensions.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/flow/Game.h"
#include "game/model/PlayerConfiguration.h"
#include "game/save/SaveLoad.h"
#include "native/dialogs/NativePopups.h"
#include "shell/helpers/EnumNames.h"

namespace zezavedi::game {
namespace {

// Zero means that no new game has asked for an interstitial yet; `RequestStartGameInterstitial`
// then writes 1.
constexpr std::string_view FirstSessionKey = "IsFirstSessionBridgeGameLib";

/// `first` is the screen of fives; those of the other modes follow it.
AppScreen ScreenOfMode(AppScreen first) {
    // Mode 2 turns `EndGameZezavediMULT_5`, which is 3, into `EndGameZezavediBLOCK`, which is 5.
    // An undefined mode gets `Game`, since the sum could land on an unrelated screen.
    const GameModes mode = PlayerConfiguration::GetGameMode();
    return IsDefined(mode) ? static_cast<AppScreen>(static_cast<int>(first) + static_cast<int>(mode))
                           : AppScreen::Game;
}

void RequestInterstitial(InterstitialShowEvent placement, Action onClose) {
    // An ad network may report twice, and a continuation that ran twice would deal two rounds.
    const auto pending = std::make_shared<Action>(std::move(onClose));
    // Copies of the callback share `pending`, so the first report empties it for all of them. The
    // state is ignored: any report lets the game go on.
    Services::Ads()->ShowInterstitial(placement, [pending](InterstitialAdState /*state*/) {
        // Emptied before it runs, so a report that arrives during the continuation finds nothing.
        // An empty `onClose` is skipped as well.
        if (const Action continuation = std::exchange(*pending, nullptr)) {
            continuation();
        }
    });
}

}  // namespace

void BridgeGameLib::OnAwake() {
    EventScreenChange(AppScreen::GameLaunch);
}

void BridgeGameLib::OnPause(bool paused) {
    GameState* state = Game::GetCurrentState();
    // Saves only on entering the pause, not on leaving it, and only with a current state in a
    // scene whose name contains "Game".
    if (paused && state != nullptr && Contains(Scenes::CurrentName(), "Game")) {
        // Comes before `Save`, so that the state is handed over with the flag already cleared.
        state->onMenuScreen = false;
        SaveLoad::Save(*state);
    }
}

void BridgeGameLib::EnableBottomBanner() {
    Services::Ads()->ShowFooter(std::nullopt);
}

void BridgeGameLib::HideMediumRectBanner() {
    Services::Ads()->HideMrec();
}

void BridgeGameLib::NewGameEvent() {
    HideMediumRectBanner();
    EnableBottomBanner();
}

// Reports two screens in a row, first the one of the mode and then the general `EndRound`, after
// `RoundFinished` has gone out with the score.
void BridgeGameLib::EndRoundEventRegister(int score) {
    Services::Ads()->ShowMrec(false);
    Services::UserDistractions()->DistractUser();
    Services::Mediator()->Send(
        RoundFinished{.Mode = EnumName(PlayerConfiguration::GetGameMode()), .Score = score});
    EventScreenChange(GetScreen());
    EventScreenChange(AppScreen::EndRound);
}

// Reports in the same pairs as the end of a round, but hides the medium rectangle instead of
// showing it.
void BridgeGameLib::EndGameEventRegister() {
    HideMediumRectBanner();
    EventScreenChange(GetEndGameScreen());
    EventScreenChange(AppScreen::EndGame);
}

void BridgeGameLib::CallBackChallenge() {
    HideMediumRectBanner();
    // A scene without a `Game` only loses the banner.
    if (Game* game = Scenes::Find<Game>()) {
        game->NewGame();
    }
}

void BridgeGameLib::EventScreenChange(AppScreen screen) {
    const QvParameter name("screen", AnalyticsNameStringExtension::GetAnalyticsName(screen));
    Services::Mediator()->Send(AnalyticsEvent("qv_screen_show", false, "game", {name}));
}

AppScreen BridgeGameLib::GetScreen() {
    return ScreenOfMode(AppScreen::EndRoundZezavediMULT_5);
}

AppScreen BridgeGameLib::GetEndGameScreen() {
    return ScreenOfMode(AppScreen::EndGameZezavediMULT_5);
}

// Turns false at the first request for a new-game interstitial, so later games of the same launch
// no longer count as the first session.
bool BridgeGameLib::IsFirstTimeSession() {
    return Preferences::GetInt(FirstSessionKey) == 0;
}

void BridgeGameLib::RequestStartGameInterstitial() {
    if (IsFirstTimeSession()) {
        Preferences::SetInt(FirstSessionKey, 1);
        // Leaves without an ad, and so without `EventAdClosed`: the footer is not touched on this
        // path.
        return;
    }
    RequestInterstitial(InterstitialShowEvent::NewGame, EventAdClosed);
}

void BridgeGameLib::EventAdClosed() {
    // The footer is shown only when no medium rectangle is loaded.
    if (!Services::Ads()->IsMrecLoaded()) {
        Services::Ads()->ShowFooter(std::nullopt);
    }
}

// `onClose` runs from the ad's callback, so the step that must wait for the ad belongs in it and
// not after this call.
void BridgeGameLib::RequestEndRoundBeforeResultsInterstitial(Action onClose) {
    RequestInterstitial(InterstitialShowEvent::EndRoundBeforeResults, std::move(onClose));
}

void BridgeGameLib::RequestEndRoundAfterResultInterstitial(Action onClose) {
    RequestInterstitial(InterstitialShowEvent::EndRoundAfterResults, std::move(onClose));
}

void BridgeGameLib::RequestEndGameBeforeResultsInterstitial(Action onClose) {
    RequestInterstitial(InterstitialShowEvent::EndGameBeforeResults, std::move(onClose));
}

void BridgeGameLib::RequestEndGameAfterResultInterstitial(Action onClose) {
    RequestInterstitial(InterstitialShowEvent::EndGameAfterResults, std::move(onClose));
}

// The popup takes over both actions, so whatever they refer to must still exist when the player
// answers.
void BridgeGameLib::ShowQuestionAlert(const std::string& title, const std::string& text,
                                      const std::string& positiveButtonText, Action onClickPositiveAction,
                                      const std::string& negativeButtonText, Action onClickNegativeAction) {
    NativePopups::Question(title, text, positiveButtonText, std::move(onClickPositiveAction),
                           negativeButtonText, std::move(onClickNegativeAction));
}

void BridgeGameLib::ShowAlert(const std::string& title, const std::string& text,
                              const std::string& buttonText, Action onClickAction) {
    NativePopups::Notify(title, text, buttonText, std::move(onClickAction));
}

// Picks out no particular tween, so one that was paused for another reason resumes too.
void BridgeGameLib::ResumeGame() {
    Tweens::ResumeAll();
}

}  // namespace zezavedi::game
