/*
 * Checks which object counts as the single instance when a scene is loaded again or several assets
 * exist. Managers log their awakening as '+' and their destruction as '-' in a string owned by the
 * fixture, so a test can read their lives from it.
 */
#include "core/runtime/PreloadedSingletonAsset.h"
#include "core/runtime/SingletonComponent.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

struct Manager : SingletonComponent<Manager> {
    explicit Manager(std::string& events) : Events(events) {}

    void OnAwake() override { Events += '+'; }
    void OnDestruction() override { Events += '-'; }

    std::string& Events;
};

class SingletonComponentTest : public EngineTest {
protected:
    /// Loads a scene with a nested manager twice, and gives the instance of the first load.
    Ref<Manager> LoadTwice(bool persistent) {
        Scenes::Register("Scene", [this, persistent] {
            // The manager sits on a child object, so persistence has to work for one that is not
            // at the root of its scene.
            SceneObject& object = SceneObject::Create("Managers").AddChild("Manager");
            object.Add<Manager>(Events).DontDestroyOnSceneLoad = persistent;
        });
        TheEngine->Launch();
        // Held as a Ref, which turns false once its object is destroyed; the tests rely on this to
        // see whether the first manager survived.
        Ref<Manager> first = Manager::Instance();
        Scenes::Load(0);
        // Gives the second load a frame in which to take effect before the reference is examined.
        RunFrames();
        return first;
    }

    std::string Events;
};

TEST_F(SingletonComponentTest, APersistentInstanceOutlivesItsSceneAndItsCopies) {
    const Ref<Manager> first = LoadTwice(true);

    ASSERT_TRUE(first);
    EXPECT_EQ(Manager::Instance(), first.Get());
    EXPECT_EQ(Scenes::FindAll<Manager>().size(), 1U);
    // The copy from the second load is removed without a '+' or a '-' of its own.
    EXPECT_EQ(Events, "+");
}

TEST_F(SingletonComponentTest, AnyOtherGivesWayToTheNextScenes) {
    EXPECT_FALSE(LoadTwice(false));
    EXPECT_NE(Manager::Instance(), nullptr);
    // The first manager awakes, is destroyed by the second load, and a new one awakes.
    EXPECT_EQ(Events, "+-+");
}

TEST_F(SingletonComponentTest, AnAssetIsTheInstanceOnlyIfThereWasNone) {
    struct Palette : PreloadedSingletonAsset<Palette> {};
    auto first = std::make_unique<Palette>();
    const Palette second;
    EXPECT_EQ(Palette::Instance(), first.get());

    // Ending the first asset does not promote the second, which already exists. The next one
    // created becomes the instance.
    first.reset();
    const Palette third;
    EXPECT_EQ(Palette::Instance(), &third);
}

}  // namespace
}  // namespace zezavedi::test
