// The start-up graph. Each module declares itself in its own layer; this is the one place that shows them
// all.
#include <functional>
#include <map>

#include "app/GameTest.h"
#include "app/tables/Tables.h"
#include "core/startup/HollinInitializer.h"
#include "shell/flow/Loader.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

using Names = std::vector<std::string>;

// The names come out in the order of the table, and the `ElementsAre` checks below compare that
// order too, so moving an entry within the table can fail them.
Names ModulesWhere(const std::function<bool(const ModuleDeclaration&)>& holds) {
    Names names;
    for (const ModuleDeclaration& module : app::ModuleTable()) {
        if (holds(module)) {
            names.emplace_back(module.ConcreteType->Name);
        }
    }
    return names;
}

// Selects the modules whose attribute `member` equals `value`. `Value` is deduced from both
// arguments, so their types must agree exactly.
template <class Value>
Names ModulesWith(Value ModuleAttribute::*member, Value value) {
    return ModulesWhere([&](const ModuleDeclaration& module) { return module.Attribute.*member == value; });
}

TEST(ModuleTableTest, OnlyAFewModulesWaitForALaterPhaseOrBelongToOnePlatform) {
    const auto inPhase = [](LoadPhase phase) { return ModulesWith(&ModuleAttribute::LoadType, phase); };
    const auto on = [](PlatformConfigurations set) { return ModulesWith(&ModuleAttribute::Platform, set); };
    // The groups below add up to this total, so no module escapes them: 62 + 1 + 4 by phase and 62
    // + 2 + 3 by platform. A new module changes the total and one count or list in both groups.
    EXPECT_EQ(app::ModuleTable().size(), 67U);

    EXPECT_EQ(inPhase(LoadPhase::AfterAssembliesLoaded).size(), 62U);
    EXPECT_THAT(inPhase(LoadPhase::BeforeSceneLoad), ElementsAre("FirebaseCore"));
    EXPECT_THAT(inPhase(LoadPhase::AfterSceneLoad),
                ElementsAre("AppsFlyerManager", "DebugConsoleModule", "EngineEventsTrackerModule", "Vantor"));

    // Not the same 62 as above: "AnrWatchCatController" loads in the first phase but belongs to
    // Android alone.
    EXPECT_EQ(on(PlatformConfigurations::All).size(), 62U);
    EXPECT_THAT(on(PlatformConfigurations::Android),
                ElementsAre("AnrWatchCatController", "InAppUpdateController"));
    EXPECT_THAT(on(PlatformConfigurations::Ios),
                ElementsAre("AdsStatsMigrator", "Att", "PersonalizedAdsReminder"));
}

TEST(ModuleTableTest, HelpersAreHiddenAndDebugModulesAndPlaceholdersAreMarked) {
    // A module that is hidden from the debug page has to be named here, at its place in the table.
    EXPECT_THAT(ModulesWith(&ModuleAttribute::ShowInInfoDebugPage, false),
                ElementsAre("AdVisibilityBanManager", "AdsAnalytics", "AdsStats",
                            "CanProceedToGameplayModule", "DebugConsoleModule", "DebugMenuModule",
                            "GroupAndSampleFilter", "GroupFiltering", "InitializerModule", "InstallationInfo",
                            "MediationManager", "NativeSharing", "SampleFiltering", "StatusBar", "TestDevice",
                            "VantorGeneralAdapter", "VantorHollinEventBridge"));
    EXPECT_THAT(ModulesWith(&ModuleAttribute::IsDebugModule, true),
                ElementsAre("DebugConsoleModule", "DebugMenuModule"));

    // True when the flag and the name disagree, in either direction. The one exception is marked
    // as a placeholder without being named like one, which matters again for the list of started
    // modules at the end.
    const auto isMarkedAgainstItsName = [](const ModuleDeclaration& module) {
        return module.Attribute.IsPlaceholderModule != module.ConcreteType->Name.starts_with("Placeholder");
    };
    EXPECT_THAT(ModulesWhere(isMarkedAgainstItsName), ElementsAre("VantorGeneralAdapter"));
}

