/*
 * Sends a request and, if wanted, publishes a start and an end notification that share an id. The
 * caller and a second coroutine both wait on the same exchange, and the coroutine publishes the
 * outcome.
 */
#include "analytics/vantor/support/RequestNotifications.h"

#include <atomic>
#include <cstdint>
#include <limits>

#include "analytics/vantor/support/EventDispatcher.h"
#include "engine/base/Log.h"

namespace zezavedi::analytics::corvanta {
namespace {

// The first id is one above the 64-bit minimum, -9223372036854775807, and later ones count up.
class VantorAtomicCounter {
public:
    static std::string GetAtomicId() { return std::to_string(++PerLaunch<VantorAtomicCounter>()._last); }

private:
    std::atomic<std::int64_t> _last = std::numeric_limits<std::int64_t>::min();
};

// An inspector that fails must not cost a package.
void Notify(std::string_view name, const EventDispatcher::Arguments& arguments) {
    Guarded([&] { EventDispatcher::GlobalInstance().Publish(name, arguments); });
}

// Takes its parameters by value because it can outlive the locals of SendRequest.
Task<> NotifyWhenDone(Task<HttpResponse> exchange, HttpRequestResponse outcome, std::string id) {
    try {
        outcome.ResponseMessage = co_await exchange;
    } catch (const std::exception&) {
        outcome.Exception = std::current_exception();
    }
    Notify(NetworkRequestEnd, {outcome, id});
}

}  // namespace

Task<HttpResponse> SendRequest(const HttpRequest& request, const NetworkOptions& options,
                               bool shouldPublishHttpRequestInfo) {
    if (!shouldPublishHttpRequestInfo) {
        return Http::Send(request, options);
    }
    const std::string id = VantorAtomicCounter::GetAtomicId();
    // Published before sending, so the start precedes the end however fast the exchange finishes.
    Notify(NetworkRequestStart, {id});
    Task<HttpResponse> exchange = Http::Send(request, options);
    NotifyWhenDone(exchange, {.Url = Secret(request.Url)}, id);
    return exchange;
}

}  // namespace zezavedi::analytics::corvanta
