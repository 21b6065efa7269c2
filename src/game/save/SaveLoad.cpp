/*
 * Stores one match record per mode through DataCache, under the mode's name, and the mode saved
 * last under a key of its own. The overloads without a mode ask PlayerConfiguration for the
 * current one and pass it on. LoadLastGame sets that current mode first, so its call to Load()
 * reaches the record that belongs to it.
 */
#include "game/save/SaveLoad.h"

#include "core/runtime/PlayerPrefsSaver.h"
#include "core/storage/DataCache.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Preferences.h"
#include "game/model/PlayerConfiguration.h"

namespace zezavedi::game::SaveLoad {
namespace {

constexpr std::string_view LastModeKey = "last_mode";

struct Switches {
    bool saveEnabled = true;
    bool loadEnabled = true;
};

}  // namespace

void Save(const GameState& state) {
    Save(state, PlayerConfiguration::GetGameMode());
}

void Save(const GameState& state, GameModes mode) {
    if (!PerLaunch<Switches>().saveEnabled) {
        return;
    }
    DataCache::SaveData(EnumName(mode), state);
    // Stored as the enumerator's number, so renumbering GameModes would make LoadLastGame open
    // another mode.
    Preferences::SetInt(LastModeKey, static_cast<int>(mode));
    PlayerPrefsSaver::Save();
}

std::optional<GameState> Load() {
    return Load(PlayerConfiguration::GetGameMode());
}

std::optional<GameState> Load(GameModes mode) {
    if (!PerLaunch<Switches>().loadEnabled) {
        return std::nullopt;
    }
    try {
        return DataCache::LoadData<GameState>(EnumName(mode));
    } catch (const std::exception& error) {
        Log::Warning("The saved match {} cannot be read and counts as absent: {}", EnumName(mode),
                     error.what());
        // The mode that failed is cleared, which need not be the current one.
        CleanSavedGame(mode);
        return std::nullopt;
    }
}

std::optional<GameState> LoadLastGame() {
    if (!PerLaunch<Switches>().loadEnabled) {
        return std::nullopt;
    }
    const auto lastMode = static_cast<GameModes>(Preferences::GetInt(LastModeKey));
    // The stored number may match no mode, and MULT_5 then stands in. The mode stays set even when
    // no match is found for it.
    PlayerConfiguration::SetGameMode(IsDefined(lastMode) ? lastMode : GameModes::MULT_5);
    return Load();
}

void CleanSavedGame() {
    CleanSavedGame(PlayerConfiguration::GetGameMode());
}

void CleanSavedGame(GameModes mode) {
    Preferences::SetString(EnumName(mode), {});
    PlayerPrefsSaver::Save();
}

void SetSaveEnabled(bool enabled) {
    PerLaunch<Switches>().saveEnabled = enabled;
}

void SetLoadEnabled(bool enabled) {
    PerLaunch<Switches>().loadEnabled = enabled;
}

}  // namespace zezavedi::game::SaveLoad
