/*
 * Computes the mini store's sizes from the screen and a set of proportions, and keeps no state
 * between calls. Each rule first finds the content box, then derives cells and padding from it.
 * The rules for a wide screen share one builder of square cells, while the upright rule fits two
 * rows into the box's height. Columns are spread after padding and cells are set, because the gap
 * is what those leave over.
 */
#include "engagement/crosspromo/ministore/MiniStoreRules.h"

#include <algorithm>
#include <cmath>

namespace zezavedi::engagement::MiniStoreRules {
namespace {

// The margin comes off both sides: a width of 1080 with a margin of 0.1 leaves 864.
Vec2 ContentSize(Vec2 screen, float margin, float height) {
    return {screen.x - 2 * margin * screen.x, height * screen.y};
}

Vec2 PortraitContent(const MiniStoreProportions& p, const MiniStoreScreen& screen) {
    constexpr float ShortPhoneRatio = 1.77F;
    constexpr float TallPhoneRatio = 2.16F;
    constexpr float ShortPhoneGain = 1.25F;
    // Only an iOS tablet takes this branch. Any other tablet goes through the ratio test below,
    // like a phone.
    if (screen.IsIos && screen.IsTablet) {
        return ContentSize(screen.Size, p.PercentageOffsetFromSidesNormalPortraitTablet,
                           p.BGSizeBasedOnScreenHeightPercentagePortraitTablet);
    }
    const float ratio = screen.Size.y / screen.Size.x;
    // Picks the nearer of the two ratios. 1080 x 1920 gives about 1.78 and counts as short, so its
    // share of the height grows from 0.25 to 0.3125, which is 600 pixels.
    const bool isShort = std::abs(ShortPhoneRatio - ratio) < std::abs(TallPhoneRatio - ratio);
    return ContentSize(screen.Size, p.PercentageOffsetFromSidesNormalPortrait,
                       p.BGSizeBasedOnScreenHeightPercentagePortrait * (isShort ? ShortPhoneGain : 1));
}

/// What the three rules for a wide screen share: square cells that take that share of the height.
MiniStoreMetrics SquareCells(const MiniStoreProportions& p, const MiniStoreScreen& screen, float cellShare) {
    const Vec2 content = ContentSize(
        screen.Size,
        screen.HasSideNotch ? p.PercentageOffsetFromSidesNotch : p.PercentageOffsetFromSidesNormal,
        screen.IsTablet ? p.BGSizeBasedOnScreenHeightPercentageTablet
                        : p.BGSizeBasedOnScreenHeightPercentagePhone);
    return {.Content = content,
            .Padding = p.BasePadding,
            .Cell = Vec2(content.y * cellShare),
            .TapToClose = {content.x, content.y / 2}};
}

MiniStoreMetrics SingleRow(const MiniStoreProportions& proportions, const MiniStoreScreen& screen) {
    constexpr float CellShare = 0.75F;
    constexpr float TopPaddingShare = 0.1F;
    MiniStoreMetrics metrics = SquareCells(proportions, screen, CellShare);
    // This replaces the base padding's top. A content height of 270 gives cells of 202.5 under a
    // padding of 27.
    metrics.Padding.Top = std::trunc(TopPaddingShare * metrics.Content.y);
    metrics.Padding.Bottom = 0;
    return metrics;
}

void SpreadColumns(MiniStoreMetrics& metrics, int columns) {
    metrics.Columns = std::max(columns, 1);
    const float spare = metrics.Content.x - metrics.Padding.Left - metrics.Padding.Right -
                        static_cast<float>(metrics.Columns) * metrics.Cell.x;
    // A single column has no gap, and the test also keeps the division away from zero. No icons at
    // all still give one column.
    metrics.Spacing.x = columns > 1 ? spare / static_cast<float>(columns - 1) : 0;
}

}  // namespace

MiniStoreMetrics Portrait(const MiniStoreProportions& proportions, const MiniStoreScreen& screen) {
    constexpr Vec2 GapShare{0.03F, 0.05F};
    constexpr float CellAspect = 0.86315787F;
    constexpr float TopPaddingPerGap = 0.8F;
    constexpr float TapToCloseShare = 0.3F;
    const Vec2 content = PortraitContent(proportions, screen);
    const Vec2 gap = GapShare * content;
    // Three gaps come off the height before it is halved: content of 600 has gaps of 30, so each
    // cell is 255 high.
    const float cellHeight = (content.y - 3 * gap.y) / 2;
    const float side = std::trunc(gap.x);
    const float betweenRows = std::trunc(gap.y);
    MiniStoreMetrics metrics{.Content = content,
                             .Padding = {side, side, std::trunc(betweenRows * TopPaddingPerGap), 0},
                             .Cell = {cellHeight * CellAspect, cellHeight},
                             .Spacing = {0, betweenRows},
                             .TapToClose = {content.x, TapToCloseShare * content.y}};
    SpreadColumns(metrics, 3);
    return metrics;
}

MiniStoreMetrics Landscape(const MiniStoreProportions& proportions, const MiniStoreScreen& screen,
                           int icons) {
    MiniStoreMetrics metrics = SingleRow(proportions, screen);
    SpreadColumns(metrics, icons);
    return metrics;
}

MiniStoreMetrics Expand(const MiniStoreProportions& proportions, const MiniStoreScreen& screen) {
    constexpr float CellShare = 0.6F;
    constexpr float BottomPadding = 30;
    MiniStoreMetrics metrics = SquareCells(proportions, screen, CellShare);
    metrics.Padding.Bottom = BottomPadding;
    SpreadColumns(metrics, 9);
    // Pushes the second row out of the content. With a height of 270, cells of 162 and a top
    // padding of 24, the spacing is 93 and the second row starts at 279.
    metrics.Spacing.y = metrics.Content.y - BottomPadding / 2 - metrics.Cell.y;
    return metrics;
}

MiniStoreMetrics Scroll(const MiniStoreProportions& proportions, const MiniStoreScreen& screen) {
    constexpr float RowSpacing = 57.5F;
    MiniStoreMetrics metrics = SingleRow(proportions, screen);
    // The gap is fixed, since a row that scrolls needn't fit the width. Columns stays at 1, and
    // the list doesn't use it.
    metrics.Spacing.x = RowSpacing;
    return metrics;
}

}  // namespace zezavedi::engagement::MiniStoreRules
