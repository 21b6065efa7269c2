// The module that owns the bridge to the mediation plug-in: it chooses the mediation, configures the plug-in
// and offers one unit for each format. Until its post-init step the ids are empty and test mode is off.
#pragma once

#include <string>

#include "ads/config/MediationRuntimeData.h"
#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/AdTypes.h"

namespace zezavedi {
class IConfigurationManager;
class IConsent;
class IMediator;
class IRemoteConfig;
struct AdsConfiguration;
}  // namespace zezavedi

namespace zezavedi::ads {

class MediationManager : public Owner {
public:
    MediationManager(IMediator& mediator, IConfigurationManager& configs, IConsent& consent,
                     IRemoteConfig& rc);

    /// Runs once the player has answered the consent questions.
    void PostInit();

    MediationBanner& Banner() { return _banner; }
    MediationInterstitial& Interstitial() { return _interstitial; }
    MediationMrec& Mrec() { return _mrec; }
    MediationRewarded& Rewarded() { return _rewarded; }

    /// `None` until the post-init step; fixed from then on, as is the runtime data.
    AdsMediationType MediationType() const { return _mediationType; }
    const MediationRuntimeData& RuntimeData() const { return _mediationRuntimeData; }

    std::string FooterUnitId() const { return _mediationRuntimeData.bannerAdUnit; }
    std::string MrecUnitId() const { return _mediationRuntimeData.mrecAdUnit; }
    std::string InterstitialUnitId() const { return _mediationRuntimeData.interstitialAdUnit; }
    std::string RewardedUnitId() const { return _mediationRuntimeData.rewardedAdUnit; }
    std::string AmazonFooterUnitId() const { return _mediationRuntimeData.amazonBannerSlot.value_or(""); }
    std::string AmazonMrecUnitId() const { return _mediationRuntimeData.amazonMrecSlot.value_or(""); }
    std::string AmazonInterstitialUnitId() const {
        return _mediationRuntimeData.amazonInterstitialSlot.value_or("");
    }
    std::string AmazonRewardedUnitId() const { return _mediationRuntimeData.amazonRewardedSlot.value_or(""); }
    /// Only where the player's consent is not asked for.
    bool ShouldStartAmazon() const;

    std::string Version() const;
    std::string MediationNetworkSDKVersion() const;
    /// The first answer of the plug-in that is not empty is kept.
    const std::string& AdaptersStatus();
    float DeviceDensity() const;

    bool IsTestModeEnabled() const;
    /// Stores the switch. The plug-in learns of it through `UpdateTestDeviceStatus`.
    void SetIsTestModeEnabled(bool isEnabled);
    void UpdateTestDeviceStatus();

    /// Starts the plug-in. Call it once, after the post-init step.
    void InitializeClient(AdsPermissions permissions);
    void UpdateAllowedAdTypes(AdsPermissions permissions);
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven);
    void SetAudioMuted(bool isMuted);
    /// A failure is shown in a notice.
    void OpenAdDebugInspector();

private:
    IConsent& _consent;
    IRemoteConfig& _rc;
    const AdsConfiguration& _adsConfig;
    MediationClients _clients;
    MediationBanner _banner;
    MediationInterstitial _interstitial;
    MediationMrec _mrec;
    MediationRewarded _rewarded;
    PluginEvent<const std::string&> _inspectorFailed;
    AdsMediationType _mediationType = AdsMediationType::None;
    MediationRuntimeData _mediationRuntimeData;
    std::string _adaptersStatus;
    std::string _testModePrefsKey;
};
ZZ_MODULE(MediationManager);

}  // namespace zezavedi::ads
