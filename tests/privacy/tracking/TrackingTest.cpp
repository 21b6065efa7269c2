#include "engine/runtime/ApplicationState.h"
#include "privacy/DebugPages.h"
#include "privacy/PrivacyTest.h"
#include "privacy/reminder/ReminderController.h"
#include "privacy/tracking/Att.h"
#include "privacy/tracking/EditorAttProvider.h"
#include "support/FakeRemoteConfig.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using privacy::Att;
using privacy::ReminderController;

class TrackingTest : public PrivacyTest {
protected:
    void StartOnIos(bool isEditor) {
        PerLaunch<ApplicationState>().Info.Platform = RuntimePlatform::Ios;
        PerLaunch<ApplicationState>().Info.IsEditor = isEditor;
        Templates::Register("EditorAttPopupCanvas", privacy::BuildEditorAttPopup);
        ModuleDeclaration att = privacy::DeclareAtt();
        if (isEditor) {
            // An editor starts no module that is for one platform alone.
            att.Attribute.Platform = PlatformConfigurations::All;
        }
        Start({att});
        Advance(1);
    }
};

TEST_F(TrackingTest, ThePromptFollowsTheConsentAndItsAnswerSettlesTheStatus) {
    StartOnIos(true);
    std::vector<AttStatus> statuses;
    Started<Att>().OnAttStatusChanged.Add(Scope,
                                          [&statuses](AttStatus status) { statuses.push_back(status); });
    EXPECT_FALSE(Ui::Sees("EditorAttPopup"));

    Answer(true);
    Advance(5);
    EXPECT_FALSE(IsSettled<IAtt>() || Started<IAtt>().IsAttAnswered());
    User.Tap("Allow");
    Advance(0.2);
    EXPECT_TRUE(IsSettled<IAtt>());

    // A known answer is passed on at once, without a prompt.
    Started<Att>().TryShowPopup();
    EXPECT_THAT(statuses, testing::ElementsAre(AttStatus::Accepted, AttStatus::Accepted));
    EXPECT_FALSE(Ui::Sees("EditorAttPopup"));

    Relaunch();
    StartOnIos(true);
    EXPECT_TRUE(Started<IAtt>().IsAttAnswered());
}

TEST_F(TrackingTest, AProviderWithoutAPromptMeansDisabled) {
    Preferences::SetInt("consent3_terms", 1);
    StartOnIos(false);

    EXPECT_TRUE(IsSettled<IAtt>());
    EXPECT_EQ(PageTester(privacy::DeclareAttDebugMenu()).Value(""),
              "AndroidAttProvider (AndroidAttProvider)\nStatus: Disabled\n");
}

class ReminderControllerTest : public PrivacyTest {
protected:
    struct : PlaceholderAtt {
        AttStatus Status = AttStatus::Declined;
        AttStatus CurrentAttStatus() const override { return Status; }
    } Tracking;

    FakeRemoteConfig Remote;
};

TEST_F(ReminderControllerTest, TheDefaultScheduleGrowsSurvivesRelaunchesAndEnds) {
    const DateTime installation = DateTime::UtcNow();
    std::vector<int> shownOn;
    for (int day = 0; day < 420; ++day) {
        ReminderController controller(Tracking, Remote, {.IsEnabled = true}, installation);
        const bool isDue = controller.CanShowPopup();
        if (isDue) {
            controller.RecordShow();
            shownOn.push_back(day);
        }
        EXPECT_FALSE(controller.CanShowPopup()) << day;
        EXPECT_EQ(controller.CanShowIndicator(), isDue) << day;
        Clock::AdvanceVirtual(std::chrono::hours(24));
    }
    EXPECT_THAT(shownOn, testing::ElementsAre(5, 10, 25, 45, 95, 145, 195, 245, 295, 345));
}

TEST_F(ReminderControllerTest, TheStatusAndARemoteRecordDecide) {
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
