/*
 * Lays its buttons out in a line at equal steps, starting from the point that OnStart works out.
 */
#include "game/input/ScrollTileBar.h"

#include "game/input/ButtonTile.h"

namespace zezavedi::game {

void ScrollTileBar::OnStart() {
    _posMin = -(Object().Parent()->Size().x + Object().Size().x / 2);
}

void ScrollTileBar::AddButton(ButtonTile& button) {
    _buttons.emplace_back(button.Object());
}

void ScrollTileBar::ResetPositions() {
    float x = _posMin;
    for (const Ref<SceneObject>& button : _buttons) {
        // A destroyed button takes up no step, so those after it close the gap.
        if (button) {
            x += _sizeMax;
            button->SetAnchoredPosition({x, 0});
        }
    }
}

}  // namespace zezavedi::game
