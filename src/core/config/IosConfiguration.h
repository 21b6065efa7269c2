// The settings of the iOS build. Pictures and files are named by their resource paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct AlternateIosAppIcon {
    /// The picture's height and width, in pixels.
    static constexpr int Dimension = 1024;

    std::string Name;
    std::string Image;

    /// Says what is wrong in `error`, which is left empty for a valid icon.
    bool IsValid(std::string& error) const;
};
ZZ_RECORD(AlternateIosAppIcon, (), (Name, Image));

struct IosConfiguration : AConfigurationScriptable {
    bool IsMigrationEnabled = false;
    bool UseStoryboardForLaunchScreen = false;
    std::string LaunchImageContentsFile;
    std::string SplashScreen640X960;
    std::string SplashScreen640X1136;
    std::string SplashScreen1024X768;
    std::string SplashScreen2048X1536;
    std::string Iphone1X;
    std::string Iphone2X;
    std::string Iphone3X;
    std::string Ipad1X;
    std::string Ipad2X;
    std::string IconDefault;
    std::string Icon180;
    std::string Icon167;
    std::string Icon152;
    std::string Icon144;
    std::string Icon120;
    std::string Icon114;
    std::string Icon76;
    std::string Icon72;
    std::string Icon57;
    std::vector<AlternateIosAppIcon> AlternativeAppIcons;

    bool IsEnabled() const override;
    const std::string& DefaultIcon() const { return IconDefault; }
    std::vector<std::string> Icons() const;
};
ZZ_RECORD(IosConfiguration, (AConfigurationScriptable),
          (IsMigrationEnabled, UseStoryboardForLaunchScreen, LaunchImageContentsFile, SplashScreen640X960,
           SplashScreen640X1136, SplashScreen1024X768, SplashScreen2048X1536, Iphone1X, Iphone2X, Iphone3X,
           Ipad1X, Ipad2X, IconDefault, Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72,
           Icon57, AlternativeAppIcons));

}  // namespace zezavedi
