/*
 * Feeds text commands to the driver and checks its JSON answers together with their effect on the
 * engine. Each test builds a small scene on one canvas, sends lines through Ask or Do, and then
 * looks at the frame counter, the visible tree, the preferences or the disk. No game is launched;
 * the driver works directly on the engine of the fixture.
 */
#include <nlohmann/json.hpp>

#include "app/driver/Driver.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using Json = nlohmann::json;

class DriverTest : public EngineTest {
protected:
    Json Ask(std::string_view line) { return Json::parse(TheDriver.Execute(line)); }
    // Compares the whole answer, so it suits only commands that return nothing beyond ok. Others
    // go through Ask.
    void Do(std::string_view line) { EXPECT_EQ(TheDriver.Execute(line), R"({"ok":true})") << line; }

    // Boxes lie directly under the canvas and share one place unless told otherwise, so they
    // overlap.
    SceneObject& AddBox(const std::string& name, Vec2 position = {10, 20}) {
        SceneObject& box = Root.AddChild(name);
        box.Place(Anchor::BottomLeft, position, {300, 100});
        return box;
    }

    // Refers to the engine of the base class, which is constructed before this member.
    app::Driver TheDriver{*TheEngine};
    SceneObject& Root = Canvas::Create("Canvas").Object();
};

TEST_F(DriverTest, TimePassesOnlyInAdvanceAndByAFrameForEachInputEvent) {
    // Sixty frames make a second: 0.1 gives 6 and 2 gives 120, while 0.001 still takes one whole
    // frame. A tap is a press and a release, hence two. Extra spaces and a trailing carriage
    // return are accepted.
    const std::vector<std::pair<std::string, int>> cases{
        {"advance 0", 0},  {"advance 0.1", 6}, {"advance 0.001", 1}, {" advance  2\r", 120},
        {"down 1 2", 1},   {"move 3.5 -4", 1}, {"up 1 2", 1},        {"tap 1 2", 2},
        {"back", 1},       {"type x", 1},      {"tree", 0},          {"prefs", 0},
        {"background", 0}, {"foreground", 0}};
    for (const auto& [line, frames] : cases) {
        const std::int64_t before = Time::FrameNumber();
        EXPECT_EQ(Ask(line)["ok"], true) << line;
        EXPECT_EQ(Time::FrameNumber() - before, frames) << line;
    }
}

TEST_F(DriverTest, ABadCommandIsRefusedAndChangesNothing) {
    // "\xFF" is not valid UTF-8, yet the answer must still parse as JSON. The other lines cover
    // missing, surplus, negative, non-finite and malformed arguments, and a path that cannot be
    // written.
    for (const char* line : {"", "fly", "\xFF", "advance", "advance -1", "advance nan", "advance 1s", "tap 1",
                             "tap 1 2 3", "down inf 0", "type", "close now", "shot /no/such/folder/a.png"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    EXPECT_EQ(Time::FrameNumber(), 0);
    EXPECT_FALSE(TheDriver.IsClosed());
}

TEST_F(DriverTest, TheTreeDescribesWhatIsVisible) {
    SceneObject& tile = AddBox("Tile");
    tile.Add<Image>(Sprite::FromTexture(Texture(1, 1), "tile_3"));
    tile.Add<Button>().SetInteractable(false);
    AddBox("Title").Add<Label>("<b>Fives</b>", TextStyle{.Rich = true});
    // This box and the three after it must be missing from the tree, each for another reason:
    // inactive, fully transparent, scaled to zero, or outside the screen. The last spans x from
    // -500 to -200.
    AddBox("Inactive").SetActive(false);
    AddBox("Faded").Add<CanvasGroup>(0.0F);
    AddBox("Shrunk").SetLocalScale(0);
    AddBox("OffScreen", {-500, 0});

    // Parents come before children, and a key appears only where it applies. Title gives its text
    // without the markup, and Tile is listed although Title covers the same area.
    EXPECT_EQ(Ask("tree")["objects"], Json::parse(R"([
        {"path": "Canvas", "rect": [0, 0, 1080, 1920]},
        {"path": "Canvas/Tile", "rect": [10, 20, 300, 100], "image": "tile_3", "interactable": false},
        {"path": "Canvas/Title", "rect": [10, 20, 300, 100], "text": "Fives"}])"));
}

TEST_F(DriverTest, ASessionTypesStoresShootsAndCloses) {
    SceneObject& box = AddBox("Field");
    box.Add<Image>();
    // Every change of the text is stored at once, which lets the prefs command show what was
    // typed.
    box.Add<TextField>(box.AddChild("Text").Add<Label>())
        .ValueChanged.Add(Scope, [](const std::string& text) { Preferences::SetString("Name", text); });

    // The box spans x 10 to 310 and y 20 to 120, so this tap hits the field and the typing that
    // follows reaches it.
    Do("tap 100 50");
    // The double space must arrive intact: the text is the rest of the line, not a list of words.
    Do("type two  words");
    EXPECT_EQ(Ask("prefs")["prefs"], Json({{"Name", "two  words"}}));

    // The space in the file name checks that shot, too, takes the rest of the line as one
    // argument.
    const std::filesystem::path picture = Folder.Path() / "a shot.png";
    Do("shot " + picture.string());
    EXPECT_TRUE(std::filesystem::exists(picture));

    Do("close");
    EXPECT_TRUE(TheDriver.IsClosed());
    EXPECT_TRUE(Application::IsPaused());
}

}  // namespace
}  // namespace zezavedi::test
