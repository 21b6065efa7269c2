// A face-down tile of the boneyard panel. It stands for no tile in particular: a draw takes the first.
#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace zezavedi::game {

class GraveyardScreen;

class ButtonGraveyard final : public Selectable, public IDragHandler {
public:
    static constexpr float timeAnimationFactor = 0.8F;
    /// Every flight into a hand, and every way back to the panel, takes this long.
    static constexpr float FlightSeconds = timeAnimationFactor * 0.3F;

    static ButtonGraveyard& Create(GraveyardScreen& graveyard, SceneObject& parent);
    explicit ButtonGraveyard(GraveyardScreen& graveyard);

    /// Flies to the computer's hand, calls back there, and vanishes.
    void DoAnimationTileToCPU(Action callback);

private:
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void DoAnimationTileToPlayer();
    void Hide();
    void FlyTo(SceneObject& hand, float scale, Action onArrival);
    /// Takes it out of the grid, without moving it, and returns its place on the panel.
    Vec3 MoveOntoPanel();

    Ref<GraveyardScreen> _graveyard;
    /// Its place on the panel, known from the first touch on.
    std::optional<Vec3> _oldPos;
};

}  // namespace zezavedi::game
