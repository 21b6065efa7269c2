// The result of a match.
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "shell/panels/GameScreen.h"
#include "shell/results/UtilityPanels.h"

namespace zezavedi {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace zezavedi

namespace zezavedi::game {

class Game;

class FinalGameScreen : public GameScreen {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> trophy_win;
    Ref<Image> trophy_lose;
    /// Each is a child of its trophy, and so shows only with it.
    Ref<Label> t_winner;
    Ref<Label> t_loser;
    Ref<Label> t_player_final_score;
    Ref<Label> t_cpu_final_score;

    /// Fills the panel and shows it. It takes no input until the interstitial before it is over.
    void SetTexts(bool userIsWinner, int player_final, int cpu_final, int final_score);

    void SetTextWinner(const std::string& text);
    void SetTextPlayerScore(const std::string& text);
    void SetTextCPUScore(const std::string& text);
};

/// Brings its parts in one after another, and starts the next match after a second interstitial.
class FinalGameScreenVessra final : public FinalGameScreen {
public:
    Ref<Game> game;
    Ref<Button> continueButton;
    Ref<CanvasGroup> b_conti;
    Ref<CanvasGroup> b_menu;
    Ref<CanvasGroup> b_settings;
    /// In the order in which they fade in.
    std::vector<Ref<Label>> texts;
    UtilityPanels Utilities;

    void Appear(Action afterShowAction = {}) override;
    void Hide() override;
    bool GetIfOn() const;

private:
    void OnCreate() override;

    Task<> CloseUtilities();
    void FadeInParts();
    void Continue();
};

}  // namespace zezavedi::game
