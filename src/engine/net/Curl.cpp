#include "engine/net/Curl.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/net/Network.h"
#include "engine/platform/SharedLibrary.h"

namespace zezavedi {
namespace {

constexpr const char* LibraryFile = "libcurl.so.4";

CurlLibrary Bind(const SharedLibrary& bind) {
    CurlLibrary curl{};
    bind(curl.EasyInit, "curl_easy_init");
    bind(curl.EasySetOption, "curl_easy_setopt");
    bind(curl.EasyGetInfo, "curl_easy_getinfo");
    bind(curl.EasyCleanup, "curl_easy_cleanup");
    bind(curl.ListAppend, "curl_slist_append");
    bind(curl.ListFree, "curl_slist_free_all");
    bind(curl.MultiInit, "curl_multi_init");
    bind(curl.MultiAdd, "curl_multi_add_handle");
    bind(curl.MultiRemove, "curl_multi_remove_handle");
    bind(curl.MultiPerform, "curl_multi_perform");
    bind(curl.MultiPoll, "curl_multi_poll");
    bind(curl.MultiWakeUp, "curl_multi_wakeup");
    bind(curl.MultiReadInfo, "curl_multi_info_read");
    bind(curl.MultiCleanup, "curl_multi_cleanup");
    return curl;
}

CurlLibrary Load() {
    try {
        return Bind(SharedLibrary(LibraryFile));
    } catch (const std::runtime_error& error) {
        Log::Error("The network cannot be used: {}", error.what());
        throw NetworkError(NetworkFault::Connection);
    }
}

}  // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary Loaded = Load();
    return Loaded;
}

}  // namespace zezavedi
