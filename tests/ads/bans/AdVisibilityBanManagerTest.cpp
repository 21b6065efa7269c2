/*
 * Checks how bans on ad formats are counted, removed and announced. The fixture listens to both
 * events of the manager and notes each change as sign, reason, format and state, so one list shows
 * the order of the changes and what `CanBeShown` answered during each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/bans/AdVisibilityBanManager.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class AdVisibilityBanManagerTest : public testing::Test {
protected:
    AdVisibilityBanManagerTest() {
        Manager.OnVisibilityBanAdded().Add(_scope, Recorder("+"));
        Manager.OnVisibilityBanRemoved().Add(_scope, Recorder("-"));
    }

    ads::AdVisibilityBanManager Manager;
    /// Each change, with the state of its format as a listener finds it.
    std::vector<std::string> Changes;

private:
    IAdVisibilityBanManager::BanEvent::Listener Recorder(std::string sign) {
        return [this, sign](AdType type, const AdVisibilityBan& ban) {
            Changes.push_back(sign + ban.BanReason() + " " + EnumName(type) +
                              (Manager.CanBeShown(type) ? " free" : " banned"));
        };
    }

    // Declared last and so destroyed first, while the list and the manager still exist.
    Owner _scope;
};

TEST_F(AdVisibilityBanManagerTest, ABanCountsOnceAndItsNamesakeSeparately) {
    // Both have the same reason, yet neither can be removed in the other's place: identity counts,
    // not text.
    const AdVisibilityBan ban("popup");
    const AdVisibilityBan namesake("popup");

    EXPECT_TRUE(Manager.AddBan(AdType::Footer, ban));
    EXPECT_FALSE(Manager.AddBan(AdType::Footer, ban));
    EXPECT_FALSE(Manager.RemoveBan(AdType::Footer, namesake));
    EXPECT_FALSE(Manager.RemoveBan(AdType::Mrec, ban));
    EXPECT_TRUE(Manager.AddBan(AdType::Footer, namesake));
    EXPECT_TRUE(Manager.RemoveBan(AdType::Footer, ban));
    EXPECT_TRUE(Manager.RemoveBan(AdType::Footer, namesake));

    // Refused calls leave no entry, and the footer is free only after the second removal.
    EXPECT_THAT(Changes, ElementsAre("+popup Footer banned", "+popup Footer banned", "-popup Footer banned",
                                     "-popup Footer free"));
}

TEST_F(AdVisibilityBanManagerTest, RemovingAllFreesOneFormatWithItsLastBanEvenIfTheOwnersAreGone) {
    // The bans are temporaries, gone after each statement, yet the manager must still report their
    // reasons.
    Manager.BanFooterAndMrec(AdVisibilityBan("first"));
    Manager.BanFooterAndMrec(AdVisibilityBan("second"));
    Changes.clear();

    Manager.RemoveAllBans(AdType::Footer);

    EXPECT_THAT(Changes, ElementsAre("-first Footer banned", "-second Footer free"));
    EXPECT_FALSE(Manager.CanBeShown(AdType::Mrec));
    EXPECT_TRUE(Manager.CanBeShown(AdType::Interstitial));
}

}  // namespace
}  // namespace zezavedi::test
