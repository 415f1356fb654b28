/*
 * Shows one finished exercise session at a time and lets the user page through them, edit their
 * details or delete them. `SetUpAllExerciseLogs` collects the sessions, `m_currentExLog` picks
 * one, and `Refresh` rebuilds the texts and rows from it before `DisplayCalories` settles the
 * total and announces the change. Edits open a dialog whose answer comes back to a `Take...`
 * method, which looks the session up again, stores the value and marks the session dirty. The rows
 * belong to the shown session only, so the row menu remembers an exercise by its id.
 */
#include "vormack/history/ExerciseLogsWindow.h"

#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "common/notes/DayNote.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

const QString NoLogsTitle = "No Vormacks";

bool Metric()
{
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

// Null both without a database and when the record is not held, which may only mean that it has
// not loaded yet. Callers skip such an id rather than treat it as deleted.
ExerciseInstancePtr HeldInstance(const QString& id)
{
    return ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetInstance(id) : nullptr;
}

} // namespace

ExerciseLogsWindow::ExerciseLogsWindow()
    : m_rows(new PerformedExerciseList(this))
{
    OptionsDropDown = Create<DropdownMenuSelector>(this);
    // `OnSelectedDropdownOption` compares the chosen text with these same constants, so an option
    // added here needs a branch there.
    OptionsDropDown->MenuData = {{EditCaloriesOption, "flame"}, {EditGoalOption, "pencil"}, {RemoveOption, "trash-2"}};
    connect(OptionsDropDown, &DropdownMenuSelector::dropdownSelected, this,
            &ExerciseLogsWindow::OnSelectedDropdownOption);
}

void ExerciseLogsWindow::Start()
{
    // Lets `OnUnsupressed` refresh from now on; before this the list has not been collected.
    m_started = true;
    SetUpAllExerciseLogs();
    ShowNewest();
}

void ExerciseLogsWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // What a dialog above changed shows at once.
    if (m_started && !m_allExerciseLogs.empty())
        Refresh();
}

// Collects the list from the start, leaving out sessions still in progress. `m_currentExLog` is
// not touched and may point past the new end, so `ShowNewest` follows each call.
void ExerciseLogsWindow::SetUpAllExerciseLogs()
{
    m_allExerciseLogs.clear();
    ExerciseLogManager* sessions = ExerciseLogManager::Instance;
    if (!sessions)
        return;
    for (const ExerciseLogPtr& session : sessions->GetAllExerciseLogsByDate()) {
        if (!session || session->ExerciseLogActive())
            continue;
        // Its set-up never ended, so it holds nothing to show.
        if (session->OriginalExerciseInstancesSaved() == 0) {
            sessions->DeleteObject(session);
            continue;
        }
        m_allExerciseLogs.push_back(session);
    }
}

void ExerciseLogsWindow::ShowNewest()
{
    // The last place in the list: 2 for three sessions, and -1 for none, which
    // `CurrentExerciseLog` turns into null.
    m_currentExLog = int(m_allExerciseLogs.size()) - 1;
    if (m_allExerciseLogs.empty())
        NoSessionsStep();
    else
        Refresh();
}

// Clears the rows and tells the view first, so the empty page is right whether or not the message
// follows. The stored flag keeps the message to a single showing.
void ExerciseLogsWindow::NoSessionsStep()
{
    m_dateEditable = false;
    m_rows->Replace({});
    NoExercisesShown = true;
    emit changed();
    if (SaveSystem::GetBool(TutorialKey))
        return;
    SaveSystem::SetBool(TutorialKey, true);
    Manager()->ShowMessage(
        "This is your Exercise Log History. When you complete Vormacks, you'll see them recorded here!", "OK",
        "No Exercises Logged");
}

