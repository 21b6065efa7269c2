/*
 * Carries a fullscreen request from Begin to its completion. _pending holds the completion
 * meanwhile, and Complete empties it, so whichever comes first, a tap on the blocker or Close,
 * ends the request and the other finds nothing left to end. Refuse answers requests that never
 * began and does not touch _pending.
 */
#include "ads/fullscreen/FullscreenAd.h"

#include <utility>

#include "ads/fullscreen/AdsBlocker.h"
#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "core/bus/IMediator.h"
#include "engine/base/Log.h"

namespace zezavedi::ads {
namespace {

bool Invoke(const FullscreenAd::Completion& completion, FullscreenResult result, std::string_view errorText) {
    try {
        completion(result);
        return true;
    } catch (...) {
        Log::Error("{}: {}", errorText, MessageOf(std::current_exception()));
        return false;
    }
}

}  // namespace

bool FullscreenAd::IsBusy() const {
    return _pending || _blocker.IsShown();
}

bool FullscreenAd::TryShow(MediationFullscreenUnit& wrapper) {
    bool isAccepted = false;
    Guarded([&] { isAccepted = wrapper.Show(); });
    return isAccepted;
}

void FullscreenAd::Refuse(const Completion& completion) const {
    Invoke(completion, {}, _errorTexts.OnRefusal);
}

void FullscreenAd::Begin(Completion completion, std::function<void()> onGivenUp) {
    _pending = std::move(completion);
    _blocker.ShowBlocker([this, onGivenUp = std::move(onGivenUp)] {
        // Runs before the completion, which may start another request whose state this would
        // otherwise wipe.
        if (onGivenUp) {
            onGivenUp();
        }
        Complete({});
    });
}

void FullscreenAd::AnnounceOpening() {
    _banManager.BanFooterAndMrec(VisibilityBanExtensions::FullscreenAdVisibilityBan());
    _mediator.Send(AdOpened{_type});
}

bool FullscreenAd::Close(FullscreenResult result) {
    _banManager.UnbanFooterAndMrec(VisibilityBanExtensions::FullscreenAdVisibilityBan());
    // Without a request of its own, the blocker may be up for the other unit's.
    if (_pending) {
        // Down before the completion runs, since a blocker still up would make IsBusy turn away
        // the next request.
        _blocker.HideBlocker();
    }
    return Complete(result);
}

bool FullscreenAd::Complete(FullscreenResult result) {
    // Taken first, since a completion may ask for the next ad.
    const Completion completion = std::exchange(_pending, nullptr);
    // With nothing pending the answer is true, so after a tap the closing still counts as
    // successful to the caller.
    return !completion || Invoke(completion, result, _errorTexts.OnClose);
}

}  // namespace zezavedi::ads
