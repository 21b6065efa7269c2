/*
 * Runs the ads modules on a simulated phone and records what they announce. `Create` starts the
 * modules but holds the remote config's post-init step on a promise; `Start` resolves it and lets
 * time pass. `Launch` does both and empties the trace, so that a test sees only what follows its
 * own actions.
 */
#include "ads/AdsTest.h"

#include "ads/Modules.h"
#include "ads/fullscreen/BlockerActivator.h"
#include "contracts/Placeholders.h"
#include "contracts/ads/AdsMessages.h"
#include "core/bus/Messages.h"
#include "core/storage/RecordCodec.h"
#include "debug/Modules.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Template.h"

namespace zezavedi::test {

AdsTest::AdsTest() {
    constexpr std::string_view File = "Configurations/AdsConfiguration.json";
    // Read in the constructor, so a test can still alter the configuration before `Create` hands
    // it on.
    Configuration = ReadAsset<AdsConfiguration>(Resources::RequireText(File), File);
}

void AdsTest::Create(std::string adsConfig, std::string_view profile) {
    TheEngine->Close();
    StartPhone(profile);
    Configure(Configuration);
    Templates::Register(Configuration.FullscreenAdInteractionBlockerTemplate, ads::BuildInteractionBlocker);
    Remote.Values["AdsConfig"] = std::move(adsConfig);

    // Each creation needs a fresh promise: one resolved by an earlier `Start` would not hold the
    // step back.
    _fetched = {};
    ModuleDeclaration remote = Given<IRemoteConfig>(Remote);
    remote.PostInitMethod = [this](const ModuleInstance&, const CancellationToken&) {
        return _fetched.GetTask();
    };
    StartModules({ads::DeclareAds(), ads::DeclareAdsAnalytics(), ads::DeclareAdsCrashlyticsKeysHandler(),
                  ads::DeclareAdsStats(), ads::DeclareAdVisibilityBanManager(),
                  ads::DeclareBannerHeightProvider(), ads::DeclareMediationManager(), DeclarePlaceholderAtt(),
                  DeclareTestDevice(), remote, Given<IConsent>(Consent), Given<ICustomEventLib>(History)});
    // Listening begins once the modules have started, so the trace leaves out what they say on the
    // bus while starting.
    Trace.clear();
    FollowBus();
}

void AdsTest::Start() {
    _fetched.Resolve();
    Advance(1);
}

void AdsTest::Launch(std::string adsConfig, std::string_view profile) {
    Create(std::move(adsConfig), profile);
    Start();
    Trace.clear();
}

void AdsTest::Press(std::string_view button) {
    RunFrames(5);
    User.TapText(button);
    Advance(1);
}

void AdsTest::TapScreen() {
    User.Tap(Screen::Size() / 2.0F);
}

void AdsTest::FollowBus() {
    const auto noting = [this](std::string verb) {
        // One generic listener serves the three messages that carry an `AdType`. The verb is
        // captured by value, since the listener outlives this call.
        return [this, verb](const auto& message) { Trace.push_back(verb + " " + EnumName(message.AdType)); };
    };
    Bus().Listen<DesiredImpression>(Scope, noting("desired"));
    Bus().Listen<AdOpened>(Scope, noting("opened"));
    Bus().Listen<AdClosed>(Scope, noting("closed"));
    Bus().Listen<RewardedAdClosed>(Scope, [this](const RewardedAdClosed& closed) {
        Trace.emplace_back(closed.WasUserRewarded ? "reward" : "no reward");
    });
    Bus().Listen<FooterToggled>(Scope, [this](const FooterToggled& toggled) {
        Trace.push_back("toggled " + EnumName(toggled.State) + " " + EnumName(toggled.Position));
    });
}

}  // namespace zezavedi::test
