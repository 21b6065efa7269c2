/*
 * Checks how a TestDevice decides whether the phone counts as one, from its build, its installed
 * apps or a list of installation ids. Constructing the device already makes the decision and sends
 * the answer over the bus, so the phone's profile has to be started first. Later calls to
 * IsEnabled may ask again, and they behave differently on the main thread and on other threads.
 */
#include <thread>

#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/Firebase.h"
#include "core/bus/Mediator.h"
#include "core/bus/Messages.h"
#include "debug/TestDevice.h"
#include "support/PhoneTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class TestDeviceTest : public PhoneTest {
protected:
    static bool IsEnabledOnAnotherThread(const TestDevice& device) {
        bool isEnabled = false;
        // The join ends the thread before the local is read and before it goes out of scope.
        std::thread([&] { isEnabled = device.IsEnabled(); }).join();
        return isEnabled;
    }

    Mediator Bus;
};

TEST_F(TestDeviceTest, ADebugBuildOrTheTestAppMakesOneAndThePhoneIsAskedOnce) {
    const struct {
        const char* Profile;
        const char* Answer;
    } cases[] = {{"{}", "False"},
                 {R"({"installedApps":["com.example.other"]})", "False"},
                 {R"({"debugBuild":true})", "True"},
                 {R"({"installedApps":["com.example.testapp"]})", "True"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Profile);
        StartPhone(expected.Profile);
        // The native call is counted once per case, even for the debug build, so both messages
        // below draw on a single question to the phone.
        const TestDevice device(Bus);

        const CustomKey key = Bus.TryGetLastMessage<CustomKey>().value();
        const UserProperty property = Bus.TryGetLastMessage<UserProperty>().value();
        EXPECT_EQ(key.Key, "qv-debug");
        EXPECT_EQ(key.Value, expected.Answer);
        EXPECT_EQ(property.Name, "debug_device");
        EXPECT_EQ(property.Value, expected.Answer);
        EXPECT_EQ(Calls.Count("NativePackageManager", "isPackageInstalled"), 1);
    }
}

TEST_F(TestDeviceTest, AListedInstallationMakesOneAndOnlyTheMainThreadAsksForIt) {
    // No response is registered yet, so the device must come through construction without an
    // installation id.
    const TestDevice device(Bus, {"", "listed"});
    std::string id;
    int requests = 0;
    Bus.RegisterResponse<Installations::InstallationInfo>(Scope, [&] {
        ++requests;
        return Installations::InstallationInfo{.Id = id};
    });
    EXPECT_FALSE(device.IsEnabled());

    // The earlier no was not final: the main thread asks again and now finds the id in the list.
    id = "listed";
    EXPECT_TRUE(device.IsEnabled());
    EXPECT_TRUE(IsEnabledOnAnotherThread(device));
    // Each of the two calls on the main thread made a request. The call from the other thread made
    // none and reused the answer already found.
    EXPECT_EQ(requests, 2);
}

TEST_F(TestDeviceTest, AFailedTestIsANoThatIsReportedOnTheMainThreadAndTriedAgain) {
    StartPhone(
        R"({"debugBuild":true,"calls":{"NativePackageManager.isPackageInstalled":{"outcome":"throw"}}})");
    const TestDevice device(Bus);
    // Construction alone reports two failures, so a failed check is not kept as an answer. Despite
    // the debug build, the outcome of a failure is no.
    EXPECT_EQ(Bus.TryGetHistoryOf<LogException>().size(), 2U);

    EXPECT_FALSE(IsEnabledOnAnotherThread(device));
    // The failure on the other thread is held back until the main thread runs its frames, and only
    // then does the third report reach the bus.
    EXPECT_EQ(Bus.TryGetHistoryOf<LogException>().size(), 2U);
    RunFrames();
    EXPECT_EQ(Bus.TryGetHistoryOf<LogException>().size(), 3U);
    EXPECT_EQ(TakeLog(LogLevel::Error).size(), 3U);
}

TEST_F(TestDeviceTest, AnyDeviceMayAskForTheMenu) {
    TestDevice device(Bus);
    std::vector<bool> toggles;
    Bus.Listen<DebugMenuOpenEvent>(Scope,
                                   [&](const DebugMenuOpenEvent& event) { toggles.push_back(event.Toggle); });

    // Nothing here makes the phone a test device, yet both requests go out.
    device.Open();
    device.Close();

    EXPECT_THAT(toggles, ElementsAre(true, false));
}

}  // namespace
}  // namespace zezavedi::test
