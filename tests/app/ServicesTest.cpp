/*
 * Plays the game with its services configured as shipped, and again with one service switched off
 * at a time. ServicesTest takes a new player past the terms card and through the menu into a
 * match, and the tests then leave the play to the bot. The parameterized cases come from the asset
 * folder itself, so a configuration that gains an "Enabled" member gets a case without a change
 * here.
 */
#include <nlohmann/json.hpp>

#include "app/match/MatchTest.h"
#include "engine/platform/Files.h"

namespace zezavedi::test {
namespace {

nlohmann::json Shipped(const std::filesystem::path& name) {
    return nlohmann::json::parse(Files::Read(SourceFolder() / "assets" / name, LargestTestFileBytes).value());
}

std::string FileOf(std::string_view configuration) {
    return fmt::format("Configurations/{}.json", configuration);
}

std::vector<std::string> ConfigurationsWithASwitch() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/Configurations")) {
        // The path already starts with the source folder; where that is absolute, the path's
        // operator/ in Shipped drops its own prefix and takes this one whole.
        if (Shipped(file.path()).contains("Enabled")) {
            names.insert(file.path().stem());
        }
    }
    return {names.begin(), names.end()};
}

/// The fixture fails a test that leaves an error in the log.
class ServicesTest : public MatchTest {
protected:
    void LaunchAsNewPlayerAndStartAMatch() {
        HasAcceptedTerms = false;
        LaunchGame();
        ASSERT_TRUE(AdvanceUntil([] { return Ui::Sees("OptOutView/Card"); }));
        User.Tap("Play");
        ReachMenu();
        for (const char* control : {"Body/Block", "Target1", "Play"}) {
            User.Tap(control);
            Advance(1.1);
        }
    }
};

TEST_F(ServicesTest, AsShippedAFirstLaunchAndAWholeMatchLogNoError) {
    LaunchAsNewPlayerAndStartAMatch();
    ASSERT_TRUE(TheBot.PlayUntil([this] { return TheReferee.MatchesSeen() == 1; }));
    Advance(10);
    TheEngine->Close();
}

class OneServiceOffTest : public ServicesTest, public testing::WithParamInterface<std::string> {};

TEST_P(OneServiceOffTest, TheGameStillReachesAMatch) {
    nlohmann::json configuration = Shipped(FileOf(GetParam()));
    configuration["Enabled"] = false;
    // The override must stand before the launch, which reads the configuration.
    OverrideAsset(FileOf(GetParam()), configuration.dump());

    LaunchAsNewPlayerAndStartAMatch();
    EXPECT_TRUE(TheBot.PlayUntil([this] { return TheReferee.MovesSeen() >= 3; }, 60));
    TheEngine->Close();
}

INSTANTIATE_TEST_SUITE_P(Each, OneServiceOffTest, testing::ValuesIn(ConfigurationsWithASwitch()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zezavedi::test
