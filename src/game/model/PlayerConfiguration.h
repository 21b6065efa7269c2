// The mode being played and the computer's strength. Both outlast scene loads.
#pragma once

#include "engine/scene/Component.h"
#include "game/model/GameModes.h"

namespace zezavedi::game {

/// The first one to start keeps its object across scenes; any later one destroys its own.
class PlayerConfiguration : public Component {
public:
    static GameModes GetGameMode();
    static void SetGameMode(GameModes mode);
    static void Set_5_Mode_Settings() { SetGameMode(GameModes::MULT_5); }
    static void Set_Draw_Settings() { SetGameMode(GameModes::DRAW); }
    static void Set_Block_Settings() { SetGameMode(GameModes::BLOCK); }

    static Difficulty GetDificulty();
    static void SetDifficulty(Difficulty difficulty);
    static void SetEasy() { SetDifficulty(Difficulty::Easy); }
    static void SetNormal() { SetDifficulty(Difficulty::Normal); }
    static void SetHard() { SetDifficulty(Difficulty::Hard); }

    /// A switch for testers: the computer plays at its easiest and gives doubles no preference.
    static bool IANotDouble();
    static void SetIANotDouble(bool on);

private:
    void OnStart() override;
};

}  // namespace zezavedi::game
