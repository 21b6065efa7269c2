// The player's options, and the component that keeps them.
#pragma once

#include <optional>
#include <string_view>

#include "core/description/Declarations.h"
#include "core/runtime/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"

namespace zezavedi::game {

/// The stored options are loaded a frame after the start; until then the defaults answer.
class Configurations final : public SingletonComponent<Configurations> {
public:
    struct Data {
        static constexpr std::string_view DataCacheKey = "GameConfigs";

        bool IsScoreHintEnabled = true;
        /// Only the tiles that fit can be picked, and the others are dimmed.
        bool IsHandMatchingTilesEnabled = true;
        bool IsSoundEnabled = true;
        bool IsFeatureEnabled = true;
    };

    /// Raised with the new value, before it is stored.
    Event<bool> OnToggleScoreHint;
    Event<bool> OnToggleMatching;
    Event<bool> OnToggleSound;
    Event<bool> OnToggleConfig;

    bool IsScoreHintEnabled() const { return _data.IsScoreHintEnabled; }
    bool IsHandMatchingTilesEnabled() const { return _data.IsHandMatchingTilesEnabled; }
    bool IsSoundEnabled() const { return _data.IsSoundEnabled; }
    /// Whatever the record holds.
    bool IsFeatureEnabled() const { return true; }

    /// Unlike the toggles, these tell nobody and store nothing.
    void SetIsScoreHintEnabled(bool on) { _data.IsScoreHintEnabled = on; }
    void SetIsHandMatchingTilesEnabled(bool on) { _data.IsHandMatchingTilesEnabled = on; }
    void SetIsSoundEnabled(bool on) { _data.IsSoundEnabled = on; }
    void SetIsFeatureEnabled(bool on) { _data.IsFeatureEnabled = on; }

    void ToggleScoreHint();
    void ToggleMatching();
    void ToggleSound();
    void ToggleConfig();

    void Save() const;
    /// False, with the defaults in force, when nothing is stored or the record is damaged.
    bool Load();
    /// Removes the stored record; the options in force stay.
    static void ClearData();

private:
    void OnStart() override { Initialize(); }

    Task<> Initialize();
    void OnRemoteConfigReady();
    void AnnounceSound() const;

    Data _data;
};
ZZ_RECORD(Configurations::Data, (),
          (IsScoreHintEnabled, IsHandMatchingTilesEnabled, IsSoundEnabled, IsFeatureEnabled));

}  // namespace zezavedi::game
