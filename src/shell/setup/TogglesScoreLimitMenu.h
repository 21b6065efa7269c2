// The choices of the new-game pop-up: the target and, in the plain variant, the number of players.
#pragma once

#include <array>

#include "engine/graphics/Label.h"
#include "engine/ui/Toggle.h"

namespace zezavedi::game {

class TogglesScoreLimitMenu : public Component {
public:
    Ref<ToggleGroup> toggleGroupPlayer;
    Ref<ToggleGroup> toggleGroupScore;
    /// Two players, and four.
    std::array<Ref<Toggle>, 2> togglesPlayers;
    /// From the lowest target to the highest.
    std::array<Ref<Toggle>, 3> togglesScores;
    std::array<Ref<Label>, 3> toggleTexts;

    /// All of these act on the current mode.
    void SetToggleTextLabels();
    /// The target that each toggle stands for.
    static int SetToggleOptionA() { return TargetAt(0); }
    static int SetToggleOptionB() { return TargetAt(1); }
    static int SetToggleOptionC() { return TargetAt(2); }
    /// Selects what was chosen last.
    virtual void SetForPreviousScore();
    /// Stores what is selected.
    virtual void SetValuesForNewGame();
    void ResetToggles();

protected:
    void SelectStoredTarget();
    int SelectedTarget() const;
    static void TogglePlayersSelectionCall2Players();

private:
    static int TargetAt(std::size_t index);
    void HandlePlayersSelection();
};

/// Offers no choice of players.
class TogglesScoreLimitMenuVessra final : public TogglesScoreLimitMenu {
public:
    void SetForPreviousScore() override { SelectStoredTarget(); }
    void SetValuesForNewGame() override;
};

}  // namespace zezavedi::game
