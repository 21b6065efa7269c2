/*
 * Loads a stored match and makes it fit to play on, finds a seat's hand, and writes states as
 * text. Loading starts afresh when the match is missing or decided; otherwise it drops a round
 * that has ended or is faulty, keeps the scores, and finally matches the boneyard's buttons to its
 * tiles.
 */
#include "game/save/GameState.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/util/text/Numbers.h"
#include "engine/base/Log.h"
#include "game/save/RoundValidation.h"
#include "game/save/SaveLoad.h"

namespace zezavedi::game {
namespace {

// The index is the seat. HandOf throws for a seat outside 0 to 3.
constexpr std::array HandsBySeat{&MatchState::handPlayer, &MatchState::handCPU1, &MatchState::handCPU2,
                                 &MatchState::handCPU3};

std::string Listed(const TaggedList<int>& ids) {
    std::string text;
    for (const int id : Untagged(ids)) {
        text += fmt::format("{} ", id);
    }
    return text;
}

}  // namespace

TaggedList<int>& MatchState::HandOf(int seat) {
    return this->*HandsBySeat.at(seat);
}

const TaggedList<int>& MatchState::HandOf(int seat) const {
    return this->*HandsBySeat.at(seat);
}

std::string MatchState::ToString() const {
    return fmt::format(" h1: {} | h2: {} | h3:{} | h4: {}| Gr:{}|Bo: {} {}| {}", Listed(handPlayer),
                       Listed(handCPU1), Listed(handCPU2), Listed(handCPU3), Listed(graveyard), Listed(board),
                       BoolText(started), currentPlayer);
}

GameState GameState::LoadGameState() {
    std::optional<GameState> state = SaveLoad::Load();
    if (!state || !state->isValid()) {
        return {};
    }
    MatchState& round = state->currentMatch;
    // An ended round is dropped without a warning and before the validation, so it is never
    // reported as damaged.
    if (round.game_over) {
        round = {};
    } else if (const std::optional<std::string_view> fault = FindFault(round)) {
        Log::Warning("The saved round is dropped: {}.", *fault);
        round = {};
        state->started = false;
    }
    // A draw needs both a button and a tile: with more of either, it would never end.
    round.graveyard_buttons_quant = static_cast<int>(round.graveyard.size());
    return *std::move(state);
}

bool GameState::isValid() const {
    // With a target of 100, scores of 95 and 40 leave the match open, and 100 decides it. A target
    // of 0 fails too, since 0 is not below 0.
    return !game_over && std::max(score_player_one, score_player_two) < score_max;
}

std::string GameState::ToString() const {
    return fmt::format("{} |{} |{} |{}", score_max, score_player_one, score_player_two,
                       currentMatch.ToString());
}

}  // namespace zezavedi::game
