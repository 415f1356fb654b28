/*
 * Runs one exercise row of a session: it shows the planned goals beside the recorded results and
 * writes the user's entries to the performed exercise. Goals come from the database entry that the
 * instance names, results from the instance itself. UpdateGoalsText fits the set recorders to the
 * goal and reloads their counts, then Evaluate derives the completion, skip and tap states from
 * them and signals the view. Dialog callbacks hold the row by a guarded pointer and check it
 * before use.
 */
#include "vormack/session/ExerciseButton.h"

#include "base/Numbers.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "vormack/goal/ExerciseGoalWindow.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/session/SetRecorder.h"
#include "vormack/session/VormackGrid.h"

#include <cmath>

namespace {

// The largest cardio entry, in the unit the user types, so a distance is limited before it is
// converted to miles.
constexpr float MostCardio = 999;

// Without a user the row uses miles and pounds.
bool Metric()
{
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

QString Short(float value)
{
    return GeneralText(value, NumberStyle::Device);
}

/// A stored repetition count; what is no number counts as none.
float RepsAt(const QStringList& reps, int index)
{
    // The record can be shorter than the goal's number of sets, for example just after a set was
    // added; the extra sets start at 0.
    if (index >= reps.size())
        return 0;
    return float(ParseInt(reps[index]).value_or(0));
}

} // namespace

ExerciseButton::ExerciseButton(VormackGrid* parent)
    : QObject(parent)
    , m_parent(parent)
{
}

ExerciseButton::~ExerciseButton() = default;

// Looked up by ID on each call instead of being kept, so the goal getters follow a changed entry.
// It is null without an instance or a database.
ExerciseBlueprintPtr ExerciseButton::Blueprint() const
{
    if (!m_instance || !ExerciseDatabase::Instance)
        return nullptr;
    return ExerciseDatabase::Instance->GetBlueprint(m_instance->MyBlueprintID());
}

// Without a plan entry the goal getters fall back to fixed figures, here 3 sets, and below 5 reps,
// a weight of 45, a distance of 1 and 10 minutes.
int ExerciseButton::GoalSets() const
{
    const ExerciseBlueprintPtr entry = Blueprint();
    return entry ? entry->GoalSets() : 3;
}

int ExerciseButton::GoalReps() const
{
    const ExerciseBlueprintPtr entry = Blueprint();
    return entry ? entry->GoalReps() : 5;
}

// In pounds; UpdateText converts it for display.
float ExerciseButton::GoalWeight() const
{
    const ExerciseBlueprintPtr entry = Blueprint();
    return entry ? entry->GoalWeight() : 45;
}

// In miles, like the distance recorded in the instance, so the two can be compared directly.
float ExerciseButton::GoalDistance() const
{
    const ExerciseBlueprintPtr entry = Blueprint();
    return entry ? entry->GoalDistance() : 1;
}

float ExerciseButton::GoalMinutes() const
{
    const ExerciseBlueprintPtr entry = Blueprint();
    return entry ? entry->GoalMinutes() : 10;
}

float ExerciseButton::GoalIntensity() const
{
    const ExerciseBlueprintPtr entry = Blueprint();
    return entry ? entry->GoalIntensity() : 1;
}

float ExerciseButton::GoalIncrement() const
{
    const ExerciseBlueprintPtr entry = Blueprint();
    return entry ? entry->IncrementAmount() : 1;
}

void ExerciseButton::Load(const ExerciseInstancePtr& ex, bool activatePlus)
{
    m_instance = ex;
    // Set before the update, because Evaluate hides the button again when the exercise becomes
    // complete.
    m_addToPlanShown = !activatePlus;
    UpdateGoalsText();
}

void ExerciseButton::Changed()
{
    emit changed();
}

void ExerciseButton::KeepSetRecorders(int count)
{
    // A set keeps its object across rebuilds, and the strip lets go of the ones that go before they are deleted.
    std::vector<SetRecorder*> gone;
    // Sets are removed from the end, so each remaining recorder keeps the index it was created
    // with. Going from 5 sets to 3 removes indexes 4 and 3.
    while (int(m_setRecorders.size()) > count) {
        gone.push_back(m_setRecorders.back());
        m_setRecorders.pop_back();
    }
    while (int(m_setRecorders.size()) < count)
        m_setRecorders.push_back(new SetRecorder(this, int(m_setRecorders.size())));
    if (!gone.empty()) {
        emit changed();
        for (SetRecorder* recorder : gone)
            recorder->deleteLater();
    }
}

void ExerciseButton::UpdateGoalsText()
{
    if (!m_instance)
        return;
    // Cardio has no set recorders, and a negative goal counts as no sets.
    KeepSetRecorders(Cardio() ? 0 : std::max(GoalSets(), 0));
    // Showing the sets writes every one of them back, so the record holds at least the goal's number.
    const QStringList reps = m_instance->Reps();
    // The counts are read from the copy taken above, so the write-back while showing one set
    // cannot alter what the next one reads.
    for (size_t i = 0; i < m_setRecorders.size(); ++i)
        m_setRecorders[i]->SetDisplayCount(RepsAt(reps, int(i)));
    UpdateText();
    // Must follow the loop, since it judges the sets by the counts just loaded.
    Evaluate();
    Changed();
}

// Needs an instance; UpdateGoalsText checks for one before calling.
void ExerciseButton::UpdateText()
{
    const QString head = "Goal:\n";
    if (!Cardio()) {
        const QString sets = head + QString::number(GoalSets()) + " sets of " + QString::number(GoalReps()) + " reps";
        if (m_instance->UsesBodyWeight()) {
            m_goalText = sets + ".";
        } else {
            // Rounded to one decimal first, so that a small conversion remainder does not push the
            // weight up a step: 20.02 becomes 20 and stays there. The invariant style keeps the
            // text readable for ParseFloat on any device.
            const float local =
                ParseFloat(FormatNumber(BodyUnits::LbsToLocal(GoalWeight()), u"####0.#", NumberStyle::Invariant))
                    .value_or(0);
            // Rounds up to the next half unit: 45 pounds is 20.4 kg, doubled 40.8, raised to 41,
            // and shown as 20.5.
            const float weight = std::ceil(local * 2) / 2;
            m_goalText = sets + " at " + Short(weight) + (Metric() ? " kg." : " lbs.");
        }
        return;
    }
    const QString minutes = Short(GoalMinutes());
    // With a distance goal, the intensity is named when it is above 0; without one, the text gives
    // minutes and intensity even if the intensity is 0.
    if (GoalDistance() > 0) {
        const QString distance = FormatNumber(BodyUnits::MilesToLocal(GoalDistance()), u"####0.#")
                                 + (Metric() ? " km " : " miles ") + "in " + minutes + " minutes";
        m_goalText =
            head + distance + (GoalIntensity() > 0 ? " at " + Short(GoalIntensity()) + " intensity." : QString("."));
    } else {
        m_goalText = head + minutes + " minutes at " + Short(GoalIntensity()) + " intensity.";
    }
}

void ExerciseButton::Evaluate()
{
    if (!m_instance)
        return;
    bool complete = false;
    bool anyRecorded = false;
    bool allMet = true;
    // A skipped exercise counts as complete whatever was recorded.
    if (m_instance->Skipped()) {
        complete = true;
    } else if (!Cardio()) {
        // An exercise without any set recorder is not complete. Otherwise each set must be
        // recorded, and a recorded set that misses its goal still counts here, though not for
        // allMet.
        complete = !m_setRecorders.empty();
        for (const SetRecorder* recorder : m_setRecorders) {
            complete = complete && recorder->Recorded();
            anyRecorded = anyRecorded || recorder->Recorded();
            allMet = allMet && recorder->GoalMet();
        }
    } else {
        // Each goal above 0 needs some recorded value, not the full amount. With goals of 3 miles
        // and 30 minutes and no intensity goal, 1 mile in 10 minutes is complete; the Met getters
        // compare the amounts.
        complete = (GoalDistance() <= 0 || m_instance->Distance() > 0) && (GoalMinutes() <= 0 || m_instance->Time() > 0)
                   && (GoalIntensity() <= 0 || m_instance->Intensity() > 0);
        anyRecorded = m_instance->Distance() > 0 || m_instance->Time() > 0 || m_instance->Intensity() > 0;
    }
    m_goalsAllMet = allMet;
    if (!Cardio())
        RepositionSetRecorderDisplay();
    // The add button is hidden at the moment of completion, and becoming incomplete again does not
    // bring it back.
    if (complete != m_exerciseComplete) {
        m_exerciseComplete = complete;
        if (complete)
            m_addToPlanShown = false;
    }
    // Skipping is offered while nothing is recorded. The second half keeps it available on a
    // skipped exercise, which counts as complete and could otherwise not be taken back.
    m_skipEnabled = (!anyRecorded && !complete) || m_instance->Skipped();
    RebuildSetRecorderDisplay();
    Changed();
}

void ExerciseButton::RepositionSetRecorderDisplay()
{
    // Without sets the upper bound of the clamp below would be -1, which std::clamp does not
    // allow.
    if (m_setRecorders.empty())
        return;
    int reached = 0;
    int last = -1;
    for (size_t i = 0; i < m_setRecorders.size(); ++i) {
        // With a goal of 5 and counts of 5, 5, 3 and 0, two sets are reached and the last is index
        // 1, so the summary starts "2/4" and the focus goes to index 2. When the final set is
        // reached, the clamp keeps the focus on it.
        if (m_setRecorders[i]->DisplayCount() >= m_setRecorders[i]->Goal()) {
            ++reached;
            last = int(i);
        }
    }
    m_setsSummary = QString::number(reached) + "/" + QString::number(GoalSets()) + "\nSets";
    m_allSetsReached = reached >= int(m_setRecorders.size());
    // The strip keeps the set after the last one reached in view.
    m_focusedSet = std::clamp(last + 1, 0, int(m_setRecorders.size()) - 1);
}

void ExerciseButton::RebuildSetRecorderDisplay()
{
    bool earlierEmpty = false;
    for (SetRecorder* recorder : m_setRecorders) {
        // Recorded sets stay open for changes, and the first unrecorded one is open too, because
        // earlierEmpty is updated after it. With two of four sets recorded, the first three can be
        // tapped.
        recorder->SetTappable(recorder->Recorded() || !earlierEmpty);
        earlierEmpty = earlierEmpty || !recorder->Recorded();
    }
}

// Returns a share from 0 to 1, not a number of percent.
float ExerciseButton::PercentageComplete() const
{
    if (m_goalsAllMet)
        return 1;
    if (m_setRecorders.empty() || !m_instance)
        return 0;
    // The row's own goal: the performed exercise's copy falls back to the default after a restart.
    const float goal = float(GoalReps());
    float sum = 0;
    for (const SetRecorder* recorder : m_setRecorders) {
        // Each set is capped at 1, so extra reps do not make up for another set. With a goal of 5,
        // counts of 5, 3 and 0 add up to 1.6, and a third of that is about 0.53. With a goal of 0,
        // any rep fills the set.
        if (recorder->DisplayCount() > 0)
            sum += goal > 0 ? std::clamp(recorder->DisplayCount() / goal, 0.0f, 1.0f) : 1.0f;
    }
    return sum / float(m_setRecorders.size());
}

// One tap serves two purposes: a complete exercise is reset, an incomplete one has its empty sets
// filled with the goal.
void ExerciseButton::TappedSetsRepsComplete()
{
    if (!m_instance || !VormackToolbar::Instance)
        return;
    const bool reset = m_exerciseComplete;
    const QString message =
        reset
            ? "Would you like to reset this exercise? (All reps will be set as incomplete until you finish them again)"
            : "Would you like to set all remaining sets in this exercise to " + QString::number(GoalReps()) + "?";
    // The row may be deleted while the dialog is open; the guarded pointer is then null.
    QPointer<ExerciseButton> self = this;
    VormackToolbar::Instance->ShowYesNoDialog(message,
                                              {this,
                                               [self](int val) {
                                                   if (val != Popup::Yes || !self || !self->m_instance)
                                                       return;
                                                   QStringList reps = self->m_instance->Reps();
                                                   // Read when the answer comes, not when the question
                                                   // was asked.
                                                   const bool complete = self->m_exerciseComplete;
                                                   for (int i = 0; i < reps.size(); ++i) {
                                                       // A reset clears every entry, even those beyond the
                                                       // sets shown. Filling touches sets that show no
                                                       // reps: with a goal of 5, counts of 5, 3 and 0
                                                       // become 5, 3 and 5.
                                                       if (complete)
                                                           reps[i] = "0";
                                                       else if (i < int(self->m_setRecorders.size())
                                                                && self->m_setRecorders[size_t(i)]->DisplayCount() <= 0)
                                                           reps[i] = QString::number(self->GoalReps());
                                                   }
                                                   self->m_instance->SetReps(reps);
                                                   self->m_instance->SetDirty(true);
                                                   // The recorders still show the old counts here; the
                                                   // grid is asked to refresh.
                                                   if (VormackGrid* grid = self->m_parent)
                                                       grid->RefreshVormack();
                                               }},
                                              reset ? "Reset Reps" : "Complete Sets");
}

// Works as a toggle: a complete exercise goes back to 0, an incomplete one takes the goals as its
// results. Both sides use stored units, so nothing is converted.
void ExerciseButton::TappedCardioComplete()
{
    if (!m_instance)
        return;
    if (m_exerciseComplete) {
        m_instance->SetIntensity(0);
        m_instance->SetDistance(0);
        m_instance->SetTime(0);
    } else {
        m_instance->SetIntensity(GoalIntensity());
        m_instance->SetDistance(GoalDistance());
        m_instance->SetTime(GoalMinutes());
    }
    m_instance->SetDirty(true);
    // Evaluate comes first, so that the row's own state is current when the grid checks all
    // exercises.
    Evaluate();
    if (m_parent)
        m_parent->CheckAllExercisesComplete();
}

void ExerciseButton::TappedCardioInput(const QString& cardioType)
{
    if (!m_instance)
        return;
    // The first tap on an incomplete exercise records the goals; once it is complete, a tap opens
    // the popup to correct a single value.
    if (!m_exerciseComplete) {
        TappedCardioComplete();
        return;
    }
    float start = 0;
    // The popup works in the user's unit, so the stored miles are converted here and back again
    // when the value is entered. An unknown type opens nothing.
    if (cardioType == u"Distance")
        start = BodyUnits::MilesToLocal(m_instance->Distance());
    else if (cardioType == u"Intensity")
        start = m_instance->Intensity();
    else if (cardioType == u"Time")
        start = m_instance->Time();
    else
        return;
    if (!VormackToolbar::Instance)
        return;
    QPointer<ExerciseButton> self = this;
    NumberPopupText* popup = VormackToolbar::Instance->PushNumericPopup(
        cardioType + " Completed", {this, [self, cardioType](float value) {
                                        // std::clamp lets a NaN through, so values that are not
                                        // finite are dropped first.
                                        if (!self || !self->m_instance || !std::isfinite(value))
                                            return;
                                        const float entered = std::clamp(value, 0.0f, MostCardio);
                                        if (cardioType == u"Distance")
                                            self->m_instance->SetDistance(BodyUnits::LocalToMiles(entered));
                                        else if (cardioType == u"Intensity")
                                            self->m_instance->SetIntensity(entered);
                                        else
                                            self->m_instance->SetTime(entered);
                                        self->m_instance->SetDirty(true);
                                        // Completion is judged anew: entering 0 for a value that
                                        // has a goal makes an unskipped exercise incomplete, and
                                        // the next tap fills in the goals again.
                                        self->UpdateGoalsText();
                                        if (self->m_parent)
                                            self->m_parent->CheckAllExercisesComplete();
                                    }});
    if (!popup)
        return;
    // The limits are set on the popup that the push returned, which may be null.
    popup->Min = 0;
    popup->Max = MostCardio;
    popup->IncrementAmount = 0.1f;
    popup->StartingValue = start;
}

void ExerciseButton::ToggleSkip()
{
    if (!m_instance)
        return;
    // The recorded values are kept, so taking the skip back restores the state that they give.
    m_instance->SetSkipped(!m_instance->Skipped());
    m_instance->SetDirty(true);
    Evaluate();
    if (m_parent)
        m_parent->CheckAllExercisesComplete();
}

void ExerciseButton::AddSetToExercise()
{
    const ExerciseBlueprintPtr entry = Blueprint();
    if (!entry)
        return;
    // Raises the goal of the database entry itself, not just this row's. Going from 3 sets to 4
    // makes UpdateGoalsText add a fourth recorder.
    entry->SetGoalSets(entry->GoalSets() + 1);
    entry->SetDirty(true);
    UpdateGoalsText();
}

void ExerciseButton::AddToVormack()
{
    if (!m_instance || !m_parent)
        return;
    // The button disappears before the save is requested from the grid.
    m_addToPlanShown = false;
    Changed();
    m_parent->SaveSingleExerciseBlueprintToVormack(m_instance->MyBlueprintID());
}

void ExerciseButton::ShowDescription()
{
    if (!m_instance || !VormackToolbar::Instance || !ExerciseDatabase::Instance)
        return;
    VormackToolbar::Instance->ShowExerciseDescription(
        ExerciseDatabase::Instance->GetBase(m_instance->MyBaseExerciseID()));
}

void ExerciseButton::EditCalories()
{
    if (!m_instance || !VormackToolbar::Instance)
        return;
    QPointer<ExerciseButton> self = this;
    NumberPopupText* popup = VormackToolbar::Instance->PushNumericPopup(
        "Calories Burned", true, {this, [self](int calories) {
                                      // Confirming the unchanged number does nothing, so it does
                                      // not turn the calories into an override.
                                      if (!self || !self->m_instance || calories == self->m_instance->CaloriesBurned())
                                          return;
                                      self->m_instance->SetOverrideCalories(true);
                                      self->m_instance->SetCalsBurned(calories);
                                      self->m_instance->SetDirty(true);
                                      self->UpdateGoalsText();
                                  }});
    if (!popup)
        return;
    popup->Min = 0;
    popup->IncrementAmount = 1;
    popup->StartingValue = float(m_instance->CaloriesBurned());
}

void ExerciseButton::RecordGoals()
{
    // A grid that is suppressed does not open the goal window.
    if (!m_parent || m_parent->Supressed() || !VormackToolbar::Instance)
        return;
    const ExerciseBlueprintPtr entry = Blueprint();
    if (!entry)
        return;
    // The cast gives null when no goal window came back; otherwise the window is given its way
    // back to this row.
    if (auto* window = qobject_cast<ExerciseGoalWindow*>(VormackToolbar::Instance->PushExerciseRecorder(entry)))
        window->Parent = this;
}

// Marks the matching entry of the session's plan as dirty, without copying any values. An exercise
// that is not in the plan is left alone.
void ExerciseButton::SaveGoals()
{
    if (!m_instance || !m_parent || !ExerciseDatabase::Instance)
        return;
    const ExerciseLogPtr& session = m_parent->ShownLog();
    const VormackBlueprintPtr plan =
        session ? ExerciseDatabase::Instance->GetVormack(session->MyVormackBlueprintID()) : nullptr;
    if (!plan)
        return;
    for (const ExerciseBlueprintPtr& entry : plan->Exercises) {
        if (entry && entry->UniqueID() == m_instance->MyBlueprintID()) {
            entry->SetDirty(true);
            return;
        }
    }
}

QString ExerciseButton::Name() const
{
    return m_instance ? m_instance->DisplayName() : QString();
}

QString ExerciseButton::CaloriesText() const
{
    return m_instance ? QString::number(m_instance->CaloriesBurned()) : QString();
}

QString ExerciseButton::Icon() const
{
    return m_instance ? m_instance->GetSprite().Url().toString() : QString();
}

// The format shows a decimal when there is one: 30 gives "30 minutes" and 7.5 gives "7.5 minutes".
QString ExerciseButton::MinutesText() const
{
    return FormatNumber(GoalMinutes(), u"####0.#") + " minutes";
}

QString ExerciseButton::DistanceText() const
{
    return FormatNumber(BodyUnits::MilesToLocal(GoalDistance()), u"####0.#") + (Metric() ? " km" : " miles");
}

QString ExerciseButton::IntensityText() const
{
    return FormatNumber(GoalIntensity(), u"####0.#") + " intensity";
}

// Completion alone is not enough: 20 minutes recorded against a goal of 30 can complete the
// exercise, but this stays false.
bool ExerciseButton::MinutesMet() const
{
    return m_exerciseComplete && m_instance && m_instance->Time() >= GoalMinutes();
}

bool ExerciseButton::DistanceMet() const
{
    return m_exerciseComplete && m_instance && m_instance->Distance() >= GoalDistance();
}

bool ExerciseButton::IntensityMet() const
{
    return m_exerciseComplete && m_instance && m_instance->Intensity() >= GoalIntensity();
}

// Wraps each recorder as a QObject pointer in set order; the row keeps managing the objects.
QVariantList ExerciseButton::SetRecorderObjects() const
{
    QVariantList objects;
    for (QObject* object : m_setRecorders)
        objects.append(QVariant::fromValue(object));
    return objects;
}
