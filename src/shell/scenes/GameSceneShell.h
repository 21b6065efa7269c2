// What the shell adds to the game scene: the table, the header with its two buttons, and every panel.
#pragma once

namespace zezavedi {
class Canvas;
class SceneObject;
}  // namespace zezavedi

namespace zezavedi::game {

class FinalGameScreen;
class FinalMatchScreen;
class Game;
class LeaveGameScreen;
class Zoom;

/// What the shell needs of the match.
struct GameSceneParts {
    Game& TheGame;
    Zoom& BoardCamera;
    Canvas& CanvasUI;
    /// These two are moved clear of the footer banner.
    SceneObject& AnchorButtons;
    SceneObject& PassTurnFlag;
};

/// What the match needs of the shell.
struct ShellScreens {
    FinalMatchScreen& RoundResult;
    FinalGameScreen& MatchResult;
    LeaveGameScreen& LeaveQuestion;
};

ShellScreens AddShellToGameScene(const GameSceneParts& parts);

}  // namespace zezavedi::game
