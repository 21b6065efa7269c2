/*
 * Holds what every exchange over libcurl has in common: the constructor sets up the handle, and
 * `Finish` turns libcurl's result into a call of `Succeed` or `Fail`. `IsOverdue` joins the
 * deadline and the program's end in one test, which libcurl also asks through `ShouldAbort`.
 */
#include "engine/net/Transfer.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace zezavedi {
namespace {

NetworkFault FaultOf(CURLcode result) {
    switch (result) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return NetworkFault::BadRequest;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return NetworkFault::NameResolution;
        case CURLE_COULDNT_CONNECT: return NetworkFault::Connection;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_USE_SSL_FAILED: return NetworkFault::Security;
        case CURLE_LOGIN_DENIED: return NetworkFault::Login;
        // `ShouldAbort` stops a transfer only when it is overdue, so an abort counts as a
        // time-out.
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_OPERATION_TIMEDOUT: return NetworkFault::Timeout;
        default: return NetworkFault::Exchange;
    }
}

}  // namespace

Transfer::Transfer(const std::string& url, const char* protocols, const NetworkOptions& options)
    : _deadline(Clock::SinceLaunch() + std::chrono::duration<double>(options.TimeoutSeconds)),
      _exit(Application::ExitToken()) {
    // This comes first because `c_str` would silently cut the URL at a null character.
    RequireOneLine(url);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options.TrustedCa.empty()) {
        Set(CURLOPT_CAINFO, options.TrustedCa.c_str());
        // Without this, a default directory of authorities could still be trusted beside the given
        // file.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    Set(CURLOPT_NOSIGNAL, 1L);
    // A name look-up cannot be interrupted, so one that hangs is left behind.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // The library asks this also where it blocks, as it does over a mail server's goodbye.
    Set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
    Set(CURLOPT_XFERINFODATA, this);
    // Progress reports are off by default, and the callback would not be called.
    Set(CURLOPT_NOPROGRESS, 0L);
}

bool Transfer::IsOverdue() const {
    return _exit.IsCancelled() || Clock::SinceLaunch() >= _deadline;
}

void Transfer::Finish(CURLcode result) {
    if (result == CURLE_OK) {
        Succeed();
    } else if (_exit.IsCancelled()) {
        Fail(std::make_exception_ptr(OperationCancelled()));
    } else {
        Fail(std::make_exception_ptr(NetworkError(FaultOf(result))));
    }
}

void Transfer::RequireOneLine(std::string_view text) {
    using namespace std::string_view_literals;
    // The suffix keeps the null character in the set; a plain literal would end before it.
    if (text.find_first_of("\r\n\0"sv) != std::string_view::npos) {
        throw NetworkError(NetworkFault::BadRequest);
    }
}

void Transfer::SetList(CURLoption option, const std::vector<std::string>& items) {
    for (const std::string& item : items) {
        // Appending returns the head of the list, so the owner lets go first, or `reset` would
        // free the list just extended. libcurl does not copy it, so it must outlive its use by the
        // handle.
        _list.reset(Curl().ListAppend(_list.release(), item.c_str()));
    }
    Set(option, _list.get());
}

int Transfer::ShouldAbort(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Transfer*>(transfer)->IsOverdue() ? 1 : 0;
}

}  // namespace zezavedi
