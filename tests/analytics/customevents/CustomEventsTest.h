// The fixture of the custom events library and of what builds on it.
#pragma once

#include "ads/Modules.h"
#include "analytics/Modules.h"
#include "analytics/customevents/CustomEventLib.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {

class CustomEventsTest : public ModuleTest {
protected:
    analytics::CustomEventLib& Launch() {
        StartModules({analytics::DeclareCustomEventLib(), analytics::DeclareInstallationInfo(),
                      ads::DeclareAdsStats(), Given<IRemoteConfig>(Remote)});
        return Started<analytics::CustomEventLib>();
    }

    // The start of the clock is moved in place, so the shifts of several calls add up. It has to
    // move before Relaunch and Launch, which then begin at the later time; with the default of
    // zero hours it stays where it was.
    analytics::CustomEventLib& LaunchAgain(std::chrono::hours later = {}) {
        *Settings.VirtualClockStart += later;
        Relaunch();
        return Launch();
    }

    FakeRemoteConfig Remote;
};

}  // namespace zezavedi::test
