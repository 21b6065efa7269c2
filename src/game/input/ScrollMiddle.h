// The row of the human's tiles. When it is too long to fit it scrolls, and tiles shrink towards its edges.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi {
class ScrollView;
}

namespace zezavedi::game {

/// Keeps the list of the buttons of the row that it is on.
class ScrollController : public Component {
public:
    /// The button goes before the row's last child, which marks the row's end.
    void AddTile(SceneObject& button);
    void RemoveTile(const SceneObject& button);
    /// The row's first child; null when it has none.
    SceneObject* GetTile() const;

protected:
    const std::vector<Ref<SceneObject>>& Buttons();

private:
    std::vector<Ref<SceneObject>> _buttons;
};

/// The share of its full size that a tile has at these distances inside the two edges, in world units.
float SizeFactorInRow(float fromLeft, float fromRight);

class ScrollMiddle final : public ScrollController {
public:
    /// `leftLimit` marks the left edge of the band in which tiles have their full size; the right mirrors it.
    ScrollMiddle(ScrollView& scroller, SceneObject& leftLimit);

    void Enable();
    /// Gives every tile its full size again. Once it has scrolled the row can still be dragged, and springs
    /// back; its tiles shrink towards its edges while it is away from its resting place.
    void Disable();
    /// Scrolls to the newest tile.
    void ShowLast();

private:
    void OnCreate() override;
    /// A long row is padded at its ends.
    void SetLong(bool isLong);
    void SetFullSizes();
    /// A short row in its resting place, where its tiles have their full size.
    bool IsAtRest() const;
    void OnValueChange();
    /// False when every tile has the size that its place calls for.
    bool CheckLimitsPositions();
    bool CheckLimitsPosition(SceneObject& button);

    Ref<ScrollView> _scroller;
    Ref<SceneObject> _leftLimit;
    bool _isLong = false;
};

}  // namespace zezavedi::game
