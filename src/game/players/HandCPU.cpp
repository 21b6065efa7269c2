#include "game/players/HandCPU.h"

#include "engine/graphics/Image.h"
#include "game/input/SideScrollCPU.h"
#include "game/model/Seats.h"

namespace zezavedi::game {

namespace {

constexpr std::size_t LimitOfTilesInOneLineHand = 7;
constexpr Color ColorTilesInSecondAnchor{0.92F, 0.92F, 0.92F, 1};
constexpr float OffsetPerTile = 62;

}  // namespace

HandCPU::HandCPU(SceneObject& firstRow, SceneObject& secondRow, SceneObject& canvasUI,
                 ButtonTemplate buttonTemplate)
    : Hand(ComputerSeat, firstRow, canvasUI, std::move(buttonTemplate)), _secondRow(secondRow) {}

void HandCPU::PutInRow(ButtonTile& button) {
    const bool isFull = Row().Children().size() >= LimitOfTilesInOneLineHand;
    if (isFull) {
        button.FaceImage().SetColor(ColorTilesInSecondAnchor);
    }
    button.Object().SetParent(isFull ? _secondRow.Get() : &Row(), Keep::LocalPlacement);
}

void HandCPU::RemoveButton(ButtonTile& button) {
    if (button.Object().Parent() == &Row() && !_secondRow->Children().empty()) {
        SceneObject& last = *_secondRow->Children().back();
        last.SetParent(&Row(), Keep::LocalPlacement);
        last.SetSiblingIndex(button.Object().SiblingIndex());
    }
    Hand::RemoveButton(button);
}

float HandCPU::GetPositionOffset() const {
    const SceneObject& row = Buttons().size() > LimitOfTilesInOneLineHand ? *_secondRow : Row();
    return OffsetPerTile * static_cast<float>(row.Children().size());
}

SideHand::SideHand(int seat, SideScrollCPU& column, SceneObject& canvasUI, ButtonTemplate buttonTemplate)
    : Hand(seat, column.Object(), canvasUI, std::move(buttonTemplate)), _column(column) {}

void SideHand::FillHand() {
    Hand::FillHand();
    CentralizeHand(true);
}

void SideHand::RemoveButton(ButtonTile& button) {
    Hand::RemoveButton(button);
    CentralizeHand(false);
}

void SideHand::PutInRow(ButtonTile& button) {
    button.Object().SetParent(&Row(), Keep::LocalPlacement);
    CentralizeHand(false);
}

void SideHand::CentralizeHand(bool instant) {
    _column->Centralize(static_cast<int>(Buttons().size()), instant);
}

}  // namespace zezavedi::game
