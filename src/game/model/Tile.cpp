/*
 * Keeps what is decided about a tile apart from what is seen: the final position and the
 * orientation change at once, while tweens carry the object there. Neighbours can therefore be
 * placed from a tile that is still moving. Assemble must come first, since offsets, shadow and
 * glow all reach into the parts.
 */
#include "game/model/Tile.h"

#include "engine/tween/Tween.h"
#include "game/model/Dot.h"
#include "game/model/Seats.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::game {
namespace {

constexpr float GoToSeconds = 0.3F;
constexpr float FlashSeconds = 1;
constexpr float HaloAlpha = 0.55F;
constexpr float SwellSeconds = 0.15F;
constexpr Vec2 SwollenScale{1.1F, 1};
constexpr float ExtentAcross = 0.4F;
constexpr float ExtentAlong = 0.7F;

constexpr std::array<Vec2, FacesPerTile> OrdinaryOffsets{
    {{0, Face::OrdinaryDistance}, {0, -Face::OrdinaryDistance}, {}, {}}};

// A double lies across its line, so its ends are joined from its long sides: A's neighbour to the
// local left, B's to the right. C and D take the lines that leave beyond its short ends.
constexpr std::array<Vec2, FacesPerTile> CrosswiseOffsets{{{-Face::DoubleDistance, 0},
                                                           {Face::DoubleDistance, 0},
                                                           {0, Face::OrdinaryDistance},
                                                           {0, -Face::OrdinaryDistance}}};

// The shadow turns with its tile, so the pose allows for that turn: in Horizontal_A the position
// {-0.216, -0.229} comes out at {0.229, -0.216} on the table.
struct ShadowPose {
    Vec2 Scale;
    Vec2 Position;
    float Degrees;
};

/// By orientation. However the tile lies, these make its shadow fall down and to the right.
constexpr std::array<ShadowPose, 4> ShadowPoses{{
    {{1, -1}, {0.216F, -0.229F}, 270},
    {{-1, -1}, {-0.216F, -0.229F}, 90},
    {{1, 1}, {0.216F, 0.229F}, 90},
    {{1, -1}, {-0.216F, 0.229F}, 90},
}};

}  // namespace

void Tile::Assemble(Parts parts) {
    _parts = std::move(parts);
    SetOffsets(OrdinaryOffsets, 1);
    SetOrientationInfo(_orientation);
    UnGlow();
}

void Tile::setup_to_spinner() {
    _isSpinner = true;
    SetOffsets(CrosswiseOffsets, 1);
    // The sides were made with the value 0. A double's two ends are equal, so A serves for both.
    FaceAt(FaceC).SetValue(GetPips().A);
    FaceAt(FaceD).SetValue(GetPips().A);
}

void Tile::ReverseOffsets() {
    // Lying in Vertical_B is a half turn, which swaps left with right and up with down; the
    // negative sign swaps them back.
    SetOffsets(CrosswiseOffsets, -1);
}

void Tile::SetDoubleOffsets(const Face& joined) {
    const Tile& other = joined.MyTile();
    const Vec2 point = joined.AttachmentPoint();
    // Face A's offset ends up pointing away from the joined tile, and B's towards it. If a
    // Vertical_A double joins on the left, both flags are true, the sign is 1 and A's offset is
    // {-1, 0}; on the right it becomes {1, 0}. The orientation must be set before this call.
    const bool below = isVertical() ? other.isOnRight(point) : other.isOnTop(point);
    const bool liesAsA =
        _orientation == TileOrientation::Vertical_A || _orientation == TileOrientation::Horizontal_A;
    SetOffsets(CrosswiseOffsets, below == liesAsA ? 1 : -1);
}

void Tile::SwitchSlotToSupportNormal(const Face& linked) {
    for (const int slot : {FaceA, FaceB}) {
        if (FaceAt(slot).Link() == &linked) {
            switch_back(FaceAt(slot));
        }
    }
}

void Tile::switch_back(const Face& end) {
    // Only the two ends have an ordinary offset to return to, and a face of another tile is
    // ignored.
    if (&end.MyTile() == this && end.Slot() <= FaceB) {
        FaceAt(end.Slot()).SetOffset(OrdinaryOffsets[end.Slot()]);
    }
}

void Tile::SetOffsets(const std::array<Vec2, FacesPerTile>& offsets, float sign) {
    for (const Ref<Face>& face : faces()) {
        face->SetOffset(sign * offsets[face->Slot()]);
    }
}

void Tile::GoTo(Vec2 position) {
    _finalPosition = position;
    Tweens::Move(Object(), {position, 0}, GoToSeconds);
}

void Tile::SetOrientation(TileOrientation orientation, float seconds) {
    SetOrientationInfo(orientation);
    Tweens::RotateLocal(Object(), DegreesOf(orientation), seconds);
}

void Tile::SetOrientationInfo(TileOrientation orientation) {
    _orientation = orientation;
    if (orientation == TileOrientation::NONE) {
        // NONE has the number 4, one past the last shadow pose.
        return;
    }
    const ShadowPose& pose = ShadowPoses[static_cast<std::size_t>(orientation)];
    _parts.shadow->SetLocalScale(pose.Scale);
    _parts.shadow->SetAnchoredPosition(pose.Position);
    _parts.shadow->SetLocalRotation(pose.Degrees);
    for (const Ref<Dot>& dot : _parts.mydots) {
        dot->KeepUpright(orientation);
    }
}

float Tile::GetWidth() const {
    return isVertical() ? ExtentAcross : ExtentAlong;
}

float Tile::GetHeight() const {
    return isVertical() ? ExtentAlong : ExtentAcross;
}

void Tile::ScaleIn() {
    Tweens::Scale(Object(), SwollenScale, SwellSeconds).Then([this] { ScaleOut(); });
}

void Tile::ScaleOut() {
    Tweens::Scale(Object(), 1, SwellSeconds);
}

void Tile::Glow(Color color) {
    // White stands for no glow: it hides the halo and the sheen, and clears the tint of the body
    // and pips.
    const bool glows = color != Color::White();
    _parts.Halo->Object().SetActive(glows);
    _parts.Sheen->Object().SetActive(glows);
    _parts.Halo->SetColor(color.WithAlpha(HaloAlpha));
    _parts.spriteRenderer->SetColor(color);
    for (const Ref<Dot>& dot : _parts.mydots) {
        dot->SetColor(color);
    }
}

void Tile::clear_hints() {
    for (const Ref<Face>& face : faces()) {
        face->clear_hint();
    }
}

TileVessra::TileVessra(int id, Graphic& flash) : Tile(id), _renderAnimation(flash) {
    HideFlash();
}

void TileVessra::DoScoreAnimation(int seat) {
    const Color color = seat == HumanSeat ? LayoutVessra::blue_Vessra : LayoutVessra::red_Vessra;
    // The flash starts transparent, at the scale of 0 that HideFlash left, then grows and fades in
    // together.
    _renderAnimation->SetColor(color.WithAlpha(0));
    // Both end in the same frame, and the one that hides the flash must come last.
    Tweens::Scale(_renderAnimation->Object(), 1, FlashSeconds).Eased(Ease::OutBack);
    Tweens::Fade(*_renderAnimation, 1, FlashSeconds).Eased(Ease::OutBack).Then([this] { HideFlash(); });
}

void TileVessra::HideFlash() {
    _renderAnimation->SetColor(Color::White().WithAlpha(0));
    _renderAnimation->Object().SetLocalScale(0);
}

}  // namespace zezavedi::game
