/*
 * Tests the start-up of modules: which declarations are chosen, in what order instances are built,
 * and what happens when one is slow, fails or is missing. Small classes stand for modules, and
 * their constructor parameters are repeated as dependencies in the declarations. StartModules or
 * LaunchModules begins a run, after which RecordOf reads the state of a module and Started gives
 * its instance. Promises let a test hold a module at a chosen stage. Debug modules are declared
 * separately by a flag, as they start after the others.
 */
#include "core/startup/HollinInitializer.h"
#include "core/startup/InitializerModule.h"
#include "core/startup/Module.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> Lines;
};
ZZ_NAMED(Diary);

struct LampConfiguration : AConfigurationScriptable {};
ZZ_RECORD(LampConfiguration, (AConfigurationScriptable), ());

struct ILamp {
    virtual ~ILamp() = default;
};
ZZ_NAMED(ILamp);

struct IDimmer {
    virtual ~IDimmer() = default;
};
ZZ_NAMED(IDimmer);

// With two bases, the ILamp part usually lies at another address than the whole object, so an
// instance served under ILamp needs a proper conversion.
struct Lamp : IDimmer, ILamp {};
ZZ_NAMED(Lamp);

struct PlaceholderLamp : IDimmer, ILamp {};
ZZ_NAMED(PlaceholderLamp);

struct Reader {
    explicit Reader(ILamp& lamp) : Light(lamp) {}
    // Leaves a mark so that a test can tell construction from the post-init step.
    void PostInit() { HasRead = true; }

    ILamp& Light;
    bool HasRead = false;
};
ZZ_NAMED(Reader);

// Has two gates: Ready holds back the end of its initialization, and Lit the end of its post-init
// step. Neither opens until a test settles its promise.
struct SlowLamp : ILamp, IAwaitableModule {
    Task<> IsModuleReady(CancellationToken) override { return Ready.GetTask(); }
    Task<> PostInit(CancellationToken) const { return Lit.GetTask(); }

    Promise<> Ready;
    Promise<> Lit;
};
ZZ_NAMED(SlowLamp);

struct BrokenLamp : ILamp {
    BrokenLamp() { throw std::runtime_error("no bulb"); }
};
ZZ_NAMED(BrokenLamp);

struct Inspector {
    // Takes its own copy of the map on construction, so it shows the modules known at that moment.
    explicit Inspector(InitializerModule& initializer) : Map(initializer.ModuleMap()) {}
    ModuleMap Map;
};
ZZ_NAMED(Inspector);

struct Configured {
    explicit Configured(IConfigurationManager&) {}
};
ZZ_NAMED(Configured);

// Writes its name on destruction, which makes the order of destruction visible. It refers to the
// diary without owning it, so the diary must live longer.
struct Mortal {
    Mortal(Diary& diary, std::string name) : Notes(diary), Name(std::move(name)) {}
    ~Mortal() { Notes.Lines.push_back(Name); }

    Diary& Notes;
    std::string Name;
};

struct Parent : Mortal {
    explicit Parent(Diary& diary) : Mortal(diary, "parent") {}
};
ZZ_NAMED(Parent);

struct Child : Mortal {
    // The parent is not used; the parameter is there to make Child depend on it.
    Child(Diary& diary, Parent&) : Mortal(diary, "child") {}
};
ZZ_NAMED(Child);

ModuleDeclaration DeclareReader() {
    // ILamp appears twice for different reasons: the first makes construction wait for the lamp,
    // the second makes PostInit wait for the lamp's own post-init step.
    return Module<Reader, ILamp>().PostInit<ILamp>(&Reader::PostInit);
}

ModuleDeclaration DeclareSlowLamp() {
    return Module<SlowLamp>().Provides<ILamp>().PostInit(&SlowLamp::PostInit);
}

ModuleDeclaration DeclareInspector() {
    // The flag puts it among the debug modules, which are left until the ordinary ones are
    // through.
    return Module<Inspector, InitializerModule>({.IsDebugModule = true});
}

