// The older way to change the mode: a toggle for fives and one for draw, in one group.
#pragma once

#include "engine/ui/Toggle.h"
#include "game/model/GameModes.h"

namespace zezavedi::game {

/// Sits on the toggle of its mode.
class ToggleGameVersion : public Component {
public:
    Ref<Toggle> toggleDraws;
    Ref<Toggle> toggleFives;

    /// Whether the player has switched this mode's toggle on.
    bool AskedToChangeMode() const { return _askedToChangeMode; }
    void OnChangeToggle();
    void AskChangeToFives() { _askedToChangeMode = true; }
    void AskChangeToDraws() { _askedToChangeMode = true; }
    /// Selects the current mode again.
    void Cancel();

    /// Drops the current mode's saved match, and opens a new one.
    static void GoNewGame();
    /// The same, in that mode.
    static void GoNewGameFives() { GoNewGameIn(GameModes::MULT_5); }
    static void GoNewGameDraws() { GoNewGameIn(GameModes::DRAW); }

protected:
    explicit ToggleGameVersion(GameModes mode) : _mode(mode) {}

private:
    void OnCreate() override;
    void OnStart() override { SelectIfCurrent(); }

    static void GoNewGameIn(GameModes mode);
    Toggle& OwnToggle() const { return _mode == GameModes::DRAW ? *toggleDraws : *toggleFives; }
    void SelectIfCurrent();

    GameModes _mode;
    bool _askedToChangeMode = false;
};

class ToggleGameVersionFives final : public ToggleGameVersion {
public:
    ToggleGameVersionFives() : ToggleGameVersion(GameModes::MULT_5) {}
};

class ToggleGameVersionDraws final : public ToggleGameVersion {
public:
    ToggleGameVersionDraws() : ToggleGameVersion(GameModes::DRAW) {}
};

}  // namespace zezavedi::game
