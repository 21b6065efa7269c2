#include "game/model/Tile.h"

#include "engine/tween/Tween.h"
#include "game/model/Dot.h"
#include "game/model/Seats.h"
#include "shell/themes/Layout.h"

namespace zezavedi::game {

namespace {

constexpr float GoToSeconds = 0.3F;
constexpr float FlashSeconds = 1;
constexpr float SwellSeconds = 0.15F;
constexpr Vec2 SwollenScale{1.1F, 1};
constexpr Vec2 VerticalExtents{0.4F, 0.7F};

constexpr std::array<Vec2, FacesPerTile> OrdinaryOffsets{
    {{0, Face::OrdinaryDistance}, {0, -Face::OrdinaryDistance}, {}, {}}};

constexpr std::array<Vec2, FacesPerTile> CrosswiseOffsets{{{-Face::DoubleDistance, 0},
                                                           {Face::DoubleDistance, 0},
                                                           {0, Face::OrdinaryDistance},
                                                           {0, -Face::OrdinaryDistance}}};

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
}

void Tile::setup_to_spinner() {
    _isSpinner = true;
    SetOffsets(CrosswiseOffsets, 1);
    FaceAt(FaceC).SetValue(GetPips().A);
    FaceAt(FaceD).SetValue(GetPips().A);
}

void Tile::ReverseOffsets() {
    SetOffsets(CrosswiseOffsets, -1);
}

void Tile::SetDoubleOffsets(const Face& joined) {
    const Vec2 away = joined.AttachmentPoint() - joined.MyTile().FinalPosition();
    const bool below = (isVertical() ? away.x : away.y) < 0;
    const bool liesAsA =
        _orientation == TileOrientation::Vertical_A || _orientation == TileOrientation::Horizontal_A;
    SetOffsets(CrosswiseOffsets, below == liesAsA ? 1 : -1);
}

void Tile::SwitchSlotToSupportNormal(const Face& linked) {
    for (const int slot : {FaceA, FaceB}) {
        if (FaceAt(slot).Link() == &linked) {
            FaceAt(slot).SetOffset(OrdinaryOffsets[slot]);
        }
    }
}

void Tile::SetOffsets(const std::array<Vec2, FacesPerTile>& offsets, float sign) {
    for (const Ref<Face>& face : Faces()) {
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
        return;
    }
    const ShadowPose& pose = ShadowPoses[static_cast<std::size_t>(orientation)];
    _parts.Shadow->SetLocalScale(pose.Scale);
    _parts.Shadow->SetAnchoredPosition(pose.Position);
    _parts.Shadow->SetLocalRotation(pose.Degrees);
    for (const Ref<Dot>& dot : _parts.Dots) {
        dot->KeepUpright(orientation);
    }
}

Vec2 Tile::Extents() const {
    return isVertical() ? VerticalExtents : Vec2(VerticalExtents.y, VerticalExtents.x);
}

void Tile::ScaleIn() {
    Tweens::Scale(Object(), SwollenScale, SwellSeconds).Then([this] {
        Tweens::Scale(Object(), 1, SwellSeconds);
    });
}

void Tile::Glow(Color color) {
    _parts.Body->SetColor(color);
    for (const Ref<Dot>& dot : _parts.Dots) {
        dot->SetColor(color);
    }
}

void Tile::clear_hints() {
    for (const Ref<Face>& face : Faces()) {
        face->clear_hint();
    }
}

TileVessra::TileVessra(int id, Graphic& flash) : Tile(id), _flash(flash) {
    HideFlash();
}

void TileVessra::DoScoreAnimation(int seat) {
    const Color color = seat == HumanSeat ? LayoutVessra::blue_Vessra : LayoutVessra::red_Vessra;
    _flash->SetColor(color);
    Tweens::Scale(_flash->Object(), 1, FlashSeconds).Eased(Ease::OutBack).Then([this] { HideFlash(); });
}

void TileVessra::HideFlash() {
    _flash->SetColor(Color::White().WithAlpha(0));
    _flash->Object().SetLocalScale(0);
}

}  // namespace zezavedi::game
