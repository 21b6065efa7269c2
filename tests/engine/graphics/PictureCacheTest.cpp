#include <algorithm>
#include <fstream>
#include <functional>

#include <fmt/format.h>

#include "engine/async/ThreadPool.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/graphics/rendering/PictureFiles.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

constexpr glm::ivec2 Size{120, 400};

std::string Backdrop(std::string_view colour) {
    return fmt::format(R"(<svg viewBox="0 0 30 100"><rect width="30" height="100" fill="{}"/>
        <circle cx="15" cy="50" r="12" fill="#fff" fill-opacity="0.5"/></svg>)",
                       colour);
}

/// A drawing large enough to be kept, and a cache folder.
class PictureCacheTest : public EngineTest {
protected:
    PictureCacheTest() {
        Settings.AssetFolders = {Folder.Path()};
        Settings.Application.CacheFolder = Folder.Path() / "cache";
        WriteBackdrop("#136B50");
    }

    void WriteBackdrop(std::string_view colour) {
        _drawing = Backdrop(colour);
        std::filesystem::create_directories(Folder.Path() / "pictures");
        std::ofstream(Folder.Path() / "pictures/backdrop.svg") << _drawing;
    }

    /// As a new launch first draws it, once what it keeps has been written.
    Bitmap Draw(glm::ivec2 size = Size) {
        Relaunch();
        Bitmap bitmap = PictureFiles::Rasterize(Sprite("backdrop"), size);
        ThreadPool::WaitUntilIdle();
        return bitmap;
    }

    std::uint64_t Fingerprint() const { return PictureCache::FingerprintOf(_drawing); }
    std::filesystem::path CacheFile() const { return Folder.Path() / "cache/pictures/backdrop.pixels"; }

private:
    std::string _drawing;
};

TEST_F(PictureCacheTest, ALaterLaunchTakesTheBackdropFromTheCacheAtTheSizeItWasKeptAt) {
    const Bitmap drawn = Draw();
    ASSERT_TRUE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(PictureCache::Find("backdrop", Fingerprint(), Size)->Texels, drawn.Texels);

    Bitmap red = Bitmap::Blank(Size.x, Size.y);
    std::ranges::fill(red.Texels, Texel{255, 0, 0, 255});
    PictureCache::Keep("backdrop", Fingerprint(), red);
    ThreadPool::WaitUntilIdle();
    EXPECT_EQ(Draw().Texels, red.Texels);
    EXPECT_NE(Draw(Size + 1).Texels.front(), (Texel{255, 0, 0, 255}));
}

TEST_F(PictureCacheTest, ADrawingOfManyPixelsIsKeptHoweverFewItsRows) {
    // A logo is wide and short, and takes as long to rasterise as a backdrop of as many pixels.
    const std::pair<glm::ivec2, bool> cases[] = {
        {{480, 214}, true}, {{120, 400}, true}, {{2000, 40}, true}, {{96, 96}, false}, {{4000, 8}, false}};
    for (const auto& [size, isKept] : cases) {
        std::filesystem::remove(CacheFile());
        const Bitmap drawn = Draw(size);
        EXPECT_EQ(std::filesystem::exists(CacheFile()), isKept) << size.x << " by " << size.y;
        EXPECT_EQ(drawn.Width, size.x);
        EXPECT_EQ(drawn.Height, size.y);
    }
}

TEST_F(PictureCacheTest, AChangedDrawingIsRasterisedAgain) {
    const Bitmap before = Draw();
    WriteBackdrop("#8F1F1F");
    const Bitmap changed = Draw();
    EXPECT_NE(changed.Texels, before.Texels);
    std::filesystem::remove(CacheFile());
    EXPECT_EQ(Draw().Texels, changed.Texels);
}

TEST_F(PictureCacheTest, ADamagedFileIsNeverShownAndIsReplaced) {
    const Bitmap drawn = Draw();
    const std::string whole = Files::Read(CacheFile()).value();
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"a garbled pixel", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
        {"a garbled size", [](std::string& bytes) { bytes[12] ^= 0x01; }},
        {"a garbled mark", [](std::string& bytes) { bytes[0] = 'Z'; }},
        {"a missing end", [](std::string& bytes) { bytes.pop_back(); }},
        {"a byte too many", [](std::string& bytes) { bytes.push_back('\0'); }},
        {"nothing", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const auto& [name, damage] : damages) {
        std::string bytes = whole;
        damage(bytes);
        Files::WriteDurably(CacheFile(), bytes);
        EXPECT_EQ(Draw().Texels, drawn.Texels) << name;
        EXPECT_EQ(Files::Read(CacheFile()), whole) << name;
    }
}

}  // namespace
}  // namespace zezavedi::test
