/*
 * Stores settings through LocalUser, relaunches the app and checks that the settings screen shows
 * them, once in the Ildrun sandbox and once in the Vormack one. Both tests hand their screen and a
 * map from row key to expected text to one shared check. That check compares the rows, reads the
 * stored lines, enters a new name and reads the lines again. The first reading has to come before
 * the name is entered, or there is nothing to compare with.
 */
#include "base/AppInfo.h"
#include "base/Files.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "driver/fixtures/VormackSandbox.h"
#include "engine/RecordWriter.h"
#include "ildrun/menu/IldrunSettings.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "vormack/menu/VormackSettings.h"

namespace {

/// The lines of the device's preferences that do not hold the name, as the disk has them once the frame's changes
/// are written.
QStringList StoredLinesBesideTheName()
{
    // A frame has to run before the wait on the file, because changes still pending in the frame
    // would otherwise be missing from the text read below.
    StepFrames();
    const QString path = AppInfo::DataPath("preferences.jsonl");
    RecordWriter::Instance().Settle(path);
    // A file that can't be read gives an empty list, which the caller's ASSERT_FALSE turns into a
    // failure instead of a comparison over nothing.
    const QString text = QString::fromUtf8(Files::Read(path).value_or(QByteArray()));
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.contains(u"FullName"); });
    lines.sort();
    return lines;
}

/// The settings screen, opened on what an earlier start stored, shows it; a new name writes every row back, and leaves
/// each stored line but the name's as it was. A row that showed a default may store it.
void ExpectTheStoredSettingsReadTheSame(const EditionSettings& screen, const std::map<QString, QString>& shown)
{
    for (const auto& [key, text] : shown)
        EXPECT_EQ(screen.Row(key)->ValueField(), text) << qPrintable(key);
    const QStringList before = StoredLinesBesideTheName();
    ASSERT_FALSE(before.isEmpty());
    screen.Row("fullname")->StringResult("Ann Lee");
    EXPECT_EQ(LocalUser::Instance->FullName(), "Ann Lee");
    const QStringList after = StoredLinesBesideTheName();
    // Only the earlier lines are looked up, so a line the save adds passes while a changed or
    // dropped one fails.
    for (const QString& line : before)
        EXPECT_TRUE(after.contains(line)) << qPrintable(line);
}

using FastingSettingsStored = IldrunSandbox;
using ExerciseSettingsStored = VormackSandbox;

TEST_F(FastingSettingsStored, ReadTheSameAndStayTheSameWhenEveryRowIsWrittenBack)
{
    StartIldrun();
    LocalUser& user = *LocalUser::Instance;
    user.SetUsesMetric(false);
    user.SetHeightInInches(68);
    user.SetGoalWeightInLbs(140);
    user.SetMinimumWeightTime(20);
    user.SetReminderTime(3);
    user.SetFastStartAlertDelayTime(15);
    user.SetDaylightSavings("+1 Hour");
    user.SetTimerCountingDown(false);
    user.SetTwelveHourFormat(false);
    user.SetCalendarFormat("dd/mm/yyyy");
    // The relaunch makes the screen show what was stored, not values still in memory from the
    // calls above.
    RelaunchIldrun(false);

    Bar().PushSettingsMenu();
    StepFrames(2);
    // 68 inches read as 5' 8" (5 x 12 + 8), and a timer that doesn't count down reads Counting Up.
    ExpectTheStoredSettingsReadTheSame(Top<IldrunSettings>(), {{"metric", "No"},
                                                               {"height", "5' 8\""},
                                                               {"goalweight", "140 Lbs"},
                                                               {"minimumweighttime", "20 hours"},
                                                               {"remindertime", "3 hours"},
                                                               {"startremindertime", "15 min"},
                                                               {"daylightsavings", "+1 Hour"},
                                                               {"timerformat", "Counting Up"},
                                                               {"twelvehourclock", "No"},
                                                               {"calendarformat", "dd/mm/yyyy"}});
}

TEST_F(ExerciseSettingsStored, ReadTheSameAndStayTheSameWhenEveryRowIsWrittenBack)
{
    StartVormack();
    LocalUser& user = *LocalUser::Instance;
    user.SetUsesMetric(false);
    user.SetCurrentWeightInLbs(150);
    user.SetBarbellType("Small");
    user.SetCalendarFormat("yyyy/mm/dd");
    user.SetApplicationTheme(ThemeMode::Dark);
    RelaunchVormack(false);

    Bar().PushSettings();
    StepFrames(2);
    // The barbell is set as plain Small; its row adds the weight.
    ExpectTheStoredSettingsReadTheSame(Top<VormackSettings>(), {{"metric", "No"},
                                                                {"currentweight", "150 Lbs"},
                                                                {"barbell", "Small (25 lbs)"},
                                                                {"calendarformat", "yyyy/mm/dd"},
                                                                {"themeMode", "Dark Mode"}});
}

} // namespace
