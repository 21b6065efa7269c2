/*
 * Picks the rating pop-up for the running platform and turns what it reports into events. On
 * Android a dialog asks for stars, and its answer is carried to the main thread, where it raises
 * an event and may lead on to a notice or to the store. The iOS pop-up raises one fixed event,
 * while the editor's and the dummy raise none and therefore implement the plainer interface.
 */
#include "engagement/rating/AppRatingPopups.h"

#include "core/config/CoreConfiguration.h"
#include "core/runtime/ThreadManager.h"
#include "engagement/rating/AppRatingController.h"
#include "engine/async/MainThread.h"
#include "localization/LocalizationController.h"
#include "native/device/Native.h"
#include "native/dialogs/EditorUiDialog.h"
#include "native/dialogs/NativePopups.h"
#include "native/plugins/AndroidAppRating.h"

namespace zezavedi::engagement {
namespace {

using LocalizationController::Get;

// Must outlive its dialog for an answer to count: the callbacks are bound to this object's life
// and do nothing once it is gone.
class AppRatingPopupAndroid final : public IAppRatingCustomPopup, public Owner {
public:
    explicit AppRatingPopupAndroid(const CoreConfiguration& core)
        : _appName(core.AppName), _store(core.BundleId) {}

    void ShowRatingPopup() override {
        ThreadManager::Instance().RunOnMainThread(*this, [this] { ShowDialog(); });
    }

private:
    static constexpr int LeastStarsForReview = 4;

    /// The dialog answers on the plug-in's thread, where no text can be looked up and no event raised.
    template <class Answer>
    auto OnMainThread(Answer answer) const {
        // The arguments are copied into the posted call, since the plug-in's own call has returned
        // by the time the main thread runs it. The check for life is wrapped around `answer`
        // itself, and so happens on the main thread, just before the handler runs.
        return [answer = WhileAlive(*this, answer)](auto... arguments) {
            MainThread::Post([=] { answer(arguments...); });
        };
    }

    void ShowDialog() {
        // Cancelling the dialog counts as asking to be reminded, so both callbacks share this
        // handler.
        const auto remindLater = OnMainThread([this] { OnRemindMeLater.Raise(); });
        AndroidAppRating::ShowRatingDialog(
            Get("qv_android_rating_popup_enjoying_title", "Enjoying {0}?", {_appName}),
            Get("qv_android_rating_popup_enjoying_message"),
            Get("qv_android_rating_popup_enjoying_positive_button"),
            Get("qv_android_rating_popup_enjoying_negative_button"),
            Get("qv_android_rating_popup_enjoying_neutral_button"),
            {.OnNegativeClicked = OnMainThread([this] { OnNeverRemind.Raise(); }),
             .OnNeutralClicked = remindLater,
             .OnPositiveClicked = OnMainThread([this](int stars) { OnStarsChosen(stars); }),
             .OnCancelClicked = remindLater});
    }

    // With 0 stars nothing is raised, and the dialog opens again after the notice. From 1 to 3
    // stars the rating is recorded and a notice follows; 4 or 5 lead to the question about the
    // store.
    void OnStarsChosen(int stars) {
        if (stars == 0) {
            NativePopups::Notify("", Get("qv_android_rating_popup_notify_message"),
                                 Get("qv_android_rating_popup_notify_button"),
                                 WhileAlive(*this, [this] { ShowRatingPopup(); }));
            return;
        }
        // Raised before the store is offered, so the player counts as having rated even after
        // declining to go there.
        OnRated.Raise();
        if (stars < LeastStarsForReview) {
            NativePopups::Notify("", Get("qv_android_rating_popup_email_question_message"),
                                 Get("qv_android_rating_popup_email_question_button"), {});
            return;
        }
        NativePopups::Question(Get("qv_android_rating_popup_review_title"),
                               Get("qv_android_rating_popup_review_message"),
                               Get("qv_android_rating_popup_review_positive_button"),
                               [store = _store] { store.UserRatedFiveStars(); },
                               Get("qv_android_rating_popup_review_negative_button"), {});
    }

    std::string _appName;
    RatingLogicFiveStarsAndroid _store;
};

/// The system never says what the player did with its prompt.
class AppRatingPopupIos final : public IAppRatingCustomPopup {
    void ShowRatingPopup() override {
        NativeRating::ShowRatingPopup();
        // Treating each prompt as a reminder starts the module's cooldown, which keeps the prompt
        // from returning at the very next event.
        OnRemindMeLater.Raise();
    }
};

class AppRatingPopupEditor final : public IAppRatingPopup {
    void ShowRatingPopup() override {
        EditorUiDialog::Alert("AppRatingPopupEditor", "ShowRatingPopup", {"OK"}, {});
    }
};

// Lets the module call its pop-up without a null check on platforms that have none.
class AppRatingPopupDummy final : public IAppRatingPopup {
    void ShowRatingPopup() override {}
};

}  // namespace

// The editor is tested first, so its alert wins whatever the other two tests would say. The result
// is never null.
std::unique_ptr<IAppRatingPopup> AppRatingPopupFactory::CreateImplementation(const CoreConfiguration& core) {
    if (Native::IsEditor()) {
        return std::make_unique<AppRatingPopupEditor>();
    }
    if (Native::IsAndroid()) {
        return std::make_unique<AppRatingPopupAndroid>(core);
    }
    if (Native::IsIos()) {
        return std::make_unique<AppRatingPopupIos>();
    }
    return std::make_unique<AppRatingPopupDummy>();
}

}  // namespace zezavedi::engagement
