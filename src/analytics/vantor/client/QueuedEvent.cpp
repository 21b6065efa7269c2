/*
 * Cuts packages from the head of the queue.
 */
#include "analytics/vantor/client/QueuedEvent.h"

namespace zezavedi::analytics::corvanta {
namespace {

bool TravelTogether(const QueuedEvent& a, const QueuedEvent& b) {
    return a.GlobalParametersJson == b.GlobalParametersJson && a.Keys.ApiKey == b.Keys.ApiKey;
}

}  // namespace

Package TakePackage(EventQueue& queue, std::size_t limit) {
    Package package;
    // With the global parameters A, A, B, A, the first call takes two events and stops at B, since
    // skipping it would change the order. An empty queue or a limit of 0 gives an empty package.
    while (!queue.empty() && package.size() < limit &&
           (package.empty() || TravelTogether(package.back(), queue.front()))) {
        package.push_back(std::move(queue.front()));
        queue.pop_front();
    }
    return package;
}

}  // namespace zezavedi::analytics::corvanta
