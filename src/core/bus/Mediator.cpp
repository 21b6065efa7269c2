/*
 * Keeps one channel per message type, found by the type's address, and registers, sends and
 * answers through it. A send walks its channel's listeners in place, while a change made during
 * any send goes to a copy of the chain. Each callback is stored with its owner's lifeline, which
 * is tested before use, so an ended owner need not unsubscribe. History is left to the tracker
 * member.
 */
#include "core/bus/Mediator.h"

#include <algorithm>
#include <cstdint>

#include "core/Modules.h"
#include "core/startup/Module.h"
#include "engine/async/MainThread.h"
#include "engine/async/Wait.h"

namespace zezavedi {
namespace {

// Marks a send as running. The destructor undoes this even when a listener throws; otherwise
// `ChainToChange` would go on copying chains and never free the retired ones.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : _count(++count) {}
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;
    ~ScopedCount() { --_count; }

private:
    int& _count;
};

}  // namespace

ModuleDeclaration DeclareMediator() {
    return Module<Mediator>().Provides<IMediator, IHistoryTracker>();
}

// Dividing by the alignment is a shift, and every send waits for the bucket.
std::size_t Mediator::BucketOf(const MessageType& type) {
    // With an alignment of 8, addresses 4096 and 4136 fall into buckets 0 and 5.
    return reinterpret_cast<std::uintptr_t>(&type) / alignof(MessageType) % BucketCount;
}

Mediator::Channel* Mediator::Find(const MessageType& type) const {
    Channel* channel = _buckets[BucketOf(type)];
    while (channel && channel->Type != &type) {
        channel = channel->NextInBucket;
    }
    return channel;
}

Mediator::Channel& Mediator::ChannelOf(const MessageType& type) {
    if (Channel* existing = Find(type)) {
        return *existing;
    }
    Channel*& first = _buckets[BucketOf(type)];
    // The new channel links to the old head of its bucket and takes its place. A deque growing at
    // its end leaves its elements where they are, so the stored pointers stay good.
    first = &_channels.emplace_back(Channel{.Type = &type, .NextInBucket = first});
    return *first;
}

Mediator::Chain& Mediator::ChainToChange(const MessageType& type) {
    Chain& chain = ChannelOf(type).Listeners;
    if (_runningSends > 0) {
        // Moving a vector leaves its elements where they are, so a send goes on with the chain it began with.
        chain = _retiredChains.emplace_back(std::move(chain));
    } else {
        // With no send running, nothing can still be walking a retired chain.
        _retiredChains.clear();
    }
    // Listeners of ended owners are cleared out only here, so until the next change they stay in
    // the chain and are skipped.
    std::erase_if(chain, [](const Owned<Listener>& listener) { return !listener.Life.IsAlive(); });
    return chain;
}

void Mediator::AddListener(const MessageType& type, const Owner& owner, Listener listener) {
    ChainToChange(type).push_back({owner.Life(), std::move(listener)});
}

void Mediator::RemoveListener(const MessageType& type, const Owner& owner) {
    Chain& chain = ChainToChange(type);
    const auto latest = std::ranges::find(chain.rbegin(), chain.rend(), owner.Life(), &Owned<Listener>::Life);
    if (latest != chain.rend()) {
        // The base of a reverse iterator lies one past its element, hence the step: for the last
        // of three listeners this gives index 2.
        chain.erase(std::next(latest).base());
    }
}

void Mediator::Dispatch(const MessageType& type, const void* message) {
    const Channel* channel = Find(type);
    if (!channel) {
        return;
    }
    const ScopedCount running(_runningSends);
    // The span fixes the start and length once, so the walk does not notice when a listener causes
    // the channel's chain to be replaced.
    for (const Owned<Listener>& listener : std::span(channel->Listeners)) {
        if (listener.Life.IsAlive()) {
            listener.Call(message);
        }
    }
}

void Mediator::Post(Action send) {
    MainThread::Post(*this, std::move(send));
}

std::vector<const MessageType*> Mediator::Listeners() const {
    std::vector<const MessageType*> types;
    for (const Channel& channel : _channels) {
        // A chain may hold nothing but ended listeners, so its being non-empty proves nothing.
        if (std::ranges::any_of(channel.Listeners, &Lifeline::IsAlive, &Owned<Listener>::Life)) {
            types.push_back(channel.Type);
        }
    }
    return types;
}

std::vector<const MessageType*> Mediator::Requesters() const {
    std::vector<const MessageType*> types;
    for (const Channel& channel : _channels) {
        if (channel.SingleResponder.Life.IsAlive()) {
            types.push_back(channel.Type);
        }
    }
    return types;
}

void Mediator::SetResponder(const MessageType& type, const Owner& owner, Responder responder) {
    ChannelOf(type).SingleResponder = {owner.Life(), std::move(responder)};
    // Whoever waits for it tests again in the next frame that runs.
    if (!MainThread::IsCurrent()) {
        MainThread::RequestFrame();
    }
}

IMediator::Responder Mediator::ResponderOf(const MessageType& type) const {
    const Channel* channel = Find(type);
    // Returns a copy, so a responder may be replaced while it is answering. One whose owner has
    // ended counts as none, which lets `TryRegisterResponse` succeed again.
    return channel && channel->SingleResponder.Life.IsAlive() ? channel->SingleResponder.Call : nullptr;
}

Task<> Mediator::WaitForResponder(const MessageType& type) const {
    // Holding the type by reference is fine across frames, as `MessageTypeOf` is a constant that
    // lasts as long as the program.
    return Wait::Until(*this, [this, &type] { return ResponderOf(type) != nullptr; });
}

std::vector<IMediator::Responder> Mediator::MultiRespondersOf(const MessageType& type) const {
    std::vector<Responder> responders;
    if (const Channel* channel = Find(type)) {
        for (const Owned<Responder>& responder : channel->MultiResponders) {
            // Each responder is copied, and its owner is tested at the call, since the walk over
            // the answers may reach it much later.
            responders.emplace_back([responder](void* answer) {
                if (responder.Life.IsAlive()) {
                    responder.Call(answer);
                }
            });
        }
    }
    return responders;
}

std::span<const MessageHistory> Mediator::GetCompleteHistory() const {
    return _historyTracker.GetCompleteHistory();
}

void Mediator::ClearData() {
    _historyTracker.ClearData();
}

std::optional<int> Mediator::CleanupIntervalInSeconds() const {
    return _historyTracker.CleanupIntervalInSeconds();
}

std::span<const HistoryEntry> Mediator::EntriesOf(const MessageType& type) const {
    // The span looks into the tracker's own list, so recording another message can invalidate it.
    return _historyTracker.EntriesOf(type);
}

const HistoryEntry* Mediator::FirstEntryOf(const MessageType& type) const {
    return _historyTracker.FirstEntryOf(type);
}

void Mediator::Record(const MessageType& type, std::shared_ptr<const void> message) {
    _historyTracker.Record(type, std::move(message));
}

}  // namespace zezavedi
