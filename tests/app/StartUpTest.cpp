/*
 * Launches the game to check its start-up: that the modules come up, that the tables of modules
 * and configurations agree with their names and files, and that faulty, missing or left-over files
 * are dealt with. Tests that change an asset or the data folder do so before the launch they
 * examine. The module tests then wait for the "Initialize Debug Modules" process to be timed
 * before they look at the initializer's records, since a module might otherwise be seen before it
 * is done.
 */
#include "app/GameTest.h"
#include "app/tables/Tables.h"
#include "contracts/engagement/IShareManager.h"
#include "contracts/privacy/IDeleteAccount.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/config/ConfigurationClass.h"
#include "core/startup/HollinInitializer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scenes.h"
#include "shell/flow/Loader.h"

namespace zezavedi::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using StartUpTest = GameTest;

TEST_F(StartUpTest, EveryModuleStartsAndNamesOnlyPostInitStepsThatExist) {
    LaunchGame();
    // The modules need nothing of the game's scenes, so none of their faults should fail this test.
    Scenes::Register("Blank", [] {});
    // Load only asks for the scene; LoadRequested carries it out at once, so the blank scene
    // stands before any further time passes.
    Scenes::Load("Blank");
    Scenes::LoadRequested();
    EXPECT_TRUE(AdvanceUntil(
        [] { return HollinInitializer::TimePerProcess().contains("Initialize Debug Modules"); }));

    for (const ModuleInitInfo* record : HollinInitializer::ExistingModules()) {
        EXPECT_EQ(EnumName(record->Status), "Initialized") << record->Name();
        for (const TypeInfo* awaited : record->PostInitDependencies) {
            // A module that awaits the post-init of another can go on only if that other has such
            // a method. Find takes the awaited type, so a dependency may be named by a type other
            // than the module's own, as the placeholder test below does with interfaces.
            EXPECT_TRUE(HollinInitializer::ModuleInfoMap().Find(*awaited)->PostInitMethod)
                << record->Name() << " would wait for ever for " << awaited->Name;
        }
    }
}

TEST_F(StartUpTest, TheTableOfModulesIsInTheOrderOfTheirNames) {
    std::vector<std::string_view> names;
    for (const ModuleDeclaration& declaration : app::ModuleTable()) {
        names.push_back(declaration.ConcreteType->Name);
    }
    // WhenSorted sorts a copy of the names and compares it, element by element, with the names as
    // the table gives them. For a table of B, A the copy is A, B, which differs at the first
    // element.
    EXPECT_THAT(names, testing::WhenSorted(testing::ElementsAreArray(names)));
}

TEST_F(StartUpTest, EveryConfigurationClassHasAFileAndEveryFileAClass) {
    std::vector<std::string> files;
    for (const ConfigurationClass& configuration : app::ConfigurationTable()) {
        files.push_back(fmt::format("Configurations/{}.json", configuration.Type->Name));
    }
    // The order is free but the match is one to one, so a file without a class, a class without a
    // file and a class listed twice each fail.
    EXPECT_THAT(Resources::List("Configurations"), testing::UnorderedElementsAreArray(files));
}

TEST_F(StartUpTest, ABadConfigurationStopsTheLaunch) {
    OverrideAsset("Configurations/AdsConfiguration.json",
                  R"({"Max": {"FooterRefreshTimeInSeconds": "often"}})");

    // The message has to name both the file and the member, so that whoever edits the
    // configuration can find the text that stands where a number belongs.
    EXPECT_THAT([this] { LaunchGame(); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("AdsConfiguration.json"), HasSubstr("FooterRefreshTimeInSeconds"))));
}

struct SwitchedOffService {
    std::string_view Configuration;
    // The interface by which the module is looked up, whichever class ends up serving it.
    const TypeInfo* Service;
    /// The placeholder, or the module that goes on without the file.
    std::string_view Serving;

    friend void PrintTo(const SwitchedOffService& service, std::ostream* out) {
        *out << service.Configuration;
    }
};

class MissingConfigurationTest : public StartUpTest,
                                 public testing::WithParamInterface<SwitchedOffService> {};

// The modules that read such a configuration without being switched by it must not keep the start-up, or
// the start scene's wait, from ending.
TEST_P(MissingConfigurationTest, AServiceWhoseConfigurationHasNoFileGivesWayToItsPlaceholder) {
    const SwitchedOffService& missing = GetParam();
    const std::string file = fmt::format("Configurations/{}.json", missing.Configuration);
    RemoveAsset(file);
    LaunchGame();

    EXPECT_TRUE(AdvanceToScene(game::SceneNames::Menu));
    EXPECT_TRUE(AdvanceUntil(
        [] { return HollinInitializer::TimePerProcess().contains("Initialize Debug Modules"); }));
    // Looked up by interface, IShareManager is to yield the placeholder, while IDeleteAccount
    // still yields DeleteAccountManager, which does without its file.
    EXPECT_EQ(HollinInitializer::ModuleInfoMap().Find(*missing.Service)->Name(), missing.Serving);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::Contains(AllOf(HasSubstr(missing.Configuration), HasSubstr(file))));
}

INSTANTIATE_TEST_SUITE_P(
    Without, MissingConfigurationTest,
    testing::Values(
        SwitchedOffService{"ShareConfiguration", &TypeOf<IShareManager>(), "PlaceholderShareManager"},
        SwitchedOffService{"DeleteAccountConfiguration", &TypeOf<IDeleteAccount>(), "DeleteAccountManager"},
        SwitchedOffService{"RemoteConfigConfiguration", &TypeOf<IRemoteConfig>(), "PlaceholderRemoteConfig"}),
    [](const testing::TestParamInfo<SwitchedOffService>& info) {
        return std::string(info.param.Configuration);
    });

TEST_F(StartUpTest, ALaunchRemovesWhatKilledWritesOfTheServicesFilesLeftAndNothingElse) {
    namespace fs = std::filesystem;
    const fs::path folder = Application::Info().DataFolder;
    // The flag says whether the launch is to remove the file. The kept names are near misses: one
    // has an extra part before ".tmp", and one has "nr_" without the digits.
    const std::pair<const char*, bool> files[] = {
        {"Vantor.data.tmp", true},
        {"SCP.data.tmp", true},
        {"cacheoverride.txt.tmp", true},
        {"inter25.dat.tmp", true},
        {"nr_638000000000000000.dat.tmp", true},
        {"notes.txt.tmp", false},
        {"Vantor.data.old.tmp", false},
        {"nr_.dat.tmp", false},
        {"events.et.tmp", false},
    };
    for (const auto& [name, isOurs] : files) {
        Files::WriteDurably(folder / name, "cut short");
    }
    // As a queue of events that a write killed with the service on left, which a launch with it off never
    // writes again.
    fs::resize_file(folder / files[0].first, std::uintmax_t{1} << 30U);
    KillAndRelaunch();
    for (const auto& [name, isOurs] : files) {
        // Checks both ways: a file marked true must be gone, and one marked false must still be
        // there.
        EXPECT_EQ(fs::exists(folder / name), !isOurs) << name;
    }
}

}  // namespace
}  // namespace zezavedi::test
