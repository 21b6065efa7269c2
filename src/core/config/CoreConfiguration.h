// The settings of the framework as a whole.
#pragma once

#include <string>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

enum class AllowedOrientation { All, Portrait, Landscape };
ZZ_ENUM(AllowedOrientation, All, Portrait, Landscape);

enum class InitSceneWaitableModule { None = 0, Ads = 3, BannerHeightProvider = 4 };
ZZ_ENUM(InitSceneWaitableModule, None, Ads, BannerHeightProvider);

struct CoreConfiguration : AConfigurationScriptable {
    std::string AppName;
    std::string CompanyName;
    std::string BundleId;
    std::string GameShortCode;
    AllowedOrientation PhoneOrientation = AllowedOrientation::Portrait;
    AllowedOrientation TabletOrientation = AllowedOrientation::Landscape;
    /// The service that the start scene waits for, besides consent.
    InitSceneWaitableModule WaitForModule = InitSceneWaitableModule::None;
    /// Whether the start scene shows its own camera and the background.
    bool EnableHollinSceneCamera = false;
    std::string HollinSceneBackgroundTemplate;
    std::string UserAgreementLink;
    std::string PrivacyAndPolicyLink;
    /// The loading screen of the consent and support flows.
    std::string LoadingScreenTemplate;
    /// Where the debug tools address their mail.
    std::string TestersMailbox;

    bool IsEnabled() const override { return true; }
    static const std::string& DeviceId();
};
ZZ_RECORD(CoreConfiguration, (AConfigurationScriptable),
          (AppName, CompanyName, BundleId, GameShortCode, PhoneOrientation, TabletOrientation, WaitForModule,
           EnableHollinSceneCamera, HollinSceneBackgroundTemplate, UserAgreementLink, PrivacyAndPolicyLink,
           LoadingScreenTemplate, TestersMailbox));

}  // namespace zezavedi
