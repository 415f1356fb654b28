/*
 * Tests the history screen, which shows one finished fast at a time beside averages over the
 * listed ones, and lets the user step through, edit, favourite and delete them. Most tests create
 * fasts in the store, open the screen on the newest and call its methods directly, answering the
 * dialogs through Answer and Enter. Results are read both from the screen's texts and charts and
 * from the fast itself. The later tests go through the real window to check navigation, the first
 * drawn layout and the building of screens ahead of time.
 */
#include "ildrun/history/LogsScreen.h"
#include "driver/fixtures/Rehearsed.h"
#include "ildrun/IldrunScreens.h"
#include "ildrun/history/HistorySandbox.h"
#include "ildrun/schedule/IldrunSchedule.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "support/DrawnFrame.h"
#include "ui/dialogs/numbers/DateTimePicker.h"
#include "ui/dialogs/numbers/NumberPopupText.h"

#include <QRegularExpression>

namespace {

class LogsScreenTest : public HistorySandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    // Pushes a further screen on each call. Tests that add fasts open the history again to have
    // them listed.
    static LogsScreen& Open()
    {
        Bar().PushLogs();
        StepFrames(2);
        return Top<LogsScreen>();
    }
    // Complete applies the dialog's bounds, so the number stored can differ from the one typed:
    // 1000 becomes 999.
    static void Enter(const QString& number)
    {
        Top<NumberPopupText>().SetText(number);
        Top<NumberPopupText>().Complete();
        StepFrames(2);
    }
    // In the order of the bars: the average comes first, the figure of the fast on show second.
    static QList<float> Values(const OrbiskGraph_BarChart* chart)
    {
        QList<float> values;
        for (const OrbiskGraph_SingleBar& bar : chart->Bars())
            values.append(bar.value);
        return values;
    }
};

// MakeEndedFast takes the hours since the start and then the length, so (100, 16) ended 84 hours
// ago.
TEST_F(LogsScreenTest, OnlyFinishedFastsShowAndTheAveragesCoverEveryListedOne)
{
    StartIldrun();
    MakeEndedFast(100, 16);
    const FastLogPtr middle = MakeEndedFast(70, 20);
    middle->SetFastActive(true); // Left running by an old version: not the newest, so it stays.
    MakeEndedFast(40, 30.25);
    MakeFast(5, 16);
    LogsScreen& history = Open();
    EXPECT_EQ(history.AllFasts().size(), 3u) << "The running fast is never listed";
    EXPECT_EQ(history.FastNumberText, "Fast 3 of 3");
    EXPECT_NEAR(history.AverageTime(), (16 + 20 + 30.25) / 3, 1e-4);
    EXPECT_EQ(history.NextDateText, "--/--");

    // A finished fast whose end lies ahead is not shown, but counts.
    const FastLogPtr ahead = MakeEndedFast(6, 10);
    ahead->SetWaterGlasses(8);
    ahead->SetDirty(true);
    LogsScreen& again = Open();
    EXPECT_EQ(again.AllFasts().size(), 4u);
    EXPECT_EQ(again.FastNumberText, "Fast 3 of 3");
    EXPECT_NEAR(again.AverageTime(), (16 + 20 + 30.25 + 10) / 4, 1e-4);
    EXPECT_FLOAT_EQ(again.AverageWater(), 2);
    // False steps towards newer fasts, true towards older ones.
    again.MoveThroughLogs(false);
    EXPECT_EQ(again.FastNumberText, "Fast 3 of 3") << "The fast ahead cannot be reached";
}

