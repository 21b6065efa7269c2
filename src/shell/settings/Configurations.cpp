/*
 * Keeps the player's options in memory and writes them to the data cache as one record. A toggle
 * flips its option, raises the option's event and then saves; the sound toggle also sends a
 * message through the mediator before it saves. The start loads the record, or falls back to the
 * defaults and announces them.
 */
#include "shell/settings/Configurations.h"

#include "contracts/Services.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/storage/DataCache.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"

namespace zezavedi::game {
namespace {

// The option changes before the event is raised, so a listener that reads it back sees the new
// value.
void Flip(bool& option, const Event<bool>& changed) {
    option = !option;
    changed.Raise(option);
}

}  // namespace

Task<> Configurations::Initialize() {
    const Task<> frame = Wait::NextFrame();
    co_await frame;
    if (Load()) {
        AnnounceSound();
        co_return;
    }
    // Without a usable record the defaults are announced now, and again when the remote
    // configuration has been fetched.
    OnRemoteConfigReady();
    Services::RemoteConfig()->OnConfigFetched().Add(*this, [this] { OnRemoteConfigReady(); });
}

void Configurations::OnRemoteConfigReady() {
    AnnounceSound();
    OnToggleConfig.Raise(_data.IsFeatureEnabled);
}

void Configurations::AnnounceSound() const {
    Services::Mediator()->Send(SoundStateChanged{.IsOn = IsSoundEnabled()});
}

void Configurations::ToggleScoreHint() {
    Flip(_data.IsScoreHintEnabled, OnToggleScoreHint);
    Save();
}

void Configurations::ToggleMatching() {
    Flip(_data.IsHandMatchingTilesEnabled, OnToggleMatching);
    Save();
}

void Configurations::ToggleSound() {
    Flip(_data.IsSoundEnabled, OnToggleSound);
    AnnounceSound();
    Save();
}

void Configurations::ToggleConfig() {
    Flip(_data.IsFeatureEnabled, OnToggleConfig);
    Save();
}

void Configurations::Save() const {
    DataCache::SaveData(Data::DataCacheKey, _data);
}

bool Configurations::Load() {
    std::optional<Data> stored;
    try {
        stored = DataCache::LoadData<Data>(Data::DataCacheKey);
    } catch (const std::exception& error) {
        Log::Error("The stored options are damaged, so the defaults apply: {}", error.what());
    }
    // Both a missing and a damaged record leave stored empty, which resets any options changed
    // earlier to the defaults.
    _data = stored.value_or(Data());
    return stored.has_value();
}

void Configurations::ClearData() {
    DataCache::RemoveData(Data::DataCacheKey);
}

}  // namespace zezavedi::game
