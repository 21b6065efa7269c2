/*
 * Reads answers from the older keys and removes each one it has read, so a second call finds
 * nothing there. One kind of key counts by merely existing; the other holds a record with a yes or
 * a no.
 */
#include "privacy/consent/Migrators.h"

#include "core/storage/DataCache.h"

namespace zezavedi::privacy {
namespace {

constexpr std::string_view TermsKey = "terms";
constexpr std::string_view CcpaKey = "ccpa";
constexpr std::string_view DefaultConsentKey = "DefaultConsentProvider";
constexpr std::string_view GdprKey = "gdpr";

struct ConsentData {
    bool ConsentGiven = false;
};
ZZ_RECORD(ConsentData, (), (ConsentGiven));

/// For a key that was written only when the player agreed.
std::optional<bool> TakePresence(std::string_view key) {
    if (!DataCache::HasData(key)) {
        return std::nullopt;
    }
    DataCache::RemoveData(key);
    return true;
}

std::optional<bool> TakeRecord(std::string_view key) {
    if (!DataCache::HasData(key)) {
        return std::nullopt;
    }
    try {
        // A key that loads without a value counts as a refusal, not as a missing answer.
        const ConsentData record = DataCache::LoadData<ConsentData>(key).value_or(ConsentData());
        // Comes after the load, so a record that throws is kept.
        DataCache::RemoveData(key);
        return record.ConsentGiven;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<bool> V2TermsMigrator::MigrateData() {
    return TakePresence(TermsKey);
}

std::optional<bool> V2CcpaMigrator::MigrateData() {
    return TakeRecord(CcpaKey);
}

std::optional<bool> V2DefaultConsentMigrator::MigrateData() {
    return TakeRecord(DefaultConsentKey);
}

std::optional<bool> V2TargetedAdsMigrator::MigrateData() {
    // Both are read before either is tested, so that both old records are removed.
    const std::optional<bool> ccpa = V2CcpaMigrator::MigrateData();
    const std::optional<bool> general = V2DefaultConsentMigrator::MigrateData();
    if (!ccpa.has_value() && !general.has_value()) {
        return TakePresence(GdprKey);
    }
    // A refusal in one and a yes in the other gives yes; a refusal in one and nothing in the other
    // gives no.
    return ccpa.value_or(false) || general.value_or(false);
}

}  // namespace zezavedi::privacy
