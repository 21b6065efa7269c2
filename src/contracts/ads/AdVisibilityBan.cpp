/*
 * Holds the standard bans in one object per launch and hands out references to them.
 */
#include "contracts/ads/AdVisibilityBan.h"

#include "engine/base/PerLaunch.h"

namespace zezavedi::VisibilityBanExtensions {
namespace {

// Bans compare by handle, not by text, so a ban can only be lifted with the handle that added it;
// building these anew on each call would break removal.
struct StandardBans {
    AdVisibilityBan MrecVisible{"MRec is shown."};
    AdVisibilityBan FullscreenAd{"Another fullscreen ad playing"};
    AdVisibilityBan AppLostFocus{"Application has lost focus."};
    AdVisibilityBan Settings{"App in settings."};
};

}  // namespace

const AdVisibilityBan& MrecVisibleBan() {
    return PerLaunch<StandardBans>().MrecVisible;
}

const AdVisibilityBan& FullscreenAdVisibilityBan() {
    return PerLaunch<StandardBans>().FullscreenAd;
}

const AdVisibilityBan& AppLostFocusBan() {
    return PerLaunch<StandardBans>().AppLostFocus;
}

const AdVisibilityBan& SettingsAdVisibilityBan() {
    return PerLaunch<StandardBans>().Settings;
}

}  // namespace zezavedi::VisibilityBanExtensions
