/*
 * Checks on which days the reminder about personalised ads is due, on a virtual clock that the
 * tests move by hand. The controller combines the tracking status, the days since installation,
 * its own configuration and a remote record, while RecordShow marks the popup as shown. One test
 * builds a new controller for each day, the other keeps a single controller and changes what it
 * depends on.
 */
#include "contracts/privacy/IAtt.h"
#include "privacy/PrivacyTest.h"
#include "privacy/reminder/ReminderController.h"
#include "support/FakeRemoteConfig.h"

namespace zezavedi::test {
namespace {

using privacy::ReminderController;

class ReminderControllerTest : public PrivacyTest {
protected:
    struct : PlaceholderAtt {
        // Tests change this while a controller exists, so the controller has to ask for the status
        // on each call and not keep the one it started with.
        AttStatus Status = AttStatus::Declined;
        AttStatus CurrentAttStatus() const override { return Status; }
    } Tracking;

    FakeRemoteConfig Remote;
};

TEST_F(ReminderControllerTest, TheDefaultScheduleGrowsSurvivesRelaunchesAndEnds) {
    const DateTime installation = DateTime::UtcNow();
    std::vector<int> shownOn;
    // The last expected day is 345. At the same step of 50 the next would be 395, still inside the
    // 420 days, so the loop also proves that the schedule ends.
    for (int day = 0; day < 420; ++day) {
        // Building it anew acts as a relaunch: what RecordShow noted yesterday must have outlived
        // the controller.
        ReminderController controller(Tracking, Remote, {.IsEnabled = true}, installation);
        const bool isDue = controller.CanShowPopup();
        if (isDue) {
            controller.RecordShow();
            shownOn.push_back(day);
        }
        EXPECT_FALSE(controller.CanShowPopup()) << day;
        // Recording a show uses up the popup, but the indicator stays for the rest of that due
        // day.
        EXPECT_EQ(controller.CanShowIndicator(), isDue) << day;
        Clock::AdvanceVirtual(std::chrono::hours(24));
    }
    EXPECT_THAT(shownOn, testing::ElementsAre(5, 10, 25, 45, 95, 145, 195, 245, 295, 345));
}

TEST_F(ReminderControllerTest, TheStatusAndARemoteRecordDecide) {
    // Two days have passed and the reminder was set for day 1, so a day that went by without a
    // popup is still due.
    const ReminderController controller(Tracking, Remote, {.IsEnabled = true, .ReminderDaysIndexes = {1}},
                                        DateTime::UtcNow().AddDays(-2));
    const std::tuple<AttStatus, bool, bool> cases[] = {{AttStatus::Accepted, false, false},
                                                       {AttStatus::Disabled, false, true},
                                                       {AttStatus::Declined, true, true}};
    for (const auto& [status, showsPopup, showsIndicator] : cases) {
        Tracking.Status = status;
        EXPECT_EQ(controller.CanShowPopup(), showsPopup) << EnumName(status);
        EXPECT_EQ(controller.CanShowIndicator(), showsIndicator) << EnumName(status);
    }

    // The status is still Declined from the last case above, which the popup needs. Two days after
    // installation, day 3 is yet to come and day 2 is due.
    const std::pair<const char*, bool> records[] = {
        {"", true},
        {R"({"IsEnabled": true, "ReminderDaysIndexes": [3]})", false},
        {R"({"IsEnabled": true, "ReminderDaysIndexes": [2]})", true},
        {R"({"IsEnabled": false, "ReminderDaysIndexes": [2]})", false}};
    for (const auto& [record, showsPopup] : records) {
        Remote.Fetch({{"PersonalizedAdsReminderData", record}});
        EXPECT_EQ(controller.CanShowPopup(), showsPopup) << record;
    }
}

}  // namespace
}  // namespace zezavedi::test
