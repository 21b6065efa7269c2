/*
 * Shows who won the match and leads on to the next one. SetTexts fills the panel and calls the
 * virtual Appear, whose callback asks for the first interstitial once the panel has grown; input
 * is given back when that request calls back. In the Vessra variant, Appear also puts away open
 * utility panels, fades the parts in and opens the strip of other games. Its continue button asks
 * for the second interstitial and then starts a new game.
 */
#include "shell/results/FinalGameScreen.h"

#include "engagement/crosspromo/moregames/UiMoreGamesIconsPanel.h"
#include "engine/async/Wait.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/flow/Game.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/helpers/StringIdsExtentions.h"
#include "shell/settings/Settings.h"

namespace zezavedi::game {
namespace {

constexpr float TrophyFadeSeconds = 2;
constexpr float PartFadeSeconds = 0.5F;

/// Starts from transparent, and ends any fade that the part was in: the result's text is faded in both
/// when the panel is filled and when it appears, and only the later fade may show it.
template <class Fading>
void FadeIn(Fading& part, float delay, float seconds = PartFadeSeconds) {
    Tweens::Cancel(part);
    part.SetAlpha(0);
    Tweens::Fade(part, 1, seconds).Delayed(delay);
}

}  // namespace

void FinalGameScreen::SetTexts(bool userIsWinner, int player_final, int cpu_final, int /*final_score*/) {
    trophy_win->Object().SetActive(userIsWinner);
    trophy_lose->Object().SetActive(!userIsWinner);
    // The losing side's label is not written, as its trophy is inactive and hides it.
    Label& result = userIsWinner ? *t_winner : *t_loser;
    result.SetText(L(userIsWinner ? StringIds::YouWin : StringIds::YouLose));
    FadeIn(result, 0, TrophyFadeSeconds);
    FadeIn(userIsWinner ? *trophy_win : *trophy_lose, 0, TrophyFadeSeconds);

    SetTextPlayerScore(std::to_string(player_final));
    SetTextCPUScore(std::to_string(cpu_final));

    canvasGroup->SetInteractable(false);
    // Comes after the fades above, because an override may replace them with its own.
    Appear([this] {
        BridgeGameLib::RequestEndGameBeforeResultsInterstitial(
            WhileAlive(*this, [this] { canvasGroup->SetInteractable(true); }));
    });
}

void FinalGameScreen::SetTextWinner(const std::string& text) {
    t_winner->SetText(text);
}

void FinalGameScreen::SetTextPlayerScore(const std::string& text) {
    t_player_final_score->SetText(text);
}

void FinalGameScreen::SetTextCPUScore(const std::string& text) {
    t_cpu_final_score->SetText(text);
}

void FinalGameScreenVessra::OnCreate() {
    continueButton->Clicked.Add(*this, [this] { Continue(); });
}

void FinalGameScreenVessra::Appear(Action afterShowAction) {
    GameScreen::Appear(std::move(afterShowAction));
    // Continue switches the button off, so each appearance has to switch it on again.
    continueButton->SetInteractable(true);
    CloseUtilities();
    // Replaces the fade that SetTexts gave the winner's text: instead of 2 seconds from the start,
    // it takes 1 second from 1.56. The loser's text keeps its first fade.
    FadeInParts();
    // The strip is the one that an earlier load of this scene may have made.
    if (auto* strip = engagement::UiMoreGamesIconsPanel::Instance()) {
        strip->Open(true);
    }
}

void FinalGameScreenVessra::Hide() {
    GameScreen::Hide();
    if (auto* strip = engagement::UiMoreGamesIconsPanel::Instance()) {
        strip->Close(true);
    }
}

bool FinalGameScreenVessra::GetIfOn() const {
    return Object().IsActiveSelf();
}

Task<> FinalGameScreenVessra::CloseUtilities() {
    // If a page was hidden, the settings beneath it are closed one frame later. Otherwise they are
    // closed only if they are in front.
    if (Utilities.HidePages()) {
        const Task<> frame = Wait::NextFrame();
        co_await frame;
        Utilities.settings->Close();
    } else {
        Utilities.CloseFirstPage();
    }
}

void FinalGameScreenVessra::FadeInParts() {
    constexpr float FirstTextDelay = 2.24F;
    constexpr float TextInterval = 0.24F;

    FadeIn(*b_conti, 1.08F);
    FadeIn(*b_menu, 1.32F);
    FadeIn(*b_settings, 1.44F);
    FadeIn(*t_winner, 1.56F, 1);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        // The first text starts at 2.24 seconds, and the fourth at 2.24 + 3 * 0.24 = 2.96, ending
        // half a second later.
        FadeIn(*texts[index], FirstTextDelay + TextInterval * static_cast<float>(index));
    }
}

void FinalGameScreenVessra::Continue() {
    // Switched off before the request, so that a second tap while the interstitial is pending
    // cannot start another game.
    continueButton->SetInteractable(false);
    BridgeGameLib::RequestEndGameAfterResultInterstitial(WhileAlive(*this, [this] { game->NewGame(); }));
}

}  // namespace zezavedi::game
