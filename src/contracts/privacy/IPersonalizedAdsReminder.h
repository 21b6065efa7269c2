// Reminds a player who has refused tracking that the system's settings can allow it again. Only iOS does.
#pragma once

#include "core/description/Declarations.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace zezavedi {

// Lets the interface ask whether to show a reminder and its button, and lead the player to the
// system's settings. The placeholder answers no to both questions, so callers need no special case
// where there is nothing to remind of.
class IPersonalizedAdsReminder {
public:
    virtual ~IPersonalizedAdsReminder() = default;

    virtual bool ShouldShowIndicator() const = 0;
    virtual bool ShouldShowSettingButton() const = 0;
    virtual Event<>& OnPopupShown() = 0;
    virtual void OpenOsSettings() = 0;
    virtual void ExecuteWhenInitialized(Action action) = 0;
};
ZZ_NAMED(IPersonalizedAdsReminder);

class PlaceholderPersonalizedAdsReminder : public IPersonalizedAdsReminder {
public:
    bool ShouldShowIndicator() const override { return false; }
    bool ShouldShowSettingButton() const override { return false; }
    // The placeholder never raises this itself. It exists so that listeners have something to
    // subscribe to.
    Event<>& OnPopupShown() override { return _onPopupShown; }
    void OpenOsSettings() override { Log::Warning("PlaceholderPersonalizedAds: OpenOsSettings called"); }

    // The action is dropped, neither run nor kept for later, and the warning is the only trace of
    // the call.
    void ExecuteWhenInitialized(Action) override {
        Log::Warning("PlaceholderPersonalizedAds: ExecuteWhenInitialized called");
    }

private:
    Event<> _onPopupShown;
};
ZZ_MODULE(PlaceholderPersonalizedAdsReminder);

}  // namespace zezavedi