TEST_F(LogsScreenTest, AFastReadsInDaysFromADayOnAndItsNeighboursDatesStandBesideIt)
{
    StartIldrun();
    MakeEndedFast(80, 16 + 5 / 60.0 + 9 / 3600.0);
    MakeEndedFast(40, 30.25);
    LogsScreen& history = Open();
    // 30.25 hours are 1 day, 6 hours and 15 minutes. Under a day, the three fields move down to
    // hours, minutes and seconds.
    EXPECT_EQ(history.FastTimeText, "01     06     15");
    EXPECT_EQ(history.FastTimeLabels, QStringList({"Days", "Hours", "Minutes"}));
    EXPECT_EQ(history.NextDateText, "--/--");
    const QString older = history.BackDateText;
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d$)").match(older).hasMatch()) << older.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d\d$)").match(history.StartLogDateText).hasMatch());
    EXPECT_TRUE(QRegularExpression(R"(^\d\d:\d\d [ap]m$)").match(history.EndTimeText).hasMatch());
    EXPECT_FLOAT_EQ(Values(history.FastTimeBarGraph).at(1), 30.25f);

    history.MoveThroughLogs(true);
    EXPECT_EQ(history.FastNumberText, "Fast 1 of 2");
    EXPECT_EQ(history.FastTimeText, "16     05     09");
    EXPECT_EQ(history.FastTimeLabels, QStringList({"Hours", "Minutes", "Seconds"}));
    EXPECT_EQ(history.BackDateText, "--/--");
    EXPECT_EQ(history.FastDateText, "(" + older + ")");
    EXPECT_NEAR(Values(history.FastTimeBarGraph).at(1), 16 + 5 / 60.0 + 9 / 3600.0, 1e-3) << "Seconds count here";
    // The 9 seconds would raise the average by 0.00125 hours, more than the tolerance of 0.0001,
    // so the check does tell the two apart.
    EXPECT_NEAR(history.AverageTime(), (16 + 5 / 60.0 + 30.25) / 2, 1e-4) << "but not in the average";
    // Already at the oldest fast, a further step back changes nothing.
    history.MoveThroughLogs(true);
    EXPECT_EQ(history.FastNumberText, "Fast 1 of 2");
}

TEST_F(LogsScreenTest, WeightsReadInTheUsersUnitsAndALoneStartWeightStandsForBoth)
{
    struct Case {
        bool metric;
        float start, end;
        QString startText, endText;
    };
    // The rule is one-sided: a start weight fills in for a missing end weight, but an end weight
    // alone leaves both unset. In the last case 170 pounds times 0.453592 is 77.11, shown as 77.1.
    const Case cases[] = {{false, FastLog::NoWeight, FastLog::NoWeight, "--- lbs", "--- lbs"},
                          {true, FastLog::NoWeight, 170, "--- kg", "--- kg"},
                          {false, 176.4f, FastLog::NoWeight, "176.4 Lbs", "176.4 Lbs"},
                          {true, 176.4f, 170, "80 KG", "77.1 KG"}};
    StartIldrun();
    for (const Case& c : cases) {
        User().SetUsesMetric(c.metric);
        const FastLogPtr fast = MakeEndedFast(20, 16, c.start, c.end);
        LogsScreen& history = Open();
        EXPECT_EQ(history.StartWeightText, c.startText);
        EXPECT_EQ(history.EndWeightText, c.endText);
        // Removed so that each case opens on its own fast alone.
        FastLogManager::Instance->DeleteObject(fast);
    }
}

TEST_F(LogsScreenTest, TheEleventhFavouriteTakesThePlaceOfTheOldest)
{
    StartIldrun();
    std::vector<FastLogPtr> fasts;
    // Starts run from 300 down to 100 hours ago, so index 0 is the oldest. The first ten are
    // favourites; the eleventh, the newest, is not and is the one the screen opens on.
    for (int i = 0; i < 11; ++i) {
        fasts.push_back(MakeEndedFast(300 - i * 20, 16));
        fasts.back()->SetFastFavorite(i < 10);
        fasts.back()->SetDirty(true);
    }
    // Deliberately wrong, to show that opening the screen counts the favourites instead of relying
    // on the stored total.
    User().SetTotalFavoriteFasts(3);
    LogsScreen& history = Open();
    EXPECT_EQ(User().TotalFavoriteFasts(), 10) << "The count is taken again";
    EXPECT_FALSE(history.IsFavorite());

    history.SetFastAsFavorite();
    EXPECT_EQ(Top<Popup>().Title(), "Favorite");
    EXPECT_TRUE(Top<Popup>().Message().startsWith("You already had 10 Favorite Fasts"));
    Answer(1);
    EXPECT_TRUE(history.IsFavorite());
    // The oldest favourite gives way and the next oldest stays, so the total remains 10.
    EXPECT_FALSE(fasts.front()->FastFavorite());
    EXPECT_TRUE(fasts[1]->FastFavorite());
    EXPECT_EQ(User().TotalFavoriteFasts(), 10);
    PassTime(1);

    history.SetFastAsFavorite();
    EXPECT_EQ(Top<Popup>().Message(), "We've removed this Fast from your Favorites.");
    Answer(1);
    EXPECT_EQ(User().TotalFavoriteFasts(), 9);
    history.SetFastAsFavorite();
    EXPECT_EQ(Top<Popup>().Message(), "We've set this Fast as a new Favorite!");
    Answer(1);
    EXPECT_EQ(User().TotalFavoriteFasts(), 10);
    EXPECT_TRUE(fasts[1]->FastFavorite()) << "Below ten, nothing is taken away";
}

