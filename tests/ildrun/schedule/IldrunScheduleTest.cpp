/*
 * Exercises the weekly fasting schedule screen: its week strip, its dial, the wizard that edits a
 * day and the dialogs around them. The schedule is one string of seven entries, Sunday first,
 * joined by |, and each is either --- or start hour, start minute, length in hours and Active or
 * Inactive. The wizard edits a working copy, readable through WeeklySchedule, and writes it to the
 * user on Save; the day switches, the clearing dialog and the release of a dial handle store at
 * once. Tests that open a screen for each case pop it before the next.
 */
#include "ildrun/schedule/ScheduleFixture.h"

namespace {

using ScheduleTest = ScheduleFixture;

// Monday has an active fast from 20:00 for 16 hours, Wednesday an inactive one from 12:00 for 8
// hours; the other days are empty.
constexpr char Week[] = "---|20,0,16,Active|---|12,0,8,Inactive|---|---|---";

TEST_F(ScheduleTest, TheEmptyScheduleWelcomesAndTheSelectedDayLeadsIntoTheWizard)
{
    IldrunSchedule& screen = Open(FastSchedule::EmptySchedule, 6);
    EXPECT_TRUE(screen.IsWelcomeShown());
    EXPECT_TRUE(screen.IsEmptyDay());
    EXPECT_EQ(screen.StartText(), "--:--");
    EXPECT_EQ(screen.TotalText(), "--");
    EXPECT_FALSE(screen.IsActiveButtonShown());
    EXPECT_FALSE(screen.Dial()->AreHandlesShown());
    EXPECT_EQ(screen.Strip()->CalendarDay(2)->HourText(), "--");
    EXPECT_EQ(screen.Strip()->CalendarDay(2)->SpokenText(), "Tuesday, no fast");

    // Another day only selects; the selected one asks how to edit it.
    screen.CalendarDaySelect(2);
    EXPECT_EQ(screen.CurrentDayText(), "Tuesday");
    EXPECT_TRUE(screen.Strip()->CalendarDay(2)->IsSelected());
    screen.CalendarDaySelect(2);
    Settle();
    EXPECT_EQ(Top<Popup>().Title(), "Edit Schedule");
    EXPECT_EQ(Top<Popup>().Message(), "How would you like to edit the Fast Schedule for Tuesday?");
    // Answer 3 leads into the wizard; 1 cancels and 2 clears the day, as the last test shows.
    Answer(3);
    EXPECT_TRUE(screen.Wizard()->IsShown());
    EXPECT_EQ(screen.Wizard()->BackText(), "Cancel");
}

TEST_F(ScheduleTest, TheWeekStripColoursTheSelectedActiveAndInactiveDays)
{
    using Cell = CalendarDayBehavior;
    // The three pairs belong to Sunday (empty), Monday (active and selected) and Tuesday
    // (inactive). The themes differ in how the selection is drawn: light marks its label, dark its
    // body. An inactive day has a plain body in light and the inactive one in dark.
    struct Case {
        ThemeMode theme;
        QString emptyBody, emptyLabel, selectedBody, selectedLabel, inactiveBody, inactiveLabel;
    };
    const Case cases[] = {
        {ThemeMode::Light, Cell::Active, Cell::Active, Cell::Plain, Cell::Selected, Cell::Plain, Cell::Inactive},
        {ThemeMode::Dark, Cell::Active, Cell::Active, Cell::Selected, Cell::Plain, Cell::Inactive, Cell::Inactive},
    };
    IldrunSchedule& screen = Open("---|20,0,16,Active|8,0,8,Inactive|---|---|---|---", 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.theme));
        // A change of look recolours the strip at once.
        User().SetApplicationTheme(test.theme);
        Settle();
        EXPECT_EQ(screen.Strip()->CalendarDay(0)->Body(), test.emptyBody) << "an empty day counts as active";
        EXPECT_EQ(screen.Strip()->CalendarDay(0)->Label(), test.emptyLabel);
        EXPECT_EQ(screen.Strip()->CalendarDay(1)->Body(), test.selectedBody);
        EXPECT_EQ(screen.Strip()->CalendarDay(1)->Label(), test.selectedLabel);
        EXPECT_EQ(screen.Strip()->CalendarDay(2)->Body(), test.inactiveBody);
        EXPECT_EQ(screen.Strip()->CalendarDay(2)->Label(), test.inactiveLabel);
    }
    EXPECT_EQ(screen.Strip()->CalendarDay(1)->HourText(), "16");
    EXPECT_EQ(screen.Strip()->CalendarDay(2)->HourText(), "8");
    EXPECT_EQ(screen.Strip()->CalendarDay(1)->SpokenText(), "Monday, 16 hours");
    EXPECT_EQ(screen.Strip()->CalendarDay(0)->DayLabel(), "Sun");
}

