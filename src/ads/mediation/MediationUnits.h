// The game's face of each format of the plug-in. Every event here is raised on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/mediation/MediationClients.h"

namespace zezavedi::ads {

/// Remembers the ad that was loaded last, also after it has been shown.
class MediationUnit : protected Owner {
public:
    PluginEvent<> OnAdLoaded;
    PaidEvent OnPaidEvent;

    float ExpectedImpressionRevenue() const;
    std::string LoadedAdapterName() const;
    std::string LoadedCreativeId() const;

protected:
    explicit MediationUnit(IAdClient& client);

private:
    class LastLoad;

    std::shared_ptr<LastLoad> _lastLoad;
};

/// Positions are those of the ad's top left corner, in pixels from the top left of the screen.
class MediationPlacedUnit : public MediationUnit {
public:
    void Show() { _client.Show(); }
    void Hide() { _client.Hide(); }
    void PutOnTop() { _client.PutOnTop(); }
    void PutOnBottom() { _client.PutOnBottom(); }
    void SetPosition(int x, int y) { _client.SetPosition(x, y); }
    float GetHeightInPixels() const { return _client.GetHeightInPixels(); }
    float GetWidthInPixels() const { return _client.GetWidthInPixels(); }

protected:
    explicit MediationPlacedUnit(IPlacedAdClient& client) : MediationUnit(client), _client(client) {}

private:
    IPlacedAdClient& _client;
};

class MediationBanner : public MediationPlacedUnit {
public:
    PluginEvent<> OnAdPresentScreen;
    PluginEvent<> OnAdDismissScreen;

    explicit MediationBanner(IBannerClient& client);
};

class MediationMrec : public MediationPlacedUnit {
public:
    /// In density-independent pixels.
    static constexpr float MrecWidth = 300;
    static constexpr float MrecHeight = 250;

    MediationMrec(IMrecClient& client, std::function<float()> deviceDensity);

    using MediationPlacedUnit::SetPosition;
    using MediationPlacedUnit::Show;

    void Show(int x, int y) { _client.Show(x, y); }
    /// With the flag, the point is the ad's centre.
    void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft);
    /// The arguments run from 0 to 1 over the room that the ad leaves. Unlike any other position, this one
    /// reaches the plug-in in density-independent pixels.
    void SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop);
    bool ShowMediumRectWithPercentageOfScreen(float horizontalPercentage, float verticalPercentage);

private:
    IMrecClient& _client;
    std::function<float()> _deviceDensity;
};

class MediationFullscreenUnit : public MediationUnit {
public:
    PluginEvent<> OnAdOpening;
    /// Whether the ad was shown.
    PluginEvent<bool> OnAdClosed;

    bool IsLoaded() const { return _client.IsLoaded(); }
    /// Whether the plug-in has taken the request.
    bool Show() { return _client.Show(); }

protected:
    explicit MediationFullscreenUnit(IFullscreenAdClient& client);

private:
    IFullscreenAdClient& _client;
};

class MediationInterstitial : public MediationFullscreenUnit {
public:
    explicit MediationInterstitial(IInterstitialClient& client) : MediationFullscreenUnit(client) {}
};

class MediationRewarded : public MediationFullscreenUnit {
public:
    PluginEvent<> OnUserEarnedReward;

    explicit MediationRewarded(IRewardedClient& client);
};

}  // namespace zezavedi::ads
