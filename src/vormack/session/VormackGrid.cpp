/*
 * Runs the exercise session from set-up to its stored end. RefreshVormack either rebuilds the rows
 * of the active session or turns the user's current plan into a new one, registering its exercises
 * one at a time across frames. Changes in the rows lead to a delayed check that updates the
 * progress and, once all is done or skipped, shows the completion panel or asks whether to end.
 * CompleteVormack then stores the calories, raises the goals that were met and moves on to the day
 * log. Rows are rebuilt from the log's IDs, so the log must hold them before it becomes active.
 */
#include "vormack/session/VormackGrid.h"

#include "backend/account/ConnectionMonitor.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "common/fasting/FastSchedule.h"
#include "engine/Waits.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/session/ExerciseButton.h"
#include "vormack/session/SetRecorder.h"

#include <cmath>

namespace {

// A user schedule equal to this text makes CompleteVormack leave the schedule notifications alone.
constexpr char NoSchedule[] = "---|---|---|---|---|---|---";

// May be null, so callers test it before use.
VormackToolbar* Bar()
{
    return VormackToolbar::Instance;
}

/// The session that runs, if any.
ExerciseLogPtr ActiveSession()
{
    // The latest log counts only while its active flag is up. A session still being set up is
    // therefore not found here, and one that has ended no longer is.
    const ExerciseLogManager* sessions = ExerciseLogManager::Instance;
    const ExerciseLogPtr latest = sessions ? sessions->LatestExerciseLog() : nullptr;
    return latest && latest->ExerciseLogActive() ? latest : nullptr;
}

ExerciseDatabase* Database()
{
    return ExerciseDatabase::Instance;
}

} // namespace

VormackGrid::VormackGrid() = default;

VormackGrid::~VormackGrid()
{
    // However the set-up ends, the bar takes taps again.
    if (m_isSettingUp && Bar())
        Bar()->SetToolbarButtonsAs(true);
}

void VormackGrid::Awake()
{
    UIState::Awake();
    m_progress = 0;
}

void VormackGrid::Start()
{
    UIState::Start();
    // A frame after the push, so that whoever pushed the screen has chosen the plan.
    RefreshVormack();
}

bool VormackGrid::SwitchesShown() const
{
    return !Bar() || !Bar()->IsOwnEdition();
}

void VormackGrid::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // Before Start has run, the first build is still to come from RefreshVormack, so no rebuild is
    // queued here.
    if (HasStarted() && ActiveSession()) {
        RebuildNextFrame();
    }
    // A screen without rows counts as complete and sends no reminder. The call also refreshes the
    // progress.
    if (!ExercisesComplete() && Bar())
        Bar()->SendVormackNotification(1.5f, "Your vormack is still active, are you still exercising?",
                                       "Vormack Active");
}

void VormackGrid::OnSupression()
{
    UIState::OnSupression();
    // A screen that is merely covered stays on the stack and its set-up runs on. Once it has left
    // the stack, the routine is stopped, and the bar must be enabled here because the routine no
    // longer reaches the line that does it.
    if (!IsOnStack() && m_isSettingUp) {
        m_isSettingUp = false;
        m_settingUp.Stop();
        if (Bar())
            Bar()->SetToolbarButtonsAs(true);
        emit changed();
    }
}

Routine VormackGrid::RebuildNextFrame()
{
    co_await NextFrame();
    // The session may have ended during the awaited frame, so it is looked up again.
    if (ActiveSession())
        InstantiateExeciseLog();
}

void VormackGrid::RefreshVormack()
{
    if (ActiveSession())
        InstantiateExeciseLog();
    else
        InstantiateVormackBlueprint();
}

// Goes by the plan ID stored in the log and not by the user's current plan, so choosing another
// plan does not redirect a running session. A non-null result also means that the log and the
// database exist, which callers rely on.
VormackBlueprintPtr VormackGrid::SessionPlan() const
{
    if (!m_ExerciseLog || !Database())
        return nullptr;
    return Database()->GetVormack(m_ExerciseLog->MyVormackBlueprintID());
}

void VormackGrid::SetPlanName(const QString& name)
{
    Set(m_planName, name);
}

void VormackGrid::InstantiateExeciseLog()
{
    m_ExerciseLog = ActiveSession();
    if (!m_ExerciseLog)
        return;
    // A session whose plan was deleted is still shown, so that it can be ended.
    const VormackBlueprintPtr plan = SessionPlan();
    SetPlanName(plan ? plan->Name() : QString());
    SetUpButtonsByExerciseInstance();
}