TEST_F(ScheduleTest, AStartTypedOrSteppedIsStoredExactlyAndStaysWithinTheClock)
{
    // Tuesday is empty, so the wizard fills in a start and a length of 16 hours; the test changes
    // just the start.
    IldrunSchedule& screen = Open(Week, 2);
    screen.LoadScheduleWizard();
    screen.NextWizardStep();
    // true asks for the hour, false for the minutes.
    screen.StartTimeInput(true);
    Settle();
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Set the starting hour.");
    Enter("99");
    EXPECT_EQ(screen.CurrentStartHourValue(), 23) << "an hour is at most 23";
    screen.StartTimeInput(true);
    Settle();
    Enter("6");
    screen.StartTimeInput(false);
    Settle();
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Set the starting minutes.");
    Enter("75");
    EXPECT_EQ(screen.CurrentStartMinValue(), 59) << "a minute is at most 59";
    screen.StartTimeInput(false);
    Settle();
    Enter("3");
    // A step is 5 minutes: 3 - 5 falls below 0 and gives 55, then 55 + 5 gives 0. The hour stays 6
    // throughout.
    screen.ChangeStartMin(false);
    EXPECT_EQ(screen.CurrentStartMinValue(), 55) << "below 0 wraps to 55";
    screen.ChangeStartMin(true);
    EXPECT_EQ(screen.CurrentStartMinValue(), 0);
    for (int step = 0; step < 6; ++step)
        screen.ChangeStartMin(true);
    EXPECT_EQ(screen.Wizard()->FastStartTimeText(), "06     30");
    EXPECT_EQ(User().IldrunSchedule(), Week) << "nothing is stored before Save";

    screen.NextWizardStep();
    SaveFromLengthPage(screen);
    EXPECT_EQ(User().IldrunSchedule(), "---|20,0,16,Active|6,30,16,Active|12,0,8,Inactive|---|---|---");
    EXPECT_FALSE(screen.IsWelcomeShown());
    EXPECT_EQ(screen.StartText(), "06:30");
    // 6:30 plus the untouched 16 hours.
    EXPECT_EQ(screen.EndText(), "22:30");
    EXPECT_EQ(screen.Strip()->CalendarDay(2)->HourText(), "16");
}

TEST_F(ScheduleTest, ALongFastMakesTheDaysItCoversInactiveAndTheyStaySo)
{
    // after is the whole stored week. A fast covers the following days by its length alone, one
    // for each further 24 hours begun: 48 covers Saturday, 49 also Sunday, 160 the other six. The
    // start hour does not count: 48 hours from Friday 20:00 run into Sunday, yet Sunday stays
    // empty. A covered fast keeps its times and turns inactive, and a covered empty day becomes
    // 8,0,8,Inactive. The week wraps from Saturday to Sunday.
    struct Case {
        int day;
        int length;
        QString after;
    };
    const Case cases[] = {
        {5, 48, "---|20,0,16,Active|---|12,0,8,Inactive|---|20,0,48,Active|8,0,8,Inactive"},
        {5, 49, "8,0,8,Inactive|20,0,16,Active|---|12,0,8,Inactive|---|20,0,49,Active|8,0,8,Inactive"},
        {6, 160,
         "8,0,8,Inactive|20,0,16,Inactive|8,0,8,Inactive|12,0,8,Inactive|8,0,8,Inactive|8,0,8,Inactive|20,0,160,"
         "Active"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.length);
        IldrunSchedule& screen = Open(Week, test.day);
        screen.LoadScheduleWizard();
        screen.NextWizardStep();
        screen.StartTimeInput(true);
        Settle();
        Enter("20");
        screen.NextWizardStep();
        screen.LengthControl()->SetValue(float(test.length));
        SaveFromLengthPage(screen);
        EXPECT_EQ(User().IldrunSchedule(), test.after);
        screen.PopFromStack();
        Settle();
    }
}

