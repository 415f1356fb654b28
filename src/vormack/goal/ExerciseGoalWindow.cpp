/*
 * Edits the goals of one exercise blueprint, the amount by which they grow next time, and the
 * barbell load. SetMyExerciseBlueprint converts the stored miles and pounds into the user's units
 * and fills the number controls; Start then chooses the bar, and SaveChanges converts everything
 * back. The plate calculator works on MainWeight directly: each change runs through Recalculate,
 * which writes the new total into the control. CancelCalc therefore needs the weight remembered by
 * OpenCalcWindow. Until SaveChanges, the blueprint itself stays as it was.
 */
#include "vormack/goal/ExerciseGoalWindow.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/UIManager.h"
#include "vormack/goal/PlateCalculator.h"
#include "vormack/session/ExerciseButton.h"
#include "vormack/session/VormackGrid.h"

#include <cmath>

// Indexed by plate position, from largest to smallest. PlateSlots and PlateButtons look pictures
// up by number, so the order has to match that of the plate pairs and there must be a picture for
// each pair.
const QStringList ExerciseGoalWindow::PlatePictures = {"plate-largest", "plate-large",    "plate-medium",
                                                       "plate-small",   "plate-smallest", "plate-other"};

namespace {

// Up to the next half, leaving exact halves alone: 20.1 becomes 20.5 and 20.5 stays.
float UpToHalf(float value)
{
    return std::ceil(value * 2) / 2;
}

} // namespace

// The numbers here stand until a blueprint is loaded. The step of the weight is set in Start,
// since the kind of exercise is not known yet.
ExerciseGoalWindow::ExerciseGoalWindow()
{
    MainSets = Create<InlineNumericUpDown>(this, 1, 50, 3);
    MainReps = Create<InlineNumericUpDown>(this, 0, 999, 5);
    MainWeight = Create<InlineNumericUpDown>(this, 0, MaxWeight, 45);
    CardioMinutes = Create<InlineNumericUpDown>(this, 0, 999, 10);
    CardioDistance = Create<InlineNumericUpDown>(this, 0, 999, 1);
    CardioDistance->Increment = 0.1f;
    CardioIntensity = Create<InlineNumericUpDown>(this, 0, 99, 1);
}

