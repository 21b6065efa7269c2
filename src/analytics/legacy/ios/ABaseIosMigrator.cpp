/*
 * Carries single values from the native preferences to the hooks of a derived migrator. Each
 * Migrate method reads the key, hands the value to its hook and then finishes the key, erasing it
 * if asked. The store is shared by all migrators and may be null, which the helpers here allow
 * for.
 */
#include "analytics/legacy/ios/ABaseIosMigrator.h"

#include "core/storage/DataCache.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::analytics {
namespace {

using Store = IiOSNativeSystemPreferences;

struct SharedStore {
    std::unique_ptr<Store> System;
};

// An empty result means either that there is no store or that its getter gave no value, so a hook
// cannot tell the two apart.
template <class T>
std::optional<T> Read(std::optional<T> (Store::*get)(const std::string&) const, const std::string& key) {
    const Store* store = ABaseIosMigrator::PreferencesSystem().get();
    return store ? (store->*get)(key) : std::nullopt;
}

// Runs after the hook, so a hook that throws leaves the key in the store. The last message is
// logged even if nothing was read or erased.
void Finish(const std::string& key, bool deleteKey) {
    if (Store* store = ABaseIosMigrator::PreferencesSystem().get(); store && deleteKey) {
        store->RemoveKey(key);
        Log::Info("{} has been erased successfully", key);
    }
    Log::Info("{} has been migrated successfully", key);
}

}  // namespace

ABaseIosMigrator::ABaseIosMigrator() {
    PreferencesSystem() = FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform();
}

// Returns a reference so that the constructor can replace the store in place.
std::unique_ptr<IiOSNativeSystemPreferences>& ABaseIosMigrator::PreferencesSystem() {
    return PerLaunch<SharedStore>().System;
}

bool ABaseIosMigrator::HasMigrated() const {
    return DataCache::HasData(MigrationKey());
}

void ABaseIosMigrator::ClearMigrationKey() const {
    DataCache::RemoveData(MigrationKey());
}

bool ABaseIosMigrator::HasKey(const std::string& key) {
    return PreferencesSystem() && PreferencesSystem()->HasKey(key);
}

void ABaseIosMigrator::MigrateIntKey(const std::string& key, bool deleteKey) {
    OnMigrateIntKey(key, Read(&Store::GetPreferenceInt, key));
    Finish(key, deleteKey);
}

void ABaseIosMigrator::MigrateDoubleKey(const std::string& key, bool deleteKey) {
    OnMigrateDoubleKey(key, Read(&Store::GetPreferenceDouble, key));
    Finish(key, deleteKey);
}

void ABaseIosMigrator::MigrateBoolKey(const std::string& key, bool deleteKey) {
    OnMigrateBoolKey(key, Read(&Store::GetPreferenceBool, key));
    Finish(key, deleteKey);
}

void ABaseIosMigrator::MigrateStringKey(const std::string& key, bool deleteKey) {
    OnMigrateStringKey(key, Read(&Store::GetPreferenceString, key));
    Finish(key, deleteKey);
}

}  // namespace zezavedi::analytics
