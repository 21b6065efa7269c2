/*
 * Checks two pieces of the shell that depend on state from outside them: the anchor of the buttons
 * above the banner, which follows the screen's size, and the toggles that switch between game
 * modes. The first test launches into a match once per screen. The second stores a match for each
 * mode, wires its own pair of toggles, and follows a refused and then an accepted change of mode.
 */
#include "engine/graphics/Canvas.h"
#include "engine/scene/Scenes.h"
#include "game/save/SaveLoad.h"
#include "shell/ShellTest.h"
#include "shell/bridge/Banners.h"
#include "shell/flow/Loader.h"
#include "shell/menu/ToggleGameVersion.h"
#include "style/Controls.h"

namespace zezavedi::test {
namespace {

using namespace game;
using ShellWidgets = ShellTest;

TEST_F(ShellWidgets, TheHandSitsHigherOnALargeScreen) {
    const struct {
        int Height;
        int Dpi;
        // At 480 dpi a dp is 3 pixels, so 2160 pixels are 720 dp and 2170 are about 723. The step
        // lies between them, with 720 still on the lower side, and raises the share by a quarter:
        // 0.145 * 1.25 = 0.18125.
        float Share;
    } screens[] = {{2160, 480, 0.145F}, {2170, 480, 0.18125F}};
    for (const auto& screen : screens) {
        StartPhone(fmt::format(R"({{"screen": {{"height": {}, "dpi": {}}}}})", screen.Height, screen.Dpi));
        LaunchIntoMatch();
        const BannersGame& banners = *Scenes::Find<BannersGame>();
        EXPECT_NEAR(banners.anchor_buttons->AnchoredPosition().y / banners.parentCanvas->Object().Size().y,
                    screen.Share, 1e-5)
            << screen.Height;
    }
}

TEST_F(ShellWidgets, TheModeTogglesReturnToTheCurrentModeOrStartTheOtherAfresh) {
    StoreMatch(GameModes::MULT_5, {.onMenuScreen = true, .score_max = 250, .score_player_one = 35});
    StoreMatch(GameModes::DRAW, {.onMenuScreen = true, .score_max = 200});
    Launch();
    SceneObject& row = style::AddCanvas("Modes", style::Layers::Services).Object();
    // Keeps the toggles from starting before both components know both toggles.
    row.SetActive(false);
    auto& group = row.Add<ToggleGroup>();
    Toggle& fives = style::AddChoice(row, "Fives", {}, group);
    Toggle& draws = style::AddChoice(row, "Draws", {}, group);
    auto& toFives = fives.Object().Add<ToggleGameVersionFives>();
    auto& toDraws = draws.Object().Add<ToggleGameVersionDraws>();
    toFives.toggleFives = toDraws.toggleFives = fives;
    toFives.toggleDraws = toDraws.toggleDraws = draws;
    fives.ValueChanged.Add(toFives, [&toFives](bool) { toFives.OnChangeToggle(); });
    row.SetActive(true);
    Advance(0.1);
    EXPECT_EQ(group.ActiveToggle(), &draws);

    // Switching only raises the question; Cancel must put the choice back on Draws and take the
    // question away.
    fives.SetOn(true);
    EXPECT_TRUE(toFives.AskedToChangeMode());
    toFives.Cancel();
    EXPECT_EQ(group.ActiveToggle(), &draws);
    EXPECT_FALSE(toFives.AskedToChangeMode());

    // Gives up the stored Fives match and leaves the Draw one. The scene changes some frames
    // later, hence the wait.
    ToggleGameVersion::GoNewGameFives();
    EXPECT_FALSE(SaveLoad::Load(GameModes::MULT_5));
    EXPECT_TRUE(SaveLoad::Load(GameModes::DRAW));
    EXPECT_TRUE(AdvanceUntil([] { return Scenes::CurrentName() == SceneNames::Game; }));
}

}  // namespace
}  // namespace zezavedi::test
