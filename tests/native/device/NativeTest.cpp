/*
 * Checks the device layer by pairing what its calls return with the plugin calls they leave in
 * `Calls`. A JSON profile given to `StartPhone` sets the screen, country, API level, installed
 * apps or stored preferences before the layer is used. Expected calls are written as text, so
 * argument order and quoting count too.
 */
#include "native/apps/DeviceApps.h"
#include "native/device/Native.h"
#include "native/device/NativeAndroid.h"
#include "native/device/QvFooterAdHeightInitializer.h"
#include "native/plugins/NativeLogger.h"
#include "support/PhoneTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using NativeTest = PhoneTest;
using testing::ElementsAre;

TEST_F(NativeTest, ATabletIsOverSixHundredDpOnItsSmallerSideAndHasAHigherFooter) {
    // At 320 dpi a dp is two pixels: 1200 px is exactly 600 dp and still a phone, while 1201 px is
    // 600.5 dp. The footers are therefore 50 dp and 90 dp high.
    for (const auto& [width, tablet, footerPixels] :
         {std::tuple(1200, false, 100.0F), {1201, true, 180.0F}}) {
        StartPhone(fmt::format(R"({{"screen": {{"width": {}, "height": 2000, "dpi": 320}}}})", width));
        EXPECT_EQ(Native::IsTablet(), tablet) << width;
        EXPECT_FLOAT_EQ(Native::AdDefaultHeightInPx(), footerPixels);

        QvFooterAdHeightInitializer::BeforeSceneLoad();
        EXPECT_FLOAT_EQ(Native::AdDefaultHeightInPx(), footerPixels);
        // Two reads and the initializer share one plugin call. The second pass expects 1 again, so
        // the count starts afresh with each phone.
        EXPECT_EQ(Calls.Count("FooterAdDefaultHeight", "GetFooterAdDefaultHeightInDp"), 1);
    }
}

TEST_F(NativeTest, TheCountryIsAskedEachTimeAndTheApiLevelOnce) {
    StartPhone(R"({"country": "GR", "apiLevel": 29})");
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Native::CountryCode(), "GR");
        EXPECT_EQ(NativeAndroid::GetDeviceOsVersion(), 29);
    }
    EXPECT_THAT(Calls.To("NativeUtility"),
                ElementsAre("GetCountryCode()", "GetDeviceOsVersion()", "GetCountryCode()"));
}

TEST_F(NativeTest, NothingInAMailCanBreakOutOfItsField) {
    Native::OpenNativeEmailComposer("a@example.com", "Hi there+é", "x&cc=b\n$(id)");
    // A raw `&` would start a `cc` field of its own; as `%26` it stays in the body. The é becomes
    // two escapes, one for each UTF-8 byte.
    EXPECT_THAT(
        Calls.To("Application"),
        ElementsAre(
            R"x(OpenURL("mailto:a%40example.com?subject=Hi%20there%2b%c3%a9&body=x%26cc%3db%0a%24%28id%29"))x"));
}

TEST_F(NativeTest, OnlyAnInstalledAppRunsAndAnEmptyIdNeverReachesThePhone) {
    StartPhone(R"({"installedApps": ["com.example.chat"]})");
    EXPECT_FALSE(DeviceApps::Run(""));
    DeviceApps::OpenInNativeStore("");
    // Has to come before the first real id, whose calls would fill the same record.
    EXPECT_THAT(Calls.To("NativePackageManager"), testing::IsEmpty());

    EXPECT_TRUE(DeviceApps::Run("com.example.chat"));
    EXPECT_FALSE(DeviceApps::Run("com.example.other"));
    DeviceApps::OpenInNativeStore("com.example.other");
    RunFrames();
    EXPECT_TRUE(Ui::Sees("StorePage"));
}

TEST_F(NativeTest, TheSystemsPreferencesCanBeReadAndRemovedAndItsLogWritten) {
    StartPhone(R"({"systemPreferences": {"old": {"level": 3}}})");
    EXPECT_EQ(NativeAndroid::GetPreferenceInt("old", "level"), 3);
    NativeAndroid::RemovePreferenceData("old", "level");
    EXPECT_FALSE(NativeAndroid::HasPreferenceSavedDataForKey("old", "level"));

    NativeLogger().Warning("careful");
    EXPECT_THAT(Calls.To("NativeLogger"), testing::Contains(R"(w("careful"))"));
}

}  // namespace
}  // namespace zezavedi::test
