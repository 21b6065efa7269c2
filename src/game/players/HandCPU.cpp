/*
 * Places the buttons of the computer and of the side seats, while the base class keeps the lists
 * of tiles and buttons. The computer's hand spreads over two rows and refills the first from the
 * second, so the order of steps on removal matters. A side hand centres its column again whenever
 * the number of its buttons changes.
 */
#include "game/players/HandCPU.h"

#include "engine/graphics/Image.h"
#include "game/input/SideScrollCPU.h"
#include "game/model/Seats.h"

namespace zezavedi::game {
namespace {

constexpr std::size_t limitOfTilesInOneLineHand = 7;
constexpr Color colorTilesInSecondAnchor{0.92F, 0.92F, 0.92F, 1};
constexpr float OffsetPerTile = 62;

}  // namespace

HandCPU::HandCPU(SceneObject& firstRow, SceneObject& secondRow, SceneObject& canvasUI,
                 ButtonTemplate buttonTemplate)
    : Hand(ComputerSeat, firstRow, canvasUI, std::move(buttonTemplate)), _anchorButtons1(secondRow) {}

void HandCPU::alignButtonWithAnchor(ButtonTile& button) {
    // Counted before the button joins, so the seventh tile still goes into the first row and the
    // eighth into the second.
    const bool isFull = GetAnchorButtons().Children().size() >= limitOfTilesInOneLineHand;
    if (isFull) {
        button.FaceImage().SetColor(colorTilesInSecondAnchor);
    }
    button.Object().SetParent(isFull ? _anchorButtons1.Get() : &GetAnchorButtons(), Keep::LocalPlacement);
}

void HandCPU::RemoveButton(ButtonTile& button) {
    // The gap is filled while the button still has its parent and its index, which tell where the
    // replacement goes.
    HandleAnchorCPU(button);
    Hand::RemoveButton(button);
}

void HandCPU::HandleAnchorCPU(const ButtonTile& button) {
    if (button.Object().Parent() == &GetAnchorButtons() && !_anchorButtons1->Children().empty()) {
        SceneObject& last = *_anchorButtons1->Children().back();
        last.SetParent(&GetAnchorButtons(), Keep::LocalPlacement);
        // The replacement takes the index of the leaving button, so the other tiles keep their
        // order.
        last.SetSiblingIndex(button.Object().SiblingIndex());
    }
}

float HandCPU::GetPositionOffset() const {
    // With eight buttons the second row is measured, and its one child gives an offset of 62.
    const SceneObject& row =
        Buttons().size() > limitOfTilesInOneLineHand ? *_anchorButtons1 : GetAnchorButtons();
    return OffsetPerTile * static_cast<float>(row.Children().size());
}

SideHand::SideHand(int seat, SideScrollCPU& column, SceneObject& canvasUI, ButtonTemplate buttonTemplate)
    : Hand(seat, column.Object(), canvasUI, std::move(buttonTemplate)), _sideScrollForButtonHand(column) {}

void SideHand::FillHand() {
    Hand::FillHand();
    // Each dealt tile has started a gradual centring, and this last call puts the full column in
    // place at once.
    CentralizeHand(true);
}

void SideHand::RemoveButton(ButtonTile& button) {
    // The base class goes first, so that the column is centred for the number of buttons that
    // remain.
    Hand::RemoveButton(button);
    CentralizeHand(false);
}

void SideHand::SetDrewTileParent(ButtonTile& button) {
    button.Object().SetParent(&GetAnchorButtons(), Keep::LocalPlacement);
    CentralizeHand(false);
}

void SideHand::CentralizeHand(bool instant) {
    _sideScrollForButtonHand->Centralize(static_cast<int>(Buttons().size()), instant);
}

}  // namespace zezavedi::game