template <class Key>
const ModuleInitInfo* RecordOf() {
    // Null when nothing is registered under the key, which may be an interface or the class
    // itself.
    return HollinInitializer::ModuleInfoMap().Find(TypeOf<Key>());
}

using HollinInitializerTest = ModuleTest;

TEST_F(HollinInitializerTest, ConfigurationAndPlatformChooseBetweenAModuleAndItsPlaceholder) {
    const struct {
        const char* Name;
        // No value means that no configuration asset is written at all, which is different from
        // one that is disabled.
        std::optional<bool> Enabled;
        PlatformConfigurations Platform;
        std::string_view Serves;
        bool HasClassKey;
    } cases[] = {
        {"no asset", std::nullopt, PlatformConfigurations::All, "PlaceholderLamp", true},
        {"disabled", false, PlatformConfigurations::All, "PlaceholderLamp", true},
        {"enabled", true, PlatformConfigurations::Android, "Lamp", false},
        {"other platform", true, PlatformConfigurations::Ios, "PlaceholderLamp", false},
    };
    const TypeInfo* configuration = &TypeOf<LampConfiguration>();
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Name);
        // Starts afresh, so that modules of the previous case do not carry over. It must come
        // before Configure and StartModules.
        Relaunch();
        // Asks whether there is a value, not whether it is true: the disabled case enters as well
        // and writes an asset with Enabled false.
        if (example.Enabled) {
            LampConfiguration asset;
            asset.Enabled = *example.Enabled;
            Configure(asset);
        }
        StartModules(
            {Module<PlaceholderLamp>({.IsPlaceholderModule = true, .ConfigurationType = configuration})
                 .Provides<ILamp>(),
             Module<Lamp>({.Platform = example.Platform, .ConfigurationType = configuration})
                 .Provides<ILamp>()});

        EXPECT_EQ(RecordOf<ILamp>()->Name(), example.Serves);
        EXPECT_EQ(RecordOf<ILamp>()->Status, ModuleStatus::Initialized);
        EXPECT_EQ(RecordOf<PlaceholderLamp>() != nullptr, example.HasClassKey);
        // The total is the same whichever of the two lamps is chosen.
        EXPECT_EQ(HollinInitializer::ExistingModules().size(), 4U);
    }
}

TEST_F(HollinInitializerTest, AModuleThatSharesOneInterfaceWithAnEarlierOneGetsNone) {
    StartModules({Module<Lamp>().Provides<ILamp>(), Module<PlaceholderLamp>().Provides<IDimmer, ILamp>(),
                  DeclareReader()});

    EXPECT_EQ(&Started<Reader>().Light, &Started<Lamp>());
    // ILamp is already taken, so the later module loses IDimmer too, although nobody else provides
    // it. It still starts under its own class.
    EXPECT_EQ(RecordOf<IDimmer>(), nullptr);
    EXPECT_EQ(RecordOf<PlaceholderLamp>()->Status, ModuleStatus::Initialized);
    // The lamp has no post-init step, so it never counts as done.
    EXPECT_EQ(RecordOf<Reader>()->PostInitStatus, PostInitStatus::Waiting);
}

TEST_F(HollinInitializerTest, RecordsAreEqualAndHashAlikeByTheirModuleAlone) {
    // Neither this record nor the next has an instance, so they are equal and hash to 0 despite
    // their different class and status.
    const ModuleInitInfo unborn;
    ModuleInitInfo waiting{{.ConcreteType = &TypeOf<Lamp>()}};
    waiting.Status = ModuleStatus::Waiting;
    EXPECT_EQ(unborn, waiting);
    EXPECT_EQ(std::hash<ModuleInitInfo>()(unborn), 0U);

    StartModules({Module<Lamp>().Provides<ILamp>(), DeclareReader()});
    // A copy, so the changes below do not touch the registered record. Status, order and class are
    // altered, yet equality and hash stay, as the instance is the same.
    ModuleInitInfo lamp = *RecordOf<Lamp>();
    const std::size_t hash = std::hash<ModuleInitInfo>()(lamp);
    lamp.Status = ModuleStatus::InitializationError;
    lamp.InitOrder = 7;
    lamp.ConcreteType = &TypeOf<Reader>();
    EXPECT_EQ(lamp, *RecordOf<ILamp>());
    EXPECT_EQ(std::hash<ModuleInitInfo>()(lamp), hash);
    EXPECT_NE(hash, 0U);
    EXPECT_NE(lamp, *RecordOf<Reader>());
    EXPECT_NE(lamp, unborn);
}

