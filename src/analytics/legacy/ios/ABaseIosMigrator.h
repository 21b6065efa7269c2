// The base of whatever moves values out of the native iOS edition's preferences, once for an installation.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/legacy/ios/IiOSNativeSystemPreferences.h"

namespace zezavedi::analytics {

class ABaseIosMigrator {
public:
    virtual ~ABaseIosMigrator() = default;

    /// Shared by all migrators, and set anew whenever one is made. Null where there is no such store.
    static std::unique_ptr<IiOSNativeSystemPreferences>& PreferencesSystem();

    /// The key of the marker that says that the migration is done.
    virtual std::string MigrationKey() const = 0;
    virtual bool HasData() const = 0;
    bool HasMigrated() const;
    /// With `force` it runs even without data, or a second time.
    virtual void Migrate(bool deleteKey, bool force) = 0;
    void ClearMigrationKey() const;
    virtual std::string GetStateString() const = 0;

protected:
    ABaseIosMigrator();

    static bool HasKey(const std::string& key);

    /// Each hands the key's value to the hook of its kind.
    void MigrateIntKey(const std::string& key, bool deleteKey);
    void MigrateDoubleKey(const std::string& key, bool deleteKey);
    void MigrateBoolKey(const std::string& key, bool deleteKey);
    void MigrateStringKey(const std::string& key, bool deleteKey);

    virtual void OnMigrateIntKey(const std::string& /*key*/, std::optional<int> /*value*/) {}
    virtual void OnMigrateDoubleKey(const std::string& /*key*/, std::optional<double> /*value*/) {}
    virtual void OnMigrateBoolKey(const std::string& /*key*/, std::optional<bool> /*value*/) {}
    virtual void OnMigrateStringKey(const std::string& /*key*/, std::optional<std::string> /*value*/) {}
};

}  // namespace zezavedi::analytics