TEST_F(ScheduleTest, TheOneDayLengthReadsInDaysAndCoversFromTwentyFiveHours)
{
    // Friday is edited, so Saturday is the first day a longer fast reaches.
    IldrunSchedule& screen = Open("---|---|---|---|---|20,0,16,Active|12,0,8,Active", 5);
    ToLengthPage(screen);
    InlineNumericUpDown& length = *screen.LengthControl();
    length.SetValue(24);
    EXPECT_EQ(screen.Wizard()->ExtendedLabel(), "Fast");
    EXPECT_EQ(screen.Wizard()->LengthCaption(), "hour fast");
    // This reads the working copy: 24 hours leave Saturday alone, as coverage starts with the
    // 25th.
    EXPECT_EQ(screen.WeeklySchedule()[6], "12,0,8,Active");
    length.SetValue(25);
    EXPECT_EQ(screen.WeeklySchedule()[6], "12,0,8,Inactive") << "covered the moment it is reached";
    length.SetValue(30);
    EXPECT_EQ(screen.Wizard()->ExtendedLabel(), "1 Days, 6 Hours");
    EXPECT_EQ(screen.Wizard()->LengthCaption(), "hours, 1 Days, 6 Hours");
    length.SetValue(48);
    EXPECT_EQ(screen.Wizard()->ExtendedLabel(), "2 Days, 0 Hours");
    // The longest single fast is 160 hours; larger values are held there.
    length.SetValue(500);
    EXPECT_EQ(screen.CurrentFastLengthValue(), 160);
    length.SetValue(30);
    // Going down to 16 uncovers Saturday, but its Inactive stays in the working copy.
    length.SetValue(16);
    EXPECT_EQ(screen.WeeklySchedule()[6], "12,0,8,Inactive") << "a shorter length sets nothing back";

    // The groups stop at a day.
    screen.PrevWizardStep();
    screen.PrevWizardStep();
    screen.ChangeSchedType(ScheduleWizard::Weekdays);
    screen.NextWizardStep();
    screen.NextWizardStep();
    length.SetValue(30);
    EXPECT_EQ(screen.CurrentFastLengthValue(), 24);
}

TEST_F(ScheduleTest, ActivatingADayThatALongFastCoversIsRefused)
{
    // The day before decides by its length, even when it is inactive itself: 48 hours reach
    // Tuesday, 24 do not.
    struct Case {
        QString monday;
        bool refused;
    };
    const Case cases[] = {{"20,0,48,Active", true}, {"20,0,48,Inactive", true}, {"20,0,24,Active", false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.monday.toStdString());
        IldrunSchedule& screen = Open("---|" + test.monday + "|8,0,8,Inactive|---|---|---|---", 2);
        ASSERT_TRUE(screen.IsActiveButtonShown());
        EXPECT_FALSE(screen.CurrentFastActive());
        EXPECT_FALSE(screen.Dial()->AreHandlesShown()) << "an inactive day has no handles";
        screen.SetDayActiveOrInactive();
        Settle();
        if (test.refused) {
            EXPECT_EQ(Top<Popup>().Title(), "Overlapping Fast");
            EXPECT_TRUE(Top<Popup>().Message().startsWith("Sorry, you have an overlapping fast on this day."));
            Answer(1);
            EXPECT_FALSE(screen.CurrentFastActive());
            EXPECT_EQ(Stored()[2], "8,0,8,Inactive");
        } else {
            EXPECT_TRUE(screen.CurrentFastActive());
            EXPECT_EQ(Stored()[2], "8,0,8,Active");
            // Switching it off again always succeeds.
            screen.SetDayActiveOrInactive();
            EXPECT_EQ(Stored()[2], "8,0,8,Inactive");
        }
        screen.PopFromStack();
        Settle();
    }
}

