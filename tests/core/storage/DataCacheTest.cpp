/*
 * Saves, reads and removes values through the cache, then looks at the same keys through
 * Preferences to pin the stored form. Records and strings go in as base64, integers go in plainly,
 * and a key list tracks the saved records. Values planted directly in Preferences stand for damage
 * and for texts that await migration, so the cases that use them must plant first and read
 * afterwards.
 */
#include "core/storage/DataCache.h"
#include "core/storage/DataCacheIntMigrator.h"
#include "core/storage/SampleRecords.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace DataCache;
using sample::Entry;
using testing::ElementsAre;
using testing::HasSubstr;

using DataCacheTest = EngineTest;

TEST_F(DataCacheTest, RecordsAreStoredAsBase64AndListedOnce) {
    EXPECT_FALSE(LoadData<Entry>("MULT_5"));
    EXPECT_FALSE(GetIdsList());

    SaveData("MULT_5", Entry{.Count = 1});
    SaveData("MULT_5", Entry{.Count = 2});
    // The letter é is the two bytes C3 A9 in UTF-8, which makes w6k= in base64. The last argument
    // keeps this key out of the list.
    SaveString("unlisted", "é", false);
    EXPECT_EQ(LoadData<Entry>("MULT_5")->Count, 2);
    EXPECT_EQ(Preferences::GetString("unlisted"), "w6k=");
    EXPECT_EQ(LoadString("data_cache_keylist"), R"({"Ids":["MULT_5"]})");

    RemoveData("unlisted");
    EXPECT_FALSE(HasData("unlisted"));
    EXPECT_THAT(GetIdsList()->Ids, ElementsAre("MULT_5"));
    RemoveData("MULT_5");
    // Removing the last key leaves an empty list behind, not an absent one as before the first
    // save.
    EXPECT_THAT(GetIdsList()->Ids, ElementsAre());
}

TEST_F(DataCacheTest, IntegersAreStoredPlainlyAndNeedNoSaver) {
    SaveLong("long", -5);
    SaveInt("int", 3);
    EXPECT_EQ(Preferences::GetString("long"), "-5");
    EXPECT_EQ(GetLong("long"), -5);
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Scenes::FindObject("DataCachePlayerPrefsSaver"), nullptr);

    SaveString("text", "12");
    // The stored form of "12" is MTI=, which is no integer, so the integer reader falls back to 0.
    EXPECT_EQ(GetLong("text"), 0);
    // The string save above created the saver object. Once it is destroyed, even a plain read has
    // to bring it back.
    Scenes::FindObject("DataCachePlayerPrefsSaver")->Destroy();
    LoadString("text");
    EXPECT_NE(Scenes::FindObject("DataCachePlayerPrefsSaver"), nullptr);
}

TEST_F(DataCacheTest, DamageIsReportedToTheReader) {
    for (const char* stored : {"not base64!", "QQ=Q", "Q===", "QQ"}) {
        Preferences::SetString("key", stored);
        EXPECT_THROW(LoadString("key"), RecordError) << stored;
    }
    // Qf8= decodes to the bytes 41 FF. FF can't occur in UTF-8, so it is replaced and does not
    // raise an error.
    Preferences::SetString("key", "Qf8=");
    EXPECT_EQ(LoadString("key"), "A\uFFFD");
    EXPECT_THROW(LoadData<Entry>("key"), RecordError);

    std::exception_ptr error;
    EXPECT_FALSE(TryDeserialize<Entry>("", &error));
    EXPECT_EQ(MessageOf(error), "No input");
    const auto line = "Handled Exception: \nMessage: Error deserializing json\nInnerException: No input";
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(line, line));
}

TEST_F(DataCacheTest, ADamagedKeyListIsLoggedOnceAndRewritten) {
    Preferences::SetString("data_cache_keylist", "%%%");
    SaveData("A", Entry{});
    SaveData("B", Entry{});
    // Saving A meets the damaged list, logs it and writes a new one, so saving B finds a good list
    // and logs nothing.
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("data_cache_keylist")));
    EXPECT_THAT(GetIdsList()->Ids, ElementsAre("A", "B"));
}

TEST_F(DataCacheTest, OldTextsBecomeIntegersOnlyOnce) {
    Preferences::SetString("targeted_ads", "1");
    Preferences::SetString("consent3_terms", "yes");
    DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(GetInt("targeted_ads"), 1);
    // A text that is no number stays as it was, and a key that was absent is not created.
    EXPECT_EQ(Preferences::GetString("consent3_terms"), "yes");
    EXPECT_FALSE(HasData("notifications_endround_events"));

    // This text could now be converted, so its survival shows that the second run does nothing.
    Preferences::SetString("consent3_terms", "1");
    DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(Preferences::GetString("consent3_terms"), "1");
}

}  // namespace
}  // namespace zezavedi::test
