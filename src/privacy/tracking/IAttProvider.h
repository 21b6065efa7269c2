// What stands behind tracking authorization on one platform. Main thread only.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace zezavedi::privacy {

class IAttProvider {
public:
    virtual ~IAttProvider() = default;

    /// For the log and the debug pages.
    virtual std::string_view ClassName() const = 0;
    /// Tells whether the player accepted.
    Event<bool> OnAttPopupClosed;

    virtual bool IsAttAnswered() const = 0;
    /// Whether it shows a prompt at all.
    virtual bool DoesHandleAtt() const = 0;
    virtual bool IsAttAccepted() const = 0;
    virtual std::string Version() const = 0;

    virtual void Initialize() = 0;
    /// True when a prompt is shown, whose answer follows through `OnAttPopupClosed`.
    virtual bool ShowAttPopup() = 0;
};

/// Android has no such prompt.
class AndroidAttProvider final : public IAttProvider {
public:
    bool IsAttAnswered() const override { return true; }
    bool DoesHandleAtt() const override { return false; }
    bool IsAttAccepted() const override { return true; }
    std::string Version() const override { return "AndroidAttProvider"; }

    void Initialize() override {}
    bool ShowAttPopup() override { return false; }
    std::string_view ClassName() const override { return "AndroidAttProvider"; }
};

}  // namespace zezavedi::privacy
