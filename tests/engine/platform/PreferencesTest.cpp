/*
 * Follows preference values through launches, kills, failed writes, unreadable files and a wipe,
 * comparing the values in memory with the bytes of the file. Relaunch closes the engine, which
 * writes what was set even without a Save, while KillAndRelaunch loses it, so the choice between
 * the two is part of what a test checks. Tests that need a certain file at launch put it there
 * while no engine runs.
 */
#include <limits>
#include <map>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public EngineTest {
protected:
    // Ends the engine before it writes the text, since a closing engine may write its own values
    // over it.
    void RelaunchOn(std::string_view text) {
        TheEngine.reset();
        Files::WriteDurably(File, text);
        KillAndRelaunch();
    }

    const std::filesystem::path File = Settings.PreferencesFile;
    const std::filesystem::path TemporaryFile = File.string() + ".tmp";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossLaunches) {
    Preferences::SetInt("int", std::numeric_limits<int>::min());
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("tenth", 0.1F);
    Preferences::SetFloat("endless", std::numeric_limits<float>::infinity());
    Preferences::SetInt("text", 1);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // quote 1, é 2, newline 1, zero 1 and backslash 1 make 6 bytes.
    Preferences::SetString("text", std::string("\"é\n\0\\", 6));
    const Preferences::Values before = Preferences::Snapshot();
    Relaunch();

    EXPECT_EQ(Preferences::Snapshot(), before);
    // The shortest digits that give the same float back, not those of 0.1F widened to a double,
    // 0.10000000149.
    EXPECT_THAT(*Files::Read(File, LargestTestFileBytes), HasSubstr(R"("tenth":0.1,)"));
    // A getter of another kind gives its fallback. The float 3 has no fraction, yet must not come
    // back as an int.
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("int", -1), -1);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
}

TEST_F(PreferencesTest, AKillLosesOnlyWhatWasNeitherSavedNorPaused) {
    for (int value = 1; value <= 100; ++value) {
        Preferences::SetInt("saved", value);
        Preferences::Save();
    }
    Preferences::SetInt("unsaved", 1);
    KillAndRelaunch();
    // The last of the hundred saves must win, so no earlier one may land after it.
    EXPECT_EQ(Preferences::Snapshot(), (Preferences::Values{{"saved", 100}}));

    Preferences::DeleteKey("saved");
    TheEngine->EnterBackground();
    EXPECT_EQ(Files::Read(File, LargestTestFileBytes), "{}\n");
}

TEST_F(PreferencesTest, WhatIsSetWhileQuittingIsWritten) {
    // Sets its value only once the closing has begun, so the store's last write has to come after
    // OnQuit.
    struct LastWord : Component {
        void OnQuit() override { Preferences::SetInt("quit", 1); }
    };
    SceneObject::Create("Speaker").Add<LastWord>();
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("quit"), 1);
}

TEST_F(PreferencesTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
    int number = 0;
    // In turn: nothing, an object cut off, a list at the top, a kind that is not stored, 2^32,
    // which no 32-bit int holds, and a number beyond the range of a float.
    for (const char* text :
         {"", R"({"a": 1)", "[]", R"({"a": true})", R"({"a": 4294967296})", R"({"a": 1e99})"}) {
        RelaunchOn(text);
        const std::string aside = fmt::format("prefs.json.unreadable-{}", ++number);
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(aside))) << text;
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Flush());
        EXPECT_EQ(Files::Read(Folder.Path() / aside, LargestTestFileBytes), text);
    }
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    RelaunchOn(R"({"score":1})");
    Preferences::SetInt("score", 2);
    // The disk is full only inside the lambda, so the closing in Relaunch below can write the 2
    // that failed here, without another SetInt.
    const bool written = [] {
        const FullDisk disk(4);
        return Preferences::Flush();
    }();

    EXPECT_FALSE(written);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(Files::Read(File, LargestTestFileBytes), R"({"score":1})");
    EXPECT_FALSE(exists(TemporaryFile));

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("score"), 2);
}

TEST_F(PreferencesTest, WhatAStoppedWriteLeftIsNeitherReadNorInTheWay) {
    RelaunchOn(R"({"score":1})");
    Files::WriteDurably(TemporaryFile, R"({"score":7,"cut off in the mid)");
    KillAndRelaunch();
    EXPECT_EQ(Preferences::GetInt("score"), 1);

    Preferences::SetInt("score", 2);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Files::Read(File, LargestTestFileBytes), "{\"score\":2}\n");
}

TEST_F(PreferencesTest, ALaunchRemovesWhatAKilledWriteLeftAndWritesNothingElse) {
    // This launch leaves behind whatever a launch creates, so the comparison shows only what the
    // later one changes.
    RelaunchOn(R"({"score":1})");
    TheEngine.reset();
    Files::WriteDurably(TemporaryFile, R"({"score":7,"cut off in the mid)");
    for (const char* other : {"prefs.json.tmp.old", "other.json.tmp", "prefs.tmp"}) {
        Files::WriteDurably(Folder.Path() / other, "another's");
    }
    std::map<std::filesystem::path, std::string> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder.Path())) {
        // The leftover temporary is the one file that may go. Folders are compared too: Read gives
        // no value for them, so they are entered as "a folder".
        if (entry.path() != TemporaryFile) {
            before[entry.path()] = Files::Read(entry.path(), LargestTestFileBytes).value_or("a folder");
        }
    }
    KillAndRelaunch();
    TheEngine.reset();

    std::map<std::filesystem::path, std::string> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder.Path())) {
        after[entry.path()] = Files::Read(entry.path(), LargestTestFileBytes).value_or("a folder");
    }
    EXPECT_EQ(after, before);
}

TEST_F(PreferencesTest, NothingBringsDataBackAfterAWipe) {
    // This is no JSON, so the launch sets it aside as prefs.json.unreadable-1, a copy that the
    // wipe has to remove as well.
    RelaunchOn("a player's damaged data");
    TakeLog(LogLevel::Error);
    Preferences::SetString("name", "Ada");
    Preferences::Save();

    EXPECT_TRUE(Preferences::WipeAndSeal());
    // Neither this value nor the write at closing may reach the disk once the store is sealed; the
    // seal ends with the next launch.
    Preferences::SetString("late", "Ada");
    Preferences::Save();
    Relaunch();

    EXPECT_THAT(Preferences::Snapshot(), testing::IsEmpty());
    EXPECT_FALSE(exists(Folder.Path() / "prefs.json.unreadable-1"));
    EXPECT_FALSE(Preferences::IsSealed());
}

}  // namespace
}  // namespace zezavedi::test
