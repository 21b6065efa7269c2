// The fixture of the tests of the ads facade: the real units and plug-in, with the rest in the test's hands.
#pragma once

#include <string>
#include <vector>

#include "ads/facade/Ads.h"
#include "contracts/ads/AdsConfiguration.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "support/FakeConsent.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {

class AdsTest : public ModuleTest {
protected:
    struct PlayHistory : PlaceholderCustomEventsLib {
        int NumDaysSinceInstallation() const override { return Days; }
        std::int64_t NumSessionsPlayedSinceInstallation() const override { return Launches; }
        std::int64_t TotalStartGame() const override { return Games; }

        int Days = 0;
        int Launches = 0;
        int Games = 0;
    };

    AdsTest();

    /// Creates the modules. The facade's post-init step waits until `Start`.
    void Create(std::string adsConfig = "{}", std::string_view profile = "{}");
    /// Runs until the first ads have loaded.
    void Start();
    void Launch(std::string adsConfig = "{}", std::string_view profile = "{}");

    static IAds& Ads() { return Started<IAds>(); }
    static IAdVisibilityBanManager& Bans() { return Started<IAdVisibilityBanManager>(); }

    /// A callback that adds the name of its state to `Trace`.
    auto Noted() {
        return [this](auto state) { Trace.push_back(EnumName(state)); };
    }
    std::vector<std::string> TakeTrace() { return std::exchange(Trace, {}); }
    /// Waits for a fullscreen ad to open, presses one of its buttons, and waits for the next ad to load.
    void Press(std::string_view button);
    /// The same for a tap in the middle of the screen, at once.
    void TapScreen();

    /// What the units have said on the bus about showing and closing, and how requests have ended.
    std::vector<std::string> Trace;
    AdsConfiguration Configuration;
    FakeRemoteConfig Remote;
    FakeConsent Consent;
    PlayHistory History;
    Ui User{TheEngine};

private:
    void FollowBus();

    Promise<> _fetched;
};

}  // namespace zezavedi::test
