/*
 * Keeps one target per mode in the preferences, together with the mode that was set last, and
 * mirrors the latest target in maxMatchScore. Loading runs through CheckIsValid into
 * SetMaximumScore, so even reading a mode's target writes it back and makes that mode the last
 * one.
 */
#include "shell/setup/ScoreLimit.h"

#include <algorithm>

#include "core/description/Description.h"
#include "core/util/CollectionExtensions.h"
#include "engine/platform/Preferences.h"
#include "game/save/SaveLoad.h"

namespace zezavedi::game {
namespace {

constexpr std::string_view LastModeKey = "LastModePlayedForScoreLimit";

std::string TargetKey(GameModes mode) {
    return "LastMaxScoreForMode" + EnumName(mode);
}

}  // namespace

std::optional<TargetScores> TargetsOf(GameModes mode) {
    switch (mode) {
        case GameModes::MULT_5: return TargetScores{100, 150, 250};
        case GameModes::DRAW: return TargetScores{80, 120, 200};
        case GameModes::BLOCK: return TargetScores{50, 100, 150};
    }
    return std::nullopt;
}

int ScoreLimit::LoadAndGetMaxScore(GameModes mode) {
    return Preferences::GetInt(TargetKey(mode));
}

GameModes ScoreLimit::LastMode() {
    return static_cast<GameModes>(Preferences::GetInt(LastModeKey));
}

void ScoreLimit::SetMaximumScore(int maximum, GameModes gameMode) {
    maxMatchScore = maximum;
    Preferences::SetInt(TargetKey(gameMode), maximum);
    Preferences::SetInt(LastModeKey, static_cast<int>(gameMode));
}

void ScoreLimit::CheckIsValid(GameModes mode, int loadedValue) {
    const std::optional<TargetScores> targets = TargetsOf(mode);
    // A target that was never stored reads as 0, which no list holds, so for BLOCK it becomes 150.
    // Without a list, any value passes.
    const bool isValid = !targets || CollectionExtensions::Contains(*targets, loadedValue);
    SetMaximumScore(isValid ? loadedValue : targets->back(), mode);
}

void ScoreLimitVessra::CheckValidGameStates() {
    // Taken before the loop, because each LoadModeScore there overwrites the stored last mode.
    const GameModes lastMode = LastMode();
    for (const GameModes mode : EnumValues<GameModes>()) {
        LoadModeScore(mode);
        const std::optional<GameState> saved = SaveLoad::Load(mode);
        // maxMatchScore is this mode's target here, set just above: with 100 for BLOCK, a saved
        // 105 to 60 is dropped.
        if (saved && std::max(saved->score_player_one, saved->score_player_two) >= maxMatchScore) {
            SaveLoad::CleanSavedGame(mode);
        }
    }
    LoadModeScore(lastMode);
}

}  // namespace zezavedi::game
