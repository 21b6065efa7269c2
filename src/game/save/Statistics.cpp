#include "game/save/Statistics.h"

#include <algorithm>

#include "core/runtime/PlayerPrefsSaver.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::game::Statistics {

namespace {

struct Counters {
    int Played = 0;
    int Won = 0;
    int Lost = 0;
    int HighScore = 0;
};

struct StoredCounter {
    /// The mode's name follows it.
    const char* KeyPrefix;
    int Counters::*Value;
};

constexpr StoredCounter StoredCounters[] = {
    {"games_played_", &Counters::Played},
    {"games_won_", &Counters::Won},
    {"games_lost_", &Counters::Lost},
    {"high_score_", &Counters::HighScore},
};

void Store(GameModes mode, const Counters& counters) {
    for (const StoredCounter& counter : StoredCounters) {
        Preferences::SetInt(counter.KeyPrefix + EnumName(mode), counters.*counter.Value);
    }
    PlayerPrefsSaver::Save();
}

}  // namespace

void CheckStatistics(GameModes mode, bool win, int score) {
    LoadStatistics(mode);
    Counters& counters = PerLaunch<Counters>();
    ++counters.Played;
    ++(win ? counters.Won : counters.Lost);
    counters.HighScore = std::max(counters.HighScore, score);
    StoreStatistics(mode);
}

void LoadStatistics(GameModes mode) {
    if (!IsDefined(mode)) {
        return;
    }
    for (const StoredCounter& counter : StoredCounters) {
        PerLaunch<Counters>().*counter.Value = Preferences::GetInt(counter.KeyPrefix + EnumName(mode));
    }
}

void StoreStatistics(GameModes mode) {
    Store(mode, PerLaunch<Counters>());
}

int GetGamesPlayed() {
    return PerLaunch<Counters>().Played;
}

int GetGamesWon() {
    return PerLaunch<Counters>().Won;
}

int GetGamesLost() {
    return PerLaunch<Counters>().Lost;
}

int GetHighScore() {
    return PerLaunch<Counters>().HighScore;
}

void CleanValues(GameModes mode) {
    Store(mode, {});
}

void CleanValues() {
    for (const GameModes mode : EnumValues<GameModes>()) {
        CleanValues(mode);
    }
}

}  // namespace zezavedi::game::Statistics
