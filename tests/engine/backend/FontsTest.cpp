/*
 * Puts unusable files under the names of the engine's fonts and checks when and how each failure
 * comes out. The fixture makes a temporary folder the first place searched, so a file placed there
 * takes precedence over the installed font. A bad regular font must make the start throw, while a
 * bad bold or symbol font passes the start, is logged on first use and is replaced by another
 * font.
 */
#include <fmt/format.h>

#include "engine/backend/Fonts.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_view_literals;

constexpr std::uintmax_t MiB = 1 << 20;
/// The text font has none of them, so each is looked for in the symbol fonts.
constexpr std::u32string_view Suits = U"\u2660\u2663\u2665\u2666";

class FontsTest : public EngineTest {
protected:
    // `Fonts::` names the engine's class, since lookup before `::` passes over the member of that
    // name, and `Fonts.` the folder, which exists before this body runs.
    FontsTest() { Fonts::LookFirstIn(Fonts.Path()); }

    fs::path Font(const char* name, std::uintmax_t sparseBytes = 0) const {
        const fs::path file = Fonts.Path() / name;
        Files::WriteDurably(file, "not a font");
        if (sparseBytes > 0) {
            // Growing the file writes no data, so 70 MiB costs little disk where the file system
            // keeps holes.
            fs::resize_file(file, sparseBytes);
        }
        return file;
    }

    const TemporaryFolder Fonts;
};

TEST_F(FontsTest, ATextFontThatCannotBeUsedStopsTheStartWithItsNameAndWhy) {
    struct Case {
        const char* What;
        std::function<fs::path()> Place;
        std::string Message;
    };
    const fs::path regular = Fonts.Path() / "NotoSans-Regular.ttf";
    // All four cases use one path, so each holds a function that places its file only when its
    // turn comes. Sizes are rounded up in the message: 64 MiB and one byte reads as 65 MiB.
    const Case cases[] = {
        {"over its bound", [&] { return Font("NotoSans-Regular.ttf", 70 * MiB); },
         fmt::format("the font {} is 70 MiB, more than a font may be (64 MiB)", regular.string())},
        {"a byte over it", [&] { return Font("NotoSans-Regular.ttf", 64 * MiB + 1); },
         fmt::format("the font {} is 65 MiB, more than a font may be (64 MiB)", regular.string())},
        {"a folder",
         [&] {
             create_directory(regular);
             return regular;
         },
         fmt::format("the font {} is not a file", regular.string())},
        {"a dangling link",
         [&] {
             fs::create_symlink(Fonts.Path() / "nothing", regular);
             return regular;
         },
         fmt::format("the font {} cannot be read: No such file or directory", regular.string())},
    };
    for (const Case& test : cases) {
        const fs::path placed = test.Place();
        EXPECT_THAT([] { Fonts::RequireInstalled(); },
                    testing::ThrowsMessage<std::runtime_error>(test.Message))
            << test.What;
        // Removes a link itself, not its target, and frees the path for the next case.
        fs::remove_all(placed);
    }
    // With the folder empty again, a missing file there is no failure.
    EXPECT_NO_THROW(Fonts::RequireInstalled());
}

TEST_F(FontsTest, AFontThatFailsAfterTheStartIsNamedOnceAndACutGivesWayToTheRegularOne) {
    Font("NotoSans-Bold.ttf");
    Font("NotoSansSymbols2-Regular.ttf", 70 * MiB);
    EXPECT_NO_THROW(Fonts::RequireInstalled());
    constexpr Typeface Bold{.Bold = true};
    // Each character is looked up on its own, and a failure that is named again for each new one would be
    // named for every one of these.
    for (int time = 0; time < 3; ++time) {
        for (const char32_t letter : U"abc"sv) {
            EXPECT_EQ(Fonts::Advance(letter, Bold), Fonts::Advance(letter, {}));
            EXPECT_FALSE(Fonts::Rasterize(letter, Bold, 20).Pixels.Texels.empty());
        }
        for (const char32_t suit : Suits) {
            EXPECT_GT(Fonts::Advance(suit, {}), 0);
        }
    }
    // Nine bold letters and twelve suits were looked up, yet each list must hold exactly one
    // entry.
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("NotoSans-Bold.ttf cannot be opened")));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(HasSubstr("NotoSansSymbols2-Regular.ttf is 70 MiB, more than a font may be")));
}

}  // namespace
}  // namespace zezavedi::test