TEST_F(ScheduleTest, TheAllDaySwitchTogglesBetweenADayAndEightHours)
{
    IldrunSchedule& screen = Open("---|6,0,16,Active|6,0,30,Active|---|---|---|---", 1);
    EXPECT_TRUE(screen.Dial()->IsAllDayShown());
    EXPECT_FALSE(screen.Dial()->IsAllDayOn());
    // Turning the switch on drops the length of 16; turning it off gives a fixed 8 rather than the
    // old value.
    screen.AllDayButtonTapped();
    EXPECT_EQ(Stored()[1], "6,0,24,Active");
    EXPECT_TRUE(screen.Dial()->IsAllDayOn());
    EXPECT_FALSE(screen.Dial()->AreHandlesShown());
    screen.AllDayButtonTapped();
    EXPECT_EQ(Stored()[1], "6,0,8,Active");

    // Tuesday's 30 hours exceed a day, so the switch is hidden and a tap on it leaves the entry as
    // it is.
    screen.DayTapResult(2);
    EXPECT_FALSE(screen.Dial()->IsAllDayShown());
    screen.AllDayButtonTapped();
    EXPECT_EQ(Stored()[2], "6,0,30,Active");
}

TEST_F(ScheduleTest, DamagedEntriesShowAsEmptyDays)
{
    // In order: too few fields, a start that is no number, a negative minute, and an hour of 24,
    // which is accepted. Days 4 to 6 have no entry at all.
    IldrunSchedule& screen = Open("7,0|x,0,16,Active|6,-5,16,Active|24,0,16,Active", 0);
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        screen.DayTapResult(day);
        EXPECT_TRUE(screen.IsEmptyDay());
        EXPECT_EQ(screen.TotalText(), "--");
        EXPECT_EQ(screen.Strip()->CalendarDay(day)->HourText(), "--");
    }
    // A missing day is empty too; hour 24 is midnight at the start of its day.
    screen.DayTapResult(6);
    EXPECT_TRUE(screen.IsEmptyDay());
    screen.DayTapResult(3);
    EXPECT_EQ(screen.CurrentStartHourValue(), 0);
    EXPECT_EQ(screen.StartText(), "00:00");
    EXPECT_EQ(screen.EndText(), "16:00");
}

TEST_F(ScheduleTest, TheHandlesMoveTheEndsOfTheFastOneHourAFrame)
{
    // add picks the handle, true for the end and false for the start; touched is the hour under
    // the pointer. The end is start plus length, modulo 24, so 20 and 16 end at 12. Moving the
    // start keeps the end where it is: from 20 to 19 the length grows from 16 to 17. One call
    // moves a handle by at most an hour, however far away the touched mark is, and a move that
    // would make the length 0 or 24 is dropped.
    struct Case {
        const char* what;
        bool add;
        int start, length, touched;
        int newStart, newLength;
    };
    const Case cases[] = {
        {"end one hour on", true, 20, 16, 13, 20, 17},
        {"end one hour back", true, 20, 16, 11, 20, 15},
        {"end on its own hour", true, 20, 16, 12, 20, 16},
        {"end from 00:00 back to 23:00", true, 16, 8, 23, 16, 7},
        {"end from 23:00 on to 00:00", true, 15, 8, 0, 15, 9},
        {"start one hour back", false, 20, 16, 19, 19, 17},
        {"start from 00:00 back to 23:00", false, 0, 8, 23, 23, 9},
        {"start from 23:00 on to 00:00", false, 23, 8, 0, 0, 7},
        {"the shortest fast stays an hour", false, 23, 1, 0, 23, 1},
        {"a skipped mark moves the start by an hour", false, 20, 16, 17, 19, 17},
        {"a skipped mark moves the end by an hour", true, 20, 16, 15, 20, 17},
        {"the longest stays below a day", false, 5, 23, 4, 5, 23},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        IldrunSchedule& fresh =
            Open(QString("---|%1,0,%2,Active|---|---|---|---|---").arg(test.start).arg(test.length), 1);
        fresh.AdjustTowards(test.add, test.touched);
        EXPECT_EQ(fresh.CurrentStartHourValue(), test.newStart);
        EXPECT_EQ(fresh.CurrentFastLengthValue(), test.newLength);
        EXPECT_EQ(Stored()[1], QString("%1,0,%2,Active").arg(test.start).arg(test.length)) << "stored on release";
        fresh.PopFromStack();
        Settle();
    }
}

