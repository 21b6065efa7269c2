// Lays both hands out face up at the end of a round, and shows what the round is worth.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi {
class CanvasGroup;
class Label;
}  // namespace zezavedi

namespace zezavedi::game {

class Hand;

struct RevealView {
    /// The names of the two sides, anchored at the middle of the left edge.
    Ref<SceneObject> upperAnchorForTeamPlayerShowHandsAnimation;
    Ref<SceneObject> bottomAnchorForTeamPlayerShowHandsAnimation;
    Ref<Label> FinalTotalText;
    /// The tray of the human's hand, which makes room.
    Ref<CanvasGroup> Tray;
};

/// The tiles become children of its object.
class HandReveal final : public Component {
public:
    explicit HandReveal(RevealView view) : _view(std::move(view)) {}

    /// Clears the screen for a new round.
    void Init();
    /// Returns how long the player should be left to look, in seconds.
    float Show(const Hand& human, const Hand& computer, int points);
    void MoveOutOfScreenTeamLabelsOfShowHandAnimation();

private:
    /// Returns how long the last tile takes to arrive.
    float LayOut(const Hand& hand, Vec2 start);

    RevealView _view;
};

}  // namespace zezavedi::game
