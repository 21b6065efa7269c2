// The root of the game scene: it hands each manager the others it needs, and starts every round.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/board/Arms.h"
#include "game/model/Seats.h"

namespace zezavedi::game {

class Board;
class ClickerInput;
class CPU;
class FinalGameScreen;
class FinalMatchScreen;
class Game;
class GraveyardScreen;
class HandReveal;
class Player;
class Score;
class Table;
class Tail;
class TileChecker;
class TileManager;
class TileMover;
class TurnController;
class Zoom;

/// The scene's one of each.
struct Managers {
    Ref<TurnController> turnController;
    Ref<Game> game;
    /// By seat. `computer` is the second of them.
    std::array<Ref<Player>, SeatCount> players;
    Ref<CPU> computer;
    Ref<Zoom> zoom;
    Ref<TileChecker> tileChecker;
    Ref<TileMover> tileMover;
    Ref<TileManager> tileManager;
    Ref<Board> board;
    Ref<Table> table;
    Ref<Score> score;
    Ref<HandReveal> handReveal;
    Ref<FinalMatchScreen> finalMatchScreen;
    Ref<FinalGameScreen> finalGameScreen;
    Ref<GraveyardScreen> graveyardScreen;
    Ref<ClickerInput> clickerInput;
    std::array<Ref<Tail>, Arms.size()> tails;
};

class GameManager final : public Component {
public:
    /// Filled in while the scene is being built.
    Managers All;

    /// Sets a round up from the live match: a saved one as it was, any other with a new deal.
    void InitAll();

private:
    void OnCreate() override { AwakeAll(); }
    void OnStart() override { InitAll(); }

    void AwakeAll();
};

}  // namespace zezavedi::game
