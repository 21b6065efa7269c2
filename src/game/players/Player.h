// A seat at the table: its hand, and the flag that it raises when it has to pass.
#pragma once

#include "game/model/Seats.h"
#include "game/players/Hand.h"

namespace zezavedi::game {

/// By seat: the scale of a raised flag. It is mirrored for some, so that its tip points at their hand.
inline constexpr std::array<Vec2, SeatCount> FlagScales{{{1, 1}, {1, -1}, {-1, 1}, {1, -1}}};

class Player : public Component {
public:
    Player(Hand& hand, SceneObject& passTurnFlag);

    /// Lowers the flag and fills the hand.
    void Init();

    Hand& GetHand() const { return *_hand; }
    void RefreshHand() { _hand->RefreshButtonsPositions(); }
    void DisableButtons() { _hand->DisableButtons(); }
    /// The tile that decides who opens a round; null for an empty hand.
    ButtonTile* GetBigTile() const;

    /// The seat has passed, and has not been able to play since.
    bool GetBlocked() const { return _blocked; }
    void PassTurn();
    void ResetBlock() { _blocked = false; }

private:
    virtual void MoveHand() { _hand->MoveHandUp(); }
    void SetFlagOn();
    void SetFlagOff();

    Ref<Hand> _hand;
    Ref<SceneObject> _passTurnFlag;
    bool _blocked = false;
};

}  // namespace zezavedi::game