void VormackGrid::SetUpButtonsByExerciseInstance()
{
    ClearButtons();
    std::vector<ExerciseInstancePtr> instances;
    for (const QString& id : m_ExerciseLog->ExerciseInstanceIDs()) {
        const ExerciseInstancePtr instance = Database() ? Database()->GetInstance(id) : nullptr;
        if (!instance) {
            Log::Error(Log::Model, "ExerciseInstance with ID " + id + " is null, skipping this ExerciseButton");
            continue;
        }
        instances.push_back(instance);
    }
    // Being stable, the sort keeps exercises with the same order index in the order of the log's
    // IDs.
    std::stable_sort(instances.begin(), instances.end(),
                     [](const auto& x, const auto& y) { return x->ExerciseOrderIndex() < y->ExerciseOrderIndex(); });
    for (const ExerciseInstancePtr& instance : instances)
        SetUpIndividualExerciseButton(instance);
    m_endPanel = true;
    // Called for the progress it refreshes; the completion itself is judged a frame later by the
    // check below.
    ExercisesComplete();
    emit changed();
    WaitOnCheckCompletion();
}

void VormackGrid::SetUpIndividualExerciseButton(const ExerciseInstancePtr& instance)
{
    const VormackBlueprintPtr plan = SessionPlan();
    const bool inPlan = plan && plan->ExerciseIDs().contains(instance->MyBlueprintID());
    auto* row = new ExerciseButton(this);
    row->Load(instance, inPlan);
    m_buttons.push_back(row);
    emit changed();
}

void VormackGrid::ClearButtons()
{
    // The view lets go of the rows first, so that none of its delegates is left bound to a gone row.
    const std::vector<ExerciseButton*> gone = std::exchange(m_buttons, {});
    emit changed();
    // Deletion waits for the event loop, so a row whose own handler led here is not destroyed
    // while that handler still runs.
    for (ExerciseButton* row : gone)
        row->deleteLater();
}

void VormackGrid::InstantiateVormackBlueprint()
{
    const VormackBlueprintPtr plan = LocalUser::Instance ? LocalUser::Instance->CurrentVormack : nullptr;
    // One real entry is enough: a plan of two empty slots and one exercise is set up, while one
    // with only empty slots ends in the message below.
    const bool any =
        plan && std::any_of(plan->Exercises.begin(), plan->Exercises.end(), [](const auto& e) { return e != nullptr; });
    if (any) {
        if (Bar())
            Bar()->SetToolbarButtonsAs(false);
        // Raised before the routine starts, because the routine lowers it at its end and both the
        // destructor and OnSupression use it to tell whether the bar has to be enabled again.
        m_isSettingUp = true;
        m_settingUp = HoldForRegistration();
        emit changed();
        return;
    }
    if (!Bar())
        return;
    Bar()->SetToolbarButtonsAs(true);
    Bar()->PopToDefault();
    Bar()->ShowMessage("Something went wrong with your Vormack. If issues persist, please contact our support team.",
                       "OK", "Apologies");
}

