// The fixture of every test that needs the simulated phone and its stand-ins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/Phone.h"
#include "engine/base/Ref.h"
#include "support/EngineTest.h"
#include "support/PhoneCalls.h"

namespace zezavedi::test {

/// It starts on the default phone, in the US and in English whatever the host's locale. A relaunch starts
/// the phone again, and the clock goes on from where it was.
class PhoneTest : public EngineTest {
protected:
    PhoneTest();
    ~PhoneTest() override;

    /// Kills the launch and starts another on the same data folder, with JSON laid over a shipped profile.
    void StartPhone(std::string_view patch = "{}", std::string_view device = device::DefaultProfileName);
    void KillAndRelaunch() override;

    /// Puts a file in the place of a shipped one, such as "Configurations/AdsConfig.json".
    void OverrideAsset(std::string_view name, std::string_view text);
    /// Takes a shipped file away, as from an installation that lacks it.
    void RemoveAsset(std::string_view name);

    device::Phone& ThePhone() { return *_phone; }

    /// What the phone has received in this launch.
    PhoneCalls Calls;
    /// Where the phone keeps its data from the next launch on.
    std::filesystem::path DataFolder = Folder.Path();

private:
    void Boot();
    void SelectProfile(std::string_view patch, std::string_view device);

    TemporaryFolder _assetOverrides;
    /// A copy of the shipped assets, made when the first one is taken away.
    std::optional<TemporaryFolder> _shippedAssets;
    device::Section _profile;
    Ref<device::Phone> _phone;
};

}  // namespace zezavedi::test