TEST(ModuleTableTest, EachSwitchChoosesBetweenAServiceAndItsPlaceholder) {
    std::map<std::string, Names> switched;
    for (const ModuleDeclaration& module : app::ModuleTable()) {
        // A null pointer means that no configuration switches the module, and such modules are
        // left out of the map.
        if (const TypeInfo* configuration = module.Attribute.ConfigurationType) {
            switched[std::string(configuration->Name)].emplace_back(module.ConcreteType->Name);
        }
    }
    const std::map<std::string, Names> expected{
        {"AdsConfiguration",
         {"Ads", "BannerHeightProvider", "PlaceholderAds", "PlaceholderBannerHeightProvider"}},
        {"AppRatingConfiguration", {"AppRatingModule", "PlaceholderAppRating"}},
        {"AppsFlyerConfiguration", {"AppsFlyerManager", "PlaceholderAppsFlyerManager"}},
        {"CrossPromoConfiguration", {"CrossPromo", "PlaceholderCrossPromo"}},
        {"CustomerSupportConfiguration", {"PlaceholderCustomerSupport", "ZenDeskManager"}},
        {"FacebookConfiguration", {"FacebookManager", "PlaceholderFacebook"}},
        {"FirebaseConfiguration", {"FirebaseAnalytics", "PlaceholderFirebaseCore"}},
        {"NotificationsConfiguration", {"LocalNotifications", "PlaceholderLocalNotifications"}},
        {"RemoteConfigConfiguration", {"PlaceholderRemoteConfig", "RemoteConfig"}},
        {"ShareConfiguration", {"PlaceholderShareManager", "ShareManager"}},
        {"StatusBarConfiguration", {"PlaceholderStatusBar", "StatusBar"}},
        {"VantorConfiguration",
         {"PlaceholderVantor", "Vantor", "VantorGeneralAdapter", "VantorHollinEventBridge"}}};
    // Compares the names under a configuration in table order as well, and prints the differing
    // entries when it fails.
    EXPECT_THAT(switched, testing::ContainerEq(expected));
}

TEST(ModuleTableTest, PostInitStepsWaitForWhatTheyBuildOn) {
    std::map<std::string, Names> steps;
    for (const ModuleDeclaration& module : app::ModuleTable()) {
        if (module.PostInitMethod) {
            // The entry is made before the dependencies are read, so a step that waits for nothing
            // appears with an empty list, while a module without a step does not appear at all.
            // Both differences count in the comparison below, as does the order of the
            // dependencies.
            Names& awaited = steps[std::string(module.ConcreteType->Name)];
            for (const TypeInfo* dependency : module.PostInitDependencies) {
                awaited.emplace_back(dependency->Name);
            }
        }
    }
    const std::map<std::string, Names> expected{
        {"Ads", {"IRemoteConfig", "IAtt", "IConsent", "MediationManager"}},
        {"AppsFlyerManager", {"IConsent", "IAtt"}},
        {"AppsflyerRemoteConfigMediator", {"IAtt"}},
        {"Att", {"IConsent"}},
        {"BannerHeightProvider", {"IAds"}},
        {"CanProceedToGameplayModule", {"IConsent", "IAtt"}},
        {"ConsentManager", {}},
        {"FirebaseAnalytics", {"IConsent"}},
        {"FirebaseInstallations", {}},
        {"MediationManager", {"IConsent", "IAtt"}},
        {"PersonalizedAdsReminder", {}},
        {"PlaceholderAtt", {}},
        {"PlaceholderConsent", {}},
        {"RemoteConfig", {"IAppsflyerRemoteConfigMediator"}}};
    EXPECT_THAT(steps, testing::ContainerEq(expected));
}

using ShippedModulesTest = GameTest;

// Plays a real start-up on Android and compares the modules that exist afterwards with those that
// the table promises.
TEST_F(ShippedModulesTest, EveryServiceOfAndroidStartsAndEndsItsPostInitStep) {
    LaunchGame();
    // The menu has to be reached before the states mean anything, so a failure here ends the test.
    ASSERT_TRUE(AdvanceToScene(game::SceneNames::Menu));
    // Leaves two more seconds for post-init steps that are still running when the menu appears.
    Advance(2);

    Names started;
    for (const ModuleInitInfo* module : HollinInitializer::ExistingModules()) {
        started.emplace_back(module->Name());
        EXPECT_EQ(EnumName(module->Status), "Initialized") << module->Name();
        // "Done" is asked of the modules that have a step; the others must stay at "None", so a
        // step that is stuck or has failed is reported with the name of its module.
        EXPECT_EQ(EnumName(module->PostInitStatus), module->PostInitMethod ? "Done" : "None")
            << module->Name();
    }

    // Placeholders are dropped by their flag and not by their name. That drops
    // "VantorGeneralAdapter" too, which is why it is added by hand below.
    Names expected = ModulesWhere([](const ModuleDeclaration& module) {
        return !module.Attribute.IsPlaceholderModule &&
               IsFor(module.Attribute.Platform, RuntimePlatform::Android);
    });
    // The start-up makes the first itself; the others stand in for what no module of Android provides.
    expected.insert(expected.end(), {"ConfigurationManager", "PlaceholderAtt",
                                     "PlaceholderPersonalizedAdsReminder", "VantorGeneralAdapter"});
    // The order in which modules start is left open, but a module too many or too few fails.
    EXPECT_THAT(started, UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace zezavedi::test
