/*
 * Places the first child relative to the position it had at start, so repeated drops do not add up
 * and a release puts it back exactly.
 */
#include "shell/menu/ButtonDropText.h"

#include "engine/input/Input.h"

namespace zezavedi::game {

void ButtonDropText::OnStart() {
    _mytext = Object().Children().at(0);
    _startPos = _mytext->AnchoredPosition();
}

void ButtonDropText::OnPointerEnter(const PointerEvent& /*event*/) {
    if (Input::Selection() == &Object() && Input::IsPointerPressed()) {
        Drop(true);
    }
}

void ButtonDropText::Drop(bool dropped) {
    if (_mytext) {
        _mytext->SetAnchoredPosition(_startPos - Vec2(0, dropped ? _dropAmount : 0));
    }
}

}  // namespace zezavedi::game
