// The fixture of the tests that play in the game scene.
#pragma once

#include "app/GameTest.h"
#include "bot/Bot.h"
#include "bot/Match.h"
#include "bot/Referee.h"
#include "game/model/Tile.h"
#include "support/Ui.h"

namespace zezavedi::test {

class MatchTest : public GameTest {
protected:
    /// Runs a launched game up to its menu.
    void ReachMenu();
    /// From the menu: opens the mode's match, to its lowest target, and runs until the round is set up.
    void Open(game::GameModes mode);
    /// Launches the game and opens a match with a new deal, or in a given position.
    void Begin(game::GameModes mode, std::string_view patch = "{}");
    void Begin(const Position& position, std::string_view patch = "{}");
    /// Kills the game and launches it again, which reopens the match.
    void CrashAndResume();

    /// Taps, and waits until the panels have moved and their buttons answer again.
    void Tap(std::string_view name);

    void AwaitHumanTurn();
    void AwaitResult();

    static const game::Managers& All();
    /// The round as it is now, whatever was saved last.
    static game::MatchState Round();
    static std::vector<game::Pips> HandOf(int seat);
    static game::Tile& TileOf(game::Pips tile);
    static game::ButtonTile& ButtonOf(game::Pips tile);
    /// Where a tile of the human's hand, and one on the table, is on the screen.
    static Vec2 InHand(game::Pips tile);
    static Vec2 OnTable(game::Pips tile);

    /// Plays a tile at the end that another holds, by two taps.
    void PlayAt(game::Pips tile, game::Pips end);

    Ui User{TheEngine};
    /// It sees the frames that the bot runs.
    Referee TheReferee;
    Bot TheBot{[this] {
                   RunFrames();
                   TheReferee.Watch();
               },
               1};

private:
    void AwaitRound();
};

}  // namespace zezavedi::test
