/*
 * Fetches the installation token and then the id, one after the other, and sends the id to the bus
 * as a custom key. Both go through the same retry loop, which waits for a network, swallows
 * failures and ends with a fallback text.
 */
#include "analytics/firebase/FirebaseInstallations.h"

#include "analytics/Modules.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/Firebase.h"
#include "core/bus/IMediator.h"
#include "core/runtime/TaskExtensions.h"
#include "core/startup/Module.h"
#include "engine/async/Wait.h"
#include "sdk/Installed.h"
#include "sdk/firebase/Installations.h"

namespace zezavedi::analytics {
namespace {

constexpr const char* EmptyToken = "EmptyToken";
constexpr const char* EmptyId = "EmptyId";
constexpr const char* InstallationsIdKey = "firebase-installation-id";

namespace FetchInstallationsInfoStrategy {

// If each attempt fails, the pauses add up to 10 × 0.5 = 5 seconds, besides the requests and the
// waits for a network.
constexpr int FetchAttemptCount = 10;
constexpr double FetchAttemptDelaySeconds = 0.5;

bool IsOnline() {
    return Application::Reachability() != NetworkReachability::NotReachable;
}

/// Time without a network uses up no attempt.
Task<std::string> Fetch(Task<std::string> (*request)(), const char* fallback, CancellationToken token) {
    for (int attempt = 0; attempt < FetchAttemptCount; ++attempt) {
        const Task<> online = TaskExtensions::WaitUntil(IsOnline, token);
        // This wait and the pause below stand outside the try, so a cancellation thrown there
        // isn't taken for a failed attempt and reaches PostInit.
        co_await online;
        try {
            const Task<std::string> answer = request();
            const std::string value = co_await answer;
            // An empty answer counts as an answer: it gives the fallback at once, with no further
            // attempt.
            co_return value.empty() ? fallback : value;
        } catch (const std::exception&) {
            // Whatever went wrong, the next attempt may do better.
        }
        const Task<> pause = Wait::UnscaledSeconds(FetchAttemptDelaySeconds, token);
        co_await pause;
    }
    co_return fallback;
}

Task<std::string> FetchTokenAsync(const CancellationToken& token) {
    // The true asks for a newly issued token instead of the cached one. The lambda captures
    // nothing, as Fetch takes a plain function pointer.
    return Fetch([] { return sdk::Get<sdk::IFirebaseInstallations>().GetTokenAsync(true); }, EmptyToken,
                 token);
}

Task<std::string> FetchIdAsync(const CancellationToken& token) {
    return Fetch([] { return sdk::Get<sdk::IFirebaseInstallations>().GetIdAsync(); }, EmptyId, token);
}

}  // namespace FetchInstallationsInfoStrategy

}  // namespace

Task<> FirebaseInstallations::PostInit(CancellationToken token) {
    try {
        const Task<std::string> installationToken = FetchInstallationsInfoStrategy::FetchTokenAsync(token);
        std::string fetched = co_await installationToken;
        _token = Secret(std::move(fetched));
        const Task<std::string> id = FetchInstallationsInfoStrategy::FetchIdAsync(token);
        _id = co_await id;
    } catch (const OperationCancelled&) {
        // What was fetched before the cancellation stays: the token may be set while the id is
        // empty. No key is sent.
        co_return;
    }
    // Also sent when the fetch failed, and then the value is the fallback.
    _mediator.Send(CustomKey{.Key = InstallationsIdKey, .Value = _id});
}

ModuleDeclaration DeclareFirebaseInstallations() {
    return Module<FirebaseInstallations, IFirebaseCore, IMediator>().PostInit<>(
        &FirebaseInstallations::PostInit);
}

}  // namespace zezavedi::analytics
