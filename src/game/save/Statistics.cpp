/*
 * Holds one set of counters in memory and copies it to and from the preferences, one integer for
 * each counter and mode. CheckStatistics loads a mode's set, updates it and stores it again. The
 * getters read the same set, so they answer for whichever mode was loaded last. The Clean
 * functions write zeros to the preferences and leave the set in memory as it is.
 */
#include "game/save/Statistics.h"

#include <algorithm>

#include "core/runtime/PlayerPrefsSaver.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::game::Statistics {
namespace {

struct Counters {
    int games_played = 0;
    int games_won = 0;
    int games_lost = 0;
    int high_score = 0;
};

struct StoredCounter {
    /// The mode's name follows it.
    const char* KeyPrefix;
    int Counters::*Value;
};

// Loading and storing both walk this table, so a new counter needs a field above and a row here.
// Changing a prefix would cut off the values already stored under it.
constexpr StoredCounter StoredCounters[] = {
    {"games_played_", &Counters::games_played},
    {"games_won_", &Counters::games_won},
    {"games_lost_", &Counters::games_lost},
    {"high_score_", &Counters::high_score},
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
    ++counters.games_played;
    // The conditional yields the counter itself, not a copy, so the increment reaches the set in
    // memory.
    ++(win ? counters.games_won : counters.games_lost);
    counters.high_score = std::max(counters.high_score, score);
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
    return PerLaunch<Counters>().games_played;
}

int GetGamesWon() {
    return PerLaunch<Counters>().games_won;
}

int GetGamesLost() {
    return PerLaunch<Counters>().games_lost;
}

int GetHighScore() {
    return PerLaunch<Counters>().high_score;
}

void CleanAllFives() {
    Store(GameModes::MULT_5, {});
}

void CleanDraw() {
    Store(GameModes::DRAW, {});
}

void CleanBlock() {
    Store(GameModes::BLOCK, {});
}

void CleanValues() {
    CleanAllFives();
    CleanDraw();
    CleanBlock();
}

}  // namespace zezavedi::game::Statistics
