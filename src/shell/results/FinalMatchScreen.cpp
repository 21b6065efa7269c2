/*
 * Shows the result of a round and leads on to the next one. Both variants fill their labels
 * through Write, but the plain one passes the hands' counts and the Vessra one the difference
 * between them. The Vessra variant then appears with a callback that asks for an interstitial,
 * after which the panel takes input, and its continue button asks for another before the new game.
 * The plain variant has a separate button component that starts the game directly.
 */
#include "shell/results/FinalMatchScreen.h"

#include <algorithm>

#include "contracts/Services.h"
#include "contracts/ads/IAds.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "game/flow/Game.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/settings/Settings.h"

namespace zezavedi::game {

void FinalMatchScreen::SetTexts(int player_final, int cpu_final, const std::optional<std::string>& winner,
                                int player_hand, int cpu_hand) {
    Write(player_final, cpu_final, winner, player_hand, cpu_hand);
    Appear();
}

void FinalMatchScreen::Write(int playerTotal, int cpuTotal, const std::optional<std::string>& winner,
                             int playerHand, int cpuHand) {
    SetTextPlayerScore(std::to_string(playerTotal));
    SetTextCPUScore(std::to_string(cpuTotal));
    // Without a winner's text the label keeps what it had.
    if (winner) {
        SetTextWinner(*winner);
    }
    SetTextPlayerHand(std::to_string(std::max(playerHand, 0)));
    SetTextCPUHand(std::to_string(std::max(cpuHand, 0)));
}

void FinalMatchScreen::SetTextWinner(const std::string& text) {
    t_winner->SetText(text);
}

void FinalMatchScreen::SetTextPlayerScore(const std::string& text) {
    t_player_score->SetText(text);
}

void FinalMatchScreen::SetTextCPUScore(const std::string& text) {
    t_cpu_score->SetText(text);
}

void FinalMatchScreen::SetTextPlayerHand(const std::string& text) {
    t_hand_player->SetText(text);
}

void FinalMatchScreen::SetTextCPUHand(const std::string& text) {
    t_hand_cpu->SetText(text);
}

void FinalMatchScreenVessra::OnCreate() {
    continueButton->Clicked.Add(*this, [this] { Continue(); });
}

void FinalMatchScreenVessra::SetTexts(int player_final, int cpu_final,
                                      const std::optional<std::string>& winner, int player_hand,
                                      int cpu_hand) {
    // Each side's number is the other's hand less its own. With 3 for the player and 10 for the
    // CPU, the player gets 7 and the CPU -7, which Write shows as 0. Equal hands give 0 for both.
    Write(player_final, cpu_final, winner, cpu_hand - player_hand, player_hand - cpu_hand);
    canvasGroup->SetInteractable(false);
    // Runs when the panel has finished growing, so the interstitial is not requested over a
    // half-shown result.
    Appear([this] {
        BridgeGameLib::RequestEndRoundBeforeResultsInterstitial(
            WhileAlive(*this, [this] { canvasGroup->SetInteractable(true); }));
    });
}

void FinalMatchScreenVessra::Appear(Action afterShowAction) {
    GameScreen::Appear(std::move(afterShowAction));
    // Undoes the lock that Continue left at the end of the last round.
    continueButton->SetInteractable(true);
    if (Utilities.HidePages()) {
        Utilities.settings->Close();
    } else {
        Utilities.CloseFirstPage();
    }
    Services::Ads()->ShowMrec(*mrcecPosition, false);
}

void FinalMatchScreenVessra::Hide() {
    GameScreen::Hide();
    Services::Ads()->HideMrec();
}

void FinalMatchScreenVessra::Continue() {
    continueButton->SetInteractable(false);
    // The rectangle goes before the interstitial is requested, without waiting for Hide.
    Services::Ads()->HideMrec();
    BridgeGameLib::RequestEndRoundAfterResultInterstitial(WhileAlive(*this, [this] { game->NewGame(); }));
}

void ButtonContinueInGame::OnCreate() {
    // OnEnable uses this reference, so it has to be set when the component is created.
    _thisButton = Object().Get<Button>();
    _thisButton->Clicked.Add(*this, [this] {
        _thisButton->SetInteractable(false);
        game->NewGame();
    });
}

void ButtonContinueInGame::OnEnable() {
    _thisButton->SetInteractable(true);
}

}  // namespace zezavedi::game
