/*
 * Checks how configuration classes are filled from JSON files, switched on or off, replaced at run
 * time and reported when missing or malformed. The fixture declares four classes to the type cache
 * before a test body runs, and a manager reads their files while it is being constructed. Files
 * must therefore be replaced before the manager is created.
 */
#include "core/config/AndroidConfiguration.h"
#include "core/config/ConfigurationManager.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IosConfiguration.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The long name matters: ShortName cuts it to "Lamp", while error messages show it in full.
struct LampScriptableConfiguration : AConfigurationScriptable {
    int Watts = 40;
};
ZZ_RECORD(LampScriptableConfiguration, (AConfigurationScriptable), (Watts));

using Lamp = LampScriptableConfiguration;

class ConfigurationManagerTest : public ModuleTest {
protected:
    ConfigurationManagerTest() {
        GlobalTypeCache::SetSource(
            {.Configurations = {DeclareConfiguration<Lamp>(), DeclareConfiguration<CoreConfiguration>(),
                                DeclareConfiguration<AndroidConfiguration>(),
                                DeclareConfiguration<IosConfiguration>()}});
    }
};

TEST_F(ConfigurationManagerTest, ReadsEachClassFromItsFile) {
    ReplaceConfigurationFile(TypeOf<Lamp>(), R"({"Enabled": false, "Watts": 60})");
    ReplaceConfigurationFile(TypeOf<AndroidConfiguration>(), R"({"Enabled": false})");
    ConfigurationManager manager;

    EXPECT_EQ(manager.Get<Lamp>().Watts, 60);
    EXPECT_FALSE(manager.IsConfigurationEnabled<Lamp>());
    // The platform's own class counts as enabled even though its file says false, and the class of
    // the other platform does not.
    EXPECT_TRUE(manager.IsConfigurationEnabled<AndroidConfiguration>());
    EXPECT_FALSE(manager.IsConfigurationEnabled<IosConfiguration>());
    EXPECT_EQ(manager.Get<CoreConfiguration>().WaitForModule, InitSceneWaitableModule::BannerHeightProvider);

    // Takes the place of the asset read from the file, so Watts goes from 60 back to its default
    // of 40 and the count stays at one for each of the four declared classes.
    manager.Register(Lamp());
    EXPECT_EQ(manager.Get<Lamp>().Watts, 40);
    EXPECT_EQ(manager.Assets().size(), 4U);
}

TEST_F(ConfigurationManagerTest, AClassWithoutAFileIsDisabledAndCannotBeHad) {
    const ConfigurationManager manager;

    // Asking whether a class is enabled is harmless without a file; asking for the class itself
    // throws.
    EXPECT_FALSE(manager.IsConfigurationEnabled<Lamp>());
    EXPECT_THAT([&] { manager.Get<Lamp>(); },
                ThrowsMessage<ConfigurationManagerException>(
                    "No configuration registered for type: LampScriptableConfiguration"));
    EXPECT_EQ(ShortName(TypeOf<Lamp>()), "Lamp");
}

TEST_F(ConfigurationManagerTest, AMemberOfTheWrongTypeIsReportedWithItsFile) {
    ReplaceConfigurationFile(TypeOf<Lamp>(), R"({"Watts": "many"})");

    // The failure comes from the constructor, not from a later Get, and its message must name both
    // the file and the member.
    EXPECT_THAT([] { ConfigurationManager(); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("Configurations/LampScriptableConfiguration.json"), HasSubstr("Watts"))));
}

}  // namespace
}  // namespace zezavedi::test
