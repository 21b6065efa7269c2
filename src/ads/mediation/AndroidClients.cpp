// Each operation of these clients is a static call on the plug-in's Java class, and each of the plug-in's
// callbacks an event.
#include <atomic>

#include "ads/mediation/MediationClients.h"
#include "engine/base/PerLaunch.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::ads {
namespace {

namespace MediationUtil {

// Java classes are found by these strings at run time, so a name that differs from the Java side
// fails at the call and not in the build.
constexpr std::string_view NativeMediationJavaClass = "com.tarvex.android.mediation.QVADSPlugin";
constexpr std::string_view NativeMediationCallbackJavaInterface =
    "com.tarvex.android.mediation.IQVADSMediationCallback";
constexpr std::string_view NativeBannerCallbackJavaInterface =
    "com.tarvex.android.mediation.IQVADSBannerCallback";
constexpr std::string_view NativeMrecCallbackJavaInterface =
    "com.tarvex.android.mediation.IQVADSMrecCallback";
constexpr std::string_view NativeInterstitialCallbackJavaInterface =
    "com.tarvex.android.mediation.IQVADSInterstitialCallback";
constexpr std::string_view NativeRewardedCallbackJavaInterface =
    "com.tarvex.android.mediation.IQVADSRewardedCallback";

// Both handles are looked up on first use and then kept in one place for the launch.
struct Handles {
    std::optional<sdk::JavaClass> MediationClass;
    sdk::JavaObject CurrentActivity;
};

const sdk::JavaClass& MediationClass() {
    std::optional<sdk::JavaClass>& handle = PerLaunch<Handles>().MediationClass;
    return handle ? *handle : handle.emplace(NativeMediationJavaClass);
}

const sdk::JavaObject& CurrentHostActivity() {
    sdk::JavaObject& activity = PerLaunch<Handles>().CurrentActivity;
    // An empty handle is not settled for: as long as no activity is found, the next call asks
    // again.
    if (!activity) {
        activity = sdk::HostActivity();
    }
    return activity;
}

}  // namespace MediationUtil

// The result type cannot be deduced from the arguments, so a call that needs an answer names it,
// such as bool; one that names none returns nothing.
template <class Result = void, class... Arguments>
Result Call(std::string_view method, const Arguments&... arguments) {
    return MediationUtil::MediationClass().CallStatic<Result>(method, arguments...);
}

/// A method for a proxy.
template <class... Arguments>
auto Raising(const PluginEvent<Arguments...>& event) {
    // The event is copied, so the proxy holds no reference to the client and may outlive it. The
    // ad clients make their proxies in the constructor, before a handler can be added, so this
    // relies on copies of an event sharing their handlers.
    return [event](Arguments... arguments) { event.Raise(arguments...); };
}

// The two callbacks that banner, MREC and fullscreen ads have in common. The proxy is returned by
// value, so a client can chain further methods before handing it over.
sdk::JavaProxy AdCallback(std::string_view javaInterface, const IAdClient& client) {
    return sdk::JavaProxy(javaInterface)
        .On("onAdLoaded", Raising(client.OnAdLoaded))
        .On("onPaidEvent", Raising(client.OnPaidEvent));
}

sdk::JavaProxy FullscreenCallback(std::string_view javaInterface, const IFullscreenAdClient& client) {
    return AdCallback(javaInterface, client)
        .On("onAdOpening", Raising(client.OnAdOpening))
        .On("onAdClosed", Raising(client.OnAdClosed));
}

// Starts the plug-in and passes settings on to it. It keeps no copy of them; its own state is
// whether initialization has succeeded, which the callback writes and IsInitialized reads.
class MediationClient final : public IMediationClient {
public:
    std::string Version() const override { return Call<std::string>("GetVersion"); }
    std::string MediationNetworkSDKVersion() const override {
        return Call<std::string>("GetNetworkSDKVersion");
    }
    std::string AdaptersStatus() const override { return Call<std::string>("GetAdapterStatus"); }
    bool IsInitialized() const override { return *_isInitialized; }

    // Android's density is the number of pixels to a density-independent unit: 1 at 160 dpi, 3 at
    // 480 dpi. It is a field of the display metrics, hence Get and not Call.
    float DeviceDensity() const override {
        return MediationUtil::CurrentHostActivity()
            .Call<sdk::JavaObject>("getResources")
            .Call<sdk::JavaObject>("getDisplayMetrics")
            .Get<float>("density");
    }

    void Initialize(const std::string& configJson, AdsPermissions permissions) override {
        // Sent first, so that the plug-in has the allowed types before it starts.
        UpdateAllowedAdTypes(permissions);
        Call("Initialize", MediationUtil::CurrentHostActivity(), configJson, Callback());
    }

