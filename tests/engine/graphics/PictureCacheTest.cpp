/*
 * Draws pictures through the cache over several launches and checks which files stay on disk and
 * which pixels come back. Most tests share a pattern: Relaunch begins a new launch,
 * PictureFiles::Rasterize or PictureCache::Keep has a picture written, and
 * ThreadPool::WaitUntilIdle comes before the folder is looked at. A picture is looked up by name,
 * size and the fingerprint of its drawing's text, while its file is named after the name and size
 * alone. The last tests draw a scene through Renderer instead, to see at which sizes a drawing
 * that changes scale is kept.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/async/ThreadPool.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/graphics/rendering/PictureFiles.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/rendering/SoftwarePainter.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

// Has the 3 to 10 proportions of Backdrop's view box. Its 48,000 pixels are enough for Rasterize
// to keep the picture, which most tests rely on.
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

    // Changes the file and _drawing together because Fingerprint is taken from _drawing; if one
    // changed alone, Find would be asked for a drawing other than the one on disk. The stream is a
    // temporary, so the file is flushed and closed at the end of its statement.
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
    std::filesystem::path Pictures() const { return Folder.Path() / "cache/pictures"; }

    /// The names of the cache's files.
    std::set<std::string> CacheFiles() const {
        std::set<std::string> names;
        // The iterator throws if the folder does not exist, so a test that may leave nothing
        // behind has to create it first. Subfolders are listed as entries too.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Pictures())) {
            names.insert(entry.path().lexically_relative(Pictures()).string());
        }
        return names;
    }
    std::filesystem::path CacheFile(glm::ivec2 size = Size) const {
        return Folder.Path() / fmt::format("cache/pictures/backdrop.{}x{}.pixels", size.x, size.y);
    }

private:
    std::string _drawing;
};

TEST_F(PictureCacheTest, ALaterLaunchTakesTheBackdropFromTheCacheAtTheSizeItWasKeptAt) {
    const Bitmap drawn = Draw();
    ASSERT_TRUE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(PictureCache::Find("backdrop", Fingerprint(), Size)->Texels, drawn.Texels);

    Relaunch();
    // Rasterising the green backdrop cannot give red, so getting red back proves that the pixels
    // came from the cache. It is kept under the name, fingerprint and size of the real picture and
    // takes its place.
    Bitmap red = Bitmap::Blank(Size.x, Size.y);
    std::ranges::fill(red.Texels, Texel{255, 0, 0, 255});
    PictureCache::Keep("backdrop", Fingerprint(), red);
    ThreadPool::WaitUntilIdle();
    EXPECT_EQ(Draw().Texels, red.Texels);
    // Size + 1 adds one to both sides, giving 121 by 401. To the cache that is another picture, so
    // the red one must not be used for it.
    EXPECT_NE(Draw(Size + 1).Texels.front(), (Texel{255, 0, 0, 255}));
}

TEST_F(PictureCacheTest, ADrawingOfManyPixelsIsKeptHoweverFewItsRows) {
    // A logo is wide and short, and takes as long to rasterise as a backdrop of as many pixels.
    const std::pair<glm::ivec2, bool> cases[] = {
        {{480, 214}, true}, {{120, 400}, true}, {{2000, 40}, true}, {{96, 96}, false}, {{4000, 8}, false}};
    for (const auto& [size, isKept] : cases) {
        const Bitmap drawn = Draw(size);
        EXPECT_EQ(std::filesystem::exists(CacheFile(size)), isKept) << size.x << " by " << size.y;
        EXPECT_EQ(drawn.Width, size.x);
        EXPECT_EQ(drawn.Height, size.y);
    }
}

TEST_F(PictureCacheTest, AChangedDrawingIsRasterisedAgain) {
    const Bitmap before = Draw();
    // Name and size stay the same, so the second Draw finds the first one's file under the name it
    // looks for. The fingerprint alone tells that the file is out of date.
    WriteBackdrop("#8F1F1F");
    const Bitmap changed = Draw();
    EXPECT_NE(changed.Texels, before.Texels);
    // With the file gone the drawing has to be rasterised anew, which gives pixels to check the
    // earlier result against.
    std::filesystem::remove(CacheFile());
    EXPECT_EQ(Draw().Texels, changed.Texels);
}

TEST_F(PictureCacheTest, ADamagedFileIsNeverShownAndIsReplaced) {
    const Bitmap drawn = Draw();
    // Read before any damage is done, as the starting point of each damaged copy and as what the
    // replaced file must equal byte for byte.
    const std::string whole = Files::Read(CacheFile(), LargestTestFileBytes).value();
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
        // Read gives an optional, and an empty one equals no string, so a damaged file that was
        // dropped but not written again fails here as well.
        EXPECT_EQ(Files::Read(CacheFile(), LargestTestFileBytes), whole) << name;
    }
}

TEST_F(PictureCacheTest, WhatALaunchDoesNotDrawStaysAndWhatNoLaunchWouldReadGoesAtAClose) {
    Draw();
    Draw(Size + 1);
    // A launch that draws nothing, such as one that closes before its first picture, on a folder with a file
    // named as the cache named them when it kept one size of each drawing, and a write that was killed.
    Relaunch();
    // The bytes are copied from a whole picture, so the name alone can mark this file for removal.
    Files::WriteDurably(Pictures() / "backdrop.pixels",
                        Files::Read(CacheFile(Size + 1), LargestTestFileBytes).value());
    Files::WriteDurably(Pictures() / "backdrop.120x400.pixels.tmp", "");
    Relaunch();
    EXPECT_EQ(CacheFiles(), (std::set<std::string>{"backdrop.120x400.pixels", "backdrop.121x401.pixels"}));
}

TEST_F(PictureCacheTest, WhatKilledWritesLeftGoesAsTheNextLaunchStartsAndNothingElse) {
    namespace fs = std::filesystem;
    // A leftover goes if its name ends in .pixels.tmp, with or without a size and in a subfolder
    // too. In the last name .old stands between the two endings, which makes it somebody else's
    // file.
    const std::pair<const char*, bool> files[] = {
        {"backdrop.120x400.pixels.tmp", true},
        {"themes/backdrop.90x300.pixels.tmp", true},
        {"backdrop.pixels.tmp", true},
        {"notes.tmp", false},
        {"photo.jpg.tmp", false},
        {"backdrop.svg.tmp", false},
        {"themes/notes.txt.tmp", false},
        {"backdrop.120x400.pixels.old.tmp", false},
    };
    for (const auto& [name, isOurs] : files) {
        Files::WriteDurably(Pictures() / name, "cut short");
    }
    // As large as a killed write of a picture may leave, and more.
    fs::resize_file(Pictures() / files[0].first, std::uintmax_t{1} << 30U);
    // The launch is killed instead of closed, so the leftovers wait for the next start. There is
    // no wait for the thread pool afterwards: they must be gone by the time this returns.
    KillAndRelaunch();
    for (const auto& [name, isOurs] : files) {
        EXPECT_EQ(fs::exists(Pictures() / name), !isOurs) << name;
    }
}

TEST_F(PictureCacheTest, NothingOfAnothersIsTouchedThroughALinkAtOrBelowTheCachesFolder) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = Folder.Path() / "elsewhere";
    // Takes a snapshot of the linked folder, from each file's relative path to its contents.
    // Contents of 100 bytes or more shrink to a length and a fingerprint, so that a failed
    // comparison prints a short line and not a picture's pixels.
    const auto theirs = [&elsewhere] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(elsewhere)) {
            if (entry.is_regular_file()) {
                const std::string bytes =
                    Files::Read(entry.path(), LargestTestFileBytes).value_or("unreadable");
                files[entry.path().lexically_relative(elsewhere).string()] =
                    bytes.size() < 100 ? bytes
                                       : fmt::format("{} bytes, fingerprint {}", bytes.size(),
                                                     PictureCache::FingerprintOf(bytes));
            }
        }
        return files;
    };
    std::filesystem::create_directories(Folder.Path() / "pictures/themes");
    std::ofstream(Folder.Path() / "pictures/themes/backdrop.svg") << Backdrop("#136B50");
    const struct {
        const char* What;
        fs::path Link;
        const char* Drawing;
        /// Whether the cache keeps its pictures at the link's far end.
        bool IsKeptThere;
    } cases[] = {
        {"the cache's folder", Pictures(), "backdrop", true},
        {"a folder of a drawing's path in it", Pictures() / "themes", "themes/backdrop", false},
        {"a picture's file", CacheFile(), "backdrop", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        // remove_all deletes a link itself and not what it points to, so this works whether the
        // case before left a folder or a link here.
        fs::remove_all(Pictures());
        fs::remove_all(elsewhere);
        Files::WriteDurably(elsewhere / "notes.txt", "notes");
        Files::WriteDurably(elsewhere / "sub/photo.jpg", "photo");
        // Bears the very name the cache gives the picture, so a write that followed the link would
        // land on this file.
        Files::WriteDurably(elsewhere / "backdrop.120x400.pixels", "another's");
        // Planted while the game runs, which draws the picture then and in the next launch.
        Relaunch();
        fs::create_directories(test.Link.parent_path());
        // create_symlink fails if something already stands at the path.
        fs::remove_all(test.Link);
        fs::create_symlink(test.Link == CacheFile() ? elsewhere / "backdrop.120x400.pixels" : elsewhere,
                           test.Link);
        const auto before = theirs();
        const auto lastChanged = fs::last_write_time(elsewhere / "backdrop.120x400.pixels");
        // The first pass meets the link in the middle of a launch, the second in a launch that
        // started with the link in place. The Relaunch that ends each pass lets the clearing up at
        // a close or a start meet it as well.
        for (int launch = 0; launch < 2; ++launch) {
            PictureFiles::Rasterize(Sprite(test.Drawing), Size);
            ThreadPool::WaitUntilIdle();
            Relaunch();
        }

        auto after = theirs();
        const std::string kept =
            fmt::format("{}.{}x{}.pixels", fs::path(test.Drawing).filename().string(), Size.x, Size.y);
        // contains is asked first because at throws for a missing name. Where the cache's own
        // folder is the link, the picture replaces the file of that name at the far end; in the
        // other two cases that file must keep its contents.
        EXPECT_EQ(after.contains(kept) && after.at(kept) != before.at(kept), test.IsKeptThere);
        if (test.IsKeptThere) {
            EXPECT_TRUE(PictureCache::Find(test.Drawing, Fingerprint(), Size));
            // Undoes the one change that is expected, so that the comparison below still covers
            // the notes and the photo and notices a file added or removed.
            after.at(kept) = before.at(kept);
        }
        EXPECT_EQ(after, before);
        // The write time shows what the contents cannot: a file rewritten with the bytes it
        // already had.
        EXPECT_EQ(fs::last_write_time(elsewhere / "backdrop.120x400.pixels") == lastChanged,
                  !test.IsKeptThere);
    }
}

TEST_F(PictureCacheTest, ManyFilesOfAnothersNeitherHideThePicturesFromTheBoundsNorGo) {
    constexpr int Foreign = 2000;
    std::filesystem::create_directories(Pictures());
    for (int file = 0; file < Foreign; ++file) {
        std::ofstream(Pictures() / fmt::format("photo-{}.jpg", file)) << "another's";
    }
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        // Widths start at 1 in the first launch and at 101 in the second, so the launches share no
        // size as long as MostPictures is at most 100. Twice the bound is offered in all, and half
        // of it must be gone by the end.
        for (int width = 1; width <= int(PictureCache::MostPictures); ++width) {
            PictureCache::Keep("backdrop", Fingerprint(), Bitmap::Blank(width + launch * 100, 1));
        }
        ThreadPool::WaitUntilIdle();
    }
    Relaunch();
    const std::set<std::string> files = CacheFiles();
    const auto pictures =
        std::ranges::count_if(files, [](const std::string& name) { return name.ends_with(".pixels"); });
    // This count would come out wrong if foreign files used up places within the bound or kept the
    // cache from finding its own. The total below then shows that none of the 2000 went to make
    // room.
    EXPECT_EQ(pictures, PictureCache::MostPictures);
    EXPECT_EQ(files.size(), Foreign + PictureCache::MostPictures);
}

TEST_F(PictureCacheTest, APictureThatWouldPassABoundTakesThePlaceOfThoseUnusedTheLongest) {
    const int wide = 1 << 12;
    // The rows that fill a third of MostBytes at a width of 4096, rounded down. Pictures of third,
    // third - 1 and third - 2 rows fit together, at 3 * third - 3 rows. One more of third - 3 rows
    // would make 4 * third - 6, which is too many, and removing a single picture is enough.
    const int third = int(PictureCache::MostBytes / sizeof(Texel) / wide / 3);
    std::vector<glm::ivec2> many;
    for (int width = 1; width <= int(PictureCache::MostPictures); ++width) {
        many.push_back({width, 1});
    }
    // A launch keeps them all, the next uses one, and the one after needs room for one more.
    const struct {
        std::vector<glm::ivec2> Kept;
        glm::ivec2 Used;
        // Must not be among Kept, so the 99 by 1 of the first case needs MostPictures to stay
        // below 99.
        glm::ivec2 Added;
        // The second oldest, since the oldest is the one in Used and has been renewed by the time
        // room is needed.
        glm::ivec2 Removed;
    } cases[] = {
        {many, many[0], {99, 1}, many[1]},
        {{{wide, third}, {wide, third - 1}, {wide, third - 2}},
         {wide, third},
         {wide, third - 3},
         {wide, third - 1}},
    };
    for (const auto& [kept, used, added, removed] : cases) {
        SCOPED_TRACE(fmt::format("{} kept", kept.size()));
        std::filesystem::remove_all(Pictures());
        Relaunch();
        for (const glm::ivec2 size : kept) {
            PictureCache::Keep("backdrop", Fingerprint(), Bitmap::Blank(size.x, size.y));
        }
        // The files must be on disk before their times are set: last_write_time throws for a
        // missing file, and a write that came later would give the file a new time.
        ThreadPool::WaitUntilIdle();
        // Each a day older than the one after, as if they had been kept over as many days.
        const auto now = std::filesystem::file_time_type::clock::now();
        // Three pictures end up 72, 48 and 24 hours old, in the order they were kept.
        for (std::size_t at = 0; at < kept.size(); ++at) {
            std::filesystem::last_write_time(CacheFile(kept[at]),
                                             now - std::chrono::hours(24 * (kept.size() - at)));
        }
        Relaunch();
        // Finding the oldest picture must count as a use that the next launch can still see.
        // Otherwise this picture would be the one to go.
        ASSERT_TRUE(PictureCache::Find("backdrop", Fingerprint(), used));
        Relaunch();
        PictureCache::Keep("backdrop", Fingerprint(), Bitmap::Blank(added.x, added.y));
        ThreadPool::WaitUntilIdle();
        Relaunch();
        std::set<std::string> expected;
        for (const glm::ivec2 size : kept) {
            expected.insert(CacheFile(size).filename().string());
        }
        expected.erase(CacheFile(removed).filename().string());
        expected.insert(CacheFile(added).filename().string());
        EXPECT_EQ(CacheFiles(), expected);
    }
}

TEST_F(PictureCacheTest, OneLaunchKeepsNoMoreThanTheBoundsAllow) {
    const int wide = 1 << 12;
    // One row less than MostBytes holds at this width. After the first picture there is room for
    // little more than one row: the second needs two and is refused, while the 1 by 1 after it
    // still fits, which makes two files.
    const int tall = int(PictureCache::MostBytes / sizeof(Texel) / wide) - 1;
    std::vector<glm::ivec2> many;
    for (int width = 1; width <= int(PictureCache::MostPictures) + 1; ++width) {
        many.push_back({width, 1});
    }
    const std::pair<std::vector<glm::ivec2>, std::size_t> cases[] = {
        {many, PictureCache::MostPictures},
        {{{wide, tall}, {wide, 2}, {1, 1}}, 2},
    };
    for (const auto& [sizes, kept] : cases) {
        std::filesystem::remove_all(Pictures());
        Relaunch();
        for (const glm::ivec2 size : sizes) {
            PictureCache::Keep("backdrop", Fingerprint(), Bitmap::Blank(size.x, size.y));
        }
        ThreadPool::WaitUntilIdle();
        Relaunch();
        const std::set<std::string> files = CacheFiles();
        EXPECT_EQ(files.size(), kept) << sizes.size() << " pictures";
        // The first picture has to be among those left, so a launch may not push it out in favour
        // of one that comes later.
        EXPECT_TRUE(files.contains(fmt::format("backdrop.{}x{}.pixels", sizes[0].x, sizes[0].y)));
    }
}

TEST_F(PictureCacheTest, ADrawingIsKeptAtTheSizeItRestsAtAndNotAtThoseItGrowsThrough) {
    // The surface drawn on is Size * 2, twice the screen on each side, so the stretched backdrop
    // covers 240 by 800 pixels at scale 1.
    Settings.Screen = {.Width = Size.x, .Height = Size.y};
    Relaunch();
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
    backdrop.Stretch();
    backdrop.Add<Image>(Sprite("backdrop"));
    // From nothing, as a logo that grows into view, and seen first when it has grown a while, as a launch's
    // first frames are slow.
    backdrop.SetLocalScale(0);
    Tweens::Scale(backdrop, 1, 1);
    SoftwarePainter painter;
    Renderer renderer(painter);
    renderer.DrawFrame(Size * 2);
    Advance(0.6);
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        // TakeInvalidation stands first so that it is called in every pass, as || skips its right
        // side once the left is true. NeedsAnotherFrame brings the frame after the tween's last
        // change, without which nothing would find the drawing at rest.
        if (Screen::TakeInvalidation() || renderer.NeedsAnotherFrame()) {
            renderer.DrawFrame(Size * 2);
        }
    }
    ThreadPool::WaitUntilIdle();
    // Read without a Relaunch, so the frames themselves must have led to the file and not a close.
    EXPECT_EQ(CacheFiles(),
              std::set<std::string>{fmt::format("backdrop.{}x{}.pixels", Size.x * 2, Size.y * 2)});
}

// The backdrop covers 240 by 800 at scale 1 and 264 by 880 at 1.1. Three frames in a row at one
// scale get it kept, as the second case shows for both sizes. In the first case two frames share
// the 264 by 880, but their scales differ slightly, so it is not at rest. Two frames at 1 suffice
// if the close comes next. In the last case a frame at 1.1 follows them: 1 has been left, 1.1 was
// seen once, and neither is kept.
TEST_F(PictureCacheTest, ADrawingIsKeptOnlyOnceTheFrameAfterFindsItAtRestAtTheSameSize) {
    Settings.Screen = {.Width = Size.x, .Height = Size.y};
    const std::string rests = fmt::format("backdrop.{}x{}.pixels", Size.x * 2, Size.y * 2);
    // The top of an overshoot, where two frames scale it by less than rounding does, lasts no longer than
    // the frames on either side. A size left after one frame may be come back to. A close may come before the
    // frame that would have found a size at rest: what the screen rests on then is kept, and what it has left
    // is not.
    const std::pair<std::vector<float>, std::set<std::string>> cases[] = {
        {{0.5F, 0.8F, 1.1F, 1.1F * (1 + 1e-6F), 0.95F, 1, 1, 1}, {rests}},
        {{0.5F, 1.1F, 1.1F, 1.1F, 1, 1, 1}, {"backdrop.264x880.pixels", rests}},
        {{0.5F, 1, 1, 1.1F, 1, 1, 1}, {rests}},
        {{0.5F, 1, 1}, {rests}},
        {{0.5F, 1, 1, 1.1F}, {}},
    };
    for (const auto& [scales, kept] : cases) {
        std::filesystem::remove_all(Pictures());
        // CacheFiles needs the folder to exist, and in the last case no picture is kept that would
        // create it.
        std::filesystem::create_directories(Pictures());
        Relaunch();
        SceneObject::Create("Camera").Add<Camera>();
        SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
        backdrop.Stretch();
        backdrop.Add<Image>(Sprite("backdrop"));
        // Painter and renderer live until the end of the loop's body, so the Relaunch below closes
        // the launch while they still exist.
        SoftwarePainter painter;
        Renderer renderer(painter);
        for (const float scale : scales) {
            backdrop.SetLocalScale(scale);
            RunFrames();
            renderer.DrawFrame(Size * 2);
        }
        ThreadPool::WaitUntilIdle();
        Relaunch();
        EXPECT_EQ(CacheFiles(), kept) << scales.size() << " frames";
    }
}

// As screenshots are taken, each with a drawer of its own: the last knows nothing of what the first held.
TEST_F(PictureCacheTest, AClosePassesOverWhatAnEarlierDrawerHeldOnTheScreen) {
    Settings.Screen = {.Width = Size.x, .Height = Size.y};
    // Painter and renderer are gone when the call returns, so whatever a later close needs to know
    // of the picture has to outlive them.
    const auto drawOnce = [](glm::ivec2 surface) {
        SoftwarePainter painter;
        Renderer(painter).DrawFrame(surface);
    };
    Relaunch();
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
    backdrop.Stretch();
    backdrop.Add<Image>(Sprite("backdrop"));
    drawOnce(Size * 2);
    Relaunch();
    // One frame was drawn and none came after it to find the size at rest, so it is the close that
    // keeps this picture.
    ASSERT_EQ(CacheFiles(), std::set<std::string>{"backdrop.240x800.pixels"});

    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& again = Canvas::Create("Canvas").Object().AddChild("Backdrop");
    again.Stretch();
    again.Add<Image>(Sprite("backdrop"));
    // At this scale the backdrop covers 360 by 1200. The second drawer then puts 240 by 800 on the
    // screen in its place, so the close must leave no file of the larger size.
    again.SetLocalScale(1.5F);
    RunFrames();
    drawOnce(Size * 2);
    again.SetLocalScale(1);
    RunFrames();
    drawOnce(Size * 2);
    ThreadPool::WaitUntilIdle();
    Relaunch();
    EXPECT_EQ(CacheFiles(), std::set<std::string>{"backdrop.240x800.pixels"});
}

}  // namespace
}  // namespace zezavedi::test
