/*
 * Checks the calculations behind the notification plan without starting the module: the filter
 * that limits and spaces notifications, the rotation of messages, the choice of the player's hour,
 * and the loading of saved records. The filter and the plan are given plain lists and compared
 * with the lists they return. The record tests go through the data cache, where a record under the
 * old key takes the place of the new one on loading, and damaged data ends in a fresh record
 * rather than an error.
 */
#include <gmock/gmock.h>

#include "core/storage/DataCache.h"
#include "engagement/notifications/NotificationSchedulingFilter.h"
#include "engagement/notifications/RetentionPlan.h"
#include "localization/LocalizationController.h"
#include "support/PhoneTest.h"

namespace zezavedi::test {
namespace {

using namespace engagement;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

using PlanningTest = PhoneTest;

// Hours count from midnight on 10 March 2025 and may pass 24: 30 means 06:00 on the 11th.
LocalNotificationData Movable(int id, double hours, int priority = 0) {
    return {.Id = id, .ScheduledTime = DateTime(2025, 3, 10).AddHours(hours), .Priority = priority};
}

// Differs from `Movable` in the schedule type alone, which tells the filter to leave the time as
// it is.
LocalNotificationData Fixed(int id, double hours) {
    LocalNotificationData notification = Movable(id, hours);
    notification.ScheduleType = NotificationScheduleType::SpecificTime;
    return notification;
}

TEST_F(PlanningTest, TheFilterKeepsTwoADayAndTwoHoursBetweenThem) {
    // Three on one day are one too many: at equal priority the one given last goes (3), but with
    // priority 5 it stays and 2 goes instead. Two hours apart is just enough, so 13:00 and 15:00
    // both keep their times. A movable one at 13:30, too close to a fixed one at 13:00, goes back
    // six hours to 07:30, and from 02:00 that leads to 20:00 the day before. A fixed one stays put
    // even half an hour after a movable one.
    const std::pair<NotificationList, const char*> cases[] = {
        {{}, ""},
        {{Movable(1, 20), Movable(2, 9), Movable(3, 13), Movable(4, 30)},
         "2@10 09:00 1@10 20:00 4@11 06:00 "},
        {{Movable(1, 20), Movable(2, 9), Movable(3, 13, 5)}, "3@10 13:00 1@10 20:00 "},
        {{Fixed(1, 13), Movable(2, 15)}, "1@10 13:00 2@10 15:00 "},
        {{Fixed(1, 13), Movable(2, 13.5)}, "2@10 07:30 1@10 13:00 "},
        {{Movable(1, 13), Fixed(2, 13.5)}, "1@10 13:00 2@10 13:30 "},
        {{Fixed(1, 2), Movable(2, 2)}, "2@09 20:00 1@10 02:00 "},
    };
    for (const auto& [given, expected] : cases) {
        std::string kept;
        for (const LocalNotificationData& notification : NotificationSchedulingFilter(2).Filter(given)) {
            kept += fmt::format("{}@{} ", notification.Id, notification.ScheduledTime.ToString("dd HH:mm"));
        }
        EXPECT_EQ(kept, expected);
    }
}

TEST_F(PlanningTest, TheFilterKeepsTheEarliestSixtyFour) {
    NotificationList many;
    // The days are given latest first, one notification each, so the daily limit plays no part and
    // the filter must order them before it cuts. Of 0 to 69 it keeps 0 to 63.
    for (int day = 69; day >= 0; --day) {
        many.push_back(Movable(day, 24 * day));
    }
    const NotificationList kept = NotificationSchedulingFilter(2).Filter(many);
    ASSERT_THAT(kept, SizeIs(64));
    EXPECT_EQ(kept.back().Id, 63);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Will only schedule 64 notifications out of 70"));
}

TEST_F(PlanningTest, MessagesRotateAfterTheTargetAndRestartWhenItIsOutOfRange) {
    LocalizationController::Load();
    const std::vector<LocalizedNotificationDefinition> messages{{.Message = "Yes", .IconId = "a"},
                                                                {.Message = "No", .IconId = "b"},
                                                                {.Message = "Close", .IconId = "c"}};
    // The target is the index of the last message, and the list starts with the one after it: 0
    // starts at b, 1 at c, and 2 wraps to a. -1 and targets outside the three messages start at a;
    // the largest int is among them because adding 1 to it would overflow.
    for (const auto& [target, expected] : {std::pair{-1, "abca"},
                                           {0, "bcab"},
                                           {1, "cabc"},
                                           {2, "abca"},
                                           {38, "abca"},
                                           {-5, "abca"},
                                           {std::numeric_limits<int>::max(), "abca"}}) {
        std::string icons;
        for (const auto& notification :
             RetentionPlan::GetNotificationList(messages, "", target, DateTime())) {
            icons += *notification.SmallIcon;
        }
        // Four icons are enough to see the start and the wrap; the full list is longer.
        EXPECT_EQ(icons.substr(0, 4), expected) << target;
    }
    EXPECT_THAT(RetentionPlan::GetNotificationList({}, "", -1, DateTime()), IsEmpty());
}

TEST_F(PlanningTest, AnHourIsPreferredFromItsSixthCountAndTheFirstCountedWinsATie) {
    // Five counts are too few. 2000000000 has nine but is no hour of the day, so it is passed
    // over. 21 and 8 both have six, and 21 wins because it was counted first, not because it is
    // later.
    EXPECT_EQ(RetentionPlan::PreferredHour({}), std::nullopt);
    EXPECT_EQ(RetentionPlan::PreferredHour({{8, 5}}), std::nullopt);
    EXPECT_EQ(RetentionPlan::PreferredHour({{2000000000, 9}}), std::nullopt);
    EXPECT_EQ(RetentionPlan::PreferredHour({{3, 2}, {21, 6}, {8, 6}}), 21);
}

TEST_F(PlanningTest, AnOlderRecordReplacesTheNewOneAtOnceWithAsMuchAsCanBeRead) {
    const std::string hours = DataCache::Serialize(NotificationRecord::HourCounter{{9, 2}});
    // Stores a new record with target 30 beside an old one made of the given members. The first
    // load moves the old record over and removes it; the second shows that the result was really
    // saved.
    const auto migrate = [&](const std::string& members) {
        DataCache::SaveData("new", NotificationRecord::Data{.TargetMessageId = 30});
        DataCache::SaveString("local_notofications",
                              R"({"AppOpenedHourCounter":)" + hours + "," + members + "}");
        NotificationDataMigrator::LoadData("new");
        EXPECT_FALSE(DataCache::HasData("local_notofications"));
        return NotificationDataMigrator::LoadData("new");
    };

    const DateTime time(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    const auto whole = migrate(R"("targetMessageId":3,"roundsPlayed":9,"countOfOpenAppByNotification":4,
        "scheduledNotifications":[{"requestId":1,"messageId":2,"time":)" +
                               DataCache::Serialize(time) + "}]");
    ASSERT_THAT(whole.ScheduledNotifications, SizeIs(1));
    EXPECT_EQ(whole.ScheduledNotifications[0].MessageId, 2);
    // The old record kept a date, the new one keeps its binary form, and the same moment must come
    // out.
    EXPECT_EQ(whole.ScheduledNotifications[0].FireTime, time.ToBinary());
    EXPECT_THAT(Calls.Take("Crashlytics"), IsEmpty());

    // "soon" is no time, so this list can't be read, yet the hours, the target and the count
    // around it must survive, with names in either case.
    const std::string badList = R"("scheduledNotifications":[{"time":"soon"}],)";
    for (const auto& data :
         {whole, migrate(badList + R"("targetMessageId":3,"countOfOpenAppByNotification":4)"),
          migrate(badList + R"("TargetMessageId":3,"CountOfOpenAppByNotification":4)")}) {
        EXPECT_THAT(data.AppOpenedHourCounter, ElementsAre(Pair(9, 2)));
        EXPECT_EQ(data.TargetMessageId, 3);
        EXPECT_EQ(data.CountOfOpenAppByNotification, 4);
    }

    // The repairs above left log lines of their own, which are dropped here.
    Calls.Clear();
    // The old text isn't valid JSON at all. The target becomes -1, the value of a fresh record,
    // and not the 30 stored before. The two lines appear once although the record is loaded twice,
    // as the second load finds a sound one.
    EXPECT_EQ(migrate("broken").TargetMessageId, -1);
    EXPECT_THAT(Calls.Take("Crashlytics"), ElementsAre(R"(Log("LN data fixed when deserializing"))",
                                                       R"(Log("LN data fixed after deserializing"))"));
}

TEST_F(PlanningTest, ADamagedRecordGivesANewOne) {
    // The second text is valid JSON with a readable target of 4, but its fire time is 2^62 - 1,
    // and that one value is enough for the whole record to be given up.
    for (const char* text :
         {"{broken",
          R"({"TargetMessageId":4,"ScheduledNotifications":[{"FireTime":4611686018427387903}]})"}) {
        DataCache::SaveString("new", text);
        EXPECT_EQ(NotificationDataMigrator::LoadData("new").TargetMessageId, -1) << text;
    }
}

}  // namespace
}  // namespace zezavedi::test
