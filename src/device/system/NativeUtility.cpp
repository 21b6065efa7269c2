/*
 * Defines the plug-in classes through which the game reads the country, the screen, the window
 * flags and old preferences. Device facts come from the profile, while size and flags are asked of
 * Display and SystemBars at each call. Preferences are read-only: a removal is only noted in a
 * set, which every later read consults first.
 */
#include "device/system/NativeUtility.h"

#include "device/Phone.h"
#include "device/system/Display.h"
#include "device/system/InstalledApps.h"
#include "device/system/SystemBars.h"

namespace zezavedi::device {

NativeUtility::NativeUtility(Phone& phone) : _preferenceFiles(phone.Profile().Child("systemPreferences")) {
    using Text = const std::string&;
    const Profile& profile = phone.Profile();
    // A 1080x2400 screen of density 3 measures 360x800 dp. After a quarter turn the same call
    // gives 800x360.
    const auto sizeInDp = [&profile, &display = phone.Get<Display>()] {
        const ScreenInfo screen = display.Info();
        return Vec2(screen.Width, screen.Height) / profile.Density();
    };

    phone.DefineClass("com.hollin.NativeUtility")
        .Static("GetCountryCode", [&profile] { return profile.Country; })
        .Static("GetScreenWidthInDP", [sizeInDp] { return sizeInDp().x; })
        .Static("GetScreenHeightInDP", [sizeInDp] { return sizeInDp().y; })
        .Static("GetDeviceOsVersion", [&profile] { return profile.ApiLevel; })
        .Static("GetWindowFlags", [&phone] { return phone.Get<SystemBars>().WindowFlags(); })
        .Static("OpenStore", [] { InstalledApps::ShowStorePage(Application::Info().Identifier); })
        .Static("OpenUrl", [&phone](Text url, Text /*title*/) { phone.OpenUrl(url); })
        .Static("HasPreferenceSavedDataForKey",
                [this](Text file, Text key) { return FileWith(file, key).Has(key); })
        .Static("GetPreferenceInt", [this](Text file, Text key) { return FileWith(file, key).Int(key); })
        .Static("GetPreferenceBool", [this](Text file, Text key) { return FileWith(file, key).Bool(key); })
        .Static("GetPreferenceString", [this](Text file, Text key) { return FileWith(file, key).Text(key); })
        .Static("RemovePreferenceData", [this](Text file, Text key) {
            // The set may be touched by calls on several threads, hence the lock. Removing the
            // same key twice, or one that was never there, does no harm.
            const std::scoped_lock lock(_mutex);
            _removed.emplace(file, key);
        });

    phone.DefineClass("com.hollin.FooterAdDefaultHeight").Static("GetFooterAdDefaultHeightInDp", [&profile] {
        return profile.FooterAdHeightInDp();
    });
}

// The removal is kept per file and key: once "x" is removed from a file, a read of "x" gets an
// empty section, but "y" in that file still gets the real one. The lock covers only the lookup, as
// the preference section itself is const.
Section NativeUtility::FileWith(const std::string& file, const std::string& key) {
    const std::scoped_lock lock(_mutex);
    return _removed.contains({file, key}) ? Section() : _preferenceFiles.Child(file);
}

}  // namespace zezavedi::device
