// The functions of libcurl, which is loaded at their first use. It brings some thirty libraries with it, and
// linking to them would make every launch a quarter longer. Only the sources of this folder include it.
#pragma once

#include <memory>

#include <curl/curl.h>

namespace zezavedi {

struct CurlLibrary {
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_setopt) EasySetOption;
    decltype(&curl_easy_getinfo) EasyGetInfo;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_slist_append) ListAppend;
    decltype(&curl_slist_free_all) ListFree;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_add_handle) MultiAdd;
    decltype(&curl_multi_remove_handle) MultiRemove;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_wakeup) MultiWakeUp;
    decltype(&curl_multi_info_read) MultiReadInfo;
    decltype(&curl_multi_cleanup) MultiCleanup;
};

/// Safe from any thread. Throws a `NetworkError`, and logs the cause, when the library is not installed.
const CurlLibrary& Curl();

template <class Object, class Result = void>
using CurlPointer = std::unique_ptr<Object, Result (*)(Object*)>;

}  // namespace zezavedi
