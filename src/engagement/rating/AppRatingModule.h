// Decides at which end of a round the player is asked to rate the game, and keeps the answer.
#pragma once

#include <memory>

#include "contracts/engagement/IAppRating.h"
#include "engagement/rating/AppRatingController.h"
#include "engagement/rating/AppRatingPopups.h"

namespace zezavedi {
class IConfigurationManager;
struct AppRatingConfiguration;
}  // namespace zezavedi

namespace zezavedi::engagement {

class AppRatingModule final : public IAppRating, public Owner {
public:
    static constexpr std::string_view DataPrefsKey = "AppRatingModuleData";

    /// Throws if the stored record cannot be read.
    AppRatingModule(IConfigurationManager& configurations, IRemoteConfig& remoteConfig, IMediator& mediator);

    void TriggerEvent() override;
    void PassGamePromotionPopup(Action callback) override;
    bool TryShowFakeAppRating() override;
    void ShowFakeAppRating() override;
    void SaveData() override;
    void ShowNativeRatingPopup() override;
    StoredData& Data() override { return _data; }

    /// Counts an end of a round, and shows the view if it is due.
    bool TryShowAppRatingPopup();

private:
    /// The handler of an answer: it posts the change, which is then saved.
    Action Recording(void (*change)(StoredData& data));
    void ListenToAnswers(IAppRatingCustomPopup& popup);

    const AppRatingConfiguration& _config;
    StoredData _data;
    AppRatingController _appRatingController;
    std::unique_ptr<IAppRatingPopup> _popup;
};
ZZ_MODULE(AppRatingModule);

}  // namespace zezavedi::engagement
