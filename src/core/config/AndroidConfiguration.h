// The settings of the Android build. Pictures are named by their resource paths.
#pragma once

#include <string>
#include <vector>

#include "core/config/AConfigurationScriptable.h"
#include "engine/runtime/Application.h"

namespace zezavedi {

// Holds the Android settings as plain fields, which the record description after the struct
// exposes by name. Whether it counts as enabled depends on the running platform alone, so the
// inherited `Enabled` has no say here.
struct AndroidConfiguration : AConfigurationScriptable {
    std::string GpgsGameId;
    bool UseEngineSplashScreen = false;
    std::string SplashScreen;
    bool RenderOutsideSafeArea = false;
    std::string IconDefault;
    std::string IconAdaptiveBackground432;
    std::string IconAdaptiveForeground432;
    std::string IconRound192;
    std::string Icon192;
    bool OptimizeAdInitialization = true;
    bool OptimizeAdLoading = true;

    bool IsEnabled() const override { return Application::Info().Platform == RuntimePlatform::Android; }
    const std::string& DefaultIcon() const { return IconDefault; }
    // Gives one entry even when the path is empty; the round and adaptive pictures are not among
    // them.
    std::vector<std::string> Icons() const { return {Icon192}; }
};
// A new field must be listed here too, or the description will lack it.
ZZ_RECORD(AndroidConfiguration, (AConfigurationScriptable),
          (GpgsGameId, UseEngineSplashScreen, SplashScreen, RenderOutsideSafeArea, IconDefault,
           IconAdaptiveBackground432, IconAdaptiveForeground432, IconRound192, Icon192,
           OptimizeAdInitialization, OptimizeAdLoading));

}  // namespace zezavedi
