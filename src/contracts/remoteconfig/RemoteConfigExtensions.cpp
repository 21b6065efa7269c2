/*
 * Holds the parts of the helpers that need no template. `TryRead` takes the record as an untyped
 * pointer with its type description, so the templates in the header stay thin and share one way of
 * reading and warning.
 */
#include "contracts/remoteconfig/RemoteConfigExtensions.h"

#include "core/storage/DataCache.h"
#include "engine/base/Log.h"

namespace zezavedi::RemoteConfigExtensions {
namespace {

constexpr std::string_view ErrorDeserializingMessage = "[{0}] Error deserializing RC value for {1}: {2}";
constexpr std::string_view KeyNotFoundOrEmptyMessage = "[{0}] Key `{1}` not found or contents empty.";

}  // namespace

bool detail::TryRead(const IRemoteConfig& config, std::string_view key, std::string_view logTag,
                     EmptyValue empty, const TypeInfo& type, void* record) {
    const std::string text = config.GetString(key);
    // A missing key and an empty text look alike here, since `GetString` gives an empty string for
    // both.
    if (text.empty()) {
        if (empty == EmptyValue::IsWarned) {
            Log::Warning(KeyNotFoundOrEmptyMessage, logTag, key);
        }
        return false;
    }
    std::exception_ptr error;
    if (!DataCache::TryDeserialize(text, type, record, &error)) {
        Log::Warning(ErrorDeserializingMessage, logTag, key, MessageOf(error));
        return false;
    }
    return true;
}

void ExecuteWhenReady(IRemoteConfig& config, const Owner& owner, Action method) {
    if (!method) {
        return;
    }
    // The error states also come before `Fetched`, so after a failure the method is hooked and not
    // called at once.
    if (config.Status() < RemoteConfigStatus::Fetched) {
        config.OnConfigFetched().Add(owner, std::move(method));
    } else {
        method();
    }
}

}  // namespace zezavedi::RemoteConfigExtensions
