/*
 * Turns what the player does in the rating view into a saved record, and answers from that record
 * whether the view may come up again. The constructor loads the record before it subscribes to the
 * view's answers, so that no handler changes a record that is yet to be replaced. Each handler
 * changes the record and saves it before it hides the view or leaves for the store.
 */
#include "engagement/rating/AppRatingController.h"

#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/runtime/PlayerPrefsSaver.h"
#include "core/runtime/ThreadManager.h"
#include "core/storage/DataCache.h"
#include "core/util/HandledException.h"
#include "core/util/time/DateTime.h"
#include "engagement/rating/AppRatingView.h"
#include "engagement/rating/RatingTextChecker.h"
#include "native/apps/DeviceApps.h"

namespace zezavedi::engagement {

// The id is copied into the posted call, which may run after this object is gone.
void RatingLogicFiveStarsAndroid::UserRatedFiveStars() const {
    ThreadManager::Instance().RunOnMainThread(
        [bundleId = _bundleId] { PackageManager::LaunchStoreForApp(bundleId); });
}

AppRatingController::AppRatingController(AppRatingView& view, Action setUserRatedFlagAction,
                                         const CoreConfiguration& core, IMediator& mediator)
    : _view(view),
      _fiveStarsRatingLogic(core.BundleId),
      _setUserRatedFlagAction(std::move(setUserRatedFlagAction)) {
    view.Setup(WhileAlive(*this, [this] { OnShown(); }));
    LoadData(mediator);
    view.OnUserClickedFiveStars.Add(*this, [this] { OnFiveStars(); });
    view.OnUserClickedSubmitReview.Add(*this, [this](const std::string& text) { OnSubmitReview(text); });
    view.OnUserClickedOneToFourStars.Add(
        *this, [this] { OnButtonPressed(FakeAppRatingLastButtonPressed::OneToFourStars); });
}

bool AppRatingController::IsAllowedToReshowAppRating() const {
    if (_controllerData.HasSubmittedAFakeReview) {
        return false;
    }
    // In bare ticks, so that "never", or any other number that is no date, is simply long ago or far ahead.
    const std::int64_t shown = _controllerData.LastTimeUserTriedToRate;
    const std::int64_t now = DateTime::Now().Ticks();
    // `Never` is the smallest 64-bit number, and the test for a negative comes first because
    // subtracting it would overflow. With an interval of 7, a showing 6.9 days ago still blocks
    // and one 7 days ago does not. A time in the future gives negative days and blocks too.
    return shown < 0 || TimeSpan(now - shown).TotalDays() >= _appRatingConfigData.AppRatingDaysInterval;
}

void AppRatingController::ShowAppRating() {
    _view->ShowRatingPopup();
}

void AppRatingController::SaveData() const {
    DataCache::SaveData(AppRatingControllerSaveKey, _controllerData);
    // Not at once: the prompt comes while a match is being recorded, and half of that must not be written.
    PlayerPrefsSaver::Save();
}

void AppRatingController::LoadData(IMediator& mediator) {
    try {
        // An entry under the old key counts as an answer, whatever time it holds. The new record
        // is saved before the old one is removed; if the removal fails to happen, the next launch
        // repeats the same migration.
        if (DataCache::HasData(AppRatingControllerPreMigration)) {
            _controllerData = {
                .HasSubmittedAFakeReview = true,
                .LastTimeUserTriedToRate = DataCache::GetLong(AppRatingControllerPreMigration)};
            SaveData();
            DataCache::RemoveData(AppRatingControllerPreMigration);
        } else if (const auto stored =
                       DataCache::LoadData<AppRatingControllerSaveData>(AppRatingControllerSaveKey)) {
            _controllerData = *stored;
        }
    } catch (const std::exception&) {
        // Better never to ask again than to ask someone who has answered.
        _controllerData = {.HasSubmittedAFakeReview = true};
        mediator.LogException(HandledException(std::current_exception(), ""));
    }
}

// The interval starts with the showing itself, so closing the view without an answer uses it up as
// well.
void AppRatingController::OnShown() {
    _controllerData.LastTimeUserTriedToRate = DateTime::Now().Ticks();
    SaveData();
}

void AppRatingController::OnButtonPressed(FakeAppRatingLastButtonPressed button) {
    _controllerData.LastButtonPressed = button;
    SaveData();
}

void AppRatingController::OnFiveStars() {
    OnButtonPressed(FakeAppRatingLastButtonPressed::FiveStars);
    // This flag belongs to the module's record and is set through the action it passed in. It is
    // separate from the button saved just before.
    _setUserRatedFlagAction();
    _view->HideAppRating();
    _fiveStarsRatingLogic.UserRatedFiveStars();
}

// The review counts as submitted whatever the text is. The check decides just whether the
// promotion action goes along to the view; otherwise an empty action does.
void AppRatingController::OnSubmitReview(const std::string& text) {
    _controllerData.HasSubmittedAFakeReview = true;
    SaveData();
    _view->HideAppRating(RatingTextChecker::CheckText(text) ? _showPromotionAction : Action());
}

}  // namespace zezavedi::engagement
