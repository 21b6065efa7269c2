/*
 * Writes the mode and target score into the caption, and copies the target into the live match, if
 * there is one.
 */
#include "shell/setup/ModeText.h"

#include <fmt/core.h>

#include "core/description/Description.h"
#include "game/flow/Game.h"
#include "game/model/PlayerConfiguration.h"
#include "shell/helpers/StringIdsExtentions.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::game {

void ModeText::OnStart() {
    const int target = ScoreLimit::Instance()->maxMatchScore;
    SetText(target);
    if (GameState* state = Game::GetCurrentState()) {
        state->score_max = target;
    }
}

void ModeText::SetText(int target) {
    // The mode's number is the index, so the captions must keep the order of GameModes.
    constexpr std::array Captions{StringIds::AllFivesTo, StringIds::DrawTo, StringIds::BlockTo};
    const GameModes mode = PlayerConfiguration::GetGameMode();
    if (!IsDefined(mode)) {
        return;
    }
    myText->SetText(fmt::format("{} {}", L(Captions.at(static_cast<std::size_t>(mode))), target));
    // Counters are only ever hidden here: block mode loses both pairs, and MULT_5 keeps both.
    if (mode != GameModes::MULT_5) {
        t_board->Object().SetActive(false);
        t_board_count->Object().SetActive(false);
    }
    if (mode == GameModes::BLOCK) {
        t_boneyard->Object().SetActive(false);
        t_boneyard_count->Object().SetActive(false);
    }
}

}  // namespace zezavedi::game
