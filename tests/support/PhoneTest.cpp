/*
 * Boots the simulated phone for a test and boots it again on demand. A profile is selected first
 * and kept, so that a plain relaunch reuses it, and each boot applies the phone's settings before
 * it restarts the engine.
 */
#include "support/PhoneTest.h"

#include "engine/platform/Files.h"

namespace zezavedi::test {

PhoneTest::PhoneTest() {
    // The overrides go in front, which leaves the shipped assets as the last folder, where
    // `RemoveAsset` expects them.
    Settings.AssetFolders.insert(Settings.AssetFolders.begin(), _assetOverrides.Path());
    SelectProfile("{}", device::DefaultProfileName);
    Boot();
}

// The engine ends here, while the record that the phone writes to is still there.
PhoneTest::~PhoneTest() {
    // Recorded arguments may hold live objects, so they are let go while the engine still exists.
    Calls.Clear();
    TheEngine.reset();
}

void PhoneTest::StartPhone(std::string_view patch, std::string_view device) {
    SelectProfile(patch, device);
    Boot();
}

void PhoneTest::KillAndRelaunch() {
    Boot();
}

void PhoneTest::OverrideAsset(std::string_view name, std::string_view text) {
    Files::WriteDurably(_assetOverrides.Path() / name, text);
}

void PhoneTest::RemoveAsset(std::string_view name) {
    if (!_shippedAssets) {
        std::filesystem::copy(Settings.AssetFolders.back(), _shippedAssets.emplace().Path(),
                              std::filesystem::copy_options::recursive);
        Settings.AssetFolders.back() = _shippedAssets->Path();
    }
    EXPECT_TRUE(std::filesystem::remove(_shippedAssets->Path() / name)) << name << " is not shipped";
}

void PhoneTest::SelectProfile(std::string_view patch, std::string_view device) {
    // Later layers win: a patch with the country "DE" replaces the "US" of the locale layer.
    _profile =
        device::Profile::Load(device, Settings.AssetFolders)
            .OverlaidWith(device::Section::Parse(R"({"country": "US", "language": "en"})", "The locale"))
            .OverlaidWith(device::Section::Parse(patch, "The test's profile"));
}

void PhoneTest::Boot() {
    const device::PhoneSettings phone{
        .Profile = device::Profile(_profile), .DataFolder = DataFolder, .OnCall = Calls.Recorder()};
    *Settings.VirtualClockStart += std::chrono::ceil<Clock::Instant::duration>(Clock::SinceLaunch());
    phone.ApplyTo(Settings);
    Calls.Clear();
    // The qualified name matters: the virtual one would lead back to `Boot` without end.
    EngineTest::KillAndRelaunch();
    _phone = device::Phone::Start(phone);
}

}  // namespace zezavedi::test
