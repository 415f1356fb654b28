/*
 * Carries out the reset as a chain of routines: `Prompt` asks, `Run` has the server delete its
 * copy, then clears the device and restarts the app. `m_deleted` carries the server's answer from
 * the callback to `Run`, and stays empty when no answer comes in time. A failed deletion does not
 * stop the reset: the local data is cleared all the same, and the person is told before the
 * restart.
 */
#include "diet/menu/DiaryReset.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "backend/services/ServiceRecords.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"
#include "shell/startup/OfflineDiary.h"
#include "ui/dialogs/Dialogs.h"

namespace {

constexpr double ActivityLogSeconds = 15;
constexpr double DeletionSeconds = 60;

} // namespace

void DiaryReset::Prompt()
{
    UIManager* manager = m_screen->Manager();
    if (!ConnectionMonitor::IsOnline()) {
        manager->ShowMessage("Sorry, you'll need to be connected to the internet to reset to Day 1.", "OK", "Reset");
        return;
    }
    const QString question = QString("Are you sure you want to erase %1 days of progress? This will PERMANENTLY erase "
                                     "all of your day logs.")
                                 .arg(LocalUser::Instance->DayCount());
    const auto answered = [this](int choice) {
        // The network may have gone while the question was open; asking again says so.
        if (choice == Popup::Yes && ConnectionMonitor::IsOnline())
            Run();
        else if (choice == Popup::Yes)
            Prompt();
    };
    // `Yes` is the second label, "Delete". The call may give no popup, hence the test before it is
    // marked.
    if (Popup* popup = manager->ShowTwoChoiceDialog(question, {this, answered}, "Cancel", "Delete", "Reset Days"))
        popup->MarkDestructive();
}

Routine DiaryReset::Run()
{
    // While the screen is loading, the main menu swallows the back key, so the routine is not cut
    // off halfway.
    m_screen->SetIsLoading(true);
    // A diary that has no account yet is on this device alone.
    if (OfflineDiary::AwaitsAccount())
        m_deleted = true;
    else
        co_await DeleteFromServer();

    FoodLogManager::Instance->ClearAllLocalData();
    co_await NextFrameSoon();
    LocalUser::Instance->SetLastTouchedBy({});
    LocalUser::Instance->SetCurrentDayID({});
    // Time for those two to go up to the backend.
    co_await Seconds(1);

    // No answer counts as a failure, just like a refusal. The message has to come before `Reboot`,
    // which takes this screen away.
    if (!m_deleted.value_or(false))
        co_await ReportFailure();
    m_screen->SetIsLoading(false);
    m_screen->LoadingMessage.clear();
    UIManager::Reboot();
}

Routine DiaryReset::DeleteFromServer()
{
    m_screen->LoadingMessage = "Preparing to Delete Your Data...";
    // The count is read now, before the logs that it describes are erased.
    const QString info = "DayCount was " + QString::number(LocalUser::Instance->DayCount());
    const auto activity = std::make_shared<ActivityLog>("ResetFoodLogs", info);
    activity->Register();
    // The record gets up to 15 seconds to reach the server before the deletion is asked for.
    co_await Server::UntilSynced(activity, ActivityLogSeconds);

    m_screen->LoadingMessage = "Deleting Data From Servers";
    const auto finished = [this](bool success) {
        m_deleted = success;
        emit deletionAnswered();
    };
    FoodLogManager::Instance->DeleteAllData({this, finished});
    // Either answer ends the wait, success or failure; after 60 seconds it ends without one.
    const auto answered = [this] { return m_deleted.has_value(); };
    co_await Until(this, &DiaryReset::deletionAnswered, answered, DeletionSeconds);
}

Routine DiaryReset::ReportFailure()
{
    UIManager* manager = m_screen->Manager();
    const QPointer<Popup> message = manager->ShowMessage(
        "Your day logs could not all be deleted from the server, so some may come back. Please try again later.", "OK",
        "Reset");
    // The back key closes a message without an answer, and the app cannot go on without a day log.
    const auto closed = [message] { return !message || !message->IsOnStack(); };
    co_await Until(manager, &UIManager::currentStateChanged, closed);
}
