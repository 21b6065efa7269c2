/*
 * Blocks input under a fullscreen ad and gives the player a way out. Show stores the action, notes
 * the time and listens for AdOpened; a tap that is accepted goes from OnTap to Hide, which runs
 * the action at most once for each Show. Elapsed time is not counted per frame but worked out from
 * the timestamp taken in Show. The listening is tied to _whileShown, which both Show and Hide
 * renew, so that it belongs to one showing.
 */
#include "ads/fullscreen/BlockerActivator.h"

#include <utility>

#include "contracts/Services.h"
#include "contracts/ads/AdsMessages.h"
#include "core/bus/IMediator.h"
#include "core/util/text/Numbers.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "sdk/Installed.h"
#include "sdk/firebase/CrashReporter.h"
#include "style/ImageRotator.h"
#include "style/Widgets.h"

namespace zezavedi::ads {
namespace {

constexpr Color VisibleColor{1, 0, 0, 0.5F};
constexpr Color EnabledColor{0, 1, 0, 0.5F};
constexpr float SpinnerSize = 96;

}  // namespace

BlockerActivator::BlockerActivator(Button& button, Image& image, SceneObject& spinner)
    : _button(button), _image(image), _spinner(spinner), _ownColor(image.GetColor()) {
    button.Clicked.Add(*this, [this] { OnTap(); });
}

void BlockerActivator::Show(Action onTap) {
    _wasAdShown = false;
    _blockerShownTimestamp = Time::UnscaledNow();
    _callbackAction = std::move(onTap);
    _spinner->SetActive(true);
    Object().SetActive(true);

    _whileShown.Renew();
    Services::Mediator()->Listen<AdOpened>(_whileShown, [this](const AdOpened& opened) {
        if (opened.AdType == AdType::Interstitial) {
            _wasAdShown = true;
        }
        if (opened.AdType == AdType::Interstitial || opened.AdType == AdType::Rewarded) {
            _spinner->SetActive(false);
        }
    });
}

void BlockerActivator::Hide(bool withCallback) {
    _whileShown.Renew();
    Object().SetActive(false);
    // Taken first, since the action may show the blocker again.
    if (const Action action = std::exchange(_callbackAction, nullptr); action && withCallback) {
        action();
    }
}

void BlockerActivator::Update() {
    const bool takesTaps = _button->IsInteractable() && SecondsShown() >= TimeoutInSeconds;
    const Color tint = takesTaps ? EnabledColor : VisibleColor;
    _image->SetColor(IsVisible ? tint : _ownColor);
}

void BlockerActivator::OnTap() {
    // Without an interstitial, a tap at 2.9 s is ignored and one at 3 s is accepted; once an
    // interstitial has opened, a tap counts at once. A rewarded ad that opens only stops the
    // spinner and leaves the wait in force.
    if (!_wasAdShown && SecondsShown() < TimeoutInSeconds) {
        return;
    }
    const std::string line = fmt::format("Blocker used, tap at {0} interstitial {1}shown",
                                         FixedText(SecondsShown(), 3), _wasAdShown ? "" : "not ");
    // Guarded, so that a reporter that throws cannot keep Hide from being reached.
    Guarded([&] { sdk::Get<sdk::ICrashReporter>().Log(line); });
    Log::Info(line);
    Hide(true);
}

float BlockerActivator::SecondsShown() const {
    // Subtracted as doubles and narrowed afterwards, or the fractions would grow coarse in a long
    // session.
    return static_cast<float>(Time::UnscaledNow() - _blockerShownTimestamp);
}

SceneObject& BuildInteractionBlocker(SceneObject* parent) {
    using namespace style;
    SceneObject& blocker =
        AddCanvas("FullscreenAdInteractionBlocker", Layers::Loading, CanvasFit::Whole, parent).Object();
    auto& image = blocker.Add<Image>(Colors::Backdrop);
    auto& button = blocker.Add<Button>();
    button.SetTints(TintSet::None());
    SceneObject& spinner =
        AddPicture(blocker, "Spinner", Icons::Spinner, Centered(Vec2(SpinnerSize)), Colors::Gold).Object();
    spinner.Add<ImageRotator>();
    blocker.Add<BlockerActivator>(button, image, spinner);
    return blocker;
}

}  // namespace zezavedi::ads