TEST_F(HollinInitializerTest, ModulesWaitForTheirLoadPhaseAndTheConfigurationManagerForTheFirstScene) {
    LaunchModules({Module<Lamp>({.LoadType = LoadPhase::BeforeSceneLoad}),
                   Module<PlaceholderLamp>({.LoadType = LoadPhase::SubsystemRegistration}),
                   Module<Configured, IConfigurationManager>()});
    // A manager is already there before the modules have started, and a module replaces it later.
    // The pointer is kept just to compare addresses.
    const IConfigurationManager* first = Services::Configurations();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Services::Mediator(), &Bus());
    // Its load phase has not been handled yet, so it is not even waiting, whereas Configured
    // already waits for its dependency.
    EXPECT_EQ(RecordOf<Lamp>()->Status, ModuleStatus::None);
    EXPECT_EQ(RecordOf<Configured>()->Status, ModuleStatus::Waiting);

    RunFrames(3);
    EXPECT_EQ(RecordOf<Lamp>()->InitFrame, 1);
    EXPECT_EQ(RecordOf<Configured>()->InitOrder, 4);
    // Three frames later this one is still untouched, unlike the lamp declared for
    // BeforeSceneLoad.
    EXPECT_EQ(RecordOf<PlaceholderLamp>()->Status, ModuleStatus::None);
    EXPECT_NE(Services::Configurations(), first);
    EXPECT_EQ(Services::Configurations(), &Started<IConfigurationManager>());
}

TEST_F(HollinInitializerTest, ReadinessHoldsBackDependantsAndDebugModulesButPostInitOnlyOtherPostInits) {
    // Declared in the reverse of the order in which they can start, so the order must come from
    // the dependencies.
    StartModules({DeclareInspector(), DeclareReader(), DeclareSlowLamp()});
    Advance(1);
    // The lamp exists but is not ready. That keeps Reader from being built and the debug module
    // from being considered.
    EXPECT_EQ(RecordOf<ILamp>()->Status, ModuleStatus::Initializing);
    EXPECT_EQ(RecordOf<Reader>()->Status, ModuleStatus::Waiting);
    EXPECT_EQ(RecordOf<Inspector>()->Status, ModuleStatus::None);

    Started<SlowLamp>().Ready.Resolve();
    Advance(2);
    EXPECT_EQ(Started<Inspector>().Map.Instance<Reader>(), &Started<Reader>());
    EXPECT_EQ(HollinInitializer::TimePerProcess().size(), 3U);
    // Reader was built as soon as the lamp was ready, but its post-init step still waits for the
    // lamp's.
    EXPECT_FALSE(Started<Reader>().HasRead);

    Started<SlowLamp>().Lit.Resolve();
    RunFrames();
    EXPECT_TRUE(Started<Reader>().HasRead);
    EXPECT_EQ(RecordOf<Reader>()->PostInitStatus, PostInitStatus::Done);
    // Times are in milliseconds. Reader waited 1 s for the lamp to be ready and then 2 s for its
    // post-init step; the lamp's own two times match these.
    EXPECT_NEAR(RecordOf<Reader>()->DependenciesWaitTime, 1000, 100);
    EXPECT_NEAR(RecordOf<Reader>()->PostInitDepWaitTime, 2000, 100);
    EXPECT_NEAR(RecordOf<ILamp>()->InitializationTime, 1000, 100);
    EXPECT_NEAR(RecordOf<ILamp>()->PostInitMethodTime, 2000, 100);
}