// Null when the index lies outside the list. The test for a negative index has to come before the
// cast to size_t, which would turn -1 into a huge number.
ExerciseLogPtr ExerciseLogsWindow::CurrentExerciseLog() const
{
    if (m_currentExLog < 0 || m_currentExLog >= int(m_allExerciseLogs.size()))
        return nullptr;
    return m_allExerciseLogs[size_t(m_currentExLog)];
}

QString ExerciseLogsWindow::WeightText() const
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return {};
    // The session keeps pounds, and 0 stands for no weight recorded, which shows as dashes in the
    // user's unit.
    if (session->CurrentWeight() > 0)
        return BodyUnits::LbsToLocalString(session->CurrentWeight());
    return Metric() ? "--- kg" : "--- lbs";
}

QString ExerciseLogsWindow::NotesText() const
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return {};
    qsizetype written = 0;
    // Adds 1 for each note with something in it, so empty notes do not count: three notes of which
    // one is empty give "2 notes".
    for (const DayNote& note : DayNote::Parse(session->Notes()))
        written += !note.IsEmpty();
    return written == 0 ? QString("None yet") : written == 1 ? QString("1 note") : QString("%1 notes").arg(written);
}

QString ExerciseLogsWindow::SelfieText() const
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return {};
    return session->HasSelfie() ? "Taken" : "None yet";
}

// Rebuilds everything shown for the current session. It emits nothing itself: `changed` comes from
// `DisplayCalories` at its end, or from `NoSessionsStep` when there is no session.
void ExerciseLogsWindow::Refresh()
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return NoSessionsStep();
    m_dateEditable = true;
    const VormackBlueprintPtr plan =
        ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetVormack(session->MyVormackBlueprintID()) : nullptr;
    CurrentLogNameText = plan ? plan->Name() : "------------";
    CurrentLogNumberText = "Log " + QString::number(m_currentExLog + 1);
    CurrentLogDateText = DisplayDateTime::DateToCalendarFormat(session->StartExerciseDate(), true, true);

    // Keeps the stored total beside the one about to be worked out, so that `DisplayCalories` can
    // tell whether there is something new to store.
    TemporaryCalories = session->SavedCaloriesBurned();
    const bool overridden = session->HasOverrideCaloriesBurned();
    // The sum below starts from 0. With a typed total the rows are not summed, and the stored
    // figure is taken over after the loop.
    if (!overridden)
        TotalCalories = 0;

    std::vector<ExerciseInstancePtr> instances;
    for (const QString& id : session->ExerciseInstanceIDs())
        if (const ExerciseInstancePtr instance = HeldInstance(id))
            instances.push_back(instance);
    // Rows follow the exercises' order in the session; those with an equal index keep the order of
    // the session's id list.
    std::ranges::stable_sort(instances, {}, &ExerciseInstance::ExerciseOrderIndex);

    std::vector<PerformedExerciseButton> rows;
    int turn = 0;
    for (const ExerciseInstancePtr& instance : instances) {
        PerformedExerciseButton row;
        row.MyExercise = instance;
        int exNumber = 0;
        // Performed rows take the colors from 0 up to the one before `SkippedColor` and then start
        // over, so they never get the skipped color. A skipped row also sends the next performed
        // one back to 0.
        if (instance->Skipped()) {
            exNumber = PerformedExerciseButton::SkippedColor;
            turn = 0;
        } else {
            exNumber = turn;
            turn = (turn + 1) % PerformedExerciseButton::SkippedColor;
        }
        row.UpdateDisplay(exNumber);
        if (ExerciseDatabase::Instance && ExerciseDatabase::Instance->GetBase(instance->MyBaseExerciseID())) {
            row.Icon = instance->GetSprite().Url();
            // Once for each exercise, however often the session is shown again.
            if (const QString id = instance->UniqueID(); !m_iconListeners.contains(id)) {
                // The listener finds its row by id because the rows are replaced at every refresh,
                // and a pointer to one would soon dangle.
                m_iconListeners.insert(id);
                instance->OnUpdated(
                    m_rows, [this, id](BaseExercise& exercise) { m_rows->UpdateIcon(id, exercise.GetSprite().Url()); });
            }
        }
        if (!overridden)
            // A damaged figure may be as large as an int holds.
            TotalCalories = TruncateToInt(double(TotalCalories) + instance->CaloriesBurned());
        rows.push_back(std::move(row));
    }
    if (overridden)
        TotalCalories = TemporaryCalories;
    // Must be read before the next line, which moves the rows away.
    NoExercisesShown = rows.empty();
    m_rows->Replace(std::move(rows));
    DisplayCalories();
}

