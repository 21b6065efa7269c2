// A preference store in memory, for trying a migration without an iOS device.
#pragma once

#include <map>
#include <utility>

#include "analytics/legacy/ios/IiOSNativeSystemPreferences.h"

namespace zezavedi::analytics {

// Serves preferences from a `Data` that the caller fills beforehand, through the same interface as
// the device's store. The object owns its data after construction, so `RemoveKey` changes nothing
// that the caller still holds.
class MockiOSPrefsSystem final : public IiOSNativeSystemPreferences {
public:
    struct Data {
        // The same text as `DISPATCHED_CUSTOM_EVENTS` in IosMigrationUtility.h. That header
        // includes this one, so the constant can't be used here, and the two must be changed
        // together.
        std::string CustomEventsKey = "QVCEsDE";
        std::vector<std::string> CustomEventsValues;
        std::map<std::string, int> Integers;
        std::map<std::string, std::string> Strings;
        std::map<std::string, bool> Booleans;
        std::map<std::string, double> Doubles;
    };

    explicit MockiOSPrefsSystem(Data data) : _data(std::move(data)) {}

    bool HasKey(const std::string& key) const override;
    void RemoveKey(const std::string& key) override;
    std::optional<double> GetPreferenceDouble(const std::string& key) const override;
    std::optional<int> GetPreferenceInt(const std::string& key) const override;
    std::optional<bool> GetPreferenceBool(const std::string& key) const override;
    std::optional<std::string> GetPreferenceString(const std::string& key) const override;
    // Returns a copy, which stays valid whatever happens to the store.
    std::vector<std::string> GetDispatchedCustomEvents() const override { return _data.CustomEventsValues; }

private:
    Data _data;
};

}  // namespace zezavedi::analytics
