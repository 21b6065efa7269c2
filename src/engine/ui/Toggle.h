// A widget that is on or off, and a group in which at most one is on.
#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace zezavedi {

class ToggleGroup;

class Toggle : public Selectable, public IClickHandler {
public:
    /// Raised by every change, the player's or `SetOn`'s, after the group's other toggle has gone off.
    Event<bool> ValueChanged;
    /// Raised by the player's clicks alone, after the change.
    Event<> Clicked;

    /// Off at first.
    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    /// The object that is active only while the toggle is on.
    void SetMark(SceneObject* mark);

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

private:
    friend class ToggleGroup;

    void OnPointerClick(const PointerEvent& event) override;
    void Change(bool on, bool notify);

    Ref<ToggleGroup> _group;
    Ref<SceneObject> _mark;
    bool _on = false;
};

class ToggleGroup : public Component {
public:
    /// Whether a click on the toggle that is on switches it off. Code always may.
    bool AllowSwitchOff = false;

    /// Null when all are off.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void SwitchOffExcept(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace zezavedi