TEST_F(ScheduleTest, ADragFollowsThePointerFrameByFrameAndStoresOnRelease)
{
    IldrunSchedule& screen = Open("---|20,0,16,Active|---|---|---|---|---", 1);
    EXPECT_TRUE(screen.Dial()->AreHandlesShown());
    // The mark of 15:00 lies on the dial where the pointer is: the end of the fast follows it one hour a frame.
    const QPointF fifteen = ScheduleDial::HourMarkPosition(14);
    // Index 14 gives the mark of 15:00, one hour more than the index. Scaling by 0.9 moves the
    // point off the mark but keeps its direction, which decides the hour.
    EXPECT_EQ(ScheduleDial::NearestHour(fifteen * 0.9), 15);
    EXPECT_EQ(ScheduleDial::NearestHour({0, -1}), 0) << "the top is midnight";
    // The pointer has to be placed before the handle is taken, because the frames that follow move
    // the handle towards it.
    screen.PointerMoved(fifteen.x(), fifteen.y());
    screen.ChangeClockHourTapped(true);
    StepFrames(2);
    EXPECT_GT(screen.CurrentFastLengthValue(), 16);
    EXPECT_LT(screen.CurrentFastLengthValue(), 19) << "one hour a frame";
    // The end goes from 12:00 to 15:00, so the length stops at 16 + 3 = 19 although more frames
    // pass.
    StepFrames(5);
    EXPECT_EQ(screen.CurrentFastLengthValue(), 19);
    EXPECT_EQ(screen.CurrentStartHourValue(), 20);
    EXPECT_EQ(screen.EndText(), "15:00");
    EXPECT_EQ(Stored()[1], "20,0,16,Active") << "nothing is stored while the handle is held";
    screen.PointerReleased();
    StepFrames(2);
    EXPECT_EQ(Stored()[1], "20,0,19,Active");
    EXPECT_EQ(screen.Strip()->CalendarDay(1)->HourText(), "19");
}

TEST_F(ScheduleTest, TheWizardOpensOnAnEmptyDayAtTheCurrentHour)
{
    // The wizard's date and its proposed start come from this clock; the 20 minutes are dropped,
    // so 14:20 proposes 14:00.
    Clock::Set(DateTime(2026, 3, 11, 14, 20)); // A Wednesday.
    IldrunSchedule& screen = Open("---|20,0,16,Active|---|---|12,0,8,Inactive|---|---", 3);
    screen.LoadScheduleWizard();
    EXPECT_EQ(screen.Wizard()->DayText(), "Wednesday");
    EXPECT_EQ(screen.Wizard()->SummaryDateText(), "(03/11)");
    EXPECT_EQ(screen.Wizard()->OneDayText(), "Wednesday");
    EXPECT_EQ(screen.Wizard()->StartText(), "14:00");
    EXPECT_EQ(screen.CurrentFastLengthValue(), 16);
    // The pages are type, start, length and summary; the fourth step from the first page is the
    // Save.
    screen.NextWizardStep();
    screen.NextWizardStep();
    EXPECT_EQ(screen.LengthControl()->Value(), 16);
    screen.NextWizardStep();
    EXPECT_EQ(screen.Wizard()->NextText(), "Save");
    EXPECT_EQ(screen.Wizard()->FinalLengthText(), "16");
    // 14 + 16 = 30, which is 6 on the next day.
    EXPECT_EQ(screen.Wizard()->EndText(), "06:00");
    screen.NextWizardStep();
    EXPECT_EQ(Stored()[3], "14,0,16,Active");
}

