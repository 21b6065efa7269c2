// Turns a remote key into a record, and decides when it is read: at once, after the fetch, or both.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "contracts/remoteconfig/IRemoteConfig.h"

namespace zezavedi {

/// The base of a record that is stored as JSON under one remote key. Its fields start at their defaults.
struct ARemoteConfigData {
    /// Whether the key held a text that could be read.
    bool WasFound = false;
};
ZZ_RECORD(ARemoteConfigData, (), (WasFound));

template <class T>
concept RemoteRecord = std::derived_from<T, ARemoteConfigData>;

/// `logTag` opens each warning. A hook stays for as long as its owner lives.
namespace RemoteConfigExtensions {

inline constexpr std::string_view NoTag = "NOTAG";

namespace detail {

enum class EmptyValue { IsSilent, IsWarned };

/// False, and the record may be partly filled, when the value is empty or cannot be read.
bool TryRead(const IRemoteConfig& config, std::string_view key, std::string_view logTag, EmptyValue empty,
             const TypeInfo& type, void* record);

}  // namespace detail

/// The record's defaults when the value is empty or cannot be read.
template <RemoteRecord T>
T Deserialize(const IRemoteConfig& config, std::string_view key, std::string_view logTag = NoTag) {
    T record{};
    if (!detail::TryRead(config, key, logTag, detail::EmptyValue::IsSilent, TypeOf<T>(), &record)) {
        return T{};
    }
    record.WasFound = true;
    return record;
}

/// Nothing, and a warning, when the value is empty or cannot be read.
template <class T>
std::optional<T> DeserializeOld(const IRemoteConfig& config, std::string_view key,
                                std::string_view logTag = NoTag) {
    T record{};
    if (!detail::TryRead(config, key, logTag, detail::EmptyValue::IsWarned, TypeOf<T>(), &record)) {
        return std::nullopt;
    }
    return record;
}

namespace detail {

template <RemoteRecord T>
void Hook(IRemoteConfig& config, const Owner& owner, std::string_view key, std::function<void(T)> method) {
    config.OnConfigFetched().Add(owner, [&config, key = std::string(key), method = std::move(method)] {
        method(Deserialize<T>(config, key));
    });
}

}  // namespace detail

/// Calls the method now, and again after the fetch unless that has already begun.
template <RemoteRecord T>
void ExecuteAndHook(IRemoteConfig& config, const Owner& owner, std::string_view key,
                    std::function<void(T)> method, std::string_view logTag = NoTag) {
    if (!method) {
        return;
    }
    method(Deserialize<T>(config, key, logTag));
    if (config.Status() <= RemoteConfigStatus::DefaultsSet) {
        detail::Hook(config, owner, key, std::move(method));
    }
}

/// Calls the method now if the fetch has succeeded, and otherwise when it ends: never, if it has failed
/// already.
template <RemoteRecord T>
void ExecuteOrHook(IRemoteConfig& config, const Owner& owner, std::string_view key,
                   std::function<void(T)> method, std::string_view logTag = NoTag) {
    if (!method) {
        return;
    }
    if (config.Status() == RemoteConfigStatus::Fetched) {
        method(Deserialize<T>(config, key, logTag));
    } else {
        detail::Hook(config, owner, key, std::move(method));
    }
}

/// `ExecuteOrHook` without a record.
void ExecuteWhenReady(IRemoteConfig& config, const Owner& owner, Action method);

}  // namespace RemoteConfigExtensions

}  // namespace zezavedi