TEST_F(HollinInitializerTest, AFailedConstructorLeavesItsDependantsAndTheDebugModulesWaiting) {
    StartModules({Module<BrokenLamp>().Provides<ILamp>(), DeclareReader(), DeclareInspector()});

    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("no bulb"));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("BrokenLamp initialization failed."));
    EXPECT_EQ(RecordOf<ILamp>()->Status, ModuleStatus::InitializationError);
    // A failed dependency is not reported again for its dependants; they just stay in waiting.
    EXPECT_EQ(RecordOf<Reader>()->Status, ModuleStatus::Waiting);
    EXPECT_EQ(RecordOf<Inspector>()->Status, ModuleStatus::None);
}

TEST_F(HollinInitializerTest, AFailedPostInitStepHoldsBackThoseThatNameIt) {
    StartModules({DeclareSlowLamp(), DeclareReader()});
    Started<SlowLamp>().Ready.Resolve();
    // Both promises are settled before the next frame, so the lamp becomes ready and then fails in
    // its post-init step.
    Started<SlowLamp>().Lit.Reject(std::make_exception_ptr(std::runtime_error("no power")));
    RunFrames(3);

    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("no power"));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("SlowLamp post-init failed."));
    EXPECT_EQ(RecordOf<ILamp>()->PostInitStatus, PostInitStatus::Error);
    // Reader itself is built, since construction needs only a ready lamp; just its post-init step
    // is withheld.
    EXPECT_FALSE(Started<Reader>().HasRead);
}

TEST_F(HollinInitializerTest, AnUnregisteredDependencyEndsThePassAndTheDebugModulesStillStart) {
    StartModules({DeclareReader(), Module<Configured, IConfigurationManager>(), DeclareInspector()});

    EXPECT_THAT(TakeLog(LogLevel::Exception),
                ElementsAre("One or more dependencies of Reader are not registered."));
    // Its dependency is available, but the pass ended at Reader, which was declared earlier. A
    // missing registration thus stops ordinary modules but not debug ones, while a failed
    // constructor holds the debug ones back.
    EXPECT_EQ(RecordOf<Configured>()->Status, ModuleStatus::None);
    EXPECT_EQ(RecordOf<Inspector>()->Status, ModuleStatus::Initialized);
}

TEST_F(HollinInitializerTest, ExitingDuringStartUpOnlyWarnsAndCreatesNothingMore) {
    LaunchModules({Module<Lamp>({.LoadType = LoadPhase::AfterSceneLoad}).Provides<ILamp>(), DeclareReader(),
                   DeclareInspector()});
    // Closes before a frame has run, while the lamp is still to come and Reader waits for it.
    TheEngine->Close();

    // The check for emptiness is needed because Each also accepts an empty log.
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::AllOf(Not(IsEmpty()), Each("Operation was cancelled.")));
    EXPECT_FALSE(RecordOf<Lamp>()->Instance);
    EXPECT_FALSE(RecordOf<Inspector>()->Instance);
    EXPECT_EQ(RecordOf<Reader>()->Status, ModuleStatus::Waiting);
}

TEST_F(HollinInitializerTest, ModulesEndWithTheLaunchLatestFirst) {
    // Belongs to the test, not to the modules, so it can still be read after the relaunch has
    // destroyed them.
    Diary diary;
    StartModules(
        {Module<Child, Diary, Parent>(), Module<Parent, Diary>(), Given<Diary>(diary), DeclareInspector()});
    Relaunch();

    // Child is declared first but built after Parent, on which it depends. Ending in reverse order
    // of creation means that a module never outlives what it refers to.
    EXPECT_THAT(diary.Lines, ElementsAre("child", "parent"));
    EXPECT_EQ(Services::Mediator(), nullptr);
}

}  // namespace
}  // namespace zezavedi::test
