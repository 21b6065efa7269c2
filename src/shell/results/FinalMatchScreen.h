// The result of a round that leaves the match open.
#pragma once

#include <optional>
#include <string>

#include "shell/panels/GameScreen.h"
#include "shell/results/UtilityPanels.h"

namespace zezavedi {
class Button;
class CanvasGroup;
class Label;
}  // namespace zezavedi

namespace zezavedi::game {

class Game;

/// The plain variant: it shows both hands' counts, and has no part in ads.
class FinalMatchScreen : public GameScreen {
public:
    Ref<Label> t_winner;
    Ref<Label> t_player_score;
    Ref<Label> t_cpu_score;
    Ref<Label> t_hand_player;
    Ref<Label> t_hand_cpu;

    /// Fills the panel and shows it.
    virtual void SetTexts(int player_final, int cpu_final, const std::optional<std::string>& winner,
                          int player_hand, int cpu_hand);

    void SetTextWinner(const std::string& text);
    void SetTextPlayerScore(const std::string& text);
    void SetTextCPUScore(const std::string& text);
    void SetTextPlayerHand(const std::string& text);
    void SetTextCPUHand(const std::string& text);

protected:
    /// A hand's number below 0 shows as 0.
    void Write(int playerTotal, int cpuTotal, const std::optional<std::string>& winner, int playerHand,
               int cpuHand);
};

/// Shows what each side gained, with the medium rectangle below and an interstitial before and after.
class FinalMatchScreenVessra final : public FinalMatchScreen {
public:
    Ref<Game> game;
    Ref<Button> continueButton;
    Ref<CanvasGroup> canvasGroup;
    /// The medium rectangle's centre, in the world.
    Ref<SceneObject> mrcecPosition;
    UtilityPanels Utilities;

    void SetTexts(int player_final, int cpu_final, const std::optional<std::string>& winner, int player_hand,
                  int cpu_hand) override;
    void Appear(Action afterShowAction = {}) override;
    void Hide() override;

private:
    void OnCreate() override;
    void Continue();
};

/// The plain variant's continue button, which works once each time it is enabled.
class ButtonContinueInGame final : public Component {
public:
    Ref<Game> game;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Button> _thisButton;
};

}  // namespace zezavedi::game
