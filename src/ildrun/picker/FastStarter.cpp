/*
 * Carries a fast from the chosen length to the running timer through a chain of dialogs and
 * callbacks, where each answer calls the next step. Begin may ask about a running fast, AskWeight
 * may ask for a weight, ActivateFast creates and stores the record, and GoToFastScreen makes it
 * the user's current fast. The choices wait in members between the steps, so Begin resets them for
 * each attempt. A fast to be replaced is ended only in the last step, so a declined or failed
 * start leaves it running.
 */
#include "ildrun/picker/FastStarter.h"

#include "backend/account/ConnectionMonitor.h"
#include "base/Numbers.h"
#include "engine/Waits.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Popup.h"

FastStarter::FastStarter(UIState& screen, Rules rules)
    : QObject(&screen)
    , m_screen(screen)
    , m_rules(std::move(rules))
{
}

void FastStarter::Begin(int hours)
{
    UIManager* manager = m_screen.Manager();
    // m_starting is set in ActivateFast and cleared by GoToFastScreen or a failed registration, so
    // a second request in between is ignored.
    if (m_starting || !manager || !LocalUser::Instance)
        return;
    m_fastTime = hours;
    // A weight entered for an earlier attempt belongs to that one.
    m_startingWeight = FastLog::NoWeight;
    // Otherwise a fast that the user agreed to end in an abandoned attempt would be ended by this
    // one.
    m_replaced = nullptr;
    // A length that starts nothing asks nothing of the running fast; its weight question is still asked first.
    const FastLogPtr running = LocalUser::Instance->CurrentFast;
    if (hours > 0 && running && running->FastActive()) {
        manager->ShowYesNoDialog("You are in the middle of a fast. Starting a new one ends it now.\n\nDo you want to "
                                 "end your current fast and start this one?",
                                 {this, &FastStarter::ReplaceAnswered}, "End Current Fast?");
        return;
    }
    AskWeight();
}

void FastStarter::ReplaceAnswered(int choice)
{
    // The fast is looked up again because it may have ended while the dialog was open. In that
    // case, as after any answer but Yes, nothing starts.
    const FastLogPtr running = LocalUser::Instance ? LocalUser::Instance->CurrentFast : nullptr;
    if (choice != Popup::Yes || !running || !running->FastActive())
        return;
    m_replaced = running;
    AskWeight();
}

void FastStarter::AskWeight()
{
    UIManager* manager = m_screen.Manager();
    if (!manager || !LocalUser::Instance)
        return;
    // Fasts below the user's minimum length skip the question and start with NoWeight.
    if (m_fastTime < LocalUser::Instance->MinimumWeightTime())
        return ActivateFast();
    manager->ShowYesNoDialog("Would you like to record your weight at the start and end of this fast?",
                             {this, &FastStarter::WeightAnswered}, "Record Weight");
}

float FastStarter::OfferedWeight() const
{
    const FastLogPtr latest = FastLogManager::Instance ? FastLogManager::Instance->LatestLog() : nullptr;
    if (latest && latest->StartWeight() > 0) {
        const float pounds = latest->StartWeight();
        // Rounding comes before the conversion: 180.6 pounds becomes 181 and is then converted, so
        // a metric offer need not be a whole number.
        return BodyUnits::LbsToLocal(m_rules.roundEarlierWeight ? float(RoundToInt(pounds)) : pounds);
    }
    return LocalUser::Instance && LocalUser::Instance->UsesMetric() ? MetricDefaultWeight : m_rules.defaultPounds;
}

void FastStarter::WeightAnswered(int choice)
{
    UIManager* manager = m_screen.Manager();
    // Declining to record a weight does not cancel the fast; it starts without one.
    if (choice != Popup::Yes || !manager)
        return ActivateFast();
    NumberPopupText* popup = manager->PushNumericPopup("Starting Weight", {this, &FastStarter::WeightEntered});
    if (!popup)
        return;
    popup->Min = 1;
    popup->Max = 999;
    popup->StartingValue = OfferedWeight();
}

void FastStarter::WeightEntered(float weight)
{
    const bool metric = LocalUser::Instance && LocalUser::Instance->UsesMetric();
    // The record takes pounds whatever the user's unit is, so an entry of 85 kg is passed on as
    // about 187.
    m_startingWeight = metric ? BodyUnits::KGToPounds(weight) : weight;
    ActivateFast();
}

void FastStarter::ActivateFast()
{
    // Lengths of 0 or less end here, before a record exists or the loading state is shown.
    if (m_fastTime <= 0)
        return;
    m_starting = true;
    m_createdFast = std::make_shared<FastLog>(DateTime::UtcNow(), m_fastTime, m_startingWeight, false);
    if (Prepare)
        Prepare(*m_createdFast);
    // On the device before anything waits for the network, so that a restart offline keeps the fast.
    m_createdFast->Save();
    m_screen.LoadingMessage = "Saving fast...";
    m_screen.SetIsLoading(true);
    if (ConnectionMonitor::IsOnline()) {
        m_createdFast->Register({this, [this](const RecordPtr&, bool failed) { Registered(failed); }});
    } else {
        // The backend client registers it once it can.
        m_createdFast->Register();
        GoToFastScreenSoon();
    }
}

void FastStarter::Registered(bool failed)
{
    if (!failed) {
        GoToFastScreenSoon();
        return;
    }
    // Cleared so that Begin accepts another attempt. The fast that was to be replaced has not been
    // touched yet and goes on running.
    m_starting = false;
    // Nothing of a start that failed stays behind: neither its file nor, were it made after all, its backend object.
    if (const FastLogPtr failed = std::exchange(m_createdFast, nullptr))
        failed->Delete();
    if (UIManager* manager = m_screen.Manager())
        manager->ShowMessage("Sorry, something seems to have gone wrong with your fast. Please try again.", "OK",
                             m_rules.failureTitle);
    m_screen.SetIsLoading(false);
}

Routine FastStarter::GoToFastScreenSoon()
{
    // Waits FramesBeforeTimer frames, which is two, before the screen is handed over.
    for (int frame = 0; frame < FramesBeforeTimer; ++frame)
        co_await NextFrame();
    GoToFastScreen();
}

void FastStarter::GoToFastScreen()
{
    m_starting = false;
    m_screen.SetIsLoading(false);
    m_screen.LoadingMessage.clear();
    const FastLogPtr fast = m_createdFast;
    if (!fast || !LocalUser::Instance || !FastLogManager::Instance)
        return;
    // The fast that this one replaces ends as it begins, and goes to the history.
    if (const FastLogPtr replaced = std::exchange(m_replaced, nullptr); replaced && replaced->FastActive()) {
        // The old fast ends at the new one's start, not at the current time, so the two neither
        // overlap nor leave a gap.
        replaced->SetEndDate(fast->StartDate());
        replaced->SetFastActive(false);
        replaced->SetDirty(true);
        LocalUser::Instance->SetEndFastNotificationActive(false);
    }
    LocalUser::Instance->CurrentFast = fast;
    FastLogManager::Instance->AddObject(fast);
    IldrunToolbar* bar = IldrunToolbar::Instance;
    if (bar && !bar->IsOwnEdition())
        LocalUser::Instance->UpdateStatus();
    if (bar)
        bar->PushFast();
}
