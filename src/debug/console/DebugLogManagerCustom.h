// The log console of a test device: a window that lists the log, and a pop-up that opens it. An error raises
// the pop-up unless the tester has suppressed that error. It hears every thread and works on the main one.
#pragma once

#include <set>
#include <string>

#include "debug/console/LogEntry.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class DebugLogList;
class DebugLogPopupCustom;
class IMediator;

class DebugLogManagerCustom final : public Component {
public:
    /// Neither the window nor the pop-up shows at first.
    static DebugLogManagerCustom& Create(IMediator& mediator, std::string mailbox, std::string mailSubject);

    DebugLogManagerCustom(SceneObject& canvas, IMediator& mediator, std::string mailbox,
                          std::string mailSubject);

    DebugLogPopupCustom& Popup() const;

    void ReceivedLog(LogEntry entry);
    void ClearLogs();
    void EmailTo(const LogEntry& entry) const;

    bool CheckIfSuppressed(const std::string& key) const { return _suppressedLogs.contains(key); }
    void AddToSuppressedLogs(const std::string& key) { _suppressedLogs.insert(key); }
    void RemoveFromSuppressedLogs(const std::string& key) { _suppressedLogs.erase(key); }

private:
    void OnCreate() override;
    void BuildWindow();
    void ShowLogWindow();
    void HideLogWindow();

    IMediator& _mediator;
    std::string _mailbox;
    std::string _mailSubject;
    std::set<std::string> _suppressedLogs;
    Ref<SceneObject> _window;
    Ref<DebugLogList> _list;
    Ref<DebugLogPopupCustom> _popup;
};

}  // namespace zezavedi