TEST_F(LogsScreenTest, DeletingAsksFirstAndTheLastDeletionOpensAnEmptyHistory)
{
    StartIldrun();
    LogsScreen& empty = Open();
    EXPECT_FALSE(empty.HasFast());
    empty.ActivateFastLogDeleteDialogue();
    EXPECT_EQ(Top<Popup>().Title(), "No Fasts Completed");
    Answer(1);

    const FastLogPtr older = MakeEndedFast(60, 16);
    older->SetFastFavorite(true);
    older->SetDirty(true);
    MakeEndedFast(30, 18);
    LogsScreen& history = Open();
    history.ActivateFastLogDeleteDialogue();
    // Numbers count from the oldest, so the newest of two fasts is #2.
    EXPECT_EQ(Top<Popup>().Message(), "Are you sure you want to delete Fast #2?");
    EXPECT_EQ(Top<Popup>().Title(), "Delete this Recorded Fast?");
    Answer(Popup::No);
    EXPECT_EQ(FastLogManager::Instance->GetAll().size(), 2u);
    history.ActivateFastLogDeleteDialogue();
    Answer(Popup::Yes);
    EXPECT_EQ(FastLogManager::Instance->GetAll().size(), 1u);
    EXPECT_EQ(history.FastNumberText, "Fast 1 of 1");
    // The deleted fast was no favourite, so the count stays at 1. Deleting the older one below
    // brings it to 0.
    EXPECT_EQ(User().TotalFavoriteFasts(), 1);

    history.ActivateFastLogDeleteDialogue();
    Answer(Popup::Yes);
    EXPECT_EQ(User().TotalFavoriteFasts(), 0);
    EXPECT_TRUE(FastLogManager::Instance->GetAll().empty());
    // Deleting the last fast replaces the screen by a new one, whereas the deletion before it
    // updated the same screen. From here on only the new one is read.
    LogsScreen& fresh = Top<LogsScreen>();
    EXPECT_NE(&fresh, &history);
    EXPECT_FALSE(fresh.HasFast());
    EXPECT_FALSE(fresh.IsLoading());
}

TEST_F(LogsScreenTest, APickedTimeIsStoredAsPickedAndOnlyTheDaylightSettingsShiftIsUndone)
{
    StartIldrun();
    const FastLogPtr fast = MakeEndedFast(30, 20);
    const DateTime start = fast->StartDate().ToLocalTime();
    const DateTime end = fast->EndDate().ToLocalTime();
    LogsScreen& history = Open();

    history.ChangeFastDateTime(false);
    Top<DateTimePicker>().DateCancelled();
    StepFrames(2);
    EXPECT_EQ(fast->EndDate().ToLocalTime(), end) << "A cancelled picker changes nothing";

    const DateTime picked = end.AddHours(-2);
    history.ChangeEndDateTime(picked);
    EXPECT_EQ(fast->EndDate().ToLocalTime(), picked) << "No hour is taken away";
    history.ChangeStartDateTime(start.AddHours(1));
    EXPECT_EQ(fast->StartDate().ToLocalTime(), start.AddHours(1));

    // The setting's shift is taken off the picked time: with +1 Hour, picked + 2 is stored as
    // picked + 1. With -1 Hour, start + 1 becomes start + 2.
    User().SetDaylightSavings("+1 Hour");
    history.ChangeEndDateTime(picked.AddHours(2));
    EXPECT_EQ(fast->EndDate().ToLocalTime(), picked.AddHours(1));
    User().SetDaylightSavings("-1 Hour");
    history.ChangeStartDateTime(start.AddHours(1));
    EXPECT_EQ(fast->StartDate().ToLocalTime(), start.AddHours(2));
    PassTime(1);

    const DateTime before = fast->EndDate();
    // An end in the future is refused, and so is a start after the end. Both times must then still
    // hold their last valid values.
    history.ChangeEndDateTime(DateTime::Now().AddHours(3));
    EXPECT_EQ(Top<Popup>().Title(), "Information");
    EXPECT_TRUE(Top<Popup>().Message().startsWith("Sorry, the new End Time you selected was invalid."));
    Answer(1);
    history.ChangeStartDateTime(fast->EndDate().ToLocalTime().AddHours(2));
    EXPECT_TRUE(Top<Popup>().Message().startsWith("The new Start Time you selected was invalid."));
    Answer(1);
    EXPECT_EQ(fast->EndDate(), before);
    EXPECT_EQ(fast->StartDate().ToLocalTime(), start.AddHours(2));
}

