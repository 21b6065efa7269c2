/*
 * Fades the rating popup in and out and turns its buttons into events. Showing it bans the footer
 * and MREC ads, and hiding it lifts that ban, so the two calls belong together. Both fades go
 * through one helper that locks the popup first; only the end of a fade-in unlocks it, and a
 * dismissal is ignored while it is locked. Fewer than five stars leads to the feedback page, whose
 * text goes first to the listeners and then to customer support.
 */
#include "engagement/rating/AppRatingView.h"

#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/engagement/ICustomerSupport.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/TextField.h"
#include "localization/components/LocalizedText.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {
namespace {

constexpr float FadeSeconds = 0.4F;

}  // namespace

void AppRatingView::ShowRatingPopup() {
    if (_onUserSawAppRating) {
        _onUserSawAppRating();
    }
    _parts.GiveUsOpinionInputField->SetText("");

    Object().SetActive(true);
    // Without this the fade-in would begin at whatever alpha the last fade left.
    _parts.PopupCanvasGroup->SetAlpha(0);
    FadeTo(1, [this] { _parts.PopupCanvasGroup->SetInteractable(true); });
    ShowFeedbackPart(false);
    Services::AdVisibilityBanManager()->BanFooterAndMrec(_adBanForAppRating);
    // The back key must not reach the screen beneath.
    Input::Capture(Object(), [this] { Dismiss(); });
}

void AppRatingView::HideAppRating(Action onComplete) {
    // Lifted before the fade, so the ads need not wait for its 0.4 seconds.
    Services::AdVisibilityBanManager()->UnbanFooterAndMrec(_adBanForAppRating);
    // The object is switched off before onComplete runs, so a callback that shows the popup again
    // does not have it hidden right afterwards.
    FadeTo(0, [this, onComplete = std::move(onComplete)] {
        Object().SetActive(false);
        if (onComplete) {
            onComplete();
        }
    });
}

void AppRatingView::OnCreate() {
    Object().SetActive(false);
}

void AppRatingView::OnStart() {
    const std::string& appName = Services::Configurations()->Get<CoreConfiguration>().AppName;
    _parts.EnjoyingGamePopupTitle->UpdateParameters({appName}, true);

    // The reference resolution is passed along unchanged; only the matching depends on the device.
    _parts.AppRatingCanvas->SetScaler(
        {.ReferenceResolution = _parts.AppRatingCanvas->Scaler().ReferenceResolution,
         .MatchWidthOrHeight = Native::IsTablet() ? 1.0F : 0.0F});
    ConnectControls();
}

void AppRatingView::ConnectControls() {
    _parts.BackgroundButton->Clicked.Add(*this, [this] { Dismiss(); });
    for (const Ref<Button>& close : _parts.CloseButtons) {
        close->Clicked.Add(*this, [this] { Dismiss(); });
    }
    _parts.OneToFourStarsButton->Clicked.Add(*this, [this] {
        OnUserClickedOneToFourStars.Raise();
        ShowFeedbackPart(true);
    });
    _parts.FiveStarsButton->Clicked.Add(*this, [this] { OnUserClickedFiveStars.Raise(); });
    _parts.SubmitButton->Clicked.Add(*this, [this] { Submit(); });

    _parts.ScrollbarImage->SetEnabled(false);
    _parts.GiveUsOpinionInputField->ValueChanged.Add(*this, [this](const std::string& /*text*/) {
        // A handle that fills the bar means that all the text is visible: a share of 1 hides the
        // image, 0.5 shows it.
        _parts.ScrollbarImage->SetEnabled(_parts.ScrollBarOfInputField->HandleShare() < 1);
    });
}

void AppRatingView::ShowFeedbackPart(bool feedback) {
    _parts.FirstPartOfPopup->SetActive(!feedback);
    _parts.SecondPartOfPopup->SetActive(feedback);
}

void AppRatingView::Submit() {
    // A copy, so a listener that clears the field cannot change what support receives.
    const std::string text = _parts.GiveUsOpinionInputField->Text();
    OnUserClickedSubmitReview.Raise(text);
    Services::CustomerSupport()->SendAppRatingMessage(text);
}

void AppRatingView::Dismiss() {
    if (_parts.PopupCanvasGroup->IsInteractable()) {
        HideAppRating();
    }
}

void AppRatingView::FadeTo(float alpha, Action then) {
    // An older fade would otherwise go on driving the same alpha.
    _fade.Cancel();
    _parts.PopupCanvasGroup->SetInteractable(false);
    // Shielded, since leaving a match cancels every other tween, and the view would stay as a wall.
    _fade = Tweens::Shielded(Tweens::Fade(*_parts.PopupCanvasGroup, alpha, FadeSeconds))
                .Unscaled()
                .Then(std::move(then));
}

}  // namespace zezavedi::engagement
