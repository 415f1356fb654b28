/*
 * Leads the user through a few pages that build a new exercise, then registers it and adds it to
 * the database. One record, m_createdExercise, holds the whole draft: the number controls write
 * into it, and the summary texts are read back from it. The chosen type decides which pages follow
 * the first three. Next on the last page sets m_saving, which blocks further edits and page
 * changes while SaveExercise runs. That coroutine emits finishedSetup and then closes the screen.
 */
#include "vormack/custom/CustomExerciseWizard.h"

#include "backend/services/IconManager.h"
#include "base/Log.h"
#include "engine/Waits.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/food/BodyUnits.h"
#include "vormack/custom/CustomGoals.h"
#include "vormack/custom/Registration.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

constexpr char IconGroup[] = "ExerciseAtlas";
const QStringList FirstPages = {"SelectIconPage", "SelectExerciseTypePage", "ChangeNamePage"};

// The common pages come first for each type, so the current index still points at the same page
// when the type changes on one of them. Cardio has 3 + 4 = 7 pages, strength 6 and body weight 5.
QStringList PagesOf(ExerciseType type)
{
    switch (type) {
    case ExerciseType::Cardio:
        return FirstPages + QStringList{"EditDistancePage", "EditTimePage", "EditIntensityPage", "CardioSummary"};
    case ExerciseType::Strenght:
        return FirstPages + QStringList{"EditRepsPage", "EditWeightPage", "StrengthWeightSummary"};
    default:
        return FirstPages + QStringList{"EditRepsPage", "StrengthWeightSummary"};
    }
}

} // namespace

void CustomExerciseWizard::Awake()
{
    UIState::Awake();
    m_pages = PagesOf(ExerciseType::BodyWeight);
    if (IconManager::Instance) {
        // The first icon of the group is the default, so the record has one even if the icon page
        // is passed without a choice; an empty group leaves the record's own.
        if (const QList<Sprite> icons = IconManager::Instance->GetSpritesByGroup(IconGroup); !icons.isEmpty())
            m_createdExercise->SetGroup(CustomGoals::IconName(icons.front()));
    }
    // The type marked at the start is the one the record gets, should none be tapped.
    m_createdExercise->SetExerciseType(ExerciseType::BodyWeight);
    m_createdExercise->SetDisplayName(DefaultName);

    // Each control writes its goal, from its start value on. Distance and weight start from the same figures in
    // either unit.
    m_distance = MakeControl(
        0, 999, 0.1f, [this](float value) { m_createdExercise->SetGoalDistance(BodyUnits::LocalToMiles(value)); });
    m_time = MakeControl(0, 999, 1,
                         [this](float value) { m_createdExercise->SetGoalMinutes(CustomGoals::RoundToTenth(value)); });
    m_intensity = MakeControl(
        0, 10, 1, [this](float value) { m_createdExercise->SetGoalIntensity(CustomGoals::RoundToTenth(value)); });
    // The control counts in the user's unit while the record keeps pounds, so the value is
    // converted first and rounded after: 45 kg is about 99.21 lb and is stored as 99.2.
    m_weight = MakeControl(0, 999, 2.5f, [this](float value) {
        m_createdExercise->SetGoalWeight(CustomGoals::RoundToTenth(BodyUnits::LocalToPounds(value)));
    });
    m_sets = MakeControl(1, 99, 1,
                         [this](float value) { m_createdExercise->SetGoalSets(CustomGoals::RoundToWhole(value)); });
    m_reps = MakeControl(1, 999, 1,
                         [this](float value) { m_createdExercise->SetGoalReps(CustomGoals::RoundToWhole(value)); });
    m_distance->SetValue(1);
    // Time and intensity start from the record's own goals, unlike the fixed figures around them.
    // Each SetValue may refresh the summary before the other controls are set, which works because
    // the summary reads the record and not the controls.
    m_time->SetValue(m_createdExercise->GoalMinutes());
    m_intensity->SetValue(m_createdExercise->GoalIntensity());
    m_weight->SetValue(45);
    m_sets->SetValue(3);
    m_reps->SetValue(5);
    RefreshDisplay();
}

InlineNumericUpDown* CustomExerciseWizard::MakeControl(float min, float max, float step,
                                                       std::function<void(float)> write)
{
    // The control starts at its minimum, before the connection below exists, so that first value
    // does not reach the record; the SetValue calls in Awake supply the real start.
    auto* control = Create<InlineNumericUpDown>(this, min, max, min);
    control->Increment = step;
    control->FormatCallback = [](float value) { return CustomGoals::Text(value); };
    connect(control, &InlineNumericUpDown::valueChanged, this, [this, write = std::move(write)](float value) {
        write(value);
        RefreshSummary();
    });
    return control;
}

InlineNumericUpDown* CustomExerciseWizard::GoalControl(const QString& kind) const
{
    // The two lists are matched by position, so a new goal must be put at the same place in both.
    // An unknown kind gives null.
    static const QStringList kinds = {"Distance", "Time", "Intensity", "Weight", "Sets", "Reps"};
    const std::array controls = {m_distance, m_time, m_intensity, m_weight, m_sets, m_reps};
    const qsizetype index = kinds.indexOf(kind);
    return index < 0 ? nullptr : controls[size_t(index)];
}

QUrl CustomExerciseWizard::Icon() const
{
    return m_createdExercise->GetSprite().Url();
}

