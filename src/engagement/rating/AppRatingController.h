// Stands between the rating view and its module: keeps what the player did in the view, and decides whether
// it may be shown again.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace zezavedi {
class IMediator;
struct CoreConfiguration;
}  // namespace zezavedi

namespace zezavedi::engagement {

class AppRatingView;

struct AppRatingConfigData : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "AppRatingConfig";

    /// The least number of days between two showings of the view.
    int AppRatingDaysInterval = 7;
};
ZZ_RECORD(AppRatingConfigData, (ARemoteConfigData), (AppRatingDaysInterval));

enum class FakeAppRatingLastButtonPressed { None, OneToFourStars, FiveStars };
ZZ_ENUM(FakeAppRatingLastButtonPressed, None, OneToFourStars, FiveStars);

struct AppRatingControllerSaveData {
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::min();

    FakeAppRatingLastButtonPressed LastButtonPressed = FakeAppRatingLastButtonPressed::None;
    bool HasSubmittedAFakeReview = false;
    /// The last showing, in ticks of the local clock.
    std::int64_t LastTimeUserTriedToRate = Never;
};
ZZ_RECORD(AppRatingControllerSaveData, (),
          (LastButtonPressed, HasSubmittedAFakeReview, LastTimeUserTriedToRate));

/// What five stars lead to, on every platform: the game's page in the store.
class RatingLogicFiveStarsAndroid {
public:
    explicit RatingLogicFiveStarsAndroid(std::string bundleId) : _bundleId(std::move(bundleId)) {}

    /// Safe from any thread.
    void UserRatedFiveStars() const;

private:
    std::string _bundleId;
};

class AppRatingController : public Owner {
public:
    static constexpr std::string_view AppRatingControllerSaveKey = "AppRatingControllerDataV2";
    static constexpr std::string_view AppRatingControllerPreMigration = "AppRatingControllerData";

    AppRatingController(AppRatingView& view, Action setUserRatedFlagAction, const CoreConfiguration& core,
                        IMediator& mediator);

    bool IsAllowedToReshowAppRating() const;
    void ShowAppRating();
    /// Has the preferences written too.
    void SaveData() const;
    void SetConfigData(const AppRatingConfigData& configData) { _appRatingConfigData = configData; }
    void PassGamePromotionPopup(Action callback) { _showPromotionAction = std::move(callback); }

private:
    void LoadData(IMediator& mediator);
    void OnShown();
    void OnButtonPressed(FakeAppRatingLastButtonPressed button);
    void OnFiveStars();
    void OnSubmitReview(const std::string& text);

    Ref<AppRatingView> _view;
    RatingLogicFiveStarsAndroid _fiveStarsRatingLogic;
    Action _showPromotionAction;
    Action _setUserRatedFlagAction;
    AppRatingConfigData _appRatingConfigData;
    AppRatingControllerSaveData _controllerData;
};

}  // namespace zezavedi::engagement