// Shows `TotalCalories` and stores it if it differs from the stored figure. Callers set both
// `TotalCalories` and `TemporaryCalories` first.
void ExerciseLogsWindow::DisplayCalories()
{
    if (TotalCalories <= 0) {
        CaloriesText = "No Calories Burned";
        // A total of zero or less hides the number, whose text keeps its former value until a
        // positive total comes.
        CalorieValueShown = false;
    } else {
        CaloriesText = "Est. Calories Burned: ";
        CalorieValueText = QString::number(TotalCalories);
        CalorieValueShown = true;
    }
    const ExerciseLogPtr session = CurrentExerciseLog();
    // Rows that have not loaded yet would shrink the stored total, so it follows the rows only once all are held.
    if (session && TotalCalories != TemporaryCalories
        && std::ranges::all_of(session->ExerciseInstanceIDs(), [](const QString& id) { return !!HeldInstance(id); })) {
        // If the rows now add up to 320 and 300 was stored, 320 is stored. `TemporaryCalories`
        // follows, so showing the same total again does not mark the session dirty.
        session->SetSavedCaloriesBurned(TotalCalories);
        TemporaryCalories = TotalCalories;
        session->SetDirty(true);
    }
    // The rows' own figures are shown only while the total is their sum; a typed total need not
    // match them.
    m_rows->ShowCalories(!session || !session->HasOverrideCaloriesBurned());
    emit changed();
}

// Steps towards the start of the list and stops at the first session instead of wrapping round.
void ExerciseLogsWindow::PreviousLog()
{
    if (m_allExerciseLogs.size() < 2 || m_currentExLog <= 0)
        return;
    --m_currentExLog;
    Refresh();
}

// Steps towards the end of the list and stops at the last session.
void ExerciseLogsWindow::NextLog()
{
    if (m_allExerciseLogs.size() < 2 || m_currentExLog >= int(m_allExerciseLogs.size()) - 1)
        return;
    ++m_currentExLog;
    Refresh();
}

// True means that there is no session and the user has been told, so the caller must return. The
// edit methods use `CurrentExerciseLog()` without a null check once this is false.
bool ExerciseLogsWindow::NoSessionMessage(const QString& message) const
{
    if (HasLog())
        return false;
    Manager()->ShowMessage(message, "OK", NoLogsTitle);
    return true;
}

void ExerciseLogsWindow::EditDate()
{
    if (NoSessionMessage("You can only change vormack dates once you've completed at least one vormack!"))
        return;
    Manager()->PushDateTimePicker(CurrentExerciseLog()->StartExerciseDate(), true, false,
                                  {this, &ExerciseLogsWindow::TakeDate});
}

// Moves the session and its held exercise records to the same date, so the two do not disagree.
// The list is not sorted again here, so the session keeps its place and its log number for now.
void ExerciseLogsWindow::TakeDate(DateTime date)
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return;
    session->SetStartExerciseDate(date);
    session->SetDirty(true);
    for (const QString& id : session->ExerciseInstanceIDs()) {
        if (const ExerciseInstancePtr instance = HeldInstance(id)) {
            instance->SetStartedInstanceDate(date);
            instance->SetDirty(true);
        }
    }
    Refresh();
}

void ExerciseLogsWindow::EditNote()
{
    if (NoSessionMessage("You can only enter notes once you've completed at least one vormack!"))
        return;
    // Only the session's id is handed over; the texts here catch up through the refresh when this
    // window is uncovered again.
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushNotesPopup(CurrentExerciseLog()->UniqueID());
}

