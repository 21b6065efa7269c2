// The console's floating button. It counts what has been logged since the window was last open.
#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class DraggableButton;
class Label;
struct LogEntry;

class DebugLogPopupCustom final : public Component {
public:
    static DebugLogPopupCustom& Create(SceneObject& canvas, Action openLogWindow);

    DebugLogPopupCustom(SceneObject& object, Action openLogWindow);

    /// The first call hides it instead, so that the console starts unseen.
    void Show();
    /// Does nothing while the log window is open.
    void ShowIfHidden(bool toggle);
    void Hide();

    void Count(const LogEntry& entry);
    void Reset();

private:
    struct Counter {
        Ref<Label> Text;
        int Count = 0;
    };

    void Reveal();

    Ref<DraggableButton> _myButton;
    /// Information, warnings and errors.
    std::array<Counter, 3> _counters;
    bool _firstShow = true;
    bool _isActive = false;
};

}  // namespace zezavedi
