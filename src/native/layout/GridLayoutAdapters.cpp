/*
 * Two components that poll every frame and write the grid's settings only when their result
 * differs from the last one. One fixes the column count from the object's width, the other swaps
 * cell size and spacing by the screen's aspect.
 */
#include "native/layout/GridLayoutAdapters.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroups.h"

namespace zezavedi {

void FlexibleColumnsGridLayoutAdapter::Update() {
    auto* grid = Object().Get<GridLayout>();
    if (!grid) {
        return;
    }
    GridSettings settings = grid->Settings();
    const float room = Object().Size().x - settings.Padding.Left - settings.Padding.Right;
    const float pitch = settings.CellSize.x + settings.Spacing.x;
    const int fitting = pitch > 0 ? static_cast<int>(std::floor(room / pitch)) : _maxColumnsCount;
    // The minimum holds even when fewer columns fit. With limits 2 and 3, room 500 and pitch 110
    // fit 4, cut to 3; room 150 fits 1, raised to 2.
    const int columns =
        std::max(fitting < _minColumnsCount ? _minColumnsCount : std::min(fitting, _maxColumnsCount), 1);
    // The stored count starts at 0 and the result is at least 1, so the first pass with a grid
    // writes.
    if (std::exchange(_lastColumnsCount, columns) != columns) {
        settings.Constraint = GridConstraint::FixedColumnCount;
        settings.ConstraintCount = columns;
        grid->SetSettings(settings);
    }
}

float NarrowScreenGridLayoutAdapter::Aspect() {
    return Screen::Size().x / Screen::Size().y;
}

void NarrowScreenGridLayoutAdapter::ApplyConfig(const std::optional<Config>& config) const {
    if (auto* grid = Object().Get<GridLayout>(); grid && config) {
        GridSettings settings = grid->Settings();
        settings.CellSize = config->CellSize;
        settings.Spacing = config->Spacing;
        grid->SetSettings(settings);
    }
}

void NarrowScreenGridLayoutAdapter::Update() {
    // The grid is tested first, so without one the last aspect stays untouched and a grid added
    // later still gets its config.
    if (Object().Get<GridLayout>() && std::exchange(_lastAspect, Aspect()) != Aspect()) {
        // The edge is about 0.53: 1080 x 2400 gives 0.45 and is narrow, 1080 x 1920 gives 0.56 and
        // is not.
        ApplyConfig(IsScreenNarrow() ? _narrow : _normal);
    }
}

}  // namespace zezavedi