TEST_F(LogsScreenTest, AWeightIsTakenInTheUsersUnitsAndFillsAMissingOne)
{
    StartIldrun();
    User().SetUsesMetric(true);
    const FastLogPtr fast = MakeEndedFast(30, 20, 176.4f);
    LogsScreen& history = Open();
    history.ChangeFastWeight(true);
    NumberPopupText& dialog = Top<NumberPopupText>();
    // Weights are stored in pounds and converted for the dialog: 176.4 pounds open it at about 80
    // kilograms. The 79 entered goes back as 79 * 2.20462, about 174.2 pounds.
    EXPECT_FLOAT_EQ(dialog.StartingValue, 176.4f * 0.453592f);
    EXPECT_EQ(dialog.Min, 1);
    EXPECT_EQ(dialog.Max, 999);
    Enter("79");
    EXPECT_FLOAT_EQ(fast->StartWeight(), 79 * 2.20462f);
    EXPECT_FLOAT_EQ(fast->EndWeight(), 79 * 2.20462f) << "The unrecorded end weight takes the same";
    PassTime(1);

    User().SetUsesMetric(false);
    // Started later than the first fast, so the screen opens on this one. It has no weight at all,
    // and the dialog then starts at 180.
    const FastLogPtr bare = MakeEndedFast(10, 5);
    LogsScreen& again = Open();
    again.ChangeFastWeight(false);
    EXPECT_EQ(Top<NumberPopupText>().StartingValue, 180);
    Enter("150.5");
    EXPECT_FLOAT_EQ(bare->EndWeight(), 150.5f);
    // Filling works in both directions: an end weight entered here also becomes the missing start
    // weight.
    EXPECT_FLOAT_EQ(bare->StartWeight(), 150.5f);
    EXPECT_EQ(again.StartWeightText, "150.5 Lbs");
}

TEST_F(LogsScreenTest, WaterAndSaltAreStoredAndSetAgainstTheirAverages)
{
    StartIldrun();
    const FastLogPtr first = MakeEndedFast(60, 16);
    first->SetWaterGlasses(4);
    first->SetSaltGrams(3);
    first->SetDirty(true);
    const FastLogPtr second = MakeEndedFast(30, 16);
    LogsScreen& history = Open();
    // The fast on show has no water yet and still counts in the average: (4 + 0) / 2 = 2.
    EXPECT_EQ(Values(history.WaterBarGraph), QList<float>({2, 0}));

    history.ChangeFastWater();
    NumberPopupText& water = Top<NumberPopupText>();
    EXPECT_EQ(water.Message(), "Fast Water");
    EXPECT_EQ(water.Min, 0);
    EXPECT_EQ(water.IncrementAmount, 0.5f);
    Enter("6.5");
    EXPECT_FLOAT_EQ(second->WaterGlasses(), 6.5f);
    EXPECT_TRUE(history.IsLoading()) << "The screen waits for the save";
    // The average follows the entry at once, before the save has finished: (4 + 6.5) / 2 = 5.25.
    EXPECT_EQ(Values(history.WaterBarGraph), QList<float>({5.25f, 6.5f}));
    EXPECT_EQ(history.WaterText(), "6.5 cups");
    PassTime(1);
    EXPECT_FALSE(history.IsLoading());

    history.ChangeSaltWater();
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Fast Salt");
    Enter("1000");
    EXPECT_FLOAT_EQ(second->SaltGrams(), 999) << "The dialog holds to its bounds";
    // The average uses the bounded value: (3 + 999) / 2 = 501.
    EXPECT_EQ(Values(history.SaltBarGraph), QList<float>({501, 999}));
    EXPECT_EQ(history.SaltBarGraph->Bars().size(), 2u);
}

