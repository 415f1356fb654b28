/*
 * Listens to the account, the server and the user model, and turns their signals into dialogs on
 * whichever UI manager is current. The password prompt opens at once, since the start scene may
 * ask for it too. The other two dialogs are routines that wait until an edition's manager has
 * taken over, and the goal question checks afterwards that it still applies.
 */
#include "shell/startup/AppPrompts.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "model/user/LocalUser.h"
#include "shell/startup/StartupUIManager.h"
#include "ui/dialogs/Dialogs.h"

void AppPrompts::Awake()
{
    connect(FitnessUser::Instance, &FitnessUser::passwordRequested, this, &AppPrompts::AskForPassword);
    // The flag is never reset, so however many saves fail, one dialog is shown for the life of
    // this component.
    connect(Server::Instance, &Server::OnSaveFailed, this, [this] {
        if (!std::exchange(m_failedSaveReported, true))
            ReportFailedSave();
    });
    connect(LocalUser::Instance, &LocalUser::goalChoiceNeeded, this, &AppPrompts::AskForGoal);
}

Wait AppPrompts::UntilInEdition() const
{
    // Having no manager, as between two scenes, counts as not there yet, just like the start
    // scene's own manager.
    return Until(&m_current, &CurrentManager::changed,
                 [this] { return m_current.Manager() && !qobject_cast<StartupUIManager*>(m_current.Manager()); });
}

void AppPrompts::AskForPassword(const QString& message, const QString& title)
{
    if (m_passwordPrompt && m_passwordPrompt->IsOnStack())
        return;
    FitnessUser* account = FitnessUser::Instance;
    // With nowhere to show the prompt, the request is answered as cancelled, so the account is not
    // left waiting.
    if (!m_current.Manager())
        return account->PasswordCancelled();
    StringPopup* prompt = m_current.Manager()->PushPasswordPopup(
        message, title, {account, [account](QString password) { account->PasswordSet(password); }});
    prompt->OnCancelledCallback = {account, &FitnessUser::PasswordCancelled};
    m_passwordPrompt = prompt;
}

Routine AppPrompts::ReportFailedSave()
{
    // The screen that made the change may be about to pop whatever is on top.
    co_await NextFrameSoon();
    co_await UntilInEdition();
    m_current.Manager()->ShowMessage("Your latest change could not be saved on this device. Its storage may be full."
                                     "\n\nPlease free some space, or changes may be lost when the app is closed.",
                                     "OK", "Unable to Save");
}

Routine AppPrompts::AskForGoal(QString message, QStringList goalIDs, QStringList names)
{
    // The question belongs to this log. If another has become current by the time the dialog can
    // open, or while it is open, the question or its answer is dropped.
    const auto day = LocalUser::Instance->CurrentLog();
    co_await NextFrameSoon();
    co_await UntilInEdition();
    if (day != LocalUser::Instance->CurrentLog())
        co_return;

    UIManager* manager = m_current.Manager();
    // Shared with the callback, which fills it before the list closes. It stays empty when the
    // list is closed without a choice, and that empty ID is what the model then receives.
    const auto chosen = std::make_shared<QString>();
    const QPointer<UIState> list = manager->PushListSelectionPopup(
        message, names, 0, {this, [chosen, goalIDs](int index) { *chosen = goalIDs.value(index); }});
    co_await manager->UntilClosed(list);
    if (day == LocalUser::Instance->CurrentLog())
        LocalUser::Instance->SingleGoalSelected(*chosen);
}
