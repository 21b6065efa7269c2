/*
 * Prepares a seat for a round and runs the flag that shows a pass. Init resets the flag before it
 * fills the hand, and PassTurn both marks the seat as blocked and starts the flag's animation.
 */
#include "game/players/Player.h"

#include "engine/tween/Tween.h"
#include "game/model/PlayerConfiguration.h"
#include "game/rules/Opening.h"

namespace zezavedi::game {
namespace {

constexpr float FlagSeconds = 0.4F;
constexpr float FlagHoldSeconds = 0.5F;

}  // namespace

Player::Player(Hand& hand, SceneObject& passTurnFlag) : _hand(hand), _passTurnFlag(passTurnFlag) {}

void Player::Init() {
    _blocked = false;
    // A flag still moving would otherwise go on scaling after it is set to 0.
    Tweens::Cancel(*_passTurnFlag);
    _passTurnFlag->SetLocalScale(0);
    _hand->FillHand();
    // Moves the tiles now in the hand, so it has to follow FillHand.
    MoveHand();
}

ButtonTile* Player::GetBigTile() const {
    const std::optional<std::size_t> big = BigTileOf(_hand->ButtonPips());
    // With IANotDouble set the answer is null even for a full hand.
    return big && !PlayerConfiguration::IANotDouble() ? _hand->Buttons()[*big].Get() : nullptr;
}

void Player::PassTurn() {
    _blocked = true;
    SetFlagOn();
}

void Player::SetFlagOn() {
    Tweens::Cancel(*_passTurnFlag);
    Tweens::Scale(*_passTurnFlag, FlagScales[_hand->Seat()], FlagSeconds).Then([this] { SetFlagOff(); });
}

void Player::SetFlagOff() {
    // A pass shows for 0.4 + 0.5 + 0.4 = 1.3 seconds in all.
    Tweens::Scale(*_passTurnFlag, 0, FlagSeconds).Delayed(FlagHoldSeconds);
}

}  // namespace zezavedi::game
