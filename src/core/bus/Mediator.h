// The module behind `IMediator`.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "core/bus/HistoryTracker.h"
#include "core/bus/IMediator.h"

namespace zezavedi {

class Mediator final : public IMediator, public Owner {
public:
    static constexpr int HistorySeconds = 120;

    /// Adds one of the responders that `RequestAll` asks.
    template <class T, class Callback>
    void RegisterForMultiResponse(const Owner& owner, Callback respond) {
        ChannelOf(MessageTypeOf<T>)
            .MultiResponders.push_back({owner.Life(), ToResponder<T>(std::move(respond))});
    }

    std::vector<const MessageType*> Listeners() const override;
    std::vector<const MessageType*> Requesters() const override;

    std::span<const MessageHistory> GetCompleteHistory() const override;
    void ClearData() override;
    std::optional<int> CleanupIntervalInSeconds() const override;
    std::span<const HistoryEntry> EntriesOf(const MessageType& type) const override;
    const HistoryEntry* FirstEntryOf(const MessageType& type) const override;
    void Record(const MessageType& type, std::shared_ptr<const void> message) override;

private:
    template <class Callback>
    struct Owned {
        Lifeline Life;
        Callback Call;
    };

    using Chain = std::vector<Owned<Listener>>;

    /// Everything that is registered for one type of message.
    struct Channel {
        const MessageType* Type = nullptr;
        Channel* NextInBucket = nullptr;
        Chain Listeners;
        Owned<Responder> SingleResponder;
        std::vector<Owned<Responder>> MultiResponders;
    };

    static constexpr std::size_t BucketCount = 256;

    void AddListener(const MessageType& type, const Owner& owner, Listener listener) override;
    void RemoveListener(const MessageType& type, const Owner& owner) override;
    void Dispatch(const MessageType& type, const void* message) override;
    void Post(Action send) override;
    void SetResponder(const MessageType& type, const Owner& owner, Responder responder) override;
    Responder ResponderOf(const MessageType& type) const override;
    Task<> WaitForResponder(const MessageType& type) const override;
    std::vector<Responder> MultiRespondersOf(const MessageType& type) const override;

    static std::size_t BucketOf(const MessageType& type);
    Channel* Find(const MessageType& type) const;
    Channel& ChannelOf(const MessageType& type);
    Chain& ChainToChange(const MessageType& type);

    TimeBasedCleanupTracker _historyTracker{HistorySeconds};
    std::deque<Channel> _channels;
    /// A hash table on the type's address: a standard map would cost several times the rest of a send.
    std::array<Channel*, BucketCount> _buckets{};
    /// Chains that were replaced while a send was still walking them.
    std::vector<Chain> _retiredChains;
    int _runningSends = 0;
};
ZZ_MODULE(Mediator);

}  // namespace zezavedi
