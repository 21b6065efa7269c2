// What the mediation needs of a platform. Call on the main thread; the events come on the plug-in's threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/mediation/PluginEvent.h"
#include "contracts/ads/AdsPermissions.h"

namespace zezavedi::ads {

/// The value in millionths of the currency, the currency, and the adapter's class name.
using PaidEvent = PluginEvent<std::int64_t, const std::string&, const std::string&>;

class IMediationClient {
public:
    /// The error is empty after a success.
    PluginEvent<const std::string&> OnInitialized;
    PluginEvent<const std::string&> OnAdInspectorFailedToOpen;

    virtual ~IMediationClient() = default;

    virtual std::string Version() const = 0;
    virtual std::string MediationNetworkSDKVersion() const = 0;
    /// Pixels for each density-independent pixel.
    virtual float DeviceDensity() const = 0;
    virtual std::string AdaptersStatus() const = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Initialize(const std::string& configJson, AdsPermissions permissions) = 0;
    virtual void UpdateAllowedAdTypes(AdsPermissions permissions) = 0;
    virtual void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) = 0;
    virtual void EnableTestMode(bool enabled) = 0;
    virtual void SetAudioMuted(bool isMuted) = 0;
    virtual void OpenDebugInspector() = 0;
};

/// The client of one format. The plug-in loads ads by itself.
class IAdClient {
public:
    /// The expected revenue, the adapter's class name, and the creative's id.
    PluginEvent<float, const std::string&, const std::string&> OnAdLoaded;
    PaidEvent OnPaidEvent;

    virtual ~IAdClient() = default;
};

/// A format that takes a part of the screen. Positions are pixels from the top left.
class IPlacedAdClient : public IAdClient {
public:
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;
};

class IBannerClient : public IPlacedAdClient {
public:
    PluginEvent<> OnAdPresentScreen;
    PluginEvent<> OnAdDismissScreen;
};

class IMrecClient : public IPlacedAdClient {
public:
    using IPlacedAdClient::Show;
    virtual void Show(int x, int y) = 0;
};

class IFullscreenAdClient : public IAdClient {
public:
    PluginEvent<> OnAdOpening;
    /// Whether the ad was shown.
    PluginEvent<bool> OnAdClosed;

    virtual bool IsLoaded() const = 0;
    /// Whether the ad is being shown.
    virtual bool Show() = 0;
};

class IInterstitialClient : public IFullscreenAdClient {};

class IRewardedClient : public IFullscreenAdClient {
public:
    PluginEvent<> OnUserEarnedReward;
};

/// The five clients of one platform.
struct MediationClients {
    std::unique_ptr<IMediationClient> Mediation;
    std::unique_ptr<IBannerClient> Banner;
    std::unique_ptr<IInterstitialClient> Interstitial;
    std::unique_ptr<IMrecClient> Mrec;
    std::unique_ptr<IRewardedClient> Rewarded;
};

/// The clients of the formats register with the plug-in at once.
MediationClients CreateAndroidClients();
/// For running without the plug-in: no ad ever loads.
MediationClients CreateEmptyClients();

}  // namespace zezavedi::ads
