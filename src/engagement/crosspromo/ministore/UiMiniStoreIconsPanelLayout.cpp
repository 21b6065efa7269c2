/*
 * Picks the rule for the current screen, turns its pixels into canvas units and applies them to
 * the grid or the list. AdaptToOrientation does this in two steps with a frame between them: it
 * first switches the containers, then measures. The height it stores for one row is what the two
 * arrows later multiply, so it has to run before either arrow is used.
 */
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanelLayout.h"

#include "engagement/crosspromo/ministore/MiniStoreParts.h"
#include "engine/async/Wait.h"
#include "engine/graphics/Canvas.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {
namespace {

using Factory = UiMiniStoreIconsPanelFactory;

constexpr float ResizeSeconds = 0.25F;

bool IsLandscape() {
    return Screen::Width() > Screen::Height();
}

// Columns is a count and not a length, so it stays as it is. The struct comes in by value, and the
// caller's copy is untouched.
MiniStoreMetrics Scaled(MiniStoreMetrics metrics, float factor) {
    for (Vec2* size : {&metrics.Content, &metrics.Cell, &metrics.Spacing, &metrics.TapToClose}) {
        *size *= factor;
    }
    Insets& padding = metrics.Padding;
    for (float* edge : {&padding.Left, &padding.Right, &padding.Top, &padding.Bottom}) {
        *edge *= factor;
    }
    return metrics;
}

}  // namespace

Task<> UiMiniStoreIconsPanelLayout::AdaptToOrientation() {
    const Factory& factory = *Object().Get<Factory>();
    // Depends on the number of icons and not on the screen, so it still holds after the wait.
    const bool scrolls = factory.Scrolls();
    // Both arrows stay hidden while the sizes are unknown. The grid's branch below brings back the
    // one that expands.
    expandArrow->SetActive(false);
    shrinkArrow->SetActive(false);
    container->SetActive(!scrolls);
    contentLandscape->Object().SetActive(scrolls);

    // By then the canvas has caught up with a screen that has just turned.
    const Task<> frame = Wait::NextFrame();
    co_await frame;
    const MiniStoreMetrics metrics = Measure(scrolls);
    for (const Ref<UiMiniStoreAppIconButton>& button : factory.buttons) {
        // The grid also gets the cell size in its settings, but the list's row gets none, so there
        // this call is what sizes the icons.
        button->Object().SetSize(metrics.Cell);
        button->ChangeTextSize(metrics.Cell.y);
    }
    if (scrolls) {
        ApplyToList(metrics);
    } else {
        ApplyToGrid(metrics);
        expandArrow->SetActive(IsLandscape() && factory.useExpandMethod);
    }
}

void UiMiniStoreIconsPanelLayout::ExpandLandscape() {
    ShowRows(2);
    Object().Get<UiMiniStoreIconsPanelAnimations>()->PopSecondRow();
}

void UiMiniStoreIconsPanelLayout::ShrinkLandscape() {
    ShowRows(1);
    Object().Get<UiMiniStoreIconsPanelAnimations>()->HideSecondRow();
}

MiniStoreMetrics UiMiniStoreIconsPanelLayout::Measure(bool scrolls) const {
    const Factory& factory = *Object().Get<Factory>();
    const MiniStoreScreen screen{.Size = Screen::Size(),
                                 .IsTablet = Native::IsTablet(),
                                 .IsIos = Native::IsIos(),
                                 .HasSideNotch = Screen::SafeArea().Width < Screen::Size().x};
    const auto inPixels = [&] {
        // Scrolling is tested before orientation: twelve icons built on a wide screen stay in the
        // list when it turns upright. Past this test and the expand method, the single row has
        // nine icons at most.
        if (scrolls) {
            return MiniStoreRules::Scroll(*this, screen);
        }
        if (!IsLandscape()) {
            return MiniStoreRules::Portrait(*this, screen);
        }
        return factory.useExpandMethod
                   ? MiniStoreRules::Expand(*this, screen)
                   : MiniStoreRules::Landscape(*this, screen, static_cast<int>(factory.buttons.size()));
    };
    // The rules work in pixels and the objects in canvas units. With a scale factor of 2, content
    // 270 pixels high becomes 135 units.
    return Scaled(inPixels(), 1 / Canvas::RootOf(Object())->ScaleFactor());
}

void UiMiniStoreIconsPanelLayout::ApplyToGrid(const MiniStoreMetrics& metrics) {
    // A resize still running from an arrow would overwrite the size set below.
    _resize.Cancel();
    // Every rule gives the height of one row, so a store that was left expanded is back to one row
    // when it reopens.
    _rowHeight = metrics.Content.y;
    gridLayoutGroup->Object().SetSize(metrics.Content);
    gridLayoutGroup->SetSettings({.Padding = metrics.Padding,
                                  .CellSize = metrics.Cell,
                                  .Spacing = metrics.Spacing,
                                  .Constraint = GridConstraint::FixedColumnCount,
                                  .ConstraintCount = metrics.Columns});
    tapToClose->SetSize(metrics.TapToClose);
}

void UiMiniStoreIconsPanelLayout::ApplyToList(const MiniStoreMetrics& metrics) {
    contentLandscape->Object().SetSize(metrics.Content);
    horizontalLayoutGroup->SetSettings({.Padding = metrics.Padding, .Spacing = metrics.Spacing.x});
    tapToCloseLandscape->SetSize(metrics.TapToClose);
    // Brings the list back to its start, wherever it was left.
    contentLandscape->SetNormalizedPosition(AxisX, 0);
}

// The height comes from the rule and not from the grid, which may be halfway through the last change.
void UiMiniStoreIconsPanelLayout::ShowRows(int rows) {
    // Exactly one arrow is active after this, as they share one place.
    expandArrow->SetActive(rows == 1);
    shrinkArrow->SetActive(rows > 1);
    SceneObject& grid = gridLayoutGroup->Object();
    _resize.Cancel();
    // The width stays and the height is a multiple of one row: with a row of 135, expanding goes
    // to 270 and shrinking back to 135. Unscaled time keeps it moving while the game's time is
    // stopped.
    _resize = Tweens::Resize(grid, {grid.Size().x, _rowHeight * static_cast<float>(rows)}, ResizeSeconds)
                  .Eased(Ease::InOutCubic)
                  .Unscaled();
}

}  // namespace zezavedi::engagement
