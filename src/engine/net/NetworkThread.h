// The thread that runs all transfers side by side. It starts with the first one and sleeps between them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/async/Task.h"
#include "engine/base/PerLaunch.h"
#include "engine/net/Transfer.h"

namespace zezavedi {

class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();

    /// Makes a transfer of that kind, starts it and returns its task, which is also how a bad request fails.
    template <class Kind, class... Arguments>
    static auto Start(const Arguments&... arguments) {
        try {
            auto transfer = std::make_unique<Kind>(arguments...);
            const auto result = transfer->Result();
            PerLaunch<NetworkThread>().Add(std::move(transfer));
            return result;
        } catch (const NetworkError&) {
            return Failed(std::type_identity<decltype(std::declval<Kind>().Result())>());
        }
    }

private:
    using Transfers = std::list<std::unique_ptr<Transfer>>;

    template <class Result>
    static Task<Result> Failed(std::type_identity<Task<Result>>) {
        const Promise<Result> promise;
        promise.Reject(std::current_exception());
        return promise.GetTask();
    }

    void Add(std::unique_ptr<Transfer> transfer);
    void Settle();
    void Stop();

    void Run();
    bool AwaitTransfers();
    void AwaitServers();
    void FinishEnded();
    void GiveUpOverdue();
    void GiveUp(Transfer& transfer);
    void Finish(CURL* handle, CURLcode result);

    CurlPointer<CURLM, CURLMcode> _multi{Curl().MultiInit(), Curl().MultiCleanup};
    std::mutex _mutex;
    std::condition_variable _changed;
    Transfers _new;
    Transfers _running;
    /// Real time that the running transfers have waited without a word from their servers, since one last
    /// came or a transfer began.
    std::chrono::steady_clock::duration _silence{};
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace zezavedi
