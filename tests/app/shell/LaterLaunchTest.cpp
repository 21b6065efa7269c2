// A later launch on the data folder of an earlier one, drawn frame by frame as windows draw it.
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>

#include <gmock/gmock.h>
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
using testing::IsSubsetOf;

/// Past the preloader's logo, and the entrance of the menu's buttons.
constexpr double MenuSettlesSeconds = 2;
/// A window's drawer, at a fraction of the screen's size that it keeps.
struct Window {
    explicit Window(float scale) : Size(glm::ivec2(Screen::Size() * scale)) {}

    SoftwarePainter Painter;
    Renderer Drawer{Painter};
    glm::ivec2 Size;
};

class LaterLaunchTest : public GameTest {
protected:
    /// Runs frames until the menu has settled, and draws each that has changed, as two windows would.
    void DrawUntilTheMenu() {
        // At half and a third of the screen's size, so that the backdrop rests at two sizes.
        std::array<Window, 2> windows{Window(1.0F / 2), Window(1.0F / 3)};
        const auto drawFrames = [&](double seconds) {
            for (double passed = 0; passed < seconds; passed += FrameSeconds) {
                RunFrames();
                const bool changed = Screen::TakeInvalidation();
                for (Window& window : windows) {
                    if (changed || window.Drawer.NeedsAnotherFrame()) {
                        window.Drawer.DrawFrame(window.Size);
                    }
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

    /// The files of the picture cache that this launch's lookups read, and those in which they found nothing.
    struct Lookups {
        Lookups() {
            PictureCache::BeforeReading(NoteIn(Read));
            PictureCache::AfterMissing(NoteIn(Missed));
        }

        std::function<void(const fs::path&)> NoteIn(std::set<fs::path>& files) {
            return [this, &files](const fs::path& file) {
                const std::scoped_lock lock(Mutex);
                files.insert(file.lexically_relative(Application::Info().CacheFolder / "pictures"));
            };
        }

        std::mutex Mutex;
        std::set<fs::path> Read;
        std::set<fs::path> Missed;
    };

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
    Lookups first;
    DrawUntilTheMenu();
    const std::map<fs::path, ino_t> kept = Pictures();
    ASSERT_FALSE(kept.empty());
    std::set<fs::path> keptNames;
    for (const auto& [name, file] : kept) {
        keptNames.insert(name);
    }
    // Those that the first launch looked up and did not keep, such as a size that a moving picture rests at
    // for a single frame.
    std::set<fs::path> drawnInPassing;
    std::ranges::set_difference(first.Missed, keptNames, std::inserter(drawnInPassing, drawnInPassing.end()));

    LaunchGame();
    Lookups later;
    DrawUntilTheMenu();
    // A miss costs a rasterisation whether or not a write follows it, as when the file holds the picture at
    // another size.
    EXPECT_THAT(later.Missed, IsSubsetOf(drawnInPassing)) << "a kept size of a picture was not found";
    EXPECT_EQ(Pictures(), kept) << "a picture was written again";
    EXPECT_EQ(later.Read, keptNames);

    LaunchGame();
    EXPECT_EQ(Pictures(), kept) << "a close dropped what its launch drew";
}

}  // namespace
}  // namespace zezavedi::test
