// How the mini store is laid out on each kind of screen. All lengths are screen pixels.
#pragma once

#include "engine/base/Geometry.h"

namespace zezavedi::engagement {

/// Margins are shares of the screen's width on each side, and heights shares of the screen's height.
struct MiniStoreProportions {
    float PercentageOffsetFromSidesNormal = 0.05F;
    float PercentageOffsetFromSidesNotch = 0.1F;
    float BGSizeBasedOnScreenHeightPercentagePhone = 0.25F;
    float BGSizeBasedOnScreenHeightPercentageTablet = 0.2F;
    float BGSizeBasedOnScreenHeightPercentagePortrait = 0.25F;
    float PercentageOffsetFromSidesNormalPortrait = 0.1F;
    float BGSizeBasedOnScreenHeightPercentagePortraitTablet = 0.25F;
    float PercentageOffsetFromSidesNormalPortraitTablet = 0.25F;
    /// The grid's padding where a rule sets none, in pixels.
    Insets BasePadding{.Left = 24, .Right = 24, .Top = 24};
};

struct MiniStoreScreen {
    Vec2 Size{};
    bool IsTablet = false;
    bool IsIos = false;
    /// The safe area is narrower than the screen.
    bool HasSideNotch = false;
};

struct MiniStoreMetrics {
    Vec2 Content{};
    Insets Padding{};
    Vec2 Cell{};
    Vec2 Spacing{};
    int Columns = 1;
    Vec2 TapToClose{};
};

namespace MiniStoreRules {

/// Two rows of three.
MiniStoreMetrics Portrait(const MiniStoreProportions& proportions, const MiniStoreScreen& screen);
/// One row, evenly spread.
MiniStoreMetrics Landscape(const MiniStoreProportions& proportions, const MiniStoreScreen& screen, int icons);
/// A row of nine, with the second just outside the content.
MiniStoreMetrics Expand(const MiniStoreProportions& proportions, const MiniStoreScreen& screen);
/// One row that scrolls.
MiniStoreMetrics Scroll(const MiniStoreProportions& proportions, const MiniStoreScreen& screen);

}  // namespace MiniStoreRules

}  // namespace zezavedi::engagement
