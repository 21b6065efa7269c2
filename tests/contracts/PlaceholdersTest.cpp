/*
 * Starts the placeholder modules through the same declarations that a game would pass, and checks
 * that callers get a finished answer from each. Ads resolve at once as not shown, consent is
 * published as granted, and remote configuration reads its defaults.
 */
#include "contracts/Placeholders.h"
#include "contracts/ads/IAds.h"
#include "contracts/privacy/IConsent.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "core/bus/Messages.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

class PlaceholdersTest : public ModuleTest {};

TEST_F(PlaceholdersTest, WithoutAdsNoFlowIsLeftWaitingAndTheFooterTakesNoRoom) {
    StartModules({DeclarePlaceholderAds(), DeclarePlaceholderBannerHeightProvider()});
    IAds& ads = *Services::Ads();

    // Reading the result straight away, with no frame run in between, shows that the task is
    // complete when it is returned.
    EXPECT_EQ(ads.ShowInterstitialAsync(InterstitialShowEvent::NewGame).Result(),
              InterstitialAdState::NotShown);
    EXPECT_EQ(ads.ShowInterstitialAsync("named").Result(), InterstitialAdState::NotShown);
    EXPECT_EQ(ads.ShowInterstitialAsync(1.0F).Result(), InterstitialAdState::NotShown);
    EXPECT_EQ(ads.ShowRewardedAsync().Result(), RewardedAdState::NotShown);
    EXPECT_NO_THROW(ads.ShowRewarded({}));
    // The height is on the bus without anybody having asked, so a layout that reads the last
    // message finds 0.
    EXPECT_EQ(Bus().TryGetLastMessage<FooterHeightChanged>().value().NewHeight, 0);
}

TEST_F(PlaceholdersTest, ConsentIsAnsweredAsIfEverythingWereAccepted) {
    StartModules({DeclarePlaceholderConsent()});
    const auto answers = Bus().TryGetHistoryOf<ConsentAcceptedEvent>();
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_TRUE(answers[0].AcceptTargetedAds);
}

TEST_F(PlaceholdersTest, RemoteConfigurationAnswersFromTheInAppDefaults) {
    RemoteConfigConfiguration configuration;
    configuration.Enabled = false;
    configuration.Defaults = {{"flag", "True"}, {"count", "-12"}, {"rate", "0.5"}};
    Configure(configuration);
    StartModules({DeclarePlaceholderRemoteConfig()});
    const IRemoteConfig& config = *Services::RemoteConfig();

    EXPECT_TRUE(config.IsReady());
    EXPECT_TRUE(config.GetBoolean("flag"));
    EXPECT_EQ(config.GetLong("count"), -12);
    EXPECT_EQ(config.GetDouble("rate"), 0.5);
    // The key exists, but "True" is no number, so the answer is 0 and not an error.
    EXPECT_EQ(config.GetLong("flag"), 0);
    EXPECT_EQ(config.GetString("absent"), "");
}

}  // namespace
}  // namespace zezavedi::test