bool ExerciseGoalWindow::Metric()
{
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

bool ExerciseGoalWindow::UsesCalculator() const
{
    if (!m_Blueprint)
        return false;
    // Decided by the name, ignoring case: "Barbell Row" and "Romanian Deadlift" open the
    // calculator, "Dumbbell Press" the keyboard.
    const QString name = m_Blueprint->DisplayName().toLower();
    return name.contains("barbell") || name.contains("deadlift");
}

void ExerciseGoalWindow::SetMyExerciseBlueprint(const ExerciseBlueprintPtr& blueprint)
{
    m_Blueprint = blueprint;
    // A blueprint without an id is kept but not loaded; SaveChanges makes the same test and closes
    // without writing.
    if (!blueprint || blueprint->UniqueID().isEmpty()) {
        emit changed();
        return;
    }
    const auto load = [](InlineNumericUpDown* control, float value) {
        control->StartingValue = value;
        control->SetValue(value);
    };
    if (IsCardio()) {
        load(CardioMinutes, blueprint->GoalMinutes());
        load(CardioDistance, BodyUnits::MilesToLocal(blueprint->GoalDistance()));
        load(CardioIntensity, blueprint->GoalIntensity());
    } else {
        load(MainSets, float(blueprint->GoalSets()));
        load(MainReps, float(blueprint->GoalReps()));
        // A weight stored in pounds seldom gives a round number of kilograms: 100 lbs is about
        // 45.36 kg and is loaded as 45.5.
        if (!IsBodyWeight())
            load(MainWeight, UpToHalf(BodyUnits::LbsToLocal(blueprint->GoalWeight())));
    }
    if (ExerciseDatabase::Instance)
        if (const BaseExercisePtr exercise = ExerciseDatabase::Instance->GetByName(blueprint->DisplayName()))
            m_icon = exercise->GetSprite().Url();
    m_title = blueprint->DisplayName();

    m_incrementType = blueprint->IncrementType();
    m_incrementAmount = blueprint->IncrementAmount();
    // Weight and distance steps are stored in pounds and miles; the other types are plain numbers
    // and need no conversion.
    if (m_incrementType == "Weight")
        m_incrementAmount = BodyUnits::LbsToLocal(m_incrementAmount);
    else if (m_incrementType == "Distance")
        m_incrementAmount = BodyUnits::MilesToLocal(m_incrementAmount);
    // Also emits changed() for all that was loaded above.
    UpdateIncrementTexts();
}

// An unknown type reads as intensity for cardio and as reps for the rest.
void ExerciseGoalWindow::UpdateIncrementTexts()
{
    const bool metric = Metric();
    if (IsCardio()) {
        if (m_incrementType == "Distance") {
            m_incrementName = "Next exercise will increase distance by:";
            m_incrementLabel = metric ? "km" : "miles";
        } else if (m_incrementType == "Time") {
            m_incrementName = "Next exercise will increase time by:";
            m_incrementLabel = "minutes";
        } else {
            m_incrementName = "Next exercise will increase intensity by:";
            m_incrementLabel = "intensity";
        }
    } else if (m_incrementType == "Weight") {
        m_incrementName = "Next exercise will increase weight by:";
        m_incrementLabel = metric ? "kg" : "lbs";
    } else if (m_incrementType == "Sets") {
        m_incrementName = "Next exercise will increase sets by:";
        m_incrementLabel = "sets";
    } else {
        m_incrementName = "Next exercise will increase reps by:";
        m_incrementLabel = "reps";
    }
    emit changed();
}

QString ExerciseGoalWindow::IncrementUnitText() const
{
    return QString("%1 %2").arg(GeneralText(m_incrementAmount, NumberStyle::Device), m_incrementLabel);
}

// Needs the blueprint to be set before, as the step of the weight depends on its kind.
void ExerciseGoalWindow::Start()
{
    UIState::Start();
    if (!m_Blueprint) {
        Log::Error(Log::Ui, "No Exercise Blueprint to load in ExerciseGoalWindow");
        return;
    }
    // Without a user the standard bar is taken. A type that names neither bar means no bar, with
    // weight 0.
    const QString type = LocalUser::Instance ? LocalUser::Instance->BarbellType() : QString("Standard");
    const bool metric = Metric();
    if (type.contains("Standard"))
        SetBarbell(PlateCalculator::StandardBar(metric));
    else if (type.contains("Small"))
        SetBarbell(PlateCalculator::SmallBar(metric));
    else
        SetBarbell(0);
    if (!IsCardio() && !IsBodyWeight())
        MainWeight->Increment = 0.5f;
    emit changed();
}

// Takes the bar's weight in the user's unit and sets only the bar and its text. The caller still
// has to emit changed() or call Recalculate.
void ExerciseGoalWindow::SetBarbell(int weight)
{
    const bool metric = Metric();
    m_barbellWeight = weight;
    const QString unit = metric ? "KG" : "Lbs";
    if (weight == PlateCalculator::StandardBar(metric))
        m_barbellText = "Standard Barbell\r\n" + QString::number(weight) + " " + unit;
    else if (weight == PlateCalculator::SmallBar(metric))
        m_barbellText = "Small Barbell\r\n" + QString::number(weight) + " " + unit;
    else
        m_barbellText = "No Barbell (0 " + unit + ")";
}

void ExerciseGoalWindow::PushNumericPopup(const QString& kind)
{
    struct Kind {
        const char* name;
        const char* message;
        InlineNumericUpDown* control;
        bool whole;
    };
    const Kind kinds[] = {{"Distance", "Exercise Distance", CardioDistance, false},
                          {"Time", "Exercise Time", CardioMinutes, true},
                          {"Intensity", "Exercise Intensity", CardioIntensity, true},
                          {"Reps", "Exercise Reps", MainReps, true},
                          {"Sets", "Exercise Sets", MainSets, true},
                          {"Weight", "Exercise Weight", MainWeight, false}};
    const auto found = std::ranges::find_if(kinds, [&kind](const Kind& entry) { return kind == entry.name; });
    if (found == std::end(kinds) || !Manager())
        return;
    // The control is both the receiver of the answer and the place it is written to, so the goal
    // reaches the blueprint only with SaveChanges.
    QPointer<InlineNumericUpDown> control = found->control;
    NumberPopupText* popup = nullptr;
    if (found->whole)
        popup = Manager()->PushNumericPopup(found->message, true,
                                            {control, [control](int value) { control->SetValue(float(value)); }});
    else
        popup = Manager()->PushNumericPopup(found->message,
                                            {control, [control](float value) { control->SetValue(value); }});
    if (!popup)
        return;
    popup->Min = 0;
    popup->Max = 99999;
    // Starts from what the control shows now, which may differ from the blueprint's goal.
    popup->StartingValue = control->Value();
    if (kind == "Distance") {
        popup->SetLabel(Metric() ? "Km" : "Miles");
        popup->IncrementAmount = 0.1f;
    } else if (kind == "Weight") {
        popup->SetLabel(Metric() ? "KG" : "Lbs");
    }
}

void ExerciseGoalWindow::MainWeightInlineValueTapped()
{
    if (UsesCalculator())
        OpenCalcWindow();
    else
        MainWeight->AcceptKeyboardInput();
}

void ExerciseGoalWindow::ToggleIncrement()
{
    m_incrementShown = !m_incrementShown;
    emit changed();
}

// Cardio goes from distance to intensity to time and round again; weights go from reps to sets to
// weight; body weight switches between reps and sets. The amount keeps its number, so "5 lbs"
// turns into "5 reps".
void ExerciseGoalWindow::ChangeIncrementType()
{
    if (IsCardio())
        m_incrementType = m_incrementType == "Distance"    ? "Intensity"
                          : m_incrementType == "Intensity" ? "Time"
                                                           : "Distance";
    else if (!IsBodyWeight() && m_incrementType == "Sets")
        m_incrementType = "Weight";
    else if (m_incrementType == "Reps")
        m_incrementType = "Sets";
    else
        m_incrementType = "Reps";
    UpdateIncrementTexts();
}

void ExerciseGoalWindow::PushIncrementAmountPopup()
{
    if (!Manager())
        return;
    NumberPopupText* popup = Manager()->PushNumericPopup();
    if (!popup)
        return;
    popup->Min = 0;
    popup->Max = 0;
    popup->StartingValue = m_incrementAmount;
    // Tenths for cardio, halves for weight and whole numbers for sets and reps.
    popup->IncrementAmount = IsCardio() ? 0.1f : m_incrementType == "Weight" ? 0.5f : 1.0f;
    popup->OnClosedCallbackFloat = {this, [this](float amount) { SetIncrementAmount(amount); }};
}

void ExerciseGoalWindow::SetIncrementAmount(float amount)
{
    m_incrementAmount = amount;
    emit changed();
}

void ExerciseGoalWindow::SaveChanges()
{
    if (!m_Blueprint || m_Blueprint->UniqueID().isEmpty()) {
        PopFromStack();
        return;
    }
    if (IsCardio()) {
        m_Blueprint->SetGoalMinutes(CardioMinutes->Value());
        m_Blueprint->SetGoalDistance(BodyUnits::LocalToMiles(CardioDistance->Value()));
        m_Blueprint->SetGoalIntensity(CardioIntensity->Value());
    } else {
        // Drops any fraction: 5.9 is stored as 5.
        m_Blueprint->SetGoalReps(TruncateToInt(MainReps->Value()));
        m_Blueprint->SetGoalSets(TruncateToInt(MainSets->Value()));
        if (!IsBodyWeight()) {
            float weight = MainWeight->Value();
            if (Metric())
                weight = UpToHalf(ParseFloat(FormatNumber(weight, u"####0.#", NumberStyle::Invariant)).value_or(0));
            m_Blueprint->SetGoalWeight(BodyUnits::LocalToPounds(weight));
        }
    }
    // The row is told after the goals are written, so it works with the new ones. The window can
    // also be used without a row.
    if (ExerciseButton* row = Parent) {
        row->GoalChanged = true;
        row->SaveGoals();
        row->UpdateGoalsText();
    }
    m_Blueprint->SetIncrementType(m_incrementType);
    // Converts a copy, the reverse of the conversion made on loading; m_incrementAmount stays in
    // the user's unit.
    float amount = m_incrementAmount;
    if (m_incrementType == "Weight")
        amount = BodyUnits::LocalToPounds(amount);
    else if (m_incrementType == "Distance")
        amount = BodyUnits::LocalToMiles(amount);
    m_Blueprint->SetIncrementAmount(amount);
    m_Blueprint->SetDirty(true);
    PopFromStack();
}

void ExerciseGoalWindow::OpenCalcWindow()
{
    m_weightStack.clear();
    // Must be read before Recalculate, which overwrites the control.
    m_weightWhenOpened = MainWeight->Value();
    // The load cannot be lighter than the bar: a weight of 30 with a bar of 45 starts at 45.
    m_OriginalWeight = std::max(MainWeight->Value(), float(m_barbellWeight));
    m_calculatorOpen = true;
    m_incrementShown = false;
    Recalculate();
}

// Leaves MainWeight at the calculated total, so closing this way accepts the load.
void ExerciseGoalWindow::CloseCalcWindow()
{
    m_calculatorOpen = false;
    m_weightStack.clear();
    emit changed();
}

// Puts back the weight from before the calculator was opened; a bar swapped meanwhile stays
// swapped.
void ExerciseGoalWindow::CancelCalc()
{
    MainWeight->SetValue(m_weightWhenOpened);
    CloseCalcWindow();
}

// `pair` is the weight of two equal plates together, one for each side.
void ExerciseGoalWindow::AddWeight(int pair)
{
    m_weightStack.push_back(pair);
    Recalculate();
}

void ExerciseGoalWindow::UndoWeight()
{
    // Takes off the pairs added last, one per call. Once none are left, the next call also drops
    // the weight the calculator was opened with, down to the bare bar.
    if (m_weightStack.empty())
        m_OriginalWeight = float(m_barbellWeight);
    else
        m_weightStack.pop_back();
    Recalculate();
}

// Goes from standard to small to no bar and back to standard. The added pairs stay, and the load
// is worked out again with the new bar.
void ExerciseGoalWindow::SwapBarbells()
{
    const bool metric = Metric();
    if (m_barbellWeight == PlateCalculator::StandardBar(metric))
        SetBarbell(PlateCalculator::SmallBar(metric));
    else if (m_barbellWeight == PlateCalculator::SmallBar(metric))
        SetBarbell(0);
    else
        SetBarbell(PlateCalculator::StandardBar(metric));
    Recalculate();
}

void ExerciseGoalWindow::TappedBarbellWeightNumber()
{
    // Closed first, keeping the calculated weight as the one the keyboard then edits.
    CloseCalcWindow();
    MainWeight->AcceptKeyboardInput();
}

// Works out the whole load anew from the starting weight, the bar and the added pairs, so undo and
// a change of bar need no arithmetic of their own.
void ExerciseGoalWindow::Recalculate()
{
    const bool metric = Metric();
    const PlateCalculator::Load load =
        PlateCalculator::Calculate(m_OriginalWeight, m_barbellWeight, m_weightStack, metric);
    MainWeight->SetValue(load.total);
    if (metric)
        MainWeight->SetValue(UpToHalf(MainWeight->Value()));
    m_calculatorWeightText = FormatNumber(MainWeight->Value(), u"####0.#");
    // Follows the load and not the stack, since UndoWeight still has an effect when no pair has
    // been added.
    m_undoShown = load.anyPlate;
    m_slots = load.sides;
    emit changed();
}

QVariantList ExerciseGoalWindow::PlateSlots() const
{
    QVariantList sides;
    for (int slot : m_slots)
        sides.append(slot < 0 ? QString() : PlatePictures.at(slot));
    return sides;
}

QVariantList ExerciseGoalWindow::PlateButtons() const
{
    const bool metric = Metric();
    QVariantList buttons;
    const auto& pairs = PlateCalculator::Pairs(metric);
    for (size_t index = 0; index < pairs.size(); ++index)
        buttons.append(QVariantMap{{"pair", pairs[index]},
                                   {"plate", GeneralText(float(pairs[index]) / 2, NumberStyle::Device)},
                                   {"picture", PlatePictures.at(qsizetype(index))}});
    return buttons;
}
