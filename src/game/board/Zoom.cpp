/*
 * Keeps the tiles in view by moving the camera over their centre and widening it in small steps.
 * MoveBoard measures the tiles and starts the move, then CheckTilesZoomOut widens once and calls
 * MoveBoard again, until ZoomOutFactor finds nothing to do. Moves and zoom steps are tweens on the
 * camera's object, so cancelling there stops both.
 */
#include "game/board/Zoom.h"

#include "engine/graphics/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/Tween.h"
#include "game/board/Table.h"
#include "game/flow/Game.h"

namespace zezavedi::game {
namespace {

constexpr float CameraDepth = -10;
constexpr float MoveSeconds = 0.4F;
constexpr float ZoomStepSeconds = 0.1F;

/// As shares of the screen.
constexpr Vec2 PlayAreaMin{0.1F, 0.3F};
constexpr Vec2 PlayAreaMax{0.9F, 0.75F};

constexpr float LargestStep = 0.1F;
/// The steps approach a fit without ever reaching it, so this near counts as fitting.
constexpr float FitTolerance = 0.001F;

}  // namespace

std::optional<float> ZoomOutFactor(Vec2 tiles, Vec2 playArea) {
    // The missing share of each axis. Tiles of {10, 4} in an area of {8, 5} give {0.2, -0.25}: x
    // is short by 0.2, which is capped at 0.1, so the factor is 1.1. The y axis decides when x
    // already fits.
    const Vec2 shortfall = 1.0F - playArea / tiles;
    for (const float share : {shortfall.x, shortfall.y}) {
        if (share > FitTolerance) {
            return 1 + std::min(share, LargestStep);
        }
    }
    return std::nullopt;
}

void Zoom::SetupManager(Table& table) {
    _table = table;
    _cam = Object().Get<Camera>();
}

void Zoom::Init() {
    _enabledCam = false;
    const MatchState& round = Game::CurrentState().currentMatch;
    if (round.started) {
        JumpTo({round.cam_pos_x, round.cam_pos_y}, round.zoom);
    } else {
        JumpTo({0, offsetheight}, MIN_ZOOM);
    }
}

void Zoom::Reset() {
    JumpTo({0, -offsetheight}, _zoomFinal);
    _enabledCam = true;
}

void Zoom::JumpTo(Vec2 position, float size) {
    // A tween still running would pull the camera away from the position and size set here.
    Tweens::Cancel(Object());
    _finalPosition = position;
    _zoomFinal = size;
    Object().SetPosition({position, CameraDepth});
    _cam->SetOrthographicSize(size);
}

Rect Zoom::PlayAreaOnScreen() {
    return Rect::Between(PlayAreaMin * Screen::Size(), PlayAreaMax * Screen::Size());
}

Rect Zoom::Bounds() const {
    return Rect::Between(_cam->ViewportToWorld(PlayAreaMin), _cam->ViewportToWorld(PlayAreaMax));
}

void Zoom::MoveBoard() {
    if (!_enabledCam || _table->IsEmpty()) {
        return;
    }
    Vec2 low = _table->stack().front()->final_position();
    Vec2 high = low;
    // Final positions are measured, so a tile still in flight counts where it will land.
    for (const Ref<Tile>& tile : _table->stack()) {
        low = glm::min(low, tile->final_position() - tile->Extents());
        high = glm::max(high, tile->final_position() + tile->Extents());
    }
    _finalPosition = (low + high) / 2.0F - Vec2(0, offsetheight);

    Tweens::Cancel(Object());
    Tweens::Move(Object(), {_finalPosition, CameraDepth}, MoveSeconds).Eased(Ease::OutBack);
    CheckTilesZoomOut(high - low);
}

void Zoom::CheckTilesZoomOut(Vec2 extent) {
    const std::optional<float> factor = ZoomOutFactor(extent, Bounds().Size());
    if (!factor) {
        return;
    }
    // The target grows from the last target, while the fit is measured with the camera's present
    // view in Bounds.
    _zoomFinal *= *factor;
    Tweens::Value(Object(), _cam->OrthographicSize(), _zoomFinal, ZoomStepSeconds, [this](float size) {
        _cam->SetOrthographicSize(size);
    }).Then([this] { MoveBoard(); });
}

}  // namespace zezavedi::game