Routine VormackGrid::HoldForRegistration()
{
    // InstantiateVormackBlueprint has already checked the user and the plan, so neither is tested
    // here.
    const VormackBlueprintPtr plan = LocalUser::Instance->CurrentVormack;
    auto session = std::make_shared<ExerciseLog>(*plan);
    m_ExerciseLog = session;
    SetPlanName(plan->Name());
    if (ExerciseLogManager::Instance)
        ExerciseLogManager::Instance->AddObject(session);
    session->Register();
    co_await NextFrame();

    int counter = 0;
    // A copy, so that a change to the session's own list during one of the waits cannot disturb
    // the loop.
    const std::vector<ExerciseBlueprintPtr> entries = session->NewExerciseBlueprints;
    for (const ExerciseBlueprintPtr& entry : entries) {
        // An empty slot of the plan is passed over.
        if (!entry)
            continue;
        auto instance = std::make_shared<ExerciseInstance>(*entry);
        // The counter advances only for entries that become rows. A plan of an exercise, an empty
        // slot and another exercise, both unplaced at -1, gives places 0 and 1.
        if (instance->ExerciseOrderIndex() == -1)
            instance->SetExerciseOrderIndex(counter);
        session->NewExerciseInstances.push_back(instance);
        // Shared with the callback, since an answer may arrive after the wait has timed out and
        // this pass of the loop is over.
        auto failed = std::make_shared<bool>(false);
        instance->Register({this, [failed](RecordPtr, bool didFail) { *failed = didFail; }});
        if (!ConnectionMonitor::IsOnline()) {
            instance->SetDirty(true);
            co_await NextFrame();
        } else {
            // Ends on success, on failure or at the time limit. The waits follow one another, so
            // three unanswered registrations take up to 60 seconds before the session becomes
            // active.
            co_await Until([&instance, &failed] { return instance->Registered() || *failed; }, RegistrationSeconds);
            // A failed or unanswered registration keeps the record for the next upload.
            if (!instance->Registered())
                instance->SetDirty(true);
        }
        SetUpIndividualExerciseButton(instance);
        ++counter;
    }
    // The rows come in the plan's order, as they will after every rebuild.
    std::stable_sort(m_buttons.begin(), m_buttons.end(), [](const ExerciseButton* x, const ExerciseButton* y) {
        return x->MyInstance()->ExerciseOrderIndex() < y->MyInstance()->ExerciseOrderIndex();
    });
    co_await NextFrame();
    session->UpdateInstanceIDs();
    co_await NextFrame();
    // ActiveSession goes by this flag, so it is raised only after UpdateInstanceIDs: a rebuild
    // reads the rows from those IDs and would miss exercises without them.
    session->SetExerciseLogActive(true);
    session->SetDirty(true);
    if (ExerciseLogManager::Instance)
        ExerciseLogManager::Instance->SetLatestExerciseLogID(session->UniqueID());
    if (Bar())
        Bar()->SetToolbarButtonsAs(true);
    co_await NextFrame();
    m_isSettingUp = false;
    m_endPanel = true;
    ExercisesComplete();
    emit changed();
    WaitOnCheckCompletion();
}

// Progress is the average over all rows, but a row that is not complete adds nothing, however far
// along it is. With four rows, two of them complete at 1.0 and one half done, it is 2 / 4 = 0.5. A
// skipped row is not complete, so it keeps the result false and still counts in the divisor.
bool VormackGrid::ExercisesComplete()
{
    bool all = true;
    float sum = 0;
    for (const ExerciseButton* row : m_buttons) {
        all = all && row->IsComplete();
        if (row->IsComplete())
            sum += row->PercentageComplete();
    }
    float progress = sum / float(m_buttons.size());
    // Without rows the division is 0 / 0, which gives NaN; the progress is then 0 although the
    // function returns true.
    if (std::isnan(progress))
        progress = 0;
    Set(m_progress, std::clamp(progress, 0.0f, 1.0f));
    return all;
}

QString VormackGrid::ProgressText() const
{
    return FormatNumber(std::clamp(m_progress * 100, 0.0f, 100.0f), u"##0") + "% Complete!";
}

// Differs from ExercisesComplete only in accepting skipped rows. It is also true without rows,
// which is why the completion check leaves early on an empty list.
bool VormackGrid::AllExercisesCompletedOrSkipped() const
{
    return std::all_of(m_buttons.begin(), m_buttons.end(),
                       [](const ExerciseButton* row) { return row->IsComplete() || row->Skipped(); });
}

void VormackGrid::CheckAllExercisesComplete()
{
    WaitOnCheckCompletion();
}

Routine VormackGrid::WaitOnCheckCompletion()
{
    co_await NextFrame();
    const bool complete = ExercisesComplete();
    // The completion is announced once in the life of this screen, as nothing lowers the flag
    // again. The progress above is refreshed even then.
    if (m_completionShown || m_buttons.empty())
        co_return;
    if (complete) {
        m_completionShown = true;
        m_completionPanel = true;
        emit changed();
    } else if (AllExercisesCompletedOrSkipped() && Bar()) {
        // Set before the question opens, so that further checks while it is open do not stack a
        // second one. After a No, the session is ended through EndVormack.
        m_completionShown = true;
        QPointer<VormackGrid> self = this;
        Bar()->ShowYesNoDialog(
            "You've finished or skipped all your listed exercises. Would you like to end your vormack?",
            {this,
             [self](int val) {
                 if (self)
                     self->EndResponse(val);
             }},
            "End Vormack?");
    }
}

