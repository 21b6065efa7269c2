// The game's own rating prompt: it asks for stars and, after fewer than five, for written feedback.
#pragma once

#include <string>
#include <vector>

#include "contracts/ads/AdVisibilityBan.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zezavedi {
class ALocalizedTextBase;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Scrollbar;
class TextField;
}  // namespace zezavedi

namespace zezavedi::engagement {

// One object serves every showing and is only switched on and off. Its user listens to the events
// and closes the popup through HideAppRating, since a click on five stars or on submit leaves it
// open.
class AppRatingView final : public Component {
public:
    /// What the template provides.
    struct Parts {
        Ref<Canvas> AppRatingCanvas;
        Ref<CanvasGroup> PopupCanvasGroup;
        Ref<Button> BackgroundButton;
        std::vector<Ref<Button>> CloseButtons;

        // The page with the stars. ShowFeedbackPart keeps either this or SecondPartOfPopup active,
        // not both.
        Ref<SceneObject> FirstPartOfPopup;
        Ref<ALocalizedTextBase> EnjoyingGamePopupTitle;
        Ref<Button> OneToFourStarsButton;
        Ref<Button> FiveStarsButton;

        Ref<SceneObject> SecondPartOfPopup;
        Ref<TextField> GiveUsOpinionInputField;
        Ref<Scrollbar> ScrollBarOfInputField;
        Ref<Image> ScrollbarImage;
        Ref<Button> SubmitButton;
    };

    explicit AppRatingView(Parts parts) : _parts(std::move(parts)) {}

    Event<> OnUserClickedFiveStars;
    Event<> OnUserClickedOneToFourStars;
    // Carries the text as it stands in the field, even when it is empty.
    Event<const std::string&> OnUserClickedSubmitReview;

    /// The callback runs at every showing.
    void Setup(Action onUserSawAppRating) { _onUserSawAppRating = std::move(onUserSawAppRating); }
    void ShowRatingPopup();
    // Unlike Dismiss, it does not ask whether the popup is interactable, so code can also close it
    // during the fade-in.
    void HideAppRating(Action onComplete = {});

private:
    void OnCreate() override;
    void OnStart() override;

    void ConnectControls();
    void ShowFeedbackPart(bool feedback);
    void Submit();
    void Dismiss();
    void FadeTo(float alpha, Action then);

    Parts _parts;
    // Showing and hiding must pass this same ban, so that hiding lifts what showing imposed.
    AdVisibilityBan _adBanForAppRating{"AppRatingPopup"};
    Action _onUserSawAppRating;
    // The latest fade, kept so that the next one can cancel it.
    Tween _fade;
};

/// The template "AppRatingView".
SceneObject& BuildAppRatingView(SceneObject* parent);

}  // namespace zezavedi::engagement
