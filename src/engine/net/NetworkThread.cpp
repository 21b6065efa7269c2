#include "engine/net/NetworkThread.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace zezavedi {
namespace {

constexpr std::chrono::milliseconds LongestPoll{250};

// On a virtual clock an exchange takes no time, which keeps a run repeatable. When the servers have stayed
// silent for this much real time, they are taken to hang: the frames go on, and bring their time-outs. An
// exchange that goes on, however slowly, holds the frames until it ends, but for a minute at most from when
// the newest transfer began: one that trickles without end is taken to hang all the same.
constexpr std::chrono::seconds Patience{4};
constexpr std::chrono::seconds LongestHold{60};

}  // namespace

NetworkThread::NetworkThread() : _thread([this] { Run(); }) {
    Engine::AddSettleHook([this] { Settle(); });
    Engine::AddStopHook([this] { Stop(); });
}

NetworkThread::~NetworkThread() {
    Stop();
}

void NetworkThread::Add(std::unique_ptr<Transfer> transfer) {
    if (Application::Reachability() == NetworkReachability::NotReachable) {
        transfer->Finish(CURLE_COULDNT_CONNECT);
        return;
    }
    const std::scoped_lock lock(_mutex);
    _new.push_back(std::move(transfer));
    _changed.notify_all();
    Curl().MultiWakeUp(_multi.get());
}

void NetworkThread::Settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _new.empty() || _stopped; });
    if (_running.empty()) {
        return;
    }
    const auto isOverdue = [](const auto& transfer) { return transfer->IsOverdue(); };
    _changed.wait_until(lock, _running.back()->StartedAt() + LongestHold,
                        [this] { return _running.empty() || _silence >= Patience || _stopped; });
    _changed.wait_for(lock, Patience, [&] { return std::ranges::none_of(_running, isOverdue); });
}

void NetworkThread::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
    }
    _changed.notify_all();
    Curl().MultiWakeUp(_multi.get());
    if (_thread.joinable()) {
        _thread.join();
    }
}

void NetworkThread::Run() {
    while (AwaitTransfers()) {
        GiveUpOverdue();
        int active = 0;
        Curl().MultiPerform(_multi.get(), &active);
        FinishEnded();
        if (!_running.empty()) {
            AwaitServers();
        }
    }
    while (!_running.empty()) {
        GiveUp(*_running.front());
    }
}

// Only this thread changes the running transfers, so it may read them without the lock.
bool NetworkThread::AwaitTransfers() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _stopped || !_new.empty() || !_running.empty(); });
    for (const auto& transfer : _new) {
        Curl().MultiAdd(_multi.get(), transfer->Handle());
    }
    // A transfer that begins has not yet had its chance to hear from its server.
    if (!_new.empty()) {
        _silence = {};
    }
    _running.splice(_running.end(), _new);
    _changed.notify_all();
    return !_stopped;
}

// A poll counts towards the silence for as long as it waited for the servers, and not for the time that a
// busy machine then kept this thread from the processor: a server, or this thread, that is slow to get its
// turn is not taken to hang.
void NetworkThread::AwaitServers() {
    const auto start = std::chrono::steady_clock::now();
    int events = 0;
    Curl().MultiPoll(_multi.get(), nullptr, 0, static_cast<int>(LongestPoll.count()), &events);
    const auto polled =
        std::min<std::chrono::steady_clock::duration>(std::chrono::steady_clock::now() - start, LongestPoll);
    const std::scoped_lock lock(_mutex);
    _silence = events > 0 ? std::chrono::steady_clock::duration::zero() : _silence + polled;
    _changed.notify_all();
}

void NetworkThread::FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = Curl().MultiReadInfo(_multi.get(), &left)) {
        Finish(message->easy_handle, message->data.result);
    }
}

void NetworkThread::GiveUpOverdue() {
    for (auto next = _running.begin(); next != _running.end();) {
        if (Transfer& transfer = **next++; transfer.IsOverdue()) {
            GiveUp(transfer);
        }
    }
}

void NetworkThread::GiveUp(Transfer& transfer) {
    transfer.HangUp();
    Finish(transfer.Handle(), CURLE_OPERATION_TIMEDOUT);
}

void NetworkThread::Finish(CURL* handle, CURLcode result) {
    const auto transfer = std::ranges::find(_running, handle, &Transfer::Handle);
    Curl().MultiRemove(_multi.get(), handle);
    (*transfer)->Finish(result);

    const std::scoped_lock lock(_mutex);
    _running.erase(transfer);
    _changed.notify_all();
}

}  // namespace zezavedi
