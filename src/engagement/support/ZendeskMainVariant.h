// Starts the support SDK, which never starts by itself, and knows how far it has got.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engagement/support/Tickets.h"
#include "engine/scene/Component.h"

namespace zezavedi::engagement {

enum class InitialisationStatus { NotInitialised, InProgress, Initialised, Failed };

class ZendeskMainVariant final : public Component {
public:
    /// Starts an initialisation, unless one is in progress.
    void Init() { InitImmediate(); }
    /// The same, for a caller that goes on as soon as it has ended, well or not.
    Task<> InitImmediate();
    /// Gives an SDK that failed to start another chance.
    Task<> RetryIfFailed();
    /// Forgets the stored user and says no, so that every visit starts anonymous.
    static bool IsUserAuthenticatedBefore();

    InitialisationStatus Status() const { return *_status; }
    /// It may be called on any thread, and after the component has gone.
    std::function<bool()> IsInitialisedProbe() const;

    const SupportProvider& Provider() const { return _provider; }

private:
    using SharedStatus = std::atomic<InitialisationStatus>;

    std::shared_ptr<SharedStatus> _status =
        std::make_shared<SharedStatus>(InitialisationStatus::NotInitialised);
    SupportProvider _provider;
};

}  // namespace zezavedi::engagement
