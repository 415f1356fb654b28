/*
 * Edits one nutrition goal on top of the shared calculator. Initialize() copies the goal into
 * texts and sliders, the person changes those, and Save() reads them back into the goal. The
 * scheduled days are the exception: DayToggle() writes them to the goal at once. m_keepStoredGrams
 * protects the decimals of a stored goal from the whole numbers of the labels, and m_newGoal tells
 * Discard() whether the goal has to be deleted.
 */
#include "goals/editor/NutritionGoalEditor.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

namespace {

// Keeps decimals, unlike GramFormatter(), so that a stored goal is shown as it is.
QString GoalGrams(float grams)
{
    return GeneralText(grams, NumberStyle::Device) + "g";
}

} // namespace

void NutritionGoalEditor::Initialize(const NutritionGoalPtr& goal, bool newGoal)
{
    if (!goal) {
        Log::Error(Log::Ui, "PROGRAMMING ERROR: the goal editor was given no goal");
        return;
    }
    m_newGoal = newGoal;
    m_goal = goal;
    m_keepStoredGrams = !newGoal;
    if (newGoal) {
        // The body data has to be loaded before the calories are worked out from it, and the
        // calories set before the grams are scaled to them.
        LoadBodyData();
        m_goal->SetCalorieGoal(GetCalculatedCalories());
        AdjustGramsBasedOnCalories();
    }
    SetProfileName(m_goal->DisplayName());
    SetProfileShown(true);
    SetCalorieText(QString::number(m_goal->CalorieGoal()));
    SetGramLabel(Carbs, GoalGrams(m_goal->CarbGoal()));
    SetGramLabel(Fat, GoalGrams(m_goal->FatGoal()));
    SetGramLabel(Protein, GoalGrams(m_goal->ProteinGoal()));
    Set(m_fiberText, GoalGrams(m_goal->FiberGoal()));
    // Each share is rounded on its own, so the three may add up to 99 or 101. Without the
    // suspension each SetSlider() would shift the others to make up the difference.
    SuspendUpdates();
    SetSlider(Carbs, float(RoundToInt(InitialPercent(Carbs) * 100)));
    SetSlider(Protein, float(RoundToInt(InitialPercent(Protein) * 100)));
    SetSlider(Fat, float(RoundToInt(InitialPercent(Fat) * 100)));
    Set(m_fiberShown, LocalUser::Instance->TrackFiber());
    Refresh();
}

// A fraction, not a percentage: 150 g of carbs in 2000 calories are 600 / 2000 = 0.3.
float NutritionGoalEditor::InitialPercent(Nutrient nutrient) const
{
    const std::array<float, NutrientCount> grams{m_goal->CarbGoal(), m_goal->FatGoal(), m_goal->ProteinGoal()};
    // A goal of 0 calories has no shares.
    return SafeRatio(grams[nutrient] * EnergyPerGram[nutrient], float(m_goal->CalorieGoal()));
}

void NutritionGoalEditor::AdjustGramsBasedOnCalories()
{
    // Taken once, before any setter runs, so that all three grams are scaled by the same factor.
    // Grams worth 2000 calories under a goal of 1800 shrink to nine tenths, 200 g to 180 g.
    // Without any energy there is no proportion to keep, and the grams stay.
    const float energy = 4 * m_goal->CarbGoal() + 4 * m_goal->ProteinGoal() + 9 * m_goal->FatGoal();
    if (energy <= 0)
        return;
    const float calories = float(m_goal->CalorieGoal());
    m_goal->SetCarbGoal(m_goal->CarbGoal() * (calories / energy));
    m_goal->SetProteinGoal(m_goal->ProteinGoal() * (calories / energy));
    m_goal->SetFatGoal(m_goal->FatGoal() * (calories / energy));
}

void NutritionGoalEditor::Start()
{
    UIState::Start();
    if (!m_goal) {
        Close();
        return;
    }
    Refresh();
    // Comes last, because setting up the sliders marks the window as changed and merely opening it
    // must not lead to the question about saving.
    ClearChanged();
}

void NutritionGoalEditor::Refresh()
{
    if (!m_goal)
        return;
    SetProfileShown(true);
    LoadBodyData();
    SuspendUpdates();
    QStringList states;
    for (int day = 0; day < 7; ++day) {
        // An active day turns into a conflict when more than one goal is scheduled for it.
        if (!m_goal->ScheduledForDay(day))
            states.append(InactiveDay);
        else
            states.append(NutritionGoalManager::Instance->DaysScheduled(day) > 1 ? ConflictDay : ActiveDay);
    }
    Set(m_dayStates, states);
    // Runs inside the suspension started above, so the default split is set as it is. The flag is
    // cleared to make this happen once, not at each refresh.
    if (ResetOnStart) {
        ResetSliders();
        ResetOnStart = false;
    }
}

