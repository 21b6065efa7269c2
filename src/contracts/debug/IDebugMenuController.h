// Tells whether this is a tester's device, and is the one way to ask for the debug menu.
#pragma once

#include "core/bus/MessageType.h"

namespace zezavedi {

class IDebugMenuController {
public:
    virtual ~IDebugMenuController() = default;

    /// These ask on any device; it is the menu that decides what comes of it.
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Whether this is a test device. Safe from any thread.
    virtual bool IsEnabled() const = 0;
};
ZZ_NAMED(IDebugMenuController);

struct DebugMenuOpenEvent {
    /// True to open the menu, false to close it.
    bool Toggle = false;
};
ZZ_RECORD(DebugMenuOpenEvent, (), (Toggle));

struct DebugConsoleToggleEvent : IHistoryTracked {
    /// True to show the log console's pop-up; false does nothing.
    bool Toggle = false;
};
ZZ_RECORD(DebugConsoleToggleEvent, (IHistoryTracked), (Toggle));

}  // namespace zezavedi
