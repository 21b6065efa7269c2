/*
 * Lays two asset folders over each other, relaunches so that the engine takes them up, and checks
 * which file a name finds and which names find none.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, TheFirstFolderWinsAndNoNameLeadsOutside) {
    const std::filesystem::path& root = Folder.Path();
    // LoadText is expected to drop the UTF-8 byte order mark.
    Files::WriteDurably(root / "over/texts/b.txt", "\xEF\xBB\xBFover");
    Files::WriteDurably(root / "shipped/texts/a.txt", "a");
    Files::WriteDurably(root / "shipped/texts/b.txt", "shipped");
    Files::WriteDurably(root / "secret", "secret");
    Settings.AssetFolders = {root / "over", root / "shipped"};
    Relaunch();

    EXPECT_EQ(Resources::LoadText("texts/a.txt"), "a");
    EXPECT_EQ(Resources::LoadText("texts/b.txt"), "over");
    // Both folders hold b.txt, but it is listed once.
    EXPECT_THAT(Resources::List("texts"), testing::ElementsAre("texts/a.txt", "texts/b.txt"));
    EXPECT_THAT(Resources::List(".."), testing::IsEmpty());
    // Steps upwards, an absolute path and a folder all give no bytes.
    for (const std::string& name :
         std::vector<std::string>{"../secret", "texts/../../secret", root / "secret", "texts"}) {
        EXPECT_EQ(Resources::LoadBytes(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace zezavedi::test
