// Sends packages, and decides from each outcome whether the package goes back to the head of the queue.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/vantor/client/IVantor.h"
#include "engine/async/Task.h"

namespace zezavedi {
struct HttpResponse;
}

namespace zezavedi::analytics::corvanta {

/// Any number of packages may be on their way at once. Outcomes are handled on the main thread.
class Transmitter : public Owner {
public:
    /// `onConcluded` learns of each package's outcome once the package has been dropped or put back.
    Transmitter(const IVantor& client, EventQueue& queue, std::function<void(bool isPutBack)> onConcluded)
        : _client(client), _queue(queue), _onConcluded(std::move(onConcluded)) {}

    /// A package that was made while the user id was pending is sent as the current user's, once there is
    /// one.
    void Transmit(Package package, const std::string& url, TransmitResponseCallback callback = {});

    /// Gives up on every package that has no answer yet, which puts it back.
    void EndTransfers();

    /// The packages that have no answer yet, oldest first, and then the queue: the order in which they would
    /// be sent again.
    EventQueue Unsent() const;

private:
    struct Transfer;

    Task<> ConcludeWhenDone(std::shared_ptr<Transfer> transfer);
    void Conclude(std::shared_ptr<Transfer> transfer);
    TransmitResponse OnResponse(Transfer& transfer, const HttpResponse& response);
    void Requeue(Package& package);

    const IVantor& _client;
    EventQueue& _queue;
    std::function<void(bool isPutBack)> _onConcluded;
    /// Oldest first.
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

/// Counts an event that lacks something it should have.
void CountMissingKey(std::string key);

}  // namespace zezavedi::analytics::corvanta
