/*
 * Checks what a launch makes of the stored preferences and matches. The tests put records in place
 * first, since the launch reads them on its way from the preloader, and then look at the scene
 * that opened and at what the launch repaired, kept or removed. A first launch, unfinished and
 * finished matches, targets that are not accepted and unreadable records are covered.
 */
#include "core/storage/DataCache.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/save/SaveLoad.h"
#include "shell/ShellTest.h"
#include "shell/flow/Loader.h"
#include "shell/settings/Configurations.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::test {
namespace {

using namespace game;
using ShellLaunch = ShellTest;

TEST_F(ShellLaunch, AFirstLaunchStoresTheDefaultTargetsAndShowsTheMenuAfterTheLogoHasRisen) {
    StartPreloader();
    // The two checks at 2.2 and 2.4 s enclose the change of scene, so a logo that is cut short or
    // lingers fails the test.
    Advance(2.2);
    EXPECT_EQ(Scenes::CurrentName(), SceneNames::Preloader);
    Advance(0.2);
    EXPECT_EQ(Scenes::CurrentName(), SceneNames::Menu);

    EXPECT_EQ(Preferences::GetInt("LastMaxScoreForModeMULT_5"), 250);
    EXPECT_EQ(Preferences::GetInt("LastMaxScoreForModeDRAW"), 200);
    EXPECT_EQ(Preferences::GetInt("LastMaxScoreForModeBLOCK"), 150);
    // With no mode chosen before, the limit in use is the 250 of MULT_5.
    EXPECT_EQ(ScoreLimit::Instance()->maxMatchScore, 250);
    // Reading the default options must not store them.
    EXPECT_FALSE(DataCache::HasData("GameConfigs"));
}

TEST_F(ShellLaunch, OnlyAnInterruptedMatchBelowItsTargetIsReopened) {
    const struct {
        GameState Saved;
        std::string_view Scene;
        bool IsKept;
    } cases[] = {
        {{.score_max = 150, .score_player_one = 140, .score_player_two = 145}, SceneNames::Game, true},
        {{.onMenuScreen = true, .score_max = 150, .score_player_one = 140}, SceneNames::Menu, true},
        {{.score_max = 150, .score_player_one = 40, .score_player_two = 150}, SceneNames::Menu, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Saved.ToString());
        Relaunch();
        // The cases share the BLOCK record, so each one overwrites what the case before it left.
        StoreMatch(GameModes::BLOCK, each.Saved);
        Launch();
        EXPECT_EQ(Scenes::CurrentName(), each.Scene);
        EXPECT_EQ(Navigation(),
                  each.Scene == SceneNames::Game ? ScreensZezavedi::Game : ScreensZezavedi::Menu);
        EXPECT_EQ(SaveLoad::Load(GameModes::BLOCK).has_value(), each.IsKept);
    }
}

TEST_F(ShellLaunch, ValidationReplacesForeignTargetsAndKeepsTheModeChosenLast) {
    // Neither -5 nor 120 is an accepted target, so both return to their defaults. The 80 for DRAW
    // is accepted, and because the stored mode 1 stands for DRAW it becomes the limit in use.
    Preferences::SetInt("LastMaxScoreForModeMULT_5", -5);
    Preferences::SetInt("LastMaxScoreForModeDRAW", 80);
    Preferences::SetInt("LastMaxScoreForModeBLOCK", 120);
    Preferences::SetInt("LastModePlayedForScoreLimit", 1);
    Launch();
    EXPECT_EQ(Preferences::GetInt("LastMaxScoreForModeMULT_5"), 250);
    EXPECT_EQ(Preferences::GetInt("LastMaxScoreForModeBLOCK"), 150);
    EXPECT_EQ(Preferences::GetInt("LastModePlayedForScoreLimit"), 1);
    EXPECT_EQ(ScoreLimit::Instance()->maxMatchScore, 80);
}

TEST_F(ShellLaunch, DamagedRecordsAreLoggedAndCountAsAbsent) {
    // Written past DataCache, so this record can't even be decoded. The next one is encoded
    // properly but holds JSON that breaks off, so the two fail at different stages.
    Preferences::SetString("GameConfigs", "not base64!");
    DataCache::SaveString("MULT_5", R"({"score_max":)");
    Launch();
    EXPECT_EQ(Scenes::CurrentName(), SceneNames::Menu);
    // Sound is on by default, so damaged options fall back to the defaults.
    EXPECT_TRUE(Configurations::Instance()->IsSoundEnabled());
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Contains(testing::HasSubstr("options are damaged")));
}

}  // namespace
}  // namespace zezavedi::test
