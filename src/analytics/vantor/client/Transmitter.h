// Sends packages, and decides from each outcome whether the package goes back to the head of the queue.
#pragma once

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
    Transmitter(const IVantor& client, EventQueue& queue) : _client(client), _queue(queue) {}

    /// A package that was made while the user id was pending is sent as the current user's, once there is
    /// one.
    void Transmit(Package package, const std::string& url, TransmitResponseCallback callback = {});

    /// Gives up on every package that has no answer yet, which puts it back.
    void EndTransfers();

private:
    struct Transfer;

    Task<> ConcludeWhenDone(std::shared_ptr<Transfer> transfer);
    void Conclude(std::shared_ptr<Transfer> transfer);
    TransmitResponse OnResponse(Transfer& transfer, const HttpResponse& response);
    void Requeue(Package& package);

    const IVantor& _client;
    EventQueue& _queue;
    /// Oldest first.
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

/// Counts an event that lacks something it should have.
void CountMissingKey(std::string key);

}  // namespace zezavedi::analytics::corvanta