void VormackGrid::HideCompletionPanel()
{
    Set(m_completionPanel, false);
}

void VormackGrid::EndVormack()
{
    // A session without rows also counts as complete here and ends without a question.
    if (ExercisesComplete()) {
        CompleteVormack();
        return;
    }
    if (!Bar())
        return;
    QPointer<VormackGrid> self = this;
    Bar()->ShowYesNoDialog("Are you ready to end your current vormack?",
                           {this,
                            [self](int val) {
                                if (self)
                                    self->EndResponse(val);
                            }},
                           "End Vormack?");
}

void VormackGrid::EndResponse(int val)
{
    if (val == Popup::Yes)
        CompleteVormack();
}

void VormackGrid::CompleteVormack()
{
    // The session may have ended elsewhere while a question was open.
    const ExerciseLogPtr session = ActiveSession();
    if (!session)
        return;
    if (Bar())
        Bar()->SendVormackNotification(72, "Are you ready to get pumped up?", "Vormack Time!");
    if (Bar() && !Bar()->IsOwnEdition() && LocalUser::Instance && LocalUser::Instance->IldrunSchedule() != NoSchedule)
        FastSchedule::SetScheduledIldrunNotifications();
    // Lowered before the rest of the work, so that a second call finds no active session and stops
    // at the check above instead of raising the goals twice.
    session->SetExerciseLogActive(false);
    int total = 0;
    // Walks the log's IDs and not the rows, so calories are also counted for an exercise that has
    // no row on this screen. Raising its goals does need a complete row.
    for (const QString& id : session->ExerciseInstanceIDs()) {
        const ExerciseInstancePtr instance = Database() ? Database()->GetInstance(id) : nullptr;
        if (!instance) {
            Log::Error(Log::Model, "ExerciseInstance with ID " + id + " came back null");
            continue;
        }
        // The figure of the completed session is kept, whatever the body weight later becomes.
        const int calories = instance->CaloriesBurned();
        total += calories;
        instance->SetCalsBurned(calories);
        instance->SetDirty(true);
        const auto row = std::find_if(m_buttons.begin(), m_buttons.end(), [&](const ExerciseButton* button) {
            return button->MyInstance() && button->MyInstance()->UniqueID() == instance->UniqueID();
        });
        if (row != m_buttons.end() && (*row)->IsComplete() && !instance->Skipped())
            CheckBlueprintForIncrement(Database()->GetBlueprint(instance->MyBlueprintID()), instance);
    }
    session->SetSavedCaloriesBurned(total);
    session->SetDirty(true);
    // From here on SessionPlan gives null, so a late answer to the save question changes nothing.
    m_ExerciseLog = nullptr;
    emit changed();
    if (Bar()) {
        // Pops only itself: if another screen is on top by now, that one stays.
        if (Bar()->CurrentState() == this)
            Bar()->Pop();
        Bar()->PushDayLogReview();
    }
}

void VormackGrid::CheckBlueprintForIncrement(const ExerciseBlueprintPtr& exBlue, const ExerciseInstancePtr& exInst)
{
    if (!exBlue || !exInst)
        return;
    bool met = true;
    if (exInst->IsCardio()) {
        // Time and intensity must both reach their goals; distance matters only for an exercise
        // that uses it.
        met = exInst->Time() >= exBlue->GoalMinutes() && exInst->Intensity() >= exBlue->GoalIntensity()
              && (!exInst->UseDistance() || exInst->Distance() >= exBlue->GoalDistance());
    } else {
        const QStringList reps = exInst->Reps();
        // Each recorded set must reach the goal, extra ones included, and there must be enough of
        // them. For 3 sets of 10, the records 12, 10, 10 pass, while 10, 10, 9 fails on the last
        // set and 10, 10 on the number of sets. A text that is no number counts as 0.
        for (const QString& rep : reps)
            met = met && ParseInt(rep).value_or(0) >= exBlue->GoalReps();
        met = met && reps.size() >= exBlue->GoalSets();
        // Only a body-weight exercise must have reached its weight; a strength one copies the goal at each set.
        if (exInst->UsesBodyWeight())
            met = met && exInst->Weight() >= exBlue->GoalWeight();
    }
    if (!met)
        return;
    const QString type = exBlue->IncrementType();
    const float amount = exBlue->IncrementAmount();
    // Repetitions and sets are whole numbers, so an amount of 2.5 adds 2 to them but the full 2.5
    // to a weight, time, distance or intensity.
    const int whole = int(std::trunc(amount));
    if (type == u"Weight")
        exBlue->SetGoalWeight(exBlue->GoalWeight() + amount);
    else if (type == u"Reps")
        exBlue->SetGoalReps(exBlue->GoalReps() + whole);
    else if (type == u"Sets")
        exBlue->SetGoalSets(exBlue->GoalSets() + whole);
    else if (type == u"Time")
        exBlue->SetGoalMinutes(exBlue->GoalMinutes() + amount);
    else if (type == u"Distance")
        exBlue->SetGoalDistance(exBlue->GoalDistance() + amount);
    else if (type == u"Intensity")
        exBlue->SetGoalIntensity(exBlue->GoalIntensity() + amount);
    exBlue->SetDirty(true);
}

