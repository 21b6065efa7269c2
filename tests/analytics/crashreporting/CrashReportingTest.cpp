/*
 * Checks what reaches Crashlytics: messages sent before the SDK is ready, state keys, consent,
 * missing dependencies, breadcrumb switches and the errors a debug page provokes. Most tests start
 * the Firebase core and crash modules on a phone whose profile sets network, country and SDK
 * outcomes, then act through the bus or the consent fake. The breadcrumb test starts its own
 * module with a remote config fake instead. Results are read as recorded calls, and reading them
 * empties the list, so the order of the checks matters.
 */
#include <gmock/gmock.h>

#include "analytics/DebugPages.h"
#include "analytics/Modules.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/ApplicationEvents.h"
#include "support/FakeConsent.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class CrashReportingTest : public ModuleTest {
protected:
    void Launch(std::string_view profile) {
        StartPhone(profile);
        StartModules({analytics::DeclareFirebaseCore(), analytics::DeclareFirebaseCrashlytics(),
                      Given<IConsent>(Consent)});
        // Start-up takes several frames, so these let it get as far as the profile allows before a
        // test acts.
        RunFrames(5);
    }

    void LaunchBreadcrumbs() {
        TheEngine->Close();
        StartPhone();
        // The fake outlives the launch, so its values and status are put back by hand. Otherwise
        // the second launch would still see the record fetched in the first.
        Remote.Values.clear();
        Remote.CurrentStatus = RemoteConfigStatus::DefaultsSet;
        StartModules({analytics::DeclareBreadcrumbsController(), Given<IRemoteConfig>(Remote)});
    }

    std::vector<std::string> Reported() { return Calls.Take("Crashlytics"); }

    FakeConsent Consent;
    FakeRemoteConfig Remote;
};

TEST_F(CrashReportingTest, WhatWasSentBeforeTheSdkWasReadyIsReportedThen) {
    // The dependency check takes 2 seconds, so the three messages below arrive while the SDK is
    // not ready, and advancing by 3 goes past it.
    Launch(R"({"network": "none", "calls": {"FirebaseApp.CheckAndFixDependenciesAsync": {"delay": 2}}})");
    Bus().LogException(std::runtime_error("Oops"));
    Bus().LogCrashlytics("Early");
    Bus().Send(CustomKey{.Key = "mode", .Value = "draw"});
    Advance(3);
    // Collection and user id come first. What was waiting then follows by kind, keys before logs
    // before exceptions, which here is the reverse of the order in which it was sent.
    EXPECT_THAT(Reported(),
                ElementsAre("SetCollectionEnabled(true)", StartsWith("SetUserId("),
                            R"(SetCustomKey("qv-quit","False"))", R"(SetCustomKey("mode","draw"))",
                            R"(Log("Early"))", R"(LogException("Oops"))"));

    Application::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Bus().Send(OnNetworkReachabilityChanged());
    // The network has not changed since the message before, so this one must not set the key
    // again.
    Bus().Send(OnNetworkReachabilityChanged());
    Bus().Send(OnApplicationFocus{.HasFocus = false});
    Bus().Send(OnApplicationQuit());
    EXPECT_THAT(Reported(),
                ElementsAre(R"(SetCustomKey("qv-network","ReachableViaLocalAreaNetwork"))",
                            R"(SetCustomKey("qv-focus","False"))", R"(SetCustomKey("qv-quit","True"))"));
    // It reads the history of all six, and the bus keeps none of the quit.
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("Type OnApplicationQuit does not implement IHistoryTracked"));
}

TEST_F(CrashReportingTest, OutsideTheUsCollectionWaitsForConsentAndFollowsIt) {
    Consent.TermsAccepted = false;
    Launch(R"({"country": "DE"})");
    // Taking the calls here also clears the rest of the start, so the next check sees only the two
    // changes of consent.
    EXPECT_EQ(Reported().front(), "SetCollectionEnabled(false)");
    Consent.GiveConsent();
    Consent.WithdrawConsent();
    EXPECT_THAT(Reported(), ElementsAre("SetCollectionEnabled(true)", "SetCollectionEnabled(false)"));
}

TEST_F(CrashReportingTest, MissingDependenciesAreLoggedAndStopNothing) {
    // The pattern makes every FirebaseApp call fail, yet the user id must still be set afterwards.
    Launch(R"({"calls": {"FirebaseApp.*": {"outcome": "fail"}}})");
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre("[Firebase Core] Could not resolve all Firebase dependencies: Unavailable"));
    EXPECT_THAT(Reported(), Contains(StartsWith("SetUserId(")));
}

TEST_F(CrashReportingTest, TheBreadcrumbSwitchesOutlastTheirRemoteRecord) {
    LaunchBreadcrumbs();
    Remote.Fetch({{"BreadcrumbsConfig", R"({"Enabled": true})"}});

    LaunchBreadcrumbs();
    // This fetch brings no breadcrumb record, so a switch that is on after it can only come from
    // what the first launch kept.
    Remote.Fetch({});
    EXPECT_THAT(Reported(), ElementsAre(R"(SetCustomKey("crumbs_enabled","False"))",
                                        R"(SetCustomKey("crumbs_on_top_of_logs","False"))",
                                        R"(SetCustomKey("crumbs_enabled","True"))"));
}

TEST_F(CrashReportingTest, ThePageProvokesHandledAndUncaughtErrors) {
    Launch("{}");
    const PageTester page(analytics::DeclareFirebaseCrashlyticsDebugPage());
    Calls.Clear();
    page.Press("Log QV Version");
    page.Press("Custom Exception");
    // The button throws on purpose. Guarded keeps the exception from ending the test and lets it
    // be reported as uncaught, unlike the handled one above.
    Guarded([&] { page.Press("Throw New Exception"); });
    EXPECT_THAT(Reported(), ElementsAre(StartsWith(R"(Log("Test Log 0 for version )"),
                                        StartsWith(R"(LogException("Test Exception for version )"),
                                        R"(UncaughtException("Test Crash"))"));
    TakeLog(LogLevel::Exception);
}

}  // namespace
}  // namespace zezavedi::test
