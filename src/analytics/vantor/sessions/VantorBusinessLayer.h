// The client's sessions. A session lasts until the application stays away for too long; each of its stretches
// in the foreground is a micro-session, and is reported when it ends. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/vantor/client/IVantor.h"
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

    /// While there is one, each micro-session that starts also times the match.
    const std::optional<Guid>& CurrentMatchId() const { return _currentMatchId; }
    void SetCurrentMatchId(std::optional<Guid> matchId);

    static Guid GenerateUniqueId() { return Guid::NewGuid(); }
    static Guid GenerateSessionID() { return GenerateUniqueId(); }

    /// The application's life cycle, which it follows by itself once it is set up.
    void OnPaused(bool isPaused);
    void OnQuitting();

    Event<Guid> NewSessionId;

private:
    void StartNewSession();
    void StartMicroSession();
    void EndMicroSession();
    void IntoBackground();
    void IntoForeground();

    IVantor& _client = Client();
    std::unique_ptr<IVantorBusinessLayerDelegate> _delegate;
    /// Each is there while it runs.
    std::optional<Stopwatch> _sessionTimer;
    std::optional<Stopwatch> _backgroundTimer;
    std::optional<Stopwatch> _matchTimer;
    std::optional<Guid> _currentMatchId;
    bool _isSetup = false;
};

}  // namespace zezavedi::analytics::corvanta