void VormackGrid::AddExercise()
{
    if (Bar())
        Bar()->PushExerciseSelector(nullptr);
}

void VormackGrid::SaveVormackBlueprint()
{
    // Without its plan the session has nowhere to save to.
    const VormackBlueprintPtr plan = SessionPlan();
    if (!Bar() || !plan)
        return;
    // Only the counts are compared: with three plan entries, a log of three exercises gets the
    // hint and a log of four gets the question.
    if (qsizetype(plan->Exercises.size()) >= m_ExerciseLog->ExerciseInstanceIDs().size()) {
        Bar()->ShowMessage("If you add new Exercises to this Exercise Log, you can also add them to this Vormack Plan "
                           "by tapping this button.",
                           "OK", "Save Vormack");
        return;
    }
    QPointer<VormackGrid> self = this;
    Bar()->ShowYesNoDialog("Would you like to save your new Exercises to this Vormack Plan?",
                           {this,
                            [self](int val) {
                                if (self)
                                    self->SaveVormackResponse(val);
                            }},
                           "Save Vormack?");
}

void VormackGrid::SaveVormackResponse(int val)
{
    // Looked up again, because the session may have ended or its plan may have been deleted while
    // the question was open.
    const VormackBlueprintPtr plan = SessionPlan();
    if (val != Popup::Yes || !plan || !m_ExerciseLog)
        return;
    std::vector<ExerciseBlueprintPtr> entries;
    for (const QString& id : m_ExerciseLog->ExerciseInstanceIDs()) {
        const ExerciseInstancePtr instance = Database()->GetInstance(id);
        if (const ExerciseBlueprintPtr entry = instance ? Database()->GetBlueprint(instance->MyBlueprintID()) : nullptr)
            entries.push_back(entry);
    }
    // Replaces the whole list with the log's exercises in the log's order. An exercise whose
    // record or plan entry can no longer be found drops out of the plan.
    plan->Exercises = entries;
    plan->SaveAllBlueprintIDs();
    InstantiateExeciseLog();
}

void VormackGrid::SaveSingleExerciseBlueprintToVormack(const QString& exBlueID)
{
    const ExerciseBlueprintPtr added = Database() ? Database()->GetBlueprint(exBlueID) : nullptr;
    const VormackBlueprintPtr plan = SessionPlan();
    if (!added || !plan)
        return;
    // The new entry goes to the front and the others keep their order: adding C to a plan of A and
    // B gives C, A, B.
    std::vector<ExerciseBlueprintPtr> entries{added};
    for (const QString& id : plan->ExerciseIDs()) {
        if (const ExerciseBlueprintPtr entry = Database()->GetBlueprint(id))
            entries.push_back(entry);
    }
    plan->Exercises = entries;
    plan->SaveAllBlueprintIDs();
    // Each row is told on loading whether its entry is among the plan's IDs, so the rows are
    // rebuilt after the plan has changed.
    InstantiateExeciseLog();
}

void VormackGrid::SwitchToIldrun()
{
    if (Bar())
        Bar()->SwitchToIldrun();
}

void VormackGrid::SwitchToDiets()
{
    if (Bar())
        Bar()->SwitchToDiets();
}

QVariantList VormackGrid::RowObjects() const
{
    QVariantList objects;
    // Stored as plain QObject pointers, which QML can read as objects. The list is a snapshot, so
    // each change to the rows has to emit changed for the view to fetch it again.
    for (QObject* object : m_buttons)
        objects.append(QVariant::fromValue(object));
    return objects;
}
