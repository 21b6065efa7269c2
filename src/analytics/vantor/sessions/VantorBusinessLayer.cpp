/*
 * Divides the application's running time into sessions and micro-sessions and has the delegate
 * report each micro-session as it ends. Control comes from Setup, from SetUserId, and from the
 * engine's pause and quit callbacks, which a component on a persistent scene object forwards to
 * the per-launch instance. The optional stopwatches are the state: one that holds a value is
 * running, and the background and session timers decide what a callback means. A delegate must be
 * in place before a session starts, because starting and ending both call it.
 */
#include "analytics/vantor/sessions/VantorBusinessLayer.h"

#include <cmath>

#include "analytics/vantor/support/VantorLogger.h"
#include "core/util/text/Numbers.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::analytics::corvanta {
namespace {

// The comparison is strict: 120,000 ms away still continues the session, 120,001 ms starts a new
// one.
constexpr std::int64_t LongestAbsenceWithinSessionMilliseconds = 120'000;

class ApplicationEvents final : public Component {
    void OnPause(bool paused) override { VantorBusinessLayer::Instance().OnPaused(paused); }
    void OnQuit() override { VantorBusinessLayer::Instance().OnQuitting(); }
};

/// Stops a timer. One that was not running reads 0.
std::int64_t TakeMilliseconds(std::optional<Stopwatch>& timer) {
    const std::int64_t elapsed = timer ? timer->ElapsedMilliseconds() : 0;
    timer.reset();
    return elapsed;
}

// Dividing as double keeps the fraction for the rounding: 1,700 ms gives 2, where integer division
// would give 1.
std::int64_t WholeSeconds(std::int64_t milliseconds) {
    return RoundHalfEven(static_cast<double>(milliseconds) / 1000);
}

}  // namespace

VantorBusinessLayer& VantorBusinessLayer::Instance() {
    return PerLaunch<VantorBusinessLayer>();
}

void VantorBusinessLayer::Setup(EnvironmentProperties environment,
                                std::unique_ptr<IVantorBusinessLayerDelegate> delegate,
                                const std::string& userId) {
    _delegate = std::move(delegate);
    _client.Setup(std::move(environment));
    if (_isSetup) {
        VantorLogger::Warning(
            "Business Layer: Setup called when business layer was already setup. Will replace current setup "
            "with the given parameters");
        // An empty id in a repeated call leaves the current user and the running timers as they
        // are.
        if (!userId.empty()) {
            SetUserId(userId);
        }
        return;
    }

    if (!userId.empty()) {
        _client.SetUserId(userId);
    }
    _client.Start();
    // The client is asked, not the parameter, so an id it already holds is enough to start a
    // session when none was passed.
    if (!_client.UserId().empty()) {
        StartNewSession();
    }
    // Reached only by the first Setup. A second listener would forward each pause twice.
    SceneObject& listener = SceneObject::Create("VantorApplicationEvents");
    listener.KeepAcrossScenes();
    listener.Add<ApplicationEvents>();
    _isSetup = true;
}

void VantorBusinessLayer::SetUserId(const std::string& userId) {
    const bool isUnchanged = userId == _client.UserId();
    if (!_isSetup) {
        VantorLogger::Warning(
            "Business Layer: SetUserId called when business layer was not setup. Ignoring call.");
    }
    if (isUnchanged) {
        VantorLogger::Info(
            "Business Layer: SetUserId was called but it does not change the current userId. Ignoring call");
    }
    if (!_isSetup || isUnchanged) {
        return;
    }

    if (_matchTimer) {
        VantorLogger::Warning(
            "Business Layer: Switching user while a match is running. A match will start in the new user.");
    }
    // The old micro-session has to end before the client's user changes, so that it is reported
    // while the old id is still set.
    if (_sessionTimer) {
        EndMicroSession();
    }
    _client.SetUserId(userId);
    if (!userId.empty()) {
        StartNewSession();
    }
}

// The new match is timed from the next micro-session on. Dropping the old timer keeps its time
// from being reported under the new id, and keeps the rule that a match timer implies a match id,
// which EndMicroSession relies on when it dereferences the id.
void VantorBusinessLayer::SetCurrentMatchId(std::optional<Guid> matchId) {
    _currentMatchId = matchId;
    _matchTimer.reset();
}

void VantorBusinessLayer::OnPaused(bool isPaused) {
    if (isPaused) {
        VantorLogger::Info("Business Layer: going away into background");
        // Reports are made before the client stops; on the way back the client starts before a
        // session reports to it.
        IntoBackground();
        _client.Stop();
    } else {
        VantorLogger::Info("Business Layer: coming into foreground");
        _client.Start();
        IntoForeground();
    }
}

void VantorBusinessLayer::OnQuitting() {
    // On a device the pause that comes first has ended the micro-session.
    if (Application::Info().IsEditor) {
        VantorLogger::Info("Business Layer: application quitting");
        // A running background timer means IntoBackground has already ended the micro-session;
        // ending it again would report a second one of 0 s.
        if (!_backgroundTimer) {
            EndMicroSession();
        }
    }
    _client.Close();
}

void VantorBusinessLayer::StartNewSession() {
    const Guid id = GenerateSessionID();
    // The client gets the new id before the two init events are reported.
    _client.SetSessionId(id.ToString());
    NewSessionId.Raise(id);
    _delegate->ReportInitEvent();
    _delegate->ReportClientInitEvent();
    StartMicroSession();
}

void VantorBusinessLayer::StartMicroSession() {
    _sessionTimer.emplace();
    if (_currentMatchId) {
        _matchTimer.emplace();
    }
}

void VantorBusinessLayer::EndMicroSession() {
    const std::int64_t sessionMilliseconds = TakeMilliseconds(_sessionTimer);
    if (_matchTimer) {
        const std::int64_t milliseconds = TakeMilliseconds(_matchTimer);
        // Rounds to hundredths of a second: 12,340 ms gives 1,234 and is reported as 12.34, next
        // to 12 whole seconds.
        const double hundredths = std::nearbyint(static_cast<double>(milliseconds) / 10);
        _delegate->ReportMatchEvent(*_currentMatchId, WholeSeconds(milliseconds), hundredths / 100);
    }
    _delegate->ReportSessionEvent(WholeSeconds(sessionMilliseconds));
}

void VantorBusinessLayer::IntoBackground() {
    // Keeping the first timer measures the absence from the first pause and avoids ending the
    // micro-session twice.
    if (_backgroundTimer) {
        VantorLogger::Warning(
            "Business Layer: Application already triggered into background event, ignoring repeated "
            "OnApplicationIntoBackground.");
        return;
    }
    _backgroundTimer.emplace();
    EndMicroSession();
}

void VantorBusinessLayer::IntoForeground() {
    if (_backgroundTimer) {
        // Taking the time also clears the timer, so a repeated foreground call finds the session
        // timer instead and is ignored.
        if (TakeMilliseconds(_backgroundTimer) > LongestAbsenceWithinSessionMilliseconds) {
            StartNewSession();
        } else {
            StartMicroSession();
        }
    } else if (_sessionTimer) {
        VantorLogger::Warning(
            "Business Layer: Application already triggered into foreground event, ignoring repeated "
            "OnApplicationIntoForeground.");
    } else {
        VantorLogger::Info("Business Layer: Application was launched.");
        StartNewSession();
    }
}

}  // namespace zezavedi::analytics::corvanta
