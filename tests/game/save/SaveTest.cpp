/*
 * Exercises what is stored between launches: matches for each mode, statistics, and records kept
 * through a DataHandler. Most tests write through the public calls or plant a damaged text
 * directly, then load again and compare whole states. A load never fails loudly: a bad record
 * counts as absent, a bad round is dropped while the scores stay, and the log or a report tells of
 * it. The sound match below is the base for most cases, so it has to pass the validation itself.
 */
#include <limits>

#include "contracts/Services.h"
#include "core/bus/Mediator.h"
#include "core/bus/Messages.h"
#include "core/storage/DataCache.h"
#include "engine/platform/Preferences.h"
#include "game/model/PlayerConfiguration.h"
#include "game/save/DataHandler.h"
#include "game/save/SaveLoad.h"
#include "game/save/Statistics.h"
#include "support/EngineTest.h"

namespace zezavedi::game {
namespace {

using enum GameModes;
using testing::HasSubstr;
using testing::SizeIs;

using SaveTest = test::EngineTest;

/// The 6|6 is the spinner, with the 5|6 on its left.
GameState MatchInPlay() {
    // Face ids are the tile id times four plus the face. Connections hold four entries for each
    // board tile: the spinner's first face, 108, is joined to 105, the 6 of the 5|6, and entry 5
    // points back to 108. That leaves 104, the 5, and the spinner's 109 to 111 as the open ends.
    // No tile may appear twice among board, hands and graveyard, and each board tile needs a
    // position and a rotation.
    return {.currentMatch = {.board = {27, 26},
                             .connections = {105, -1, -1, -1, -1, 108, -1, -1},
                             .crossed_bounders = TaggedList<bool>(16, false),
                             .currentPlayer = 1,
                             .final_positions_x = {0.0F, -0.99F},
                             .final_positions_y = {0.0F, 0.0F},
                             .graveyard = {3, 2},
                             .graveyard_buttons_quant = 2,
                             .handCPU1 = {1},
                             .handPlayer = {0, 4},
                             .rotations = {TileOrientation::Vertical_A, TileOrientation::Horizontal_A},
                             .spinner = 27,
                             .started = true,
                             .tails = {104, 109, 110, 111},
                             .zoom = 7.5F},
            .lastWinner = -1,
            .score_max = 100,
            .score_player_one = 35,
            .score_player_two = 20,
            .started = true};
}

TEST_F(SaveTest, TheStoredTextKeepsItsForm) {
    SaveLoad::Save({.currentMatch = {.board = {27},
                                     .crossed_bounders = {true},
                                     .final_positions_x = {-0.99F},
                                     .rotations = {TileOrientation::Horizontal_B},
                                     .zoom = 8},
                    .score_max = 80},
                   DRAW);

    // Compares the text itself, because a round trip would still pass if writer and reader changed
    // together, and matches already stored would then be lost. Keys are in alphabetical order,
    // list entries carry their type, enums are written by name, and whole floats keep their ".0".
    // The pieces join into one line.
    EXPECT_EQ(
        DataCache::LoadString("DRAW"),
        R"({"currentMatch":{"board":[{"$content":27,"$type":"System.Int32"}],"cam_pos_x":0.0,"cam_pos_y":0.0,)"
        R"("connections":[],"crossed_bounders":[{"$content":true,"$type":"System.Boolean"}],"currentPlayer":0,)"
        R"("final_positions_x":[{"$content":-0.99,"$type":"System.Single"}],"final_positions_y":[],)"
        R"("game_over":false,"graveyard":[],"graveyard_buttons_quant":0,"handCPU1":[],"handCPU2":[],)"
        R"("handCPU3":[],"handPlayer":[],"rotations":[{"$content":"Horizontal_B","$type":"TileOrientation"}],)"
        R"("spinner":0,"started":false,"tails":[],"tapped_tiles":[],"zoom":8.0},"game_over":false,)"
        R"("is4Players":false,"lastWinner":0,"onMenuScreen":false,"score_max":80,"score_player_one":0,)"
        R"("score_player_two":0,"started":false})");
}

TEST_F(SaveTest, EachModeHasItsOwnMatchAndTheLastOneIsRemembered) {
    SaveLoad::Save(MatchInPlay(), MULT_5);
    SaveLoad::Save({.score_max = 50}, BLOCK);
    SaveLoad::Save({.score_max = 80}, DRAW);
    // Cleaning another mode must not change which one counts as the last: that remains DRAW, the
    // latest to be saved.
    SaveLoad::CleanSavedGame(BLOCK);

    EXPECT_EQ(SaveLoad::LoadLastGame().value().score_max, 80);
    EXPECT_EQ(PlayerConfiguration::GetGameMode(), DRAW);
    EXPECT_FALSE(SaveLoad::Load(BLOCK));

    // No mode has the number 9, so loading falls back to the match in fives.
    Preferences::SetInt("last_mode", 9);
    EXPECT_EQ(SaveLoad::LoadLastGame(), MatchInPlay());
    EXPECT_EQ(GameState::LoadGameState(), MatchInPlay());
}

TEST_F(SaveTest, ADecidedMatchStartsAnewAndAFinishedRoundIsDropped) {
    GameState state = MatchInPlay();
    state.currentMatch.game_over = true;
    SaveLoad::Save(state);
    // The expected state: the finished round is replaced by an empty one, while the scores and the
    // started flag of the match stay.
    state.currentMatch = {};
    EXPECT_EQ(GameState::LoadGameState(), state);

    // A player at the target, here 100, decides the match, so nothing of it is kept, not even the
    // scores.
    state.score_player_two = state.score_max;
    SaveLoad::Save(state);
    EXPECT_EQ(GameState::LoadGameState(), GameState{});
}

TEST_F(SaveTest, AnUnreadableRecordCountsAsAbsentAndIsLoggedOnce) {
    // Three different faults, one for each mode: a raw value that cannot be decoded, a list entry
    // of the wrong type, and a text that breaks off. The loop below runs over the whole enum, so a
    // new mode needs a damaged record here as well.
    Preferences::SetString("MULT_5", "not Base64!");
    DataCache::SaveString("DRAW", R"({"currentMatch":{"board":[{"$content":1,"$type":"System.Int64"}]}})");
    DataCache::SaveString("BLOCK", R"({"score_max":)");

    for (const GameModes mode : EnumValues<GameModes>()) {
        EXPECT_FALSE(SaveLoad::Load(mode));
        // The second load has to fail quietly, as exactly one warning is expected for the two.
        EXPECT_FALSE(SaveLoad::Load(mode));
        EXPECT_THAT(TakeLog(LogLevel::Warning), testing::ElementsAre(HasSubstr(EnumName(mode))));
    }
}

TEST_F(SaveTest, ADamagedRoundIsDroppedAndTheScoresAreKept) {
    // Each entry does one kind of damage to the sound match, so a failure points to a single rule.
    // Some lean on its numbers: 28 is one past the last tile, 26 already lies on the board, 108 is
    // joined to the 5|6, 106 = 26 * 4 + 2 is a side face of that plain tile, and 109 is already
    // the second end.
    const std::pair<const char*, void (*)(MatchState&)> damages[] = {
        {"an id out of range", [](MatchState& round) { round.handCPU1[0] = 28; }},
        {"a negative id", [](MatchState& round) { round.board[1] = -1; }},
        {"a tile in two places", [](MatchState& round) { round.graveyard[0] = 26; }},
        {"an unknown corner tile", [](MatchState& round) { round.tapped_tiles = {99}; }},
        {"a missing position", [](MatchState& round) { round.final_positions_y.pop_back(); }},
        {"a missing link", [](MatchState& round) { round.connections.pop_back(); }},
        {"missing turns", [](MatchState& round) { round.crossed_bounders.clear(); }},
        {"no ends", [](MatchState& round) { round.tails.clear(); }},
        {"an end in a hand", [](MatchState& round) { round.tails[0] = 0; }},
        {"a covered end", [](MatchState& round) { round.tails[0] = 108; }},
        {"an end on the side of a plain tile", [](MatchState& round) { round.tails[0] = 106; }},
        {"one end for two arms", [](MatchState& round) { round.tails[0] = 109; }},
        {"a plain spinner", [](MatchState& round) { round.spinner = 26; }},
        {"a spinner in a hand", [](MatchState& round) { round.spinner = 0; }},
        {"a forgotten spinner", [](MatchState& round) { round.spinner = -1; }},
        {"an unknown seat", [](MatchState& round) { round.currentPlayer = 2; }},
        {"next to no zoom", [](MatchState& round) { round.zoom = 1e-20F; }},
        {"a camera out of reach", [](MatchState& round) { round.cam_pos_y = -1e30F; }},
        {"an endless position",
         [](MatchState& round) { round.final_positions_x[1] = std::numeric_limits<float>::infinity(); }},
    };
    GameState kept = MatchInPlay();
    kept.currentMatch = {};
    // Unlike a finished round, a damaged one also clears the started flag of the match, while the
    // scores and the target survive.
    kept.started = false;

    for (const auto& [name, damage] : damages) {
        // A fresh match each time, or the faults would pile up.
        GameState state = MatchInPlay();
        damage(state.currentMatch);
        SaveLoad::Save(state);
        EXPECT_EQ(GameState::LoadGameState(), kept) << name;
        EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1)) << name;
    }
}