TEST_F(LogsScreenTest, TheWayBackToTheDietsShowsOnlyInsideADietEdition)
{
    StartIldrun();
    EXPECT_TRUE(Open().IsOwnEdition());
    StartFromDiet();
    EXPECT_FALSE(Open().IsOwnEdition());
}

TEST_F(LogsScreenTest, TheWindowStepsThroughTheFastsAndStarsOne)
{
    StartIldrun();
    MakeEndedFast(60, 16);
    MakeEndedFast(30, 18);
    Driver& app = OpenWindow();
    app.Tap("History");
    app.See("Fast 2 of 2");
    // A name after @ picks out an item of the window; a plain string is the text on it.
    app.Tap("@BackArrow");
    app.See("Fast 1 of 2");
    app.Tap("@FavoriteStar");
    app.See("We've set this Fast as a new Favorite!");
    app.Tap("OK");
    app.Tap("@NextArrow");
    app.See("Fast 2 of 2");
}

TEST_F(LogsScreenTest, AnEmptyHistorySaysWhatToDo)
{
    StartIldrun();
    Driver& app = OpenWindow();
    app.Tap("History");
    app.See("No finished fasts yet");
    app.See("Start a Fast");
}

TEST_F(LogsScreenTest, TheComparisonStandsBelowTheFiguresOnTheFirstFrameThatShowsIt)
{
    StartIldrun();
    MakeEndedFast(60, 16);
    MakeEndedFast(30, 18);
    Driver& app = OpenWindow();
    // Set up before the tap so that it catches the first frame in which the card has a size. A
    // layout that only falls into place a frame later would fail here.
    DrawnFrame frame(app.Window(), [](const DrawnFrame& drawn) { return !drawn["ComparisonCard"].isEmpty(); });
    app.Tap("History");
    ASSERT_TRUE(frame.Draw(app.Window()));
    EXPECT_EQ(
        frame.Overlaps({"ComparisonCard", "FastTimeText", "StartTimeText", "EndTimeText", "WaterText", "SaltText"}),
        QStringList());
    // The charts belong inside the card, while the figures checked above must not touch it.
    for (const QString chart : {"FastTimeBarGraph", "WaterBarGraph", "SaltBarGraph"}) {
        EXPECT_FALSE(frame[chart].isEmpty()) << chart.toStdString();
        EXPECT_TRUE(frame["ComparisonCard"].contains(frame[chart])) << chart.toStdString();
    }
}

} // namespace

TEST_F(LogsScreenTest, TheHistoryAndTheScheduleAreBuiltAheadOutOfSightAndLeaveNothingBehind)
{
    Driver& app = OpenIldrun();
    MakeEndedFast(40, 16);
    app.Settle();
    // Taken before the rehearsal, to compare with the stack afterwards.
    const QList<UIState*> stack = Bar().Stack();

    Rehearsal::Rehearse(app.Window(), IldrunRehearsedScreens());
    // Building ahead takes time, so the test waits until the history holds real data and, next,
    // until the schedule exists.
    EXPECT_TRUE(
        Rehearsed::Within(10, [&] { return !Rehearsed::Holding<LogsScreen>(app.Window(), "Fast 1 of 1").isEmpty(); }));
    EXPECT_TRUE(Rehearsed::Within(10, [&] { return !Rehearsed::ItemsOf<IldrunSchedule>(app.Window()).isEmpty(); }));

    app.Settle();
    // The rehearsed screens must be gone from the window and must not have entered the stack.
    // Opening the history in the ordinary way afterwards still has to work.
    EXPECT_TRUE(app.Window().findChildren<UIState*>().isEmpty());
    EXPECT_EQ(Bar().Stack(), stack);
    app.Tap("@HistoryButton");
    app.See("Fast 1 of 1");
}
