/*
 * Setters, clicks and the group all switch a toggle through `Change`, which updates state and
 * mark, then switches off the rest of the group, then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace zezavedi {

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnWithoutNotify(bool on) {
    Change(on, false);
}

void Toggle::SetMark(SceneObject* mark) {
    _mark = mark;
    if (_mark) {
        _mark->SetActive(_on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) {
        std::erase(_group->_toggles, this);
    }
    _group = group;
    if (_group) {
        _group->_toggles.emplace_back(this);
        // A toggle that joins while on wins over the one that was on.
        if (_on) {
            _group->SwitchOffExcept(this, true);
        }
    }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!AcceptsInput()) {
        return;
    }
    // Without `AllowSwitchOff`, a click on the lit toggle changes nothing but still raises
    // `Clicked`.
    const bool staysOn = _group && !_group->AllowSwitchOff;
    SetOn(!_on || staysOn);
    // A `ValueChanged` listener may have destroyed the toggle.
    if (IsAlive()) {
        Clicked.Raise();
    }
}

void Toggle::Change(bool on, bool notify) {
    if (_on == on) {
        return;
    }
    _on = on;
    if (_mark) {
        _mark->SetActive(on);
    }
    if (on && _group) {
        _group->SwitchOffExcept(this, notify);
    }
    if (notify) {
        ValueChanged.Raise(_on);
    }
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn()) {
            return toggle.Get();
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    SwitchOffExcept(nullptr, notify);
}

void ToggleGroup::SwitchOffExcept(const Toggle* kept, bool notify) {
    // Walks a copy, because listeners may add or remove toggles meanwhile.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle && toggle != kept) {
            toggle->Change(false, notify);
        }
    }
}

}  // namespace zezavedi
