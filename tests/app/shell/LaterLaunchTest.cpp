// A later launch on the data folder of an earlier one, drawn frame by frame as the window draws it.
#include <map>
#include <mutex>
#include <set>

#include <sys/stat.h>

#include "app/GameTest.h"
#include "engine/async/ThreadPool.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/rendering/SoftwarePainter.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Scenes.h"
#include "shell/flow/Loader.h"

namespace zezavedi::test {
namespace {

namespace fs = std::filesystem;

/// Past the preloader's logo, and the entrance of the menu's buttons.
constexpr double MenuSettlesSeconds = 2;

class LaterLaunchTest : public GameTest {
protected:
    /// Runs frames until the menu has settled, and draws each that has changed, as a window of half the
    /// screen's size would.
    void DrawUntilTheMenu() {
        SoftwarePainter painter;
        Renderer renderer(painter);
        const glm::ivec2 surface = glm::ivec2(Screen::Size() / 2.0F);
        const auto drawFrames = [&](double seconds) {
            for (double passed = 0; passed < seconds; passed += FrameSeconds) {
                RunFrames();
                if (Screen::TakeInvalidation() || renderer.NeedsAnotherFrame()) {
                    renderer.DrawFrame(surface);
                }
            }
        };
        for (double passed = 0; Scenes::CurrentName() != game::SceneNames::Menu && passed < 30; passed += 1) {
            drawFrames(1);
        }
        ASSERT_EQ(Scenes::CurrentName(), game::SceneNames::Menu);
        drawFrames(MenuSettlesSeconds);
        ThreadPool::WaitUntilIdle();
    }

    /// Each file of the picture cache, by its name there, and which file it is: a write makes another.
    static std::map<fs::path, ino_t> Pictures() {
        const fs::path folder = Application::Info().CacheFolder / "pictures";
        std::map<fs::path, ino_t> pictures;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            struct stat status {};
            if (entry.is_regular_file() && stat(entry.path().c_str(), &status) == 0) {
                pictures.emplace(entry.path().lexically_relative(folder), status.st_ino);
            }
        }
        return pictures;
    }
};

TEST_F(LaterLaunchTest, TakesEveryPictureFromTheCacheAndWritesNone) {
    LaunchGame();
    DrawUntilTheMenu();
    const std::map<fs::path, ino_t> kept = Pictures();
    ASSERT_FALSE(kept.empty());

    LaunchGame();
    std::mutex mutex;
    std::set<fs::path> read;
    PictureCache::BeforeReading([&](const fs::path& file) {
        const std::scoped_lock lock(mutex);
        read.insert(file.lexically_relative(Application::Info().CacheFolder / "pictures"));
    });
    DrawUntilTheMenu();
    EXPECT_EQ(Pictures(), kept) << "a picture was written again";
    std::set<fs::path> keptNames;
    for (const auto& [name, file] : kept) {
        keptNames.insert(name);
    }
    EXPECT_EQ(read, keptNames);

    LaunchGame();
    EXPECT_EQ(Pictures(), kept) << "a close dropped what its launch drew";
}

}  // namespace
}  // namespace zezavedi::test