TEST_F(ScheduleTest, GroupsCopyTheEditedDayOnSave)
{
    // edited is the day the wizard works on for that type: Monday for Weekdays, Sunday for
    // Weekends, and for EveryDay the opened Thursday. Save copies its entry over the group and
    // leaves the days outside it alone.
    struct Case {
        QString type;
        int edited;
        QString after;
    };
    const Case cases[] = {
        {ScheduleWizard::Weekdays, 1,
         "---|12,0,20,Active|12,0,20,Active|12,0,20,Active|12,0,20,Active|12,0,20,Active|9,0,8,Active"},
        {ScheduleWizard::Weekends, 0, "12,0,20,Active|20,0,16,Active|---|12,0,8,Inactive|---|---|12,0,20,Active"},
        {ScheduleWizard::EveryDay, 4,
         "12,0,20,Active|12,0,20,Active|12,0,20,Active|12,0,20,Active|12,0,20,Active|12,0,20,Active|12,0,20,Active"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type.toStdString());
        IldrunSchedule& screen = Open("---|20,0,16,Active|---|12,0,8,Inactive|---|---|9,0,8,Active", 4);
        screen.LoadScheduleWizard();
        screen.ChangeSchedType(test.type);
        EXPECT_EQ(screen.CurrentDayValue(), test.edited);
        EXPECT_EQ(screen.Wizard()->DayText(), test.type);
        // A group has no single date, so the summary shows none.
        EXPECT_EQ(screen.Wizard()->SummaryDateText(), "");
        screen.NextWizardStep();
        screen.StartTimeInput(true);
        Settle();
        Enter("12");
        screen.NextWizardStep();
        screen.LengthControl()->SetValue(20);
        SaveFromLengthPage(screen);
        EXPECT_EQ(User().IldrunSchedule(), test.after);
        screen.PopFromStack();
        Settle();
    }
}

TEST_F(ScheduleTest, CancelAndChangesOfTypeOrDayUndoTheWholeWorkingCopy)
{
    constexpr char Before[] = "---|---|---|---|---|20,0,16,Active|12,0,8,Active";
    // Friday is opened and Saturday has a fast of its own, so both an edit and its coverage can be
    // seen undone.
    IldrunSchedule& screen = Open(Before, 5);

    // An edit of the opened day is undone by a change of type.
    screen.LoadScheduleWizard();
    screen.NextWizardStep();
    screen.ChangeStartHour(true);
    EXPECT_EQ(screen.WeeklySchedule()[5], "21,0,16,Active");
    // The copy goes back to Before as a whole, and editing moves to Monday, the day that stands
    // for Weekdays.
    screen.ChangeSchedType(ScheduleWizard::Weekdays);
    EXPECT_EQ(screen.WeeklySchedule().join(u'|'), Before);
    EXPECT_EQ(screen.CurrentDayValue(), 1);
    screen.ChangeSchedType(ScheduleWizard::OneDay);
    EXPECT_EQ(screen.CurrentDayValue(), 5) << "back on the day the wizard opened for";

    // A length that covered Saturday, then Cancel from the first page: the copy is as the wizard found it.
    screen.NextWizardStep();
    // 30 hours from Friday change Saturday as well, so undoing must restore more than the edited
    // day.
    screen.LengthControl()->SetValue(30);
    EXPECT_EQ(screen.WeeklySchedule()[6], "12,0,8,Inactive");
    screen.PrevWizardStep();
    screen.PrevWizardStep();
    EXPECT_EQ(screen.Wizard()->CurrentStep(), 1);
    // Going back from the first page is the same as Cancel.
    screen.PrevWizardStep();
    EXPECT_FALSE(screen.Wizard()->IsShown());
    EXPECT_EQ(screen.WeeklySchedule().join(u'|'), Before);
    EXPECT_EQ(screen.CurrentFastLengthValue(), 16);
    EXPECT_EQ(User().IldrunSchedule(), Before);

    // Choosing another day in the list undoes the day left.
    screen.LoadScheduleWizard();
    screen.NextWizardStep();
    screen.ChangeStartHour(false);
    screen.TappedSchedDaySelect();
    Settle();
    // Selection 6 is Saturday; the hour taken off Friday must not survive the change of day.
    Top<ListSelectionPopup>().ChangeSelection(6);
    Top<ListSelectionPopup>().Submit();
    Settle();
    EXPECT_EQ(screen.CurrentDayValue(), 6);
    EXPECT_EQ(screen.WeeklySchedule().join(u'|'), Before);
    EXPECT_EQ(screen.Wizard()->StartText(), "12:00");
}

