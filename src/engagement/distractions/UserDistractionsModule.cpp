/*
 * Keeps pop-up requests in a map by priority and, when the user may be interrupted, shows at most
 * one of them. Ended requests are cleared out when a new one is queued.
 */
#include "engagement/distractions/UserDistractionsModule.h"

#include <fmt/core.h>

#include "core/startup/Module.h"
#include "engagement/Modules.h"

namespace zezavedi::engagement {

void UserDistractionsModule::EnqueueDistraction(DistractionAction action, int priority) {
    std::erase_if(_distractions, [](const auto& queued) { return queued.second.HasEnded(); });
    // A taken priority moves the request up to the next free one. With 5 and 6 queued, another 5
    // becomes 7 and is offered before both.
    auto free = static_cast<std::uint32_t>(priority);
    while (_distractions.contains(free)) {
        ++free;
    }
    _distractions.emplace(free, std::move(action));
}

void UserDistractionsModule::DequeueDistraction(const DistractionAction& action) {
    std::erase_if(_distractions, [&action](const auto& queued) { return queued.second == action; });
}

void UserDistractionsModule::DistractUser() {
    // A copy, because an action may change the queue while it runs.
    const auto offered = _distractions;
    // Goes from the highest priority down and stops at the first action that shows. Those that
    // decline stay queued for the next turn.
    for (const auto& [priority, action] : offered) {
        if (!action.TryShow()) {
            continue;
        }
        // If the action has dequeued itself, its priority may be another request's by now.
        if (const auto queued = _distractions.find(priority);
            queued != _distractions.end() && queued->second == action) {
            _distractions.erase(queued);
        }
        return;
    }
}

std::string UserDistractionsModule::LogOfDistractions() const {
    std::string log;
    for (const auto& [priority, action] : _distractions) {
        // Ended requests can linger until the next one is queued, so they are skipped here.
        if (!action.HasEnded()) {
            log += fmt::format("Priority: {0} Name: {1}\n", priority, action.Name());
        }
    }
    return log;
}

ModuleDeclaration DeclareUserDistractionsModule() {
    return Module<UserDistractionsModule>().Provides<IUserDistractions>();
}

}  // namespace zezavedi::engagement
