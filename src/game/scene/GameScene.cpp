/*
 * Builds the scene in an order that its parts depend on: the manager object, the parts over the
 * table, the table, the controllers, the seats, and last the shell's screens. MatchScreen carries
 * the references to the canvas parts from one step to the next. The Managers record inside
 * GameManager collects the components as they are added, and later steps read earlier ones from
 * it.
 */
#include "game/scene/GameScene.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/runtime/Application.h"
#include "game/board/Table.h"
#include "game/board/Tail.h"
#include "game/board/TileMover.h"
#include "game/board/Zoom.h"
#include "game/debug/CustomDebugMenu.h"
#include "game/debug/DYDevMenu.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/input/ClickerInput.h"
#include "game/input/ScrollMiddle.h"
#include "game/input/SideScrollCPU.h"
#include "game/model/TileManager.h"
#include "game/players/CPU.h"
#include "game/rules/TileChecker.h"
#include "game/scene/MatchScreen.h"
#include "shell/panels/LeaveGameScreen.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/results/FinalMatchScreen.h"
#include "shell/scenes/GameSceneShell.h"
#include "shell/setup/ModeText.h"
#include "style/Controls.h"

namespace zezavedi::game {
namespace {

/// Everything on the canvas of the hands.
struct MatchScreen {
    // Has to stay the first member. Members are initialised in the order of their declaration, and
    // each initialiser below adds its part to this object.
    SceneObject& Root;
    Scoreboard Scores = AddScoreboard(Root);
    OpponentRows Opponents = AddOpponentRows(Root);
    Tray HumanTray = AddTray(Root);
    std::array<Ref<SceneObject>, SeatCount> PassFlags = AddPassFlags(Root);
};

SceneObject& AddOverlay(std::string name, int order) {
    return style::AddCanvas(std::move(name), order, style::CanvasFit::Height).Object();
}

void AddModeText(const MatchScreen& screen) {
    auto& modeText = screen.Scores.ModeCaption->Object().Add<ModeText>();
    modeText.myText = screen.Scores.ModeCaption;
    modeText.t_board = screen.HumanTray.BoardValue.Caption;
    modeText.t_board_count = screen.HumanTray.BoardValue.Count;
    modeText.t_boneyard = screen.HumanTray.Boneyard.Caption;
    modeText.t_boneyard_count = screen.HumanTray.Boneyard.Count;
}

void AddTable(Managers& all, SceneObject& root, const MatchScreen& screen) {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.Add<Camera>(Zoom::MIN_ZOOM);
    all.zoom = camera.Add<Zoom>();
    // The board is handed the object of the human's tile row, so the tray has to exist by now.
    all.board = SceneObject::Create("Board").Add<Board>(screen.HumanTray.Row->Object());
    all.table = root.Add<Table>();
    all.tileManager = root.Add<TileManager>();
    all.tileChecker = root.Add<TileChecker>();
    all.tileMover = root.Add<TileMover>();
    // The arm's number is the index into both Arms and `tails`, and the Tail receives it too, so
    // the numbering has to agree in all three places.
    for (const int arm : {LeftTail, RightTail, TopTail, BottomTail}) {
        all.tails[arm] = root.AddChild(std::string(Arms[arm].Name)).Add<Tail>(arm);
    }
}

void AddSeats(Managers& all, SceneObject& root, const MatchScreen& screen) {
    SceneObject& canvas = screen.Root;
    // What a tile button needs besides its piece and its parent. The input, the turn controller
    // and the checker are read from the managers at this moment, so a component added later would
    // not be seen here.
    const ButtonTile::Surroundings surroundings{.Input = all.clickerInput,
                                                .Turns = all.turnController,
                                                .Checker = all.tileChecker,
                                                .Scroller = screen.HumanTray.Scroller,
                                                .CanvasUI = canvas,
                                                .button_tile_image = canvas.AddChild("ButtonTileImage")};
    // Captures the surroundings by value, so a hand may go on making buttons after this function
    // has returned.
    const ButtonTemplate button = [surroundings](Tile& piece, SceneObject& parent) -> ButtonTile& {
        return ButtonTile::Create(piece, parent, surroundings);
    };

    SceneObject& human = root.AddChild("Player");
    // The hand is an argument of the player, so it is already on the object when the player that
    // plays from it is added.
    all.players[HumanSeat] = human.Add<Player>(human.Add<HandPlayer>(*screen.HumanTray.Row, canvas, button),
                                               *screen.PassFlags[HumanSeat]);

    const OpponentRows& rows = screen.Opponents;
    SceneObject& computer = root.AddChild("CPU");
    all.computer = computer.Add<CPU>(computer.Add<HandCPU>(*rows.AnchorTop, *rows.AnchorTop1, canvas, button),
                                     *screen.PassFlags[ComputerSeat]);
    // The computer is reachable in two ways, as a CPU through `computer` and as one of the players
    // by its seat. Both must refer to the same component.
    all.players[ComputerSeat] = all.computer;

    // Object names and flag names count differently: LeftSeat gives "CPU1" here, while its flag is
    // called "PassTurnFlagCPU2".
    for (const int seat : {LeftSeat, RightSeat}) {
        SceneObject& side = root.AddChild(seat == LeftSeat ? "CPU1" : "CPU2");
        SideScrollCPU& column = seat == LeftSeat ? *rows.AnchorLeft : *rows.AnchorRight;
        all.players[seat] =
            side.Add<Player>(side.Add<SideHand>(seat, column, canvas, button), *screen.PassFlags[seat]);
    }
}

void AddTesterMenus(const Managers& all, TurnControllerVessra& turns, const MatchScreen& screen) {
    // Order 15 puts the menus over the hands at 10, the drawn tiles at 11 and the reveal at 12.
    SceneObject& canvas = AddOverlay("CanvasTester", TesterOrder);
    if (Application::Info().IsDebugBuild) {
        CustomDebugMenu::Create(canvas, *screen.Opponents.AnchorTop, *all.tileManager);
    }
    DYDevMenu::Create(canvas, turns);
}

}  // namespace

void BuildGameScene() {
    // Added first, so that the match is loaded before any other component looks for it.
    SceneObject& root = SceneObject::Create("GameManager");
    auto& gameManager = root.Add<GameManager>();
    // A reference, so that the assignments below fill the manager's own record and not a copy.
    Managers& all = gameManager.All;

    const MatchScreen screen{AddOverlay("CanvasUI", HandsOrder)};
    const Tray& tray = screen.HumanTray;
    AddModeText(screen);
    AddTable(all, root, screen);

    // Kept in a local as well as in the managers, because the tester menus need this concrete
    // type. The same goes for `game` below, which the shell is given.
    auto& turns = root.Add<TurnControllerVessra>(*tray.YourTurnFlag, screen.Root);
    auto& game = root.Add<GameVessra>();
    all.turnController = turns;
    all.game = game;
    all.clickerInput = root.Add<ClickerInput>();
    all.score = root.Add<ScoreVessra>(AddScoreView(screen.Root, screen.Scores, tray));
    all.graveyardScreen = AddBoneyardPanel(screen.Root, screen.Opponents, tray);
    all.handReveal = AddHandReveal(style::AddCanvas("CanvasReveal", RevealOrder).Object(), tray);
    // Comes after the input, the turn controller and the checker have been stored in `all`, since
    // the seats pass them on to their tile buttons.
    AddSeats(all, root, screen);
    AddTesterMenus(all, turns, screen);

    // The shell is given the game, the camera's zoom and the tray, so it can only be added once
    // these exist. Its result and leave screens are therefore handed back afterwards, to the
    // managers and to the game.
    const ShellScreens shell = AddShellToGameScene({.TheGame = game,
                                                    .BoardCamera = *all.zoom,
                                                    .CanvasUI = *screen.Root.Get<Canvas>(),
                                                    .AnchorButtons = tray.Root->Object(),
                                                    .PassTurnFlag = *screen.PassFlags[HumanSeat]});
    all.finalMatchScreen = shell.RoundResult;
    all.finalGameScreen = shell.MatchResult;
    game.leaveGameScreen = shell.LeaveQuestion;
}

}  // namespace zezavedi::game