TEST_F(ScheduleTest, AmAndPmMoveTheStartByHalfADay)
{
    IldrunSchedule& screen = Open("---|21,0,16,Active|12,0,16,Active|---|---|---|---", 1);
    screen.LoadScheduleWizard();
    screen.NextWizardStep();
    // 21:00 is in the second half already, so asking for pm changes nothing; am takes off 12 and
    // gives 9.
    screen.SwapStartAMPM(false);
    EXPECT_EQ(screen.CurrentStartHourValue(), 21);
    screen.SwapStartAMPM(true);
    EXPECT_EQ(screen.Wizard()->StartText(), "09:00");
    EXPECT_FALSE(screen.Wizard()->IsAmStrong()) << "a 24-hour clock marks neither half";
    screen.CancelWizard();

    User().SetTwelveHourFormat(true);
    screen.DayTapResult(2);
    EXPECT_EQ(screen.StartText(), "12:00 pm") << "the main texts have a space before the half";
    screen.LoadScheduleWizard();
    screen.NextWizardStep();
    EXPECT_TRUE(screen.Wizard()->IsPmStrong());
    // Noon becomes midnight: hour 12 goes to 0, shown as 12:00am, and 16 hours later is 04:00pm.
    screen.SwapStartAMPM(true);
    EXPECT_EQ(screen.CurrentStartHourValue(), 0);
    EXPECT_EQ(screen.Wizard()->StartText(), "12:00am");
    EXPECT_TRUE(screen.Wizard()->IsAmStrong());
    EXPECT_EQ(screen.Wizard()->EndText(), "04:00pm");
}

TEST_F(ScheduleTest, AnInactiveDayStaysInactiveThroughTheWizard)
{
    // The wizard takes over the state of an existing entry, whereas an empty day is saved as
    // Active.
    IldrunSchedule& screen = Open("---|---|---|---|7,0,12,Inactive|---|---", 4);
    ToLengthPage(screen);
    screen.LengthControl()->SetValue(14);
    SaveFromLengthPage(screen);
    EXPECT_EQ(Stored()[4], "7,0,14,Inactive");
}

TEST_F(ScheduleTest, TheEditDialogClearsADay)
{
    IldrunSchedule& screen = Open(Week, 1);
    screen.EditButtonTapped();
    Settle();
    Answer(1);
    EXPECT_EQ(Stored()[1], "20,0,16,Active") << "Cancel changes nothing";
    screen.EditButtonTapped();
    Settle();
    Answer(2);
    // The cleared day becomes an empty entry rather than an inactive one, so its times are gone.
    EXPECT_EQ(Stored()[1], "---");
    EXPECT_TRUE(screen.IsEmptyDay());
    EXPECT_FALSE(screen.Wizard()->IsShown());
}

} // namespace
