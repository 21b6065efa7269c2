/*
 * Shows and hides the footer, remembering the wish and the edge so that `Initialize` can replay
 * them. Requests to show end in `Show`, which records the wish, checks the bans and reports the
 * outcome on the bus.
 */
#include "ads/units/FooterAd.h"

#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/AdsMessages.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "native/device/Native.h"

namespace zezavedi::ads {

void FooterAd::Initialize(MediationBanner& mediationBanner, std::string adUnitId, bool showOnInitialize) {
    Attach(mediationBanner, std::move(adUnitId));
    PutOnEdge(false);
    // A wish beats the argument: after an early `Hide` the footer stays hidden even if
    // `showOnInitialize` is true.
    if (_unitWantsToBeShown.value_or(showOnInitialize)) {
        ShowOnEdge(_isOnTop);
    }
}

bool FooterAd::Show() {
    // Recorded before the ban check, so that a footer refused now appears when the ban is lifted.
    _unitWantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown()) {
        return false;
    }
    // The message tells what this call did: for a footer that was visible already it says `Hide`.
    const bool changed = SetVisibility(true);
    _mediator.Send(FooterToggled{.State = changed ? FooterState::Show : FooterState::Hide,
                                 .Position = IsOnTop() ? FooterPosition::Top : FooterPosition::Bottom});
    return changed;
}

bool FooterAd::ShowOnEdge(bool onTop) {
    _isOnTop = onTop;
    PutOnEdge(onTop);
    return Show();
}

void FooterAd::Hide() {
    _unitWantsToBeShown = false;
    SetVisibility(false);
}

Vec2 FooterAd::SizeInDp() const {
    return SizeInPixels() * Native::ConvertPixelsToDp(1);
}

// The base's ban handlers come through here too, so a footer that returns after a ban also sends
// `AdOpened`.
bool FooterAd::SetVisibility(bool isVisible) {
    const bool changed = AVisibilityControl::SetVisibility(isVisible);
    if (changed && isVisible) {
        _mediator.Send(AdOpened{_type});
    }
    return changed;
}

}  // namespace zezavedi::ads
