/*
 * Sends the user's day logs as mail text, or asks support to send a spreadsheet instead.
 * `ExportDayLogs` asks for a first day, `RunExport` offers the spreadsheet when the range is too
 * long for a mail, and `DoExport` fetches days that only the backend has before composing the
 * text. Waiting is shown on `m_screen`, whose loading state the routines set and clear in pairs.
 * `HasExportedLogsToday` on the user makes a repeated export begin with the offer of a
 * spreadsheet.
 */
#include "daylog/export/DayLogExport.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "base/Log.h"
#include "daylog/export/ExportMail.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"
#include "support/SupportMessage.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/OrbiskHelper.h"

namespace {

const QString ExportTitle = "Export Day Logs";

} // namespace

void DayLogExport::Awake()
{
    m_sender = Create<SupportSender>(this);
}

void DayLogExport::ExportDayLogs()
{
    UIManager* manager = m_screen->Manager();
    if (LocalUser::Instance->HasExportedLogsToday) {
        const auto answered = [this](int choice) {
            if (choice == Popup::Yes) {
                RequestSpreadsheet();
            } else if (choice == Popup::No) {
                // Clearing the flag first lets the repeated call go on to the day prompt;
                // otherwise it would ask the same question again.
                LocalUser::Instance->HasExportedLogsToday = false;
                ExportDayLogs();
            }
        };
        manager->ShowYesNoDialog(
            "You recently tried to export your logs, some mail programs do not work with our export "
            "process. Would you like us to send you your logs?",
            {this, answered}, "Question");
        return;
    }
    NumberPopupText* popup = manager->PushNumericPopup("Export logs starting with day...", true,
                                                       {this, [this](int day) { RunExport(day); }});
    // No popup means nothing to set up, and the export ends here.
    if (!popup)
        return;
    popup->SetTitle(ExportTitle);
    popup->Min = 1;
    popup->Max = float(LocalUser::Instance->DayCount());
    popup->StartingValue = 1;
    popup->IncrementAmount = 1;
}

// Both ends count: with 120 days, starting at day 31 gives 120 - 31 + 1 = 90 logs. Closing the
// question with neither answer exports nothing.
void DayLogExport::RunExport(int startDay)
{
    const int days = LocalUser::Instance->DayCount() - startDay + 1;
    if (days <= LongestMail) {
        DoExport(startDay);
        return;
    }
    const auto chosen = [this, startDay](int choice) {
        if (choice == Popup::No)
            DoExport(startDay);
        else if (choice == Popup::Yes)
            RequestSpreadsheet();
    };
    m_screen->Manager()->ShowTwoChoiceDialog(
        "You have more than 90 Day Logs, great job!\n\nUnfortunately, most email programs won't support that much "
        "text. Would you like us to email you a spreadsheet of all your daily tressin instead?\n",
        {this, chosen}, "No, Just Send Logs", "Yes, Send Sheet", ExportTitle);
}

void DayLogExport::RequestSpreadsheet()
{
    const QString email = FitnessUser::Instance ? FitnessUser::Instance->Email() : QString();
    // The request needs an account as well as an address with an "@", because the address is where
    // the spreadsheet is to go.
    if (FitnessUser::Instance && FitnessUser::Instance->HasAccount() && email.contains(u'@')) {
        SaveSupportForSpreadsheetEmail(email);
        return;
    }
    m_screen->Manager()->ShowMessage(
        "We are unable to send daily tressin before you set up an account.\n\nPlease use Profile to set up an account, "
        "and we can then send you a spreadsheet of your daily tressin via email.\n",
        "OK", ExportTitle);
}

// The address is taken by value, as the routine goes on using it after the caller has returned.
Routine DayLogExport::SaveSupportForSpreadsheetEmail(QString email)
{
    m_screen->LoadingMessage = "Sending your spreadsheet request to support...";
    m_screen->SetIsLoading(true);
    co_await NextFrameSoon();
    const QString body = "Automatic Message: USER REQUESTED DAY LOG EXPORT TO [ " + email + " ].";
    co_await m_sender->Send(std::make_shared<SupportMessage>(email, body));
    // Only a request that went through keeps the loading message up for another half second; a
    // failure is reported without delay.
    if (m_sender->Sent())
        co_await Seconds(0.5);
    m_screen->SetIsLoading(false);
    m_screen->LoadingMessage.clear();
    // Taken from the screen before the stack goes home, so the thanks can be shown without going
    // through the screen again.
    UIManager* manager = m_screen->Manager();
    if (!m_sender->Sent()) {
        SupportSender::ShowSendingError(manager);
        co_return;
    }
    manager->PopToDefault();
    manager->ShowMessage("We will fulfill your request within the next 24 hours. Please keep an eye on your inbox, if "
                         "you don't hear from us within 24 hours check your spam folder.",
                         "OK", "THANK YOU");
}

Routine DayLogExport::DoExport(int val)
{
    co_await NextFrameSoon();
    // Day numbers start at 1, so 0 can stand for "no day is lacking".
    if (FirstDayNotHere(val) > 0) {
        co_await LoadExtraDays(val);
        if (!m_extraDaysLoaded)
            co_return;
    }
    // Set only once the days are at hand: an export given up during loading does not count as one
    // made today.
    LocalUser::Instance->HasExportedLogsToday = true;
    std::vector<DayLogPtr> logs;
    for (int day = val; day <= LocalUser::Instance->DayCount(); ++day) {
        // Days without a log are left out, and the rest stay in order from the oldest.
        if (const DayLogPtr log = FoodLogManager::Instance->GetLog(day))
            logs.push_back(log);
    }
    const QString text = ExportMail::ForUser().Text(logs);
    OrbiskHelper::MailSend(m_screen->Manager(), {{}, "My Food Logs", text, true}, ExportTitle);
}

// Offline it reports 0 at once, so an export without a connection uses the logs that the device
// has instead of waiting for a load.
int DayLogExport::FirstDayNotHere(int startDay)
{
    FoodLogManager* logs = FoodLogManager::Instance;
    if (!ConnectionMonitor::IsOnline())
        return 0;
    for (int day = startDay; day <= LocalUser::Instance->DayCount(); ++day) {
        if (logs->MayBeOnServerOnly(logs->DateOfDay(day)))
            return day;
    }
    return 0;
}

// A routine hands back no value, so the outcome is left in `m_extraDaysLoaded`, which `DoExport`
// reads right after the wait. It is false from the start until the days are found to be here.
Routine DayLogExport::LoadExtraDays(int startDay)
{
    Log::Debug(Log::Model, "LOADING EXTRA DAYS");
    m_extraDaysLoaded = false;
    m_screen->LoadingMessage = "Loading your older days...";
    m_screen->SetIsLoading(true);
    const Routine loading = FoodLogManager::Instance->AwaitExtendedDays(ExtraDaysSeconds);
    // Ends as soon as the load does, or after the time limit, whichever comes first.
    co_await Until([&loading] { return !loading.IsRunning(); }, ExtraDaysSeconds);
    m_screen->SetIsLoading(false);
    m_screen->LoadingMessage.clear();
    // A load that failed or ran out of time leaves the days that it did not bring as the backend's alone.
    const int missing = FirstDayNotHere(startDay);
    // Ends a load that outlasted the limit, so it does not run on after the result has been
    // decided.
    loading.Stop();
    m_extraDaysLoaded = missing == 0;
    if (!m_extraDaysLoaded)
        m_screen->Manager()->ShowMessage("There was an error retrieving your Day " + QString::number(missing)
                                             + " log. Please try again and contact support if problems persist.",
                                         "OK", "Error");
}
