#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

bool IsFor(PlatformConfigurations platforms, RuntimePlatform running) {
    const bool all = platforms == PlatformConfigurations::All;
    switch (running) {
        case RuntimePlatform::Android: return all || platforms == PlatformConfigurations::Android;
        case RuntimePlatform::Ios: return all || platforms == PlatformConfigurations::Ios;
        default: return false;
    }
}

}  // namespace zezavedi