TEST_F(SaveTest, MatchesAndStatisticsReachTheDiskWithoutWaitingForTheFocusToGo) {
    // Each write on its own, since any one of them takes the others along.
    const auto crash = [this] {
        // The frames give the pending write its chance before the process is killed. No loss of
        // focus is simulated, so the write must not depend on one.
        RunFrames();
        KillAndRelaunch();
    };
    SaveLoad::Save(MatchInPlay(), MULT_5);
    crash();
    EXPECT_EQ(SaveLoad::Load(MULT_5), MatchInPlay());

    Statistics::CheckStatistics(BLOCK, true, 50);
    crash();
    // The getters answer for the mode loaded last, so BLOCK is read back from the store first.
    Statistics::LoadStatistics(BLOCK);
    EXPECT_EQ(Statistics::GetGamesWon(), 1);

    SaveLoad::CleanSavedGame(MULT_5);
    // A removal has to reach the disk too, or the discarded match would be back after the next
    // launch.
    crash();
    EXPECT_FALSE(SaveLoad::Load(MULT_5));
}

TEST_F(SaveTest, StatisticsAreKeptForEachMode) {
    const auto stored = [](const std::string& mode) {
        // In the order played, won, lost, high score, which the expected arrays below follow.
        return std::array{Preferences::GetInt("games_played_" + mode),
                          Preferences::GetInt("games_won_" + mode), Preferences::GetInt("games_lost_" + mode),
                          Preferences::GetInt("high_score_" + mode)};
    };
    Statistics::CheckStatistics(DRAW, false, 85);
    Statistics::CheckStatistics(BLOCK, true, 50);
    // The lower score of this win leaves the 85 from the lost match as the high score: a defeat
    // counts towards it too. The BLOCK result in between shows that the modes do not mix.
    Statistics::CheckStatistics(DRAW, true, 40);
    EXPECT_EQ(stored("DRAW"), (std::array{2, 1, 1, 85}));
    EXPECT_EQ(stored("BLOCK"), (std::array{1, 1, 0, 50}));

    Statistics::CleanValues();
    EXPECT_EQ(stored("DRAW"), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(stored("BLOCK"), (std::array{0, 0, 0, 0}));
}

TEST_F(SaveTest, ADataHandlerMigratesOnlyWhenNothingIsStoredAndSurvivesDamage) {
    struct Migrator : IDataMigrator<GameState> {
        // Offers 7 whenever it is asked, so a 7 after the first load would mean that the stored
        // record was passed over.
        std::optional<GameState> TryMigrateData() override { return GameState{.score_max = 7}; }
    } migrator;
    Mediator bus;
    // The handler's report arrives over this bus, so it is registered before anything is loaded.
    Services::Assign<IMediator>(&bus);
    std::string report;
    bus.Listen<LogCrashlytics>(Scope, [&report](const LogCrashlytics& line) { report = line.Message; });

    DataHandler<GameState> handler("record");
    handler.LoadData(&migrator);
    EXPECT_EQ(handler.Data.score_max, 7);
    // Differs from the migrator's 7, which tells a stored value from a migrated one.
    handler.Data.score_max = 8;
    handler.SaveData();
    handler.LoadData(&migrator);
    EXPECT_EQ(handler.Data.score_max, 8);

    DataCache::SaveString("record", "{");
    handler.LoadData(&migrator);
    // Damage is not taken for absence: the migrator is not used, and the data in memory stays as
    // it was instead of being reset.
    EXPECT_EQ(handler.Data.score_max, 8);
    EXPECT_THAT(report,
                HasSubstr("[Statistics] Exception during loading data from the key:record, exception:"));

    handler.RemoveData();
    EXPECT_FALSE(handler.HasData());
    // Removing clears the copy in memory as well as the stored record.
    EXPECT_EQ(handler.Data, GameState{});
}

}  // namespace
}  // namespace zezavedi::game
