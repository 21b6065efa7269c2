/*
 * Carries the clients' events over to the main thread and works out positions for the MREC. The
 * constructors relay client events to the unit's events of the same name. A load takes a longer
 * path: its details are first stored under a lock, where the getters read them, and then a bare
 * notification is posted.
 */
#include "ads/mediation/MediationUnits.h"

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/runtime/Screen.h"

namespace zezavedi::ads {
namespace {

struct LoadedAd {
    float Revenue = 0;
    std::string AdapterName;
    std::string CreativeId;
};

}  // namespace

/// Written on the plug-in's threads and read on the main one.
class MediationUnit::LastLoad {
public:
    // Returns a copy, so the caller can use the strings after the lock is released, even if
    // another load replaces them.
    LoadedAd Get() const {
        const std::scoped_lock lock(_mutex);
        return _ad;
    }

    void Set(LoadedAd ad) {
        const std::scoped_lock lock(_mutex);
        _ad = std::move(ad);
    }

private:
    mutable std::mutex _mutex;
    LoadedAd _ad;
};

MediationUnit::MediationUnit(IAdClient& client) : _lastLoad(std::make_shared<LastLoad>()) {
    // Captures the shared storage and a copy of the event instead of `this`, so a callback on a
    // plug-in thread does not depend on the unit still being alive.
    client.OnAdLoaded.Add(*this, [lastLoad = _lastLoad, loaded = OnAdLoaded](
                                     float revenue, const std::string& adapter, const std::string& creative) {
        // Stored before the post, so a listener on the main thread finds this ad or a newer one.
        lastLoad->Set({revenue, adapter, creative});
        loaded.Post();
    });
    client.OnPaidEvent.RelayToMainThread(*this, OnPaidEvent);
}

float MediationUnit::ExpectedImpressionRevenue() const {
    return _lastLoad->Get().Revenue;
}

std::string MediationUnit::LoadedAdapterName() const {
    return _lastLoad->Get().AdapterName;
}

std::string MediationUnit::LoadedCreativeId() const {
    return _lastLoad->Get().CreativeId;
}

MediationBanner::MediationBanner(IBannerClient& client) : MediationPlacedUnit(client) {
    client.OnAdPresentScreen.RelayToMainThread(*this, OnAdPresentScreen);
    client.OnAdDismissScreen.RelayToMainThread(*this, OnAdDismissScreen);
}

MediationMrec::MediationMrec(IMrecClient& client, std::function<float()> deviceDensity)
    : MediationPlacedUnit(client), _client(client), _deviceDensity(std::move(deviceDensity)) {
    if (!_deviceDensity) {
        throw std::invalid_argument("deviceDensity");
    }
}

void MediationMrec::SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) {
    if (shouldTransposePivotOnTopLeft) {
        // An ad of 301 by 251 centred on (500, 400) goes to (350, 274): half the width is cut to
        // 150 before the subtraction, while y is cut afterwards, from 274.5.
        x -= static_cast<int>(GetWidthInPixels() / 2);
        y = static_cast<int>(static_cast<float>(y) - GetHeightInPixels() / 2);
    }
    SetPosition(x, y);
}

void MediationMrec::SetPositionBasedOnPercentage(float horizontalPercentageFromLeft,
                                                 float verticalPercentageFromTop) {
    // A screen of 1080 by 1920 at density 3 measures 360 by 640, which leaves room of 60 by 390.
    // Arguments of 0.5 and 1 then give (30, 390).
    const Vec2 room = Screen::Size() / _deviceDensity() - Vec2(MrecWidth, MrecHeight);
    SetPosition(static_cast<int>(std::lrint(room.x * horizontalPercentageFromLeft)),
                static_cast<int>(std::lrint(room.y * verticalPercentageFromTop)));
}

bool MediationMrec::ShowMediumRectWithPercentageOfScreen(float horizontalPercentage,
                                                         float verticalPercentage) {
    SetPositionBasedOnPercentage(horizontalPercentage, verticalPercentage);
    Show();
    return true;
}

MediationFullscreenUnit::MediationFullscreenUnit(IFullscreenAdClient& client)
    : MediationUnit(client), _client(client) {
    client.OnAdOpening.RelayToMainThread(*this, OnAdOpening);
    client.OnAdClosed.RelayToMainThread(*this, OnAdClosed);
}

MediationRewarded::MediationRewarded(IRewardedClient& client) : MediationFullscreenUnit(client) {
    client.OnUserEarnedReward.RelayToMainThread(*this, OnUserEarnedReward);
}

}  // namespace zezavedi::ads
