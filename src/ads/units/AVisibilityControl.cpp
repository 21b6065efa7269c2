/*
 * Decides when a placed ad is visible, from the game's wish, the bans on its type and whether a
 * wrapper is attached. A new ban hides the ad without touching the wish, which lets the ad return
 * once nothing forbids it. Both directions go through the virtual `SetVisibility`, so a derived
 * unit can react to bans as well.
 */
#include "ads/units/AVisibilityControl.h"

#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "engine/base/Log.h"

namespace zezavedi::ads {

AVisibilityControl::AVisibilityControl(AdType type, IMediator& mediator, IAdVisibilityBanManager& banManager)
    : AdUnit(type, mediator, banManager) {
    banManager.OnVisibilityBanAdded().Add(*this, [this](AdType banned, const AdVisibilityBan&) {
        if (banned == _type) {
            SetVisibility(false);
        }
    });
    banManager.OnVisibilityBanRemoved().Add(*this, [this](AdType freed, const AdVisibilityBan&) {
        // One ban fewer may still leave others on the same type, hence the second question to the
        // manager.
        if (freed == _type && IsAdUnitAllowedToBeShown() && _unitWantsToBeShown.value_or(false)) {
            SetVisibility(true);
        }
    });
}

void AVisibilityControl::Attach(MediationPlacedUnit& wrapper, std::string adUnitId) {
    _wrapper = &wrapper;
    wrapper.OnAdLoaded.Add(*this, [this] {
        Measure();
        _isLoaded = true;
    });
    ReportFrom(wrapper, std::move(adUnitId));
}

void AVisibilityControl::Measure() {
    if (!_sizeInPixels) {
        _sizeInPixels = Vec2{_wrapper->GetWidthInPixels(), _wrapper->GetHeightInPixels()};
    }
}

void AVisibilityControl::PutOnEdge(bool onTop) {
    if (_wrapper != nullptr) {
        Guarded([&] { onTop ? _wrapper->PutOnTop() : _wrapper->PutOnBottom(); });
    }
}

bool AVisibilityControl::SetVisibility(bool isVisible) {
    // Before attachment the flag stays false, so the first request after it still reaches the
    // plug-in.
    if (_currentlyVisible == isVisible || _wrapper == nullptr) {
        return false;
    }
    _currentlyVisible = isVisible;
    Guarded([&] { isVisible ? _wrapper->Show() : _wrapper->Hide(); });
    return true;
}

}  // namespace zezavedi::ads
