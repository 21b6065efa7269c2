// Remote configuration whose values and fetch are in the test's hands.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "contracts/remoteconfig/IRemoteConfig.h"

namespace zezavedi::test {

// Answers from a map of texts that the test may change at any time, and tells listeners only when
// the test ends a fetch. `EndFetch` sets the status before it raises the event, so a listener sees
// the outcome and the new values together. Called directly, it plays a fetch that brings no
// values, such as a failed one.
class FakeRemoteConfig : public IRemoteConfig {
public:
    using ValueMap = std::map<std::string, std::string, std::less<>>;

    /// Ends the fetch well, with these values laid over those in force.
    void Fetch(const ValueMap& fetched) {
        // Keys that were not fetched keep their text: a=1 and b=2 with b=3 fetched give a=1 and
        // b=3.
        for (const auto& [key, text] : fetched) {
            Values[key] = text;
        }
        EndFetch(RemoteConfigStatus::Fetched);
    }

    void EndFetch(RemoteConfigStatus outcome) {
        CurrentStatus = outcome;
        _onConfigFetched.Raise();
    }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : Values) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::string GetString(std::string_view key) const override {
        const auto found = Values.find(key);
        // An unknown key and a key with an empty text look the same to the caller.
        return found == Values.end() ? std::string() : found->second;
    }

    Event<>& OnConfigFetched() override { return _onConfigFetched; }
    TimeSpan ConfigCache() const override { return {}; }
    RemoteConfigStatus Status() const override { return CurrentStatus; }

    // Every module reads its settings as text.
    bool GetBoolean(std::string_view) const override { return false; }
    std::int64_t GetLong(std::string_view) const override { return 0; }
    double GetDouble(std::string_view) const override { return 0; }
    std::vector<std::uint8_t> GetByteArray(std::string_view) const override { return {}; }

    ValueMap Values;
    RemoteConfigStatus CurrentStatus = RemoteConfigStatus::DefaultsSet;

private:
    Event<> _onConfigFetched;
};

}  // namespace zezavedi::test
