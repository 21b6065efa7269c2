// The clients of a platform that has no mediation plug-in.
#include "ads/mediation/MediationClients.h"
#include "engine/base/Log.h"

namespace zezavedi::ads {
namespace {

class EmptyMediationClient final : public IMediationClient {
public:
    std::string Version() const override { return "0.0.0"; }
    std::string MediationNetworkSDKVersion() const override { return "0.0.0"; }
    // A density of 1 makes a density-independent pixel equal to a pixel, and keeps the division in
    // the MREC's percentage placement defined.
    float DeviceDensity() const override { return 1; }
    std::string AdaptersStatus() const override { return {}; }
    bool IsInitialized() const override { return true; }

    // Raised on the caller's thread before this call returns, so a listener must be added
    // beforehand. The empty error reports success.
    void Initialize(const std::string&, AdsPermissions) override { OnInitialized.Raise({}); }
    void UpdateAllowedAdTypes(AdsPermissions) override {}
    void UpdateConsentStatus(bool, bool) override {}
    void EnableTestMode(bool) override {}
    void SetAudioMuted(bool) override {}

    void OpenDebugInspector() override {
        Log::Info("[QVAds] EmptyMediationClient: Open ad inspector");
        OnAdInspectorFailedToOpen.Raise("editor");
    }
};

// Serves both the banner and the MREC interface. Overriding `Show()` would hide an interface's
// other `Show` overloads, hence the using-declaration.
template <std::derived_from<IPlacedAdClient> Interface>
class EmptyPlacedClient : public Interface {
public:
    using Interface::Show;

    void PutOnTop() override {}
    void PutOnBottom() override {}
    void SetPosition(int, int) override {}
    void Show() override {}
    void Hide() override {}
    float GetHeightInPixels() const override { return 0; }
    float GetWidthInPixels() const override { return 0; }
};

template <std::derived_from<IFullscreenAdClient> Interface>
class EmptyFullscreenClient final : public Interface {
public:
    // Agrees with `Show` below: nothing is loaded and no request is taken. `OnAdClosed` is not
    // raised either, so a caller must check the result of `Show` before waiting for it.
    bool IsLoaded() const override { return false; }
    bool Show() override { return false; }
};

using EmptyBannerClient = EmptyPlacedClient<IBannerClient>;
using EmptyInterstitialClient = EmptyFullscreenClient<IInterstitialClient>;
using EmptyRewardedClient = EmptyFullscreenClient<IRewardedClient>;

// The MREC interface adds a pure virtual `Show(int, int)`, which the template does not implement.
// The template is left non-final so that this class can derive from it.
class EmptyMrecClient final : public EmptyPlacedClient<IMrecClient> {
public:
    using EmptyPlacedClient::Show;
    void Show(int, int) override {}
};

}  // namespace

MediationClients CreateEmptyClients() {
    return {
        .Mediation = std::make_unique<EmptyMediationClient>(),
        .Banner = std::make_unique<EmptyBannerClient>(),
        .Interstitial = std::make_unique<EmptyInterstitialClient>(),
        .Mrec = std::make_unique<EmptyMrecClient>(),
        .Rewarded = std::make_unique<EmptyRewardedClient>(),
    };
}

}  // namespace zezavedi::ads
