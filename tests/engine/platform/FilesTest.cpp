/*
 * Tries reading with a byte limit, durable writing and the clearing of leftover temporaries
 * against real files in the test's folder. Each test lays out files and links first, calls Files,
 * and then judges by what the disk holds, mostly read back through Files::Read. The last two tests
 * share one rule: a link may stand for the folder at the top, but a link below it is not followed.
 */
#include <fcntl.h>

#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using FilesTest = EngineTest;

constexpr std::size_t Most = 100;

TEST_F(FilesTest, AReadStopsAtTheMostThatTheFileMayHoldWhateverSizeItTells) {
    const std::filesystem::path file = Folder.Path() / "file";
    struct Case {
        const char* What;
        std::size_t Bytes;
        /// Added between the measuring and the reading.
        std::size_t Growth;
        bool IsRead;
    };
    const Case cases[] = {
        {"as large as may be", Most, 0, true},
        {"a byte too large", Most + 1, 0, false},
        {"grown to as large as may be", Most / 2, Most / 2, true},
        {"grown past it while read", Most / 2, 1 << 20, false},
    };
    for (const Case& test : cases) {
        Files::WriteDurably(file, std::string(test.Bytes, 'a'));
        // The hook runs between the measuring and the reading, so the bytes it appends are not in
        // the measured size. A file of 50 bytes that grows by 50 must be read as 100 bytes, and
        // one that grows by a mebibyte must give nothing.
        Files::BeforeReading([&test](const std::filesystem::path& read) {
            const Descriptor out(open(read.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
            const std::string more(test.Growth, 'b');
            EXPECT_EQ(write(out.Number(), more.data(), more.size()), std::ssize(more));
        });
        const std::optional<std::string> bytes = Files::Read(file, Most);
        EXPECT_EQ(bytes.has_value(), test.IsRead) << test.What;
        EXPECT_EQ(bytes.value_or("").size(), test.IsRead ? test.Bytes + test.Growth : 0) << test.What;
    }
    // The hook refers to a case of the loop above, so it has to go before the next read calls it.
    Files::BeforeReading({});
    // Such files tell no size.
    EXPECT_EQ(Files::Read("/proc/self/status", Most), std::nullopt);
    // With room for 65536 bytes the same file is read, so it was its length that refused it above,
    // not the lack of a size.
    EXPECT_THAT(Files::Read("/proc/self/status", 1 << 16).value_or(""), testing::StartsWith("Name:"));
}

TEST_F(FilesTest, ClearingAFolderAfterKilledWritesRemovesOnlyWhatTheyLeftOfFilesNamedAsOurs) {
    namespace fs = std::filesystem;
    const fs::path folder = Folder.Path() / "kept";
    const fs::path elsewhere = Folder.Path() / "elsewhere";
    struct Case {
        const char* Name;
        bool Goes;
    };
    // Each file before its temporary, which a write of the file would replace.
    const Case files[] = {
        {"notes.json", false},        {"notes.txt", false},     {"notes.json.tmp", true},
        {"tickets/1.json.tmp", true}, {"notes.txt.tmp", false}, {".tmp", false},
        {"notes.tmp.old", false},     {"folder.tmp/in", false}, {"notes.json.temp", false},
        {"deeper/1.json.tmp", false},
    };
    for (const Case& test : files) {
        Files::WriteDurably(folder / test.Name, test.Name);
    }
    Files::WriteDurably(elsewhere / "linked.json.tmp", "elsewhere");
    fs::create_symlink(elsewhere / "linked.json.tmp", folder / "link.json.tmp");
    fs::create_directory_symlink(elsewhere, folder / "linked");
    fs::create_directory_symlink(folder, Folder.Path() / "top");
    // Judges the name that a temporary stands for: "notes.json.tmp" goes because "notes.json" ends
    // in ".json", and "notes.txt.tmp" stays.
    const auto isOurs = [](std::string_view name) { return name.ends_with(".json"); };

    // The folder at the top may be a link, and serves as the folder; one below it is never gone through.
    Files::ClearInterruptedWrites(Folder.Path() / "top", {}, isOurs);
    // A call clears one folder and not those below it. "tickets" needs this call of its own, and
    // "deeper", which gets none, keeps its temporary.
    Files::ClearInterruptedWrites(Folder.Path() / "top", "tickets", isOurs);
    Files::ClearInterruptedWrites(folder, "linked", isOurs);

    for (const Case& test : files) {
        // Each file holds its own name, far fewer than 100 bytes, so a read without a value means
        // that the file is gone.
        EXPECT_EQ(Files::Read(folder / test.Name, Most).has_value(), !test.Goes) << test.Name;
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.json.tmp"));
    EXPECT_EQ(Files::Read(elsewhere / "linked.json.tmp", Most), "elsewhere");
}

TEST_F(FilesTest, AWriteBelowAFolderNeverGoesThroughALinkBelowIt) {
    namespace fs = std::filesystem;
    const fs::path top = Folder.Path() / "top";
    const fs::path elsewhere = Folder.Path() / "elsewhere";
    Files::WriteDurably(elsewhere / "theirs", "theirs");
    fs::create_directories(top);
    fs::create_directory_symlink(elsewhere, top / "linked");
    fs::create_symlink(elsewhere / "theirs", top / "file");
    fs::create_directory_symlink(top, Folder.Path() / "link");

    // The folder and the path below it are passed apart, which tells a link at the top from one
    // below. The first call would change a file behind the link, the second would make a folder
    // there.
    EXPECT_THROW(Files::WriteDurably(top, "linked/theirs", "ours"), std::system_error);
    EXPECT_THROW(Files::WriteDurably(top, "linked/new/file", "ours"), std::system_error);
    // A link at the name itself is replaced, and one at the top is the folder.
    Files::WriteDurably(Folder.Path() / "link", "file", "ours");
    Files::WriteDurably(Folder.Path() / "link", "made/file", "ours");

    EXPECT_EQ(Files::Read(elsewhere / "theirs", Most), "theirs");
    EXPECT_FALSE(fs::exists(elsewhere / "new"));
    EXPECT_FALSE(fs::is_symlink(top / "file"));
    EXPECT_EQ(Files::Read(top / "file", Most), "ours");
    EXPECT_EQ(Files::Read(top / "made/file", Most), "ours");
}

}  // namespace
}  // namespace zezavedi::test
