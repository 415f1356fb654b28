#pragma once

#include "base/AppInfo.h"
#include "base/Clock.h"
#include "common/fasting/FastSchedule.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "ildrun/schedule/CalendarDayBehavior.h"
#include "ildrun/schedule/IldrunSchedule.h"
#include "ildrun/schedule/ScheduleDial.h"
#include "ildrun/schedule/ScheduleWizard.h"
#include "ildrun/schedule/WeekStrip.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/numbers/InlineNumericUpDown.h"

/// The fast scene of a returning user on a 24-hour clock, with the schedule screen at hand. The clock stands on
/// Saturday 2026-03-07 10:30 until a test moves it.
class ScheduleFixture : public IldrunSandbox {
protected:
    void SetUp() override
    {
        // The scene's home screens belong to other areas: the schedule needs only its manager.
        AppInfo::Current().ProductName = "Ildrun";
        StartDiet();
        ASSERT_TRUE(RunUntil([] { return bool(IldrunToolbar::Instance); }, 30)) << "no fast scene";
        Settle();
        User().SetTwelveHourFormat(false);
    }

    static LocalUser& User() { return *LocalUser::Instance; }
    static QStringList Stored() { return User().IldrunSchedule().split(u'|'); }

    /// The screen on this stored schedule, with the weekday selected.
    IldrunSchedule& Open(const QString& schedule, int day)
    {
        User().SetIldrunSchedule(schedule);
        IldrunSchedule* screen = Bar().Push<IldrunSchedule>();
        Settle();
        screen->DayTapResult(day);
        return *screen;
    }
    /// The wizard on the selected day, at its length page.
    void ToLengthPage(IldrunSchedule& screen)
    {
        screen.LoadScheduleWizard();
        screen.NextWizardStep();
        screen.NextWizardStep();
        ASSERT_EQ(screen.Wizard()->CurrentStep(), 3);
    }
    /// The rest of the wizard from its length page: the summary, then Save.
    static void SaveFromLengthPage(IldrunSchedule& screen)
    {
        screen.NextWizardStep();
        screen.NextWizardStep();
        EXPECT_FALSE(screen.Wizard()->IsShown());
    }

    void Answer(int button)
    {
        Top<Popup>().ButtonPressed(button);
        Settle();
    }
    void Enter(const QString& number)
    {
        Top<NumberPopupText>().SetText(number);
        Top<NumberPopupText>().Complete();
        Settle();
    }
};
