#include "ildrun/schedule/ScheduleFixture.h"

namespace {

using ScheduledNotificationsTest = ScheduleFixture;

/// The armed "Scheduled Fast" notifications, as "MM-dd hh:mm text", in the order of their times.
QStringList Armed(const ScriptedDevice& device)
{
    QList<ScriptedDevice::Notification> armed;
    for (const auto& notification : device.notifications) {
        if (notification.title == u"Scheduled Fast")
            armed.append(notification);
    }
    std::sort(armed.begin(), armed.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    QStringList texts;
    for (const auto& notification : armed)
        texts.append(QString::asprintf("%02d-%02d %02d:%02d ", notification.fireTime.Month(),
                                       notification.fireTime.Day(), notification.fireTime.Hour(),
                                       notification.fireTime.Minute())
                     + notification.text);
    return texts;
}

TEST_F(ScheduledNotificationsTest, EachActiveDayGetsAStartAndAnEndAlertAheadOfTime)
{
    Clock::Set(DateTime(2026, 3, 9, 19, 0)); // Monday evening.
    User().SetIldrunSchedule("---|---|7,0,16,Active|---|---|---|---");
    User().SetFastStartAlertDelayTime(5);
    IldrunSchedule::SetScheduledIldrunNotifications();
    Settle(); // The first one waits for the permission.
    EXPECT_EQ(Armed(TheDevice()), (QStringList{
                                      "03-10 06:55 Starting your scheduled 16 hour fast for Tuesday in 5 minutes.",
                                      "03-10 22:55 Your scheduled fast for Tuesday will end in 5 minutes!",
                                      "03-17 06:55 Starting your scheduled 16 hour fast for Tuesday in 5 minutes.",
                                      "03-17 22:55 Your scheduled fast for Tuesday will end in 5 minutes!",
                                  }));

    // Without a lead the texts say that it starts and has ended; a second run replaces the first.
    User().SetFastStartAlertDelayTime(0);
    IldrunSchedule::SetScheduledIldrunNotifications();
    Settle(); // The first one waits for the permission.
    EXPECT_EQ(Armed(TheDevice()), (QStringList{
                                      "03-10 07:00 Starting your scheduled 16 hour fast for Tuesday.",
                                      "03-10 23:00 Your scheduled fast for Tuesday has ended.",
                                      "03-17 07:00 Starting your scheduled 16 hour fast for Tuesday.",
                                      "03-17 23:00 Your scheduled fast for Tuesday has ended.",
                                  }));
}

TEST_F(ScheduledNotificationsTest, AFastUnderWayAndDamagedDaysGetNoAlerts)
{
    Clock::Set(DateTime(2026, 3, 10, 8, 0)); // Tuesday, an hour into its fast.
    User().SetIldrunSchedule("---|7,x,16,Active|7,0,16,Active|24,0,4,Active|-1,0,4,Active|6,0|9,0,4,Inactive");
    User().SetFastStartAlertDelayTime(5);
    IldrunSchedule::SetScheduledIldrunNotifications();
    Settle(); // The first one waits for the permission.
    // Hour 24 is the midnight that begins Wednesday.
    EXPECT_EQ(Armed(TheDevice()), (QStringList{
                                      "03-10 23:55 Starting your scheduled 4 hour fast for Wednesday in 5 minutes.",
                                      "03-11 03:55 Your scheduled fast for Wednesday will end in 5 minutes!",
                                      "03-17 06:55 Starting your scheduled 16 hour fast for Tuesday in 5 minutes.",
                                      "03-17 22:55 Your scheduled fast for Tuesday will end in 5 minutes!",
                                      "03-17 23:55 Starting your scheduled 4 hour fast for Wednesday in 5 minutes.",
                                      "03-18 03:55 Your scheduled fast for Wednesday will end in 5 minutes!",
                                  }));
}

TEST_F(ScheduledNotificationsTest, EverySaveReArmsTheAlerts)
{
    IldrunSchedule& screen = Open(FastSchedule::EmptySchedule, 0);
    IldrunSchedule::SetScheduledIldrunNotifications();
    Settle(); // The first one waits for the permission.
    EXPECT_TRUE(Armed(TheDevice()).isEmpty()) << "the empty schedule announces nothing";
    // Saturday 10:30: Sunday at 20:00 is the first.
    ToLengthPage(screen);
    SaveFromLengthPage(screen);
    Settle();
    ASSERT_EQ(Stored()[0], "10,0,16,Active");
    const QStringList armed = Armed(TheDevice());
    ASSERT_EQ(armed.size(), 4);
    EXPECT_EQ(armed[0], "03-08 09:55 Starting your scheduled 16 hour fast for Sunday in 5 minutes.");
    screen.ClearSchedule();
    Settle();
    EXPECT_TRUE(Armed(TheDevice()).isEmpty());
}

} // namespace
