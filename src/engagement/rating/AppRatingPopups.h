// Each platform's native rating pop-up.
#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace zezavedi {
struct CoreConfiguration;
}

namespace zezavedi::engagement {

class IAppRatingPopup {
public:
    virtual ~IAppRatingPopup() = default;
    virtual void ShowRatingPopup() = 0;
};

/// A pop-up that learns the player's answer. The events are raised on the main thread.
class IAppRatingCustomPopup : public IAppRatingPopup {
public:
    Event<> OnRated;
    Event<> OnNeverRemind;
    Event<> OnRemindMeLater;
};

namespace AppRatingPopupFactory {

std::unique_ptr<IAppRatingPopup> CreateImplementation(const CoreConfiguration& core);

}  // namespace AppRatingPopupFactory

}  // namespace zezavedi::engagement