void ExerciseLogsWindow::EditSelfie()
{
    if (NoSessionMessage("You can only take a selfie once you've completed at least one vormack!"))
        return;
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushSelfieWindow(CurrentExerciseLog()->UniqueID());
}

void ExerciseLogsWindow::EditWeight()
{
    if (NoSessionMessage("You can only enter your weight once you've completed at least one vormack!"))
        return;
    NumberPopupText* popup = Manager()->PushNumericPopup("Record your weight", {this, &ExerciseLogsWindow::TakeWeight});
    if (!popup)
        return;
    const float session = CurrentExerciseLog()->CurrentWeight();
    // Offers the session's own weight, then the user's current one, then 0. All are in pounds here
    // and are converted below for a metric user.
    const float pounds = session > 0 ? session : LocalUser::Instance ? LocalUser::Instance->CurrentWeightInLbs() : 0;
    const bool metric = Metric();
    popup->Min = metric ? 10 : 20;
    popup->Max = 999;
    popup->IncrementAmount = 0.1f;
    popup->StartingValue = metric ? BodyUnits::PoundsToKG(pounds) : pounds;
    popup->SetLabel(metric ? "KG" : "Lbs");
    popup->SetInputTypeToFloat();
}

// Takes the number in the unit the dialog showed and stores it in pounds: 80 kg becomes about
// 176.4.
void ExerciseLogsWindow::TakeWeight(float value)
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return;
    const float pounds = Metric() ? BodyUnits::KGToPounds(value) : value;
    session->SetCurrentWeight(pounds);
    // Only the last session of the list also sets the user's current weight, so correcting an old
    // one does not overwrite it. A session was found, so the list is not empty and `back()` is
    // valid.
    if (session == m_allExerciseLogs.back() && LocalUser::Instance)
        LocalUser::Instance->SetCurrentWeightInLbs(pounds);
    session->SetDirty(true);
    emit changed();
}

void ExerciseLogsWindow::EditTotalCalories()
{
    if (!HasLog()) {
        Log::Error(Log::Ui, "Programmer Error: Current Exercise is NULL!");
        return;
    }
    if (NumberPopupText* popup =
            Manager()->PushNumericPopup("Edit Total Calories", true, {this, &ExerciseLogsWindow::TakeTotal}))
        popup->StartingValue = float(TotalCalories);
}

// A typed total replaces the sum of the rows until a row's calories are edited or the sum itself
// is typed. With rows adding up to 320, typing 400 sets the override and typing 320 removes it.
void ExerciseLogsWindow::TakeTotal(int value)
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session) {
        Log::Error(Log::Ui, "Programmer Error: Current Exercise is NULL!");
        return;
    }
    const int sum = ExerciseLogManager::CalculateCalorieBurnedSum(session.get());
    TotalCalories = value;
    if (value == sum) {
        session->SetHasOverrideCaloriesBurned(false);
    } else {
        session->SetHasOverrideCaloriesBurned(true);
        session->SetOverrideCalorieBurnedValue(float(value));
    }
    session->SetSavedCaloriesBurned(value);
    // Matches the figure just stored, so `DisplayCalories` finds no difference and does not store
    // it again.
    TemporaryCalories = value;
    session->SetDirty(true);
    DisplayCalories();
}

void ExerciseLogsWindow::ConfirmDeleteExerciseLog()
{
    if (!HasLog())
        return;
    Manager()->ConfirmLoss("Delete " + CurrentLogNumberText + " and the exercises recorded in it?", "Delete Vormack?",
                           {this, [this] { DeleteExerciseLog(); }});
}

