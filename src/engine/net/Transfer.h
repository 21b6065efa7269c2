// One exchange with a server, as libcurl sees it. Only the sources of this folder include it.
#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/net/Curl.h"
#include "engine/net/Network.h"

namespace zezavedi {

class Transfer {
public:
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    virtual ~Transfer() = default;

    CURL* Handle() const { return _handle.get(); }
    /// Its time is up, or the program is ending.
    bool IsOverdue() const;
    /// Real time, whatever the engine's clock.
    std::chrono::steady_clock::time_point StartedAt() const { return _startedAt; }

    /// Called before a transfer that has not ended is given up.
    virtual void HangUp() {}
    /// Reports the result to whoever waits for it.
    void Finish(CURLcode result);

protected:
    /// Like the other functions here, it throws a `NetworkError` for a bad request.
    Transfer(const std::string& url, const char* protocols, const NetworkOptions& options);

    static void RequireOneLine(std::string_view text);

    template <class Value>
    void Set(CURLoption option, Value value) {
        if (Curl().EasySetOption(Handle(), option, value) != CURLE_OK) {
            throw NetworkError(NetworkFault::BadRequest);
        }
    }

    /// A transfer has at most one list.
    void SetList(CURLoption option, const std::vector<std::string>& items);

private:
    virtual void Succeed() = 0;
    virtual void Fail(const std::exception_ptr& error) = 0;

    static int ShouldAbort(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    CurlPointer<curl_slist> _list{nullptr, Curl().ListFree};
    CurlPointer<CURL> _handle{Curl().EasyInit(), Curl().EasyCleanup};
    const std::chrono::steady_clock::time_point _startedAt = std::chrono::steady_clock::now();
    const std::chrono::duration<double> _deadline;
    const CancellationToken _exit;
};

}  // namespace zezavedi