    void UpdateAllowedAdTypes(AdsPermissions permissions) override {
        // Four flags of one type, matched by position alone: swapping two would still compile.
        Call("UpdateAllowedTypes", permissions.IsFooterAllowed, permissions.IsMrecAllowed,
             permissions.IsInterstitialAllowed, permissions.IsRewardedAllowed);
    }

    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) override {
        Call("UpdateConsentStatus", isInOptInCountry, isConsentGiven);
    }

    void EnableTestMode(bool enabled) override { Call("EnableTestMode", enabled); }
    void SetAudioMuted(bool isMuted) override { Call("SetAudioMuted", isMuted); }
    void OpenDebugInspector() override { Call("OpenDebugInspector"); }

private:
    sdk::JavaProxy Callback() const {
        // Captures the flag and the event by value and not the client, so a late callback finds
        // both alive.
        const auto onInitialized = [isInitialized = _isInitialized,
                                    initialized = OnInitialized](const std::string& error) {
            // An empty error means success. The flag is set before the event is raised, so a
            // handler that asks IsInitialized gets true; a failure leaves the flag alone and
            // passes the text on.
            if (error.empty()) {
                *isInitialized = true;
            }
            initialized.Raise(error);
        };
        return sdk::JavaProxy(MediationUtil::NativeMediationCallbackJavaInterface)
            .On("onMediationInitializedCallback", onInitialized)
            .On("onAdInspectorFailedToOpenCallback", Raising(OnAdInspectorFailedToOpen));
    }

    /// Shared with the callback, which the plug-in may keep for longer than the client lives.
    std::shared_ptr<std::atomic<bool>> _isInitialized = std::make_shared<std::atomic<bool>>(false);
};

class BannerClient final : public IBannerClient {
public:
    // The events are members of the base, which is complete by now, so they can be handed over
    // from the constructor.
    BannerClient() {
        Call("SetBannerCallback", AdCallback(MediationUtil::NativeBannerCallbackJavaInterface, *this)
                                      .On("onPresentScreen", Raising(OnAdPresentScreen))
                                      .On("onDismissScreen", Raising(OnAdDismissScreen)));
    }

    void PutOnTop() override { Call("PutBannerOnTop"); }
    void PutOnBottom() override { Call("PutBannerOnBottom"); }
    void SetPosition(int x, int y) override { Call("SetBannerPosition", x, y); }
    void Show() override { Call("ShowBanner"); }
    void Hide() override { Call("HideBanner"); }
    float GetHeightInPixels() const override { return Call<float>("GetBannerHeightInPixels"); }
    float GetWidthInPixels() const override { return Call<float>("GetBannerWidthInPixels"); }
};

class InterstitialClient final : public IInterstitialClient {
public:
    InterstitialClient() {
        Call("SetInterstitialCallback",
             FullscreenCallback(MediationUtil::NativeInterstitialCallbackJavaInterface, *this));
    }

    bool IsLoaded() const override { return Call<bool>("IsInterstitialLoaded"); }
    bool Show() override { return Call<bool>("ShowInterstitial"); }
};

class MrecClient final : public IMrecClient {
public:
    MrecClient() {
        Call("SetMrecCallback", AdCallback(MediationUtil::NativeMrecCallbackJavaInterface, *this));
    }

    void PutOnTop() override { Call("PutMrecOnTopCenter"); }
    void PutOnBottom() override { Call("PutMrecOnBottomCenter"); }
    void SetPosition(int x, int y) override { Call("SetMrecPositionFromTopLeft", x, y); }
    void Show() override { Call("ShowMrec"); }
    /// The plug-in's method takes no point: it uses the position that was set last.
    void Show(int, int) override { Call("ShowMrecOnPosition"); }
    void Hide() override { Call("HideMrec"); }
    float GetHeightInPixels() const override { return Call<float>("GetMrecHeightInPixels"); }
    float GetWidthInPixels() const override { return Call<float>("GetMrecWidthInPixels"); }
};

class RewardedClient final : public IRewardedClient {
public:
    // RewardedAd reads the reward when the ad closes, so onRewardUser has to arrive before
    // onAdClosed to count.
    RewardedClient() {
        Call("SetRewardedCallback",
             FullscreenCallback(MediationUtil::NativeRewardedCallbackJavaInterface, *this)
                 .On("onRewardUser", Raising(OnUserEarnedReward)));
    }

    bool IsLoaded() const override { return Call<bool>("IsRewardedLoaded"); }
    bool Show() override { return Call<bool>("ShowRewarded"); }
};

}  // namespace

// The four ad clients register their callbacks as they are built, so creating them already calls
// into Java, and the plug-in's class has to be reachable by then. The caller owns the clients.
MediationClients CreateAndroidClients() {
    return {
        .Mediation = std::make_unique<MediationClient>(),
        .Banner = std::make_unique<BannerClient>(),
        .Interstitial = std::make_unique<InterstitialClient>(),
        .Mrec = std::make_unique<MrecClient>(),
        .Rewarded = std::make_unique<RewardedClient>(),
    };
}

}  // namespace zezavedi::ads
