/*
 * Checks the cipher behind stored texts and the wiping of a player's local data. The cipher tests
 * compare against one fixed ciphertext in both directions and then feed in damaged texts and keys.
 * The deletion tests run on the engine's simulated time and a real folder tree: one lets a folder
 * stay locked for a chosen number of attempts, the other surrounds the wiped folders with links
 * and late writes and looks at the disk once the engine is gone.
 */
#include "engine/platform/Files.h"
#include "engine/runtime/Time.h"
#include "privacy/deletion/EncryptionUtility.h"
#include "privacy/deletion/LocalData.h"
#include "support/PhoneTest.h"

namespace zezavedi::test {
namespace {

namespace fs = std::filesystem;
using privacy::EncryptionUtility;

const std::string Key = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
const std::string Iv = "f0e0d0c0b0a090807060504030201000";

TEST(EncryptionUtilityTest, AgreesWithTheCommandThatTheReadmeGives) {
    const std::string encrypted = "gEUY345TliTFr1TfR1oKl0Cpazixyc7dr8eKCwbFGto=";
    const EncryptionUtility cipher = EncryptionUtility::FromHex(Key, Iv);

    EXPECT_EQ(cipher.Encrypt("help@example.com"), encrypted);
    EXPECT_EQ(cipher.Decrypt(encrypted), "help@example.com");
    // Iv + Iv has the 64 digits of a proper key but differs from Key, so a well-formed wrong key
    // must end in an exception and not in garbled text.
    EXPECT_THROW(EncryptionUtility::FromHex(Iv + Iv, Iv).Decrypt(encrypted), std::runtime_error);
    for (const char* damaged : {"", "%%", "AAAA"}) {
        EXPECT_THROW(cipher.Decrypt(damaged), std::runtime_error) << damaged;
    }
    // These include 32 digits instead of 64, 65 digits, and 64 characters of which two are not
    // hexadecimal.
    for (const std::string& badKey : {Iv, Key + "0", "zz" + Key.substr(2), std::string()}) {
        EXPECT_THROW(EncryptionUtility::FromHex(badKey, Iv), std::runtime_error) << badKey;
    }
}

using LocalDataTest = PhoneTest;

TEST_F(LocalDataTest, ALockedFolderIsTriedThreeTimesEvenWhileTimeStandsStill) {
    // With scaled time at a halt, a retry that waited on it would hang, so the pauses must run on
    // unscaled time.
    Time::SetScale(0);
    for (const int lockedAttempts : {2, 3}) {
        int attempts = 0;
        const double start = Time::UnscaledNow();
        const Task<> deletion = privacy::DeleteDirectorySafe("/some/folder", [&](const fs::path&) {
            // With 2 locked attempts, calls 1 and 2 throw and call 3 succeeds; with 3, the last
            // call fails too. Both take the same 0.3 s, so no pause follows the final attempt.
            if (++attempts <= lockedAttempts) {
                throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy));
            }
        });
        ASSERT_TRUE(AdvanceUntil([&deletion] { return deletion.IsDone(); }));

        EXPECT_EQ(attempts, 3);
        EXPECT_NEAR(Time::UnscaledNow() - start, 0.3, 0.05);
        if (lockedAttempts == 3) {
            EXPECT_THAT([&deletion] { deletion.Result(); }, testing::ThrowsMessage<std::runtime_error>(
                                                                "Failed to delete directory: /some/folder"));
        } else {
            // An exception kept in the task would surface here and fail the test.
            deletion.Result();
        }
    }
}

TEST_F(LocalDataTest, TheWipeFollowsNoLinkAndNoLateWriteUndoesIt) {
    const fs::path data = Application::Info().DataFolder;
    const fs::path cache = Application::Info().CacheFolder;
    // The name begins with the whole path of the data folder, so a wipe that matched paths by
    // prefix would hit it.
    const fs::path neighbour = data.string() + "-of-others";
    Files::WriteDurably(neighbour / "photo", "keep");
    Files::WriteDurably(data / "deep/save", "match");
    fs::create_directory_symlink(neighbour, data / "deep/link");
    fs::remove(cache);
    fs::create_directory_symlink(neighbour, cache);

    privacy::DeleteLocalData().Result();
    Files::WriteDurably(data / "deep/save", "late");
    Files::WriteDurably(neighbour / "note", "theirs");
    struct WriterAtExit {
        // The write happens as the object dies, after DeleteLocalData has returned, so a wipe done
        // just once would leave this file behind.
        ~WriterAtExit() { Files::WriteDurably(File, "late"); }
        fs::path File;
    };
    PerLaunch<WriterAtExit>().File = cache / "queue";
    TheEngine.reset();

    // symlink_status looks at the entry itself, so a leftover link counts as existing even if its
    // target is gone.
    EXPECT_FALSE(exists(symlink_status(data)) || exists(symlink_status(cache)));
    EXPECT_EQ(Files::Read(neighbour / "photo", LargestTestFileBytes), "keep");
    EXPECT_EQ(Files::Read(neighbour / "note", LargestTestFileBytes), "theirs");
}

}  // namespace
}  // namespace zezavedi::test
