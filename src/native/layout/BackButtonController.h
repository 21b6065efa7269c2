// Turns the back key into a call on the listener that registered last.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;

    virtual void OnBackButtonPressed() = 0;
};

class BackButtonController final : public Component {
public:
    /// Found in the scene or made; from then on it survives scene loads.
    static BackButtonController& Instance();
    /// Raised before the top listener hears the press.
    static Event<>& OnBackButtonPressedEvent();

    /// Puts the listener on top. It is dropped when its owner ends.
    void Register(const Owner& owner, IBackButtonListener& listener);
    void Unregister(const IBackButtonListener& listener);

    void OnBackButtonPressed();

private:
    struct Registration {
        Lifeline Life;
        IBackButtonListener* Listener;
    };

    void Update() override;

    std::vector<Registration> _listeners;
};

}  // namespace zezavedi
