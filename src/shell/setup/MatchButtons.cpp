/*
 * Handles the buttons that continue or replace a match, and the panel for a new game. A new game
 * goes from the question through the positive response to NewGame, which leaves the replacing
 * itself to ReplaceMatch.
 */
#include "shell/setup/MatchButtons.h"

#include "engine/graphics/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/flow/Loader.h"
#include "shell/helpers/StringIdsExtentions.h"
#include "shell/notch/ScreenShape.h"
#include "shell/settings/SoundManager.h"
#include "shell/setup/MatchStart.h"

namespace zezavedi::game {

void ButtonContinueGame::OnStart() {
    Ref(Object().Get<Button>())->Clicked.Add(*this, [this] { Click(); });
}

void ButtonContinueGame::Click() {
    SoundManager::Instance()->PlayClick();
    Loader::Instance()->LoadGame();
}

void ButtonNewGame::Click() {
    // The answer comes later, so it is bound to the life of this button; a refusal does nothing.
    BridgeGameLib::ShowQuestionAlert(L(StringIds::NewGame), L(StringIds::NewGameQuestion), L(StringIds::Yes),
                                     WhileAlive(*this, [this] { OnPosititiveResponse(); }), L(StringIds::No),
                                     [] {});
}

void ButtonNewGame::OnPosititiveResponse() {
    // Running tweens are cancelled before the scene they belong to is replaced.
    Tweens::CancelAll();
    BridgeGameLib::Instance()->RequestStartGameInterstitial();
    NewGame();
}

void ButtonNewGame::NewGame() {
    SoundManager::Instance()->PlayClick();
    ReplaceMatch();
    BridgeGameLib::Instance()->HideMediumRectBanner();
}

void NewGameScreen::Appear() {
    constexpr Vec3 ShownPosition{0, 300, 0};
    constexpr float FadeSeconds = 0.4F;
    Object().SetLocalPosition(ShownPosition);
    Tweens::Fade(*Ref(Object().Get<CanvasGroup>()), 1, FadeSeconds);
}

// Hides by position alone, so the object stays active.
void NewGameScreen::Hide() {
    Object().SetLocalPosition(FarAwayPosition);
}

}  // namespace zezavedi::game
