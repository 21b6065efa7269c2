/*
 * Shows the count of a finished round: Show brings in the side labels, fades the tray, and sends
 * the tiles of both hands to rows on this object. The total follows when the slower hand has
 * landed. Show only starts the tweens and returns a waiting time, so the caller must schedule what
 * comes next. Init undoes this for the next round.
 */
#include "game/flow/HandReveal.h"

#include <fmt/format.h>

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "game/players/Hand.h"
#include "localization/LocalizationCaseStyleHelper.h"
#include "localization/LocalizationController.h"

namespace zezavedi::game {
namespace {

constexpr Vec2 PositionShowHandsAnimationUpperAnchor{100, 380};
constexpr Vec2 PositionShowHandsAnimationBottomAnchor{100, -140};
constexpr Vec2 positionOutSideScreen{-10000, 0};

/// From the top left corner.
constexpr Vec2 ComputerStart{69, -280};
constexpr Vec2 HumanStart{69, -800};
constexpr Vec2 Step{63, -123};
constexpr float RightMargin = 60;
/// Below them the human's tiles would reach the footer. A longer hand is shown smaller.
constexpr int MostRows = 2;

constexpr float SecondsPerTile = 0.15F;
constexpr float TrayFadeSeconds = 0.3F;
/// These count from the arrival of the last tile.
constexpr float TotalDelaySeconds = 0.25F;
constexpr float TotalGrowSeconds = 0.6F;
constexpr float LookSeconds = 2.25F;

}  // namespace

void HandReveal::Init() {
    // Running tweens go first, or they would keep changing the scale and alpha that are reset
    // here.
    Tweens::Cancel(_view.FinalTotalText->Object());
    Tweens::Cancel(*_view.Tray);
    _view.FinalTotalText->SetText({});
    _view.Tray->SetAlpha(1);
    MoveOutOfScreenTeamLabelsOfShowHandAnimation();
}

float HandReveal::Show(const Hand& human, const Hand& computer, int points) {
    _view.upperAnchorForTeamPlayerShowHandsAnimation->SetAnchoredPosition(
        PositionShowHandsAnimationUpperAnchor);
    _view.bottomAnchorForTeamPlayerShowHandsAnimation->SetAnchoredPosition(
        PositionShowHandsAnimationBottomAnchor);
    Tweens::Fade(*_view.Tray, 0, TrayFadeSeconds);
    const float computerSeconds = LayOut(computer, ComputerStart);
    const float seconds = std::max(computerSeconds, LayOut(human, HumanStart));

    Label& total = *_view.FinalTotalText;
    total.SetText(LocalizationCaseStyleHelper::ApplyUpperCase(
        fmt::format("{}: {}", LocalizationController::Get(StringIds::FinalScore), points)));
    // Keeps the total invisible until its delayed growth begins.
    total.Object().SetLocalScale(0);
    Tweens::Scale(total.Object(), 1, TotalGrowSeconds)
        .Eased(Ease::OutBack)
        .Delayed(seconds + TotalDelaySeconds);
    return seconds + LookSeconds;
}

float HandReveal::LayOut(const Hand& hand, Vec2 start) {
    const int tiles = static_cast<int>(hand.Buttons().size());
    const float span = Object().Size().x - RightMargin - start.x;
    int perRow = 1 + static_cast<int>(span / Step.x);
    float scale = 1;
    // On a width of 720 the span is 591, so 10 tiles fit in a row. With 24 tiles a row takes 12,
    // and the scale becomes 591 / (63 * 11), about 0.85.
    if (tiles > MostRows * perRow) {
        perRow = (tiles + MostRows - 1) / MostRows;
        scale = span / (Step.x * static_cast<float>(perRow - 1));
    }

    float seconds = 0;
    for (int index = 0; index < tiles; ++index) {
        ButtonTile& button = *hand.Buttons()[index];
        button.Reveal();
        SceneObject& tile = button.Object();
        // Read before the new parent and anchors and put back after them, so that the flight
        // starts where the tile was.
        const Vec3 from = tile.Position();
        tile.SetParent(&Object());
        tile.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
        tile.SetPosition(from);

        // The tiles all start together, but each flies 0.15 seconds longer than the one before, so
        // they land in turn. An empty hand gives 0.
        seconds += SecondsPerTile;
        const int row = index / perRow;
        const Vec2 cell{static_cast<float>(index - row * perRow), static_cast<float>(row)};
        Tweens::MoveAnchored(tile, start + cell * Step * scale, seconds);
        Tweens::Scale(tile, scale, seconds);
    }
    return seconds;
}

void HandReveal::MoveOutOfScreenTeamLabelsOfShowHandAnimation() {
    _view.upperAnchorForTeamPlayerShowHandsAnimation->SetAnchoredPosition(positionOutSideScreen);
    _view.bottomAnchorForTeamPlayerShowHandsAnimation->SetAnchoredPosition(positionOutSideScreen);
}

}  // namespace zezavedi::game
