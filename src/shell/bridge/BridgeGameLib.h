// The game's one road to the framework: ads, the pop-up queue, analytics and native dialogs. It fixes the
// order of the calls at the end of a round and of a match, and stores the match when the program is paused.
#pragma once

#include <string>

#include "core/runtime/SingletonComponent.h"
#include "engine/base/Event.h"
#include "shell/bridge/AppScreen.h"

namespace zezavedi::game {

class BridgeGameLib final : public SingletonComponent<BridgeGameLib> {
public:
    static bool AreAdsAllowed() { return true; }
    bool IsAdsAllowed() const { return AreAdsAllowed(); }

    void EnableBottomBanner();
    void HideMediumRectBanner();
    /// At every new round.
    void NewGameEvent();
    /// `score` is the human's match score after the round.
    void EndRoundEventRegister(int score);
    /// Follows `EndRoundEventRegister` when the round has ended the match.
    void EndGameEventRegister();
    void CallBackChallenge();

    void EventScreenChange(AppScreen screen);
    void NotifyPageViewEvent(AppScreen screen) { EventScreenChange(screen); }
    /// The current mode's screens for the end of a round and of a match.
    static AppScreen GetScreen();
    static AppScreen GetEndGameScreen();

    /// An installation's first request shows no ad.
    void RequestStartGameInterstitial();
    /// `onClose` runs once, whether or not an ad was shown.
    static void RequestEndRoundBeforeResultsInterstitial(Action onClose);
    static void RequestEndRoundAfterResultInterstitial(Action onClose);
    static void RequestEndGameBeforeResultsInterstitial(Action onClose);
    static void RequestEndGameAfterResultInterstitial(Action onClose);

    static void ShowQuestionAlert(const std::string& title, const std::string& text,
                                  const std::string& positiveButtonText, Action onClickPositiveAction,
                                  const std::string& negativeButtonText, Action onClickNegativeAction);
    static void ShowAlert(const std::string& title, const std::string& text, const std::string& buttonText,
                          Action onClickAction);

    /// Play goes on behind dialogs.
    void PauseGame() {}
    void ResumeGame();

private:
    void OnAwake() override;
    void OnPause(bool paused) override;

    static bool IsFirstTimeSession();
    static void EventAdClosed();
};

}  // namespace zezavedi::game