// Deletes the exercise records before the session, whose id list is what names them. The local
// pointer keeps the session alive until this method ends, even after the manager lets go of it.
void ExerciseLogsWindow::DeleteExerciseLog()
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return;
    if (ExerciseDatabase* exercises = ExerciseDatabase::Instance)
        for (const QString& id : session->ExerciseInstanceIDs())
            exercises->DeleteObjectByID(id);
    if (ExerciseLogManager::Instance)
        ExerciseLogManager::Instance->DeleteObject(session);
    // The history opens afresh, on the newest of those left.
    SetUpAllExerciseLogs();
    ShowNewest();
}

// Takes the exercise out of the session and deletes its record. The refresh then lowers a summed
// total, while a typed one stays as it was.
void ExerciseLogsWindow::DeleteExerciseInstanceInLog(const QString& id)
{
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!session)
        return;
    // An id whose record is not held stays listed: it may only not have loaded yet.
    if (HeldInstance(id)) {
        // Works on a copy of the id list, which has to be set back on the session to take effect.
        // A held record also proves that the database exists, so it is used below without a check.
        QStringList ids = session->ExerciseInstanceIDs();
        ids.removeAll(id);
        session->SetExerciseInstanceIDs(ids);
        ExerciseDatabase::Instance->DeleteObjectByID(id);
    }
    session->SetDirty(true);
    Refresh();
}

// Searches the present rows each time, as they may have been rebuilt while the menu or a dialog
// was open. Null when the row is gone, for example after paging to another session.
ExerciseInstancePtr ExerciseLogsWindow::SelectedInstance() const
{
    for (const PerformedExerciseButton& row : m_rows->Rows())
        if (row.Id() == m_selectedOptionDropdown)
            return row.MyExercise;
    return nullptr;
}

void ExerciseLogsWindow::OpenRowOptions(const QString& id, QObject* button)
{
    // Remembered before the menu opens, because the menu reports only the chosen text and not the
    // row it belongs to.
    m_selectedOptionDropdown = id;
    OptionsDropDown->SpawnDropdownButtons();
    OptionsDropDown->OpenDownMenu(button);
}

void ExerciseLogsWindow::ShowRowDescription(const QString& id) const
{
    for (const PerformedExerciseButton& row : m_rows->Rows()) {
        if (row.Id() == id) {
            row.ShowDescription();
            return;
        }
    }
}

// Acts on the row whose menu was opened last. A text that matches none of the options does
// nothing.
void ExerciseLogsWindow::OnSelectedDropdownOption(const QString& text)
{
    const ExerciseInstancePtr instance = SelectedInstance();
    if (!instance)
        return;
    if (text == EditCaloriesOption) {
        if (NumberPopupText* popup =
                Manager()->PushNumericPopup(EditCaloriesOption, true, {this, &ExerciseLogsWindow::TakeRowCalories}))
            popup->StartingValue = float(instance->CaloriesBurned());
    } else if (text == EditGoalOption) {
        if (VormackToolbar::Instance)
            VormackToolbar::Instance->PushEditExerciseInstance(instance);
    } else if (text == RemoveOption) {
        DeleteExerciseInstanceInLog(instance->UniqueID());
    }
}

// Typing one row's calories drops any typed session total, so the total goes back to being the sum
// of the rows.
void ExerciseLogsWindow::TakeRowCalories(int value)
{
    const ExerciseInstancePtr instance = SelectedInstance();
    const ExerciseLogPtr session = CurrentExerciseLog();
    if (!instance || !session)
        return;
    instance->SetOverrideCalories(true);
    instance->SetCalsBurned(value);
    instance->SetDirty(true);
    session->SetHasOverrideCaloriesBurned(false);
    // Comes after the row has its new value, so that the stored sum is worked out from it.
    session->SetSavedCaloriesBurned(ExerciseLogManager::CalculateCalorieBurnedSum(session.get()));
    session->SetDirty(true);
    Refresh();
}

// Does nothing while there is no toolbar, since the toolbar is what opens the selection.
void ExerciseLogsWindow::ActivateSelect()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushVormackSelect();
}
