// Asks the player to rate the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/description/Description.h"
#include "engine/base/Event.h"

namespace zezavedi {

class IAppRating {
public:
    /// The dates are local times in their binary form; 0 is never.
    struct StoredData {
        int LaunchCount = 0;
        /// The ends of rounds at which the module was asked.
        int EventCount = 0;
        bool RateClicked = false;
        bool DontShow = false;
        std::int64_t DateReminderPressed = 0;
        std::int64_t DateFirstLaunched = 0;
        std::optional<std::string> AppVersion;
    };

    virtual ~IAppRating() = default;

    /// For a game that chooses the moment itself: shows a prompt if one is due.
    virtual void TriggerEvent() = 0;
    /// The callback runs after feedback that mentions ads.
    virtual void PassGamePromotionPopup(Action callback) = 0;
    /// The "fake" prompt is the game's own view, as opposed to the system's.
    virtual bool TryShowFakeAppRating() = 0;
    virtual void ShowFakeAppRating() = 0;
    virtual void SaveData() = 0;
    virtual void ShowNativeRatingPopup() = 0;
    virtual StoredData& Data() = 0;
};
ZZ_RECORD(IAppRating::StoredData, (),
          (LaunchCount, EventCount, RateClicked, DontShow, DateReminderPressed, DateFirstLaunched,
           AppVersion));
ZZ_NAMED(IAppRating);

class PlaceholderAppRating : public IAppRating {
public:
    void TriggerEvent() override {}
    void PassGamePromotionPopup(Action) override {}
    bool TryShowFakeAppRating() override { return false; }
    void ShowFakeAppRating() override {}
    void SaveData() override {}
    void ShowNativeRatingPopup() override {}
    StoredData& Data() override { return _data; }

private:
    StoredData _data;
};
ZZ_MODULE(PlaceholderAppRating);

}  // namespace zezavedi