// Fiber can't exceed the carbs: 30 g with a carb goal of 20 g become 20 g. The inner maximum keeps
// the upper bound at 0 or more, as std::clamp requires.
void NutritionGoalEditor::ClampFiber()
{
    const int fiber = std::clamp(WholeNumberIn(m_fiberText), 0, std::max(0, WholeNumberIn(GramLabel(Carbs))));
    Set(m_fiberText, GramFormatter(fiber));
}

void NutritionGoalEditor::SplitChanged()
{
    // Clamping also rounds to whole grams, so it waits until the stored grams no longer have to be
    // kept.
    if (!m_keepStoredGrams)
        ClampFiber();
}

// Needed besides SplitChanged(), which is not reached while UpdateCalorieGoal() holds the guard.
void NutritionGoalEditor::CaloriesFromGrams()
{
    if (LocalUser::Instance->TrackFiber())
        ClampFiber();
}

void NutritionGoalEditor::ManuallyChangeCalories()
{
    if (!m_goal)
        return;
    NumberPopupText* popup =
        Manager()->PushNumericPopup("Daily Calorie Goal", true, {this, &NutritionGoalEditor::CaloriesChanged});
    popup->Min = 500;
    popup->Max = 9999;
    popup->IncrementAmount = 1;
    popup->StartingValue = float(m_goal->CalorieGoal());
    MarkChanged();
}

void NutritionGoalEditor::SetFiberGoal()
{
    NumberPopupText* popup =
        Manager()->PushNumericPopup("Enter Fiber Goal", true, {this, &NutritionGoalEditor::FiberSet});
    popup->StartingValue = float(WholeNumberIn(m_fiberText));
    popup->FormatNumberFunction = GramFormatter;
    MarkChanged();
}

void NutritionGoalEditor::FiberSet(int value)
{
    Set(m_fiberText, GramFormatter(std::clamp(value, 0, std::max(0, WholeNumberIn(GramLabel(Carbs))))));
    MarkChanged();
}

void NutritionGoalEditor::ChangeProfile()
{
    if (!m_goal)
        return;
    Manager()->PushStringPopup("Enter the new name for this profile.", "Profile Name",
                               {this, &NutritionGoalEditor::ProfileNameChange}, m_goal->DisplayName());
}

void NutritionGoalEditor::ProfileNameChange(QString name)
{
    // A blank name is ignored and the former one stays. The goal itself gets the new name in
    // Save().
    if (name.trimmed().isEmpty())
        return;
    SetProfileName(name);
    MarkChanged();
}

void NutritionGoalEditor::DayToggle(int day)
{
    if (!m_goal || day < 0 || day > 6)
        return;
    m_goal->SetScheduledDay(day, !m_goal->ScheduledForDay(day));
    m_goal->SetDirty(true);
    Refresh();
}

void NutritionGoalEditor::Save()
{
    Log::Debug(Log::Ui, "Saving");
    if (!m_goal) {
        Close();
        return;
    }
    m_goal->SetDisplayName(ProfileName());
    m_goal->SetCalorieGoal(WholeNumberIn(CalorieText()));
    // Untouched, the labels show the stored grams, decimals and all.
    if (!m_keepStoredGrams) {
        m_goal->SetCarbGoal(float(WholeNumberIn(GramLabel(Carbs))));
        m_goal->SetFatGoal(float(WholeNumberIn(GramLabel(Fat))));
        m_goal->SetProteinGoal(float(WholeNumberIn(GramLabel(Protein))));
    }
    // Compared as text, so an untouched 27.5 is not rewritten as a whole number.
    if (m_fiberText != GoalGrams(m_goal->FiberGoal()))
        m_goal->SetFiberGoal(float(WholeNumberIn(m_fiberText)));
    m_goal->SetDirty(true);
    emit LocalUser::Instance->valuesChanged();
    // Cleared before closing, so that a later Discard() can't delete the goal just saved.
    m_newGoal = false;
    Close();
}

void NutritionGoalEditor::Discard()
{
    // Whether or not it was changed, a goal that was never saved goes with its editor.
    if (m_newGoal && m_goal && NutritionGoalManager::Instance) {
        NutritionGoalManager::Instance->DeleteObject(m_goal);
        m_newGoal = false;
    }
}
