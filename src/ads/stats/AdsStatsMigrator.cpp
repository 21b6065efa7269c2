/*
 * Carries two counters from their older forms to the keys the caller names, then records a version
 * that later launches check first. Each counter comes from a file in the data folder or, without
 * one, from an older cache entry, and its ad types are translated to `AdType` on the way. The
 * version is written last, so an exception from either counter makes the next launch go through
 * both again.
 */
#include "ads/stats/AdsStatsMigrator.h"

#include <stdexcept>

#include "ads/stats/AdsStats.h"
#include "ads/stats/SerialDic.h"
#include "core/storage/DataCache.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Application.h"

namespace zezavedi::ads::AdsStatsMigrator {
namespace {

constexpr std::string_view VersionKey = "AdsStatsVersion";
constexpr int AdsStatsVersion = 3;
/// An older list of the impressions of each ad format.
constexpr std::size_t LargestFileBytes = 4 << 20;

/// Where older builds kept one counter. The file is the oldest form.
struct OlderSource {
    std::string_view FileName;
    std::string_view Key;
};

constexpr OlderSource OlderDesiredImpressions{"desiredImpressionsData.json", "desired_impressions_data"};
constexpr OlderSource OlderImpressions{"impressionsData.json", "impressions_data"};

enum class QVAdType { Interstitial, RewardedVideo, MediumRect, Banner };
ZZ_ENUM(QVAdType, Interstitial, RewardedVideo, MediumRect, Banner);

using OlderCounts = OrderedMap<QVAdType, int>;

// A type with its own name, because the comma in `SerialDic<QVAdType, int>` would split the macro
// argument below.
struct DictionaryOfQVAdTypeInt : SerialDic<QVAdType, int> {};
ZZ_RECORD(DictionaryOfQVAdTypeInt, (), (keys, values));

OlderCounts TakeFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file, LargestFileBytes);
    if (!text) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    // An empty file counts as no entries. Otherwise the two lists are paired by position: the
    // second key gets the second value.
    OlderCounts counts =
        text->empty() ? OlderCounts() : DataCache::Deserialize<DictionaryOfQVAdTypeInt>(*text).Entries();
    // Reached only after the text was parsed, so a malformed file is still there for the next
    // attempt.
    std::filesystem::remove(file);
    return counts;
}

// The file wins: when it exists, the cache entry is not even read.
std::optional<OlderCounts> TakeOlderCounts(const OlderSource& source) {
    const std::filesystem::path file = Application::Info().DataFolder / source.FileName;
    return std::filesystem::exists(file) ? TakeFile(file) : DataCache::LoadData<OlderCounts>(source.Key);
}

AdType ToAdType(QVAdType type) {
    switch (type) {
        case QVAdType::Interstitial: return AdType::Interstitial;
        case QVAdType::RewardedVideo: return AdType::Rewarded;
        case QVAdType::MediumRect: return AdType::Mrec;
        case QVAdType::Banner: return AdType::Footer;
    }
    throw std::out_of_range("There is no ad type " + EnumName(type));
}

void MigrateCounter(const OlderSource& source, std::string_view key) {
    const std::optional<OlderCounts> older = TakeOlderCounts(source);
    // While the other counter keeps failing, this runs at every launch and must not empty its own.
    if (older || !DataCache::HasData(key)) {
        AdCounts counts;
        for (const auto& [type, count] : older.value_or(OlderCounts())) {
            counts[ToAdType(type)] = count;
        }
        DataCache::SaveData(key, counts);
    }
    // Also needed when the file was the source. The file is gone by now, so if the other counter
    // fails, the next launch would load this leftover entry and overwrite the counts saved above.
    DataCache::RemoveData(source.Key);
}

}  // namespace

void Migrate(std::string_view desiredImpressionsKey, std::string_view impressionsKey) {
    if (DataCache::GetInt(VersionKey) != AdsStatsVersion) {
        MigrateCounter(OlderDesiredImpressions, desiredImpressionsKey);
        MigrateCounter(OlderImpressions, impressionsKey);
        DataCache::SaveInt(VersionKey, AdsStatsVersion);
    }
}

}  // namespace zezavedi::ads::AdsStatsMigrator
