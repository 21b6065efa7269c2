// The client's sessions. A session lasts until the application stays away for too long; each of its stretches
// in the foreground is a micro-session, and is reported when it ends. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/vantor/client/Vantor.h"
#include "analytics/vantor/sessions/VantorBusinessLayerDelegate.h"
#include "core/util/Guid.h"
#include "engine/base/Event.h"
#include "engine/runtime/Time.h"

namespace zezavedi::analytics::corvanta {

class VantorBusinessLayer {
public:
    static VantorBusinessLayer& Instance();

    /// Starts the client and, given a user, the first session. A later call replaces the keys, the delegate
    /// and the user.
    void Setup(EnvironmentProperties environment, std::unique_ptr<IVantorBusinessLayerDelegate> delegate,
               const std::string& userId);
    bool IsSetup() const { return _isSetup; }

    /// Ends the old user's micro-session, and starts a session for the new one.
    void SetUserId(const std::string& userId);

    /// The application's life cycle, which it follows by itself once it is set up.
    void OnPaused(bool isPaused);
    void OnQuitting();

    Event<Guid> NewSessionId;

private:
    void StartNewSession();
    void EndMicroSession();
    void IntoBackground();
    void IntoForeground();

    Vantor& _client = Vantor::Instance();
    std::unique_ptr<IVantorBusinessLayerDelegate> _delegate;
    /// Each is there while it runs.
    std::optional<Stopwatch> _sessionTimer;
    std::optional<Stopwatch> _backgroundTimer;
    bool _isSetup = false;
};

}  // namespace zezavedi::analytics::corvanta
