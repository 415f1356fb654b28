/*
 * Turns signals of the account, the server and the local user into dialogs on this scene's
 * manager, and hands the answers back through callbacks. Awake makes the connections, for those of
 * the three objects that exist at that moment. Each handler checks IsCurrent before it shows
 * anything, so a relay whose manager is not the current one stays silent.
 */
#include "ui/dialogs/PromptRelay.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/SaveableSyncObject.h"
#include "backend/records/Server.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

void PromptRelay::Awake()
{
    if (FitnessUser* account = FitnessUser::Instance) {
        // While one question is running, a further request is dropped, so two password dialogs
        // never stand on top of each other.
        connect(account, &FitnessUser::passwordRequested, this, [this](const QString& message, const QString& title) {
            if (IsCurrent() && !m_passwordQuestion.IsRunning())
                m_passwordQuestion = AskForPassword(message, title);
        });
        // The question came before this scene did, and went unanswered with the last one.
        if (account->IsAwaitingPassword())
            account->PromptForPassword();
    }
    // The first failed save is awaited by a routine, while refused uploads come through a lasting
    // connection and are limited by a flag.
    if (const Server* server = Server::Instance) {
        ReportFirstFailedSave(server);
        connect(server, &Server::uploadRefused, this, &PromptRelay::ReportRefusedUpload);
    }
    if (const LocalUser* user = LocalUser::Instance) {
        connect(user, &LocalUser::goalChoiceNeeded, this, &PromptRelay::AskForGoal);
        connect(user, &LocalUser::defaultGoalCreated, this, &PromptRelay::OfferGoalViewer);
    }
}

bool PromptRelay::IsCurrent() const
{
    return UIManager::ManagerInstance == m_manager;
}

// The texts are taken by value, because the routine goes on after the signal that passed them by
// reference has returned.
Routine PromptRelay::AskForPassword(QString message, QString title)
{
    // Someone who is typing finishes first, so that no text lands in the wrong field.
    co_await Until(m_manager, &UIManager::currentStateChanged,
                   [this] { return !qobject_cast<StringPopup*>(m_manager->CurrentState()); });
    // Looked up after the wait, since the account may have gone in the meantime.
    FitnessUser* account = FitnessUser::Instance;
    StringPopup* popup = account ? m_manager->PushPasswordPopup(message, title) : nullptr;
    if (!popup)
        co_return;
    // The routine is stopped before the account gets the answer. If the account then asks again at
    // once, the handler in Awake would otherwise still find the question running and drop the
    // request.
    popup->OnClosedCallback = {account, [this, account](QString password) {
                                   m_passwordQuestion.Stop();
                                   account->PasswordSet(password);
                               }};
    popup->OnCancelledCallback = {account, [this, account] {
                                      m_passwordQuestion.Stop();
                                      account->PasswordCancelled();
                                  }};
    // Keeps the question running for as long as the popup exists; one that goes away without
    // either callback also makes room for the next request.
    co_await Signal(popup, &QObject::destroyed);
}

/// Once is enough: on a full disk every write fails.
Routine PromptRelay::ReportFirstFailedSave(const Server* server)
{
    // The routine ends after this one wait, so a failure that comes while another manager is
    // current uses up the report as well.
    const bool failed = co_await Signal(server, &Server::saveFailed);
    if (failed && IsCurrent())
        m_manager->ShowMessage("Your latest change could not be saved on this device. Its storage may be full.\n\n"
                               "Please free some space, or changes may be lost when the app is closed.",
                               "OK", "Unable to Save");
}

/// Once is enough: the next picture meets the same allowance.
void PromptRelay::ReportRefusedUpload(const QString& reason)
{
    // The order matters: a relay that is not current returns before the exchange and can still
    // report a later refusal. The exchange yields the old value, false the first time and true
    // from then on.
    if (!IsCurrent() || std::exchange(m_toldRefusedUpload, true))
        return;
    m_manager->ShowMessage("A picture could not be stored on the server, so it is kept on this device only.\n\n"
                               + (reason.isEmpty() ? QString("The server refused it.") : reason),
                           "OK", "Picture Not Uploaded");
}

void PromptRelay::AskForGoal(const QString& message, const QStringList& goalIDs, const QStringList& displayNames)
{
    ListSelectionPopup* popup = IsCurrent() ? m_manager->PushListSelectionPopup({}) : nullptr;
    if (!popup)
        return;
    popup->SetRichMessage(message);
    // The goal's ID travels as the row's tag, so the choice returns the ID and not the name shown.
    // The first goal starts highlighted, and one tap on it chooses it.
    for (int index = 0; index < goalIDs.size(); ++index)
        popup->AddData(displayNames.value(index), goalIDs[index], index == 0);
    LocalUser* user = LocalUser::Instance;
    popup->OnSelectedCallback = {user, [user](QVariant goalID) { user->SingleGoalSelected(goalID.toString()); }};
    // The new day waits for an answer, so closing the list keeps the first goal.
    popup->OnDismissedCallback = {user, [user] { user->SingleGoalSelected({}); }};
}

void PromptRelay::OfferGoalViewer(const QString& title, const QString& question)
{
    // The screen is looked for before the question is put, so that a yes always has somewhere to
    // lead. The name is captured by value, as the answer comes after this method has returned.
    const QString viewer = "NutritionGoalViewerWindow";
    if (IsCurrent() && UIManager::HasScreen(viewer))
        m_manager->Confirm(question, title, {this, [this, viewer] { m_manager->Push(viewer); }});
}
