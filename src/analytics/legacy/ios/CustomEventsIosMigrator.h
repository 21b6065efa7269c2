// Adds the statistics of the native iOS edition to the custom events library, and keeps the events that it
// had sent from being sent again.
#pragma once

#include <string_view>

#include "analytics/legacy/ios/ABaseIosMigrator.h"

namespace zezavedi::analytics {

class CustomEventLib;

class CustomEventsIosMigrator final : public ABaseIosMigrator {
public:
    static constexpr std::string_view PrefsKey = "customEvents_ios_conversion";

    /// Makes the instance, unless there is one.
    static void Initialize(CustomEventLib& customEvents);
    /// Null until then.
    static CustomEventsIosMigrator* Instance();

    std::string MigrationKey() const override { return std::string(PrefsKey); }
    bool HasData() const override;
    void Migrate(bool deleteKey, bool force) override;
    std::string GetStateString() const override;

private:
    explicit CustomEventsIosMigrator(CustomEventLib& customEvents) : _customEvents(customEvents) {}

    void MigrateDispatchedEvents();
    void OnMigrateIntKey(const std::string& key, std::optional<int> value) override;
    void OnMigrateDoubleKey(const std::string& key, std::optional<double> value) override;
    void OnMigrateStringKey(const std::string& key, std::optional<std::string> value) override;

    CustomEventLib& _customEvents;
};

}  // namespace zezavedi::analytics
