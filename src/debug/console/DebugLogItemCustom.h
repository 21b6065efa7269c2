// A row of the log console: one line of an entry or, expanded, all of it with what a tester can do about it.
#pragma once

#include "debug/console/LogEntry.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class DebugLogManagerCustom;
class Label;

Color ColorOf(LogLevel level);

class DebugLogItemCustom final : public Component {
public:
    static constexpr float CollapsedHeight = 68;

    /// The object hangs from the top of its parent.
    DebugLogItemCustom(SceneObject& object, DebugLogManagerCustom& manager);

    Event<> Clicked;

    /// The object has its new height when the call returns.
    void SetContent(const LogEntry& entry, bool isExpanded);

private:
    void BuildActions(SceneObject& row);
    void ToggleSuppression();
    void ShowSuppression();

    DebugLogManagerCustom& _manager;
    LogEntry _entry;
    Ref<Label> _timeText;
    Ref<Label> _logText;
    Ref<SceneObject> _details;
    Ref<Label> _stackTraceText;
    Ref<Label> _suppressPopupText;
};

}  // namespace zezavedi