void CustomExerciseWizard::SetExerciseName(const QString& name)
{
    // An unchanged name stops here, so a view that writes back the name it was given does not set
    // off another changed signal.
    if (m_saving || name == m_createdExercise->DisplayName())
        return;
    m_createdExercise->SetDisplayName(name);
    emit changed();
}

void CustomExerciseWizard::SetExerciseType(int type)
{
    // The type arrives as a plain number and could be anything, so only the three real kinds pass;
    // NON is refused and the previous choice stays.
    const auto kind = ExerciseType(type);
    if (m_saving
        || (kind != ExerciseType::Cardio && kind != ExerciseType::BodyWeight && kind != ExerciseType::Strenght))
        return;
    m_typeSelected = kind;
    // The type page stays; only the pages after the name follow the type.
    m_pages = PagesOf(kind);
    m_createdExercise->SetExerciseType(kind);
    // A cardio exercise is never one of body weight, whatever was tapped before it.
    if (kind == ExerciseType::Cardio)
        m_createdExercise->SetUsesBodyWeight(false);
    RefreshDisplay();
}

void CustomExerciseWizard::Next()
{
    if (m_saving)
        return;
    // With the five body weight pages, indexes 0 to 3 move on and index 4 saves.
    if (m_currentPage < m_pages.size() - 1) {
        ++m_currentPage;
        RefreshDisplay();
        return;
    }
    // The flag is set before the coroutine starts, so a second tap cannot save the exercise twice.
    m_saving = true;
    emit changed();
    SaveExercise();
}

void CustomExerciseWizard::Back()
{
    if (m_saving)
        return;
    if (m_currentPage == 0) {
        PopFromStack();
        return;
    }
    --m_currentPage;
    RefreshDisplay();
}

// Returns true even when Back ignores the key during a save, so the key is reported as handled and
// the screen stays until the save ends.
bool CustomExerciseWizard::HandleBackKey()
{
    Back();
    return true;
}

void CustomExerciseWizard::RefreshDisplay()
{
    m_backText = m_currentPage == 0 ? "Cancel" : "Back";
    m_nextText = m_currentPage == m_pages.size() - 1 && m_pages.size() > 3 ? "Save" : "Next";
    RefreshSummary();
}

// Distance and weight are turned from miles and pounds into the user's units here, for display
// only. The single changed signal at the end covers the button texts set by RefreshDisplay too.
void CustomExerciseWizard::RefreshSummary()
{
    const CustomExercise& exercise = *m_createdExercise;
    m_distanceText = CustomGoals::Text(BodyUnits::MilesToLocal(exercise.GoalDistance()));
    m_minutesText = CustomGoals::Text(exercise.GoalMinutes());
    m_intensityText = CustomGoals::Text(exercise.GoalIntensity());
    m_weightText = CustomGoals::Text(BodyUnits::LbsToLocal(exercise.GoalWeight()));
    m_setsText = QString::number(exercise.GoalSets());
    m_repsText = QString::number(exercise.GoalReps());
    m_distanceUnit = CustomGoals::Metric() ? "(In KM)" : "(In Miles)";
    m_weightUnit = CustomGoals::Metric() ? "(In KG)" : "(In lbs)";
    emit changed();
}

void CustomExerciseWizard::ChangeExerciseValue(const QString& kind)
{
    if (m_saving)
        return;
    const std::optional<CustomGoals::Prompt> prompt = CustomGoals::PromptFor(kind, *m_createdExercise, true);
    if (!prompt) {
        Log::Error(Log::Ui, "Invalid exercise value type entered.");
        CustomGoals::Ask({}, this, [](float) { Log::Error(Log::Ui, "Invalid exercise value type held."); });
        return;
    }
    CustomGoals::Ask(*prompt, this, [this, kind](float typed) {
        CustomGoals::Store(kind, *m_createdExercise, typed, false);
        // The control shows what was typed, or the stored goal where that is rounded; either way it writes it again.
        const bool asTyped = kind == "Distance" || kind == "Weight";
        // Distance and weight show the typed figure because a trip through miles or pounds and
        // back can shift it slightly. The control is used without a null check, so GoalControl
        // must know every kind that PromptFor accepts.
        GoalControl(kind)->SetValue(asTyped ? typed : CustomGoals::LocalValue(kind, *m_createdExercise));
        RefreshSummary();
    });
}

void CustomExerciseWizard::SetupExerciseIcon()
{
    if (!m_saving && VormackToolbar::Instance)
        VormackToolbar::Instance->PushIconPicker({this, &CustomExerciseWizard::IconPicked});
}

void CustomExerciseWizard::IconPicked(Sprite sprite)
{
    m_createdExercise->SetGroup(CustomGoals::IconName(sprite));
    m_createdExercise->LoadIcon();
    emit changed();
}

Routine CustomExerciseWizard::SaveExercise()
{
    const CustomExercisePtr exercise = m_createdExercise;
    co_await RegisterNewRecord(this, exercise);
    co_await NextFrame();
    if (ExerciseDatabase::Instance)
        ExerciseDatabase::Instance->AddObject(exercise);
    co_await NextFrame();
    // The exercise must be in the database by now, since the editor answers this signal by
    // rebuilding its cards from there. The signal goes out before the pop, while the wizard is
    // still on the stack.
    emit finishedSetup();
    PopFromStack();
}
