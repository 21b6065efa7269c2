// Applies to the mini store the rule that suits the screen, each time it opens.
#pragma once

#include "engagement/crosspromo/ministore/MiniStoreRules.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace zezavedi {
class GridLayout;
class RowLayout;
class ScrollView;
}  // namespace zezavedi

namespace zezavedi::engagement {

class UiMiniStoreIconsPanelLayout final : public Component, public MiniStoreProportions {
public:
    /// Holds the grid.
    Ref<SceneObject> container;
    Ref<GridLayout> gridLayoutGroup;
    Ref<SceneObject> tapToClose;
    Ref<SceneObject> expandArrow;
    Ref<SceneObject> shrinkArrow;
    /// The list that scrolls, and the row in it.
    Ref<ScrollView> contentLandscape;
    Ref<RowLayout> horizontalLayoutGroup;
    Ref<SceneObject> tapToCloseLandscape;

    Task<> AdaptToOrientation();
    void ExpandLandscape();
    void ShrinkLandscape();

private:
    /// In the units of the store's canvas.
    MiniStoreMetrics Measure(bool scrolls) const;
    void ApplyToGrid(const MiniStoreMetrics& metrics);
    void ApplyToList(const MiniStoreMetrics& metrics);
    void ShowRows(int rows);

    float _rowHeight = 0;
    Tween _resize;
};

}  // namespace zezavedi::engagement
