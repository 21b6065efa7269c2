/*
 * Builds the platform's clients, wraps four of them in units and passes settings to the fifth. The
 * constructor only wires things up; `PostInit` then picks the mediation from the local and remote
 * configuration, builds the runtime data and tells the plug-in about test mode and consent.
 * `InitializeClient` sends that runtime data in serialized form, so it depends on `PostInit`
 * having run.
 */
#include "ads/mediation/MediationManager.h"

#include "ads/Modules.h"
#include "ads/config/AdsDataUtils.h"
#include "contracts/privacy/ConsentUtilities.h"
#include "contracts/privacy/IAtt.h"
#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "core/storage/DataCache.h"
#include "engine/base/Log.h"
#include "native/device/Native.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi::ads {
namespace {

/// The start scene waits for the ads, so a plug-in that cannot be reached must cost no more than the ads.
MediationClients CreateClients() {
    try {
        if (Native::IsAndroid()) {
            return CreateAndroidClients();
        }
    } catch (const std::exception& error) {
        Log::Error("[QVAds] The mediation plug-in cannot be reached: {}", error.what());
    }
    // Reached off Android and also after a caught exception, so in both cases the constructor gets
    // real objects behind the pointers it dereferences.
    return CreateEmptyClients();
}

}  // namespace

ModuleDeclaration DeclareMediationManager() {
    return Module<MediationManager, IMediator, IConfigurationManager, IConsent, IRemoteConfig>(
               {.ShowInInfoDebugPage = false})
        .PostInit<IConsent, IAtt>(&MediationManager::PostInit);
}

// `_clients` is declared ahead of the units because they keep references to its objects and
// members are built in declaration order. The density is read through a lambda at each use, not
// stored here.
MediationManager::MediationManager(IMediator&, IConfigurationManager& configs, IConsent& consent,
                                   IRemoteConfig& rc)
    : _consent(consent),
      _rc(rc),
      _adsConfig(configs.Get<AdsConfiguration>()),
      _clients(CreateClients()),
      _banner(*_clients.Banner),
      _interstitial(*_clients.Interstitial),
      _mrec(*_clients.Mrec, [this] { return DeviceDensity(); }),
      _rewarded(*_clients.Rewarded) {
    _clients.Mediation->OnAdInspectorFailedToOpen.RelayToMainThread(*this, _inspectorFailed);
}

void MediationManager::PostInit() {
    const AdsRemoteConfigData remoteData = AdsDataUtils::ReadRemoteData(_rc);
    _mediationType = AdsDataUtils::AdsMediationType(_adsConfig, remoteData);
    _mediationRuntimeData =
        AdsDataUtils::CreateMediationData(_adsConfig, remoteData, _mediationType, ShouldStartAmazon(), _rc);
    _testModePrefsKey = _adsConfig.MediationDataFor(_mediationType)->TestModePrefsKey;
    // Must follow the assignment of the key: while the key is empty, test mode reads as off.
    UpdateTestDeviceStatus();

    // Without a provider nobody has been asked, and so nobody has agreed.
    const IConsentProvider* provider = _consent.Ads();
    UpdateConsentStatus(ConsentUtilities::IsOptInUser(Native::CountryCode()),
                        provider != nullptr && provider->IsConsentGiven());
}

// A missing provider counts as `Unknown` and so allows Amazon, whereas `PostInit` reports the same
// case to the plug-in as no consent given.
bool MediationManager::ShouldStartAmazon() const {
    const IWithdrawableConsentProvider* provider = _consent.Ads();
    const ConsentStatus status = provider ? provider->GetConsentStatus() : ConsentStatus::Unknown;
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Unknown;
}

std::string MediationManager::Version() const {
    return _clients.Mediation->Version();
}

std::string MediationManager::MediationNetworkSDKVersion() const {
    return _clients.Mediation->MediationNetworkSDKVersion();
}

const std::string& MediationManager::AdaptersStatus() {
    if (_adaptersStatus.empty()) {
        _adaptersStatus = _clients.Mediation->AdaptersStatus();
    }
    return _adaptersStatus;
}

float MediationManager::DeviceDensity() const {
    return _clients.Mediation->DeviceDensity();
}

bool MediationManager::IsTestModeEnabled() const {
    // The presence of the key is the switch; its value is not looked at. `SetIsTestModeEnabled`
    // simply stores the key as its own value.
    return !_testModePrefsKey.empty() && DataCache::HasData(_testModePrefsKey);
}

void MediationManager::SetIsTestModeEnabled(bool isEnabled) {
    if (_testModePrefsKey.empty()) {
        return;
    }
    if (isEnabled) {
        DataCache::SaveString(_testModePrefsKey, _testModePrefsKey);
    } else {
        DataCache::RemoveData(_testModePrefsKey);
    }
}

void MediationManager::UpdateTestDeviceStatus() {
    _clients.Mediation->EnableTestMode(IsTestModeEnabled());
}

void MediationManager::InitializeClient(AdsPermissions permissions) {
    _clients.Mediation->Initialize(DataCache::Serialize(_mediationRuntimeData), permissions);
}

void MediationManager::UpdateAllowedAdTypes(AdsPermissions permissions) {
    _clients.Mediation->UpdateAllowedAdTypes(permissions);
}

void MediationManager::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) {
    _clients.Mediation->UpdateConsentStatus(isInOptInCountry, isConsentGiven);
}

void MediationManager::SetAudioMuted(bool isMuted) {
    _clients.Mediation->SetAudioMuted(isMuted);
}

void MediationManager::OpenAdDebugInspector() {
    // Removing first keeps a second opening from adding a second listener and showing two notices.
    // The relay from the client listens on the client's event, so it stays in place.
    _inspectorFailed.Remove(*this);
    _inspectorFailed.Add(*this, [](const std::string& error) {
        NativePopups::Notify("Ad Inspector failed to show.\n\n" + error);
    });
    // Comes after the listener is added: the relay posts only to those listening when the error is
    // raised, and the empty client raises it inside this call.
    _clients.Mediation->OpenDebugInspector();
}

}  // namespace zezavedi::ads
