/*
 * Turns body data into a recommended calorie goal and keeps calories, percentages and grams in
 * step. A change to the calories or a slider runs through PercentChanged(), which evens out the
 * split and derives the grams; a change to the grams runs the other way, through
 * UpdateCalorieGoal(). Both paths share m_editing, which keeps the slider changes they make
 * themselves from starting another round. The calculator is a chain of popups whose callbacks each
 * store an answer and open the next, ending in FinishCalculation(). Weights are held in pounds and
 * the height in inches, whatever units the popups show.
 */
#include "goals/calculator/GoalCalculator.h"

#include "base/AppInfo.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/diary/DayLog.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/HeightPopup.h"

#include <cmath>

namespace {

// The multiplier scales the BMR into a day's intake, before ExerciseSet() adjusts it.
struct ActivityChoice {
    const char* label;
    float multiplier;
};

// The popup's labels are made from this array in order, so the chosen index leads straight back to
// its entry. GoalWeightEntered() clamps that index to 0 to 3, which has to change along with the
// number of entries.
constexpr std::array<ActivityChoice, 4> ActivityChoices{{
    {"Never / Rarely", 1.0f},
    {"1 to 3 days a week or physical job", 1.175f},
    {"3 to 5 days a week", 1.35f},
    {"6 or 7 days a week", 1.525f},
}};

/// Carbohydrate, fat and protein, in percent of the calories.
struct EditionSplit {
    float carbs;
    float fat;
    float protein;
};

// The three shares of a split must add up to 100, or ResetSliders() would not end on them. Under
// the Calories edition, a goal weight equal to the current one gets the same split as a lower one.
// Other editions have no default.
std::optional<EditionSplit> DefaultSplit(float currentWeight, float goalWeight)
{
    const QString& edition = UIManager::AppID;
    if (edition == QLatin1String(AppInfo::LowCarb))
        return EditionSplit{5, 70, 25};
    if (edition == QLatin1String(AppInfo::WholeFoods))
        return EditionSplit{20, 60, 20};
    if (edition == QLatin1String(AppInfo::Calories))
        return goalWeight > currentWeight ? EditionSplit{40, 30, 30} : EditionSplit{20, 50, 30};
    return std::nullopt;
}

// The order in which the sliders give way when another one moves. The first takes as much of the
// difference as its range allows, and the next only what is left.
constexpr std::array<GoalCalculator::Nutrient, 3> RedistributionOrder{GoalCalculator::Fat, GoalCalculator::Protein,
                                                                      GoalCalculator::Carbs};

} // namespace

// The names stand in the order of the enum, which indexes them. They are also what SlideTo() and
// PercentChanged() compare with, so QML has to send exactly these.
QString GoalCalculator::NameOf(Nutrient nutrient)
{
    static const std::array<QString, NutrientCount> names{"carbs", "fat", "protein"};
    return names[nutrient];
}

int GoalCalculator::CalculateBMR(float weight, float height, float age, bool isMale)
{
    return BodyUnits::CalculateBMR(weight, height, age, isMale);
}

int GoalCalculator::Age() const
{
    // The clamp gives the date a valid month even when none is stored: a month of 0 counts as
    // January.
    return TruncateToInt((DateTime::Now() - DateTime(m_birthYear, std::clamp(m_birthMonth, 1, 12), 1)).TotalDays()
                         / 365);
}

// Reads labels back into numbers: "150g" loses its unit and gives 150, and "12.6g" rounds to 13.
int GoalCalculator::WholeNumberIn(const QString& text)
{
    QString number = text.trimmed();
    if (number.endsWith(u'g'))
        number.chop(1);
    return RoundToInt(ParseFloat(number).value_or(0));
}

// Overwrites the answers given to the calculator and resets the flags that tell of them. The
// activity multiplier is not loaded here; GetCalculatedCalories() and ExerciseSet() set it.
void GoalCalculator::LoadBodyData()
{
    const LocalUser& user = *LocalUser::Instance;
    m_male = user.IsMale();
    m_birthMonth = user.BirthMonth();
    m_birthYear = user.BirthYear();
    m_height = TruncateToInt(user.HeightInInches());
    m_currentWeight = user.CurrentWeightInLbs();
    m_goalWeight = user.GoalWeightInLbs();
    m_metric = user.UsesMetric();
    m_heightChanged = false;
    m_sexAnswered = false;
}

void GoalCalculator::SuspendUpdates()
{
    m_blockSliderUpdate = true;
    // An earlier wait is stopped first, since it would otherwise end this suspension before its
    // own tenth of a second is over.
    m_allowUpdates.Stop();
    m_allowUpdates = AllowUpdatesSoon();
}

Routine GoalCalculator::AllowUpdatesSoon()
{
    co_await Seconds(0.1);
    AllowUpdates();
}

// Uses m_multiplier as it stands, so the caller has to set that for the current activity level
// first.
int GoalCalculator::CalculatedIntake(float weight) const
{
    const float intake = m_multiplier * float(CalculateBMR(weight, float(m_height), float(Age()), m_male));
    return RoundToInt(intake);
}

// The share of the maintenance intake, to the nearest 50. For 2130 calories, a share of 0.8 gives
// 1704 and then 1700, and a share of 1.2 gives 2556 and then 2550.
int GoalCalculator::FloorOrCap(int maintenance, float share)
{
    const float limit = float(RoundToInt(share * float(maintenance)));
    return RoundToInt(limit / 50.0f) * 50;
}

int GoalCalculator::GetCalculatedCalories()
{
    m_multiplier = LocalUser::Instance->ExerciseMultiplier();
    const int maintenance = CalculatedIntake(m_currentWeight);
    const int goal = CalculatedIntake(m_goalWeight);
    Log::Debug(Log::Ui, QString("Recommended %1 calories for a goal weight of %2 lbs, %3 in, %4 years")
                            .arg(goal)
                            .arg(double(m_goalWeight))
                            .arg(m_height)
                            .arg(Age()));
    // Within 5 pounds of the goal weight, its own intake is used without a limit. Beyond that, the
    // change from the maintenance intake is held to about a fifth: with a maintenance of 2400 and
    // a goal of 1850, the floor is 1900 and wins.
    if (std::abs(m_goalWeight - m_currentWeight) <= 5)
        return goal;
    if (m_currentWeight > m_goalWeight && goal < maintenance)
        return std::max(goal, FloorOrCap(maintenance, 0.8f));
    if (m_currentWeight < m_goalWeight && goal > maintenance)
        return std::min(goal, FloorOrCap(maintenance, 1.2f));
    return goal;
}

void GoalCalculator::SlideTo(const QString& editType, float value)
{
    for (int index = 0; index < NutrientCount; ++index) {
        if (NameOf(Nutrient(index)) == editType) {
            // Reported before the slider moves, because that move already asks
            // LabelsFollowSliders() whether to rewrite the grams.
            SplitTouched();
            SetSlider(Nutrient(index), value);
        }
    }
}

void GoalCalculator::SetSlider(Nutrient nutrient, float value)
{
    // NaN would pass through std::clamp and never equal the stored value, so anything not finite
    // becomes 0 first.
    value = std::clamp(std::isfinite(value) ? value : 0.0f, SliderMinimum(), SliderMaximum());
    if (m_sliders[nutrient] == value)
        return;
    m_sliders[nutrient] = value;
    emit changed();
    // During a running split change this returns at once, so a slider set from within it only
    // stores its value.
    PercentChanged(NameOf(nutrient));
}

// With carbs, fat and protein at 40, 30 and 30, dragging carbs to 80 leaves -40. Fat would fall to
// -10 and stops at 0, which leaves -10 for protein, and the split ends at 80, 0 and 20.
void GoalCalculator::PercentChanged(const QString& editType)
{
    if (m_editing)
        return;
    m_editing = true;
    const auto remainder = [this] {
        // Cutting off the fraction of the sum keeps the difference a whole number: a sum of 100.6
        // counts as 100 and moves nothing.
        return 100 - TruncateToInt(m_sliders[Carbs] + m_sliders[Protein] + m_sliders[Fat]);
    };
    // While updates are suspended the sliders stay as they were set, even if they do not add up to
    // 100.
    if (!m_blockSliderUpdate) {
        int left = remainder();
        for (const Nutrient nutrient : RedistributionOrder) {
            if (NameOf(nutrient) == editType)
                continue;
            const float value = m_sliders[nutrient];
            if ((left < 0 && value <= SliderMaximum()) || (left > 0 && value >= SliderMinimum())) {
                SetSlider(nutrient, value + float(left));
                // Measured again, as the slider may have stopped at its limit. At 0 the remaining
                // sliders keep their values.
                left = remainder();
            }
        }
    }
    for (int index = 0; index < NutrientCount; ++index)
        Set(m_percentLabels[index], FormatNumber(m_sliders[index], u"##0") + "%");
    // Carbs and protein hold 4 calories a gram and fat 9. Of 2000 calories, 30 percent carbs are
    // 600 calories and so 150 grams.
    if (LabelsFollowSliders()) {
        const float calories = ParseFloat(m_calorieText).value_or(0);
        SetGramLabel(Carbs, FormatNumber(calories * m_sliders[Carbs] / 100 * 0.25f, u"##0") + "g");
        SetGramLabel(Fat, FormatNumber(calories * m_sliders[Fat] / 100 / 9, u"##0") + "g");
        SetGramLabel(Protein, FormatNumber(calories * m_sliders[Protein] / 100 * 0.25f, u"##0") + "g");
    }
    // Still inside the guard, so an override that sets a slider does not start another round.
    SplitChanged();
    m_editing = false;
    MarkChanged();
}

void GoalCalculator::CaloriesChanged(int value)
{
    Log::Debug(Log::Ui, "calories changed to " + QString::number(value));
    SplitTouched();
    // The text has to be in place before PercentChanged(), which reads the calories from it to
    // work out the grams. Carbs is named only because a slider must be; a split that already adds
    // up to 100 does not move.
    SetCalorieText(QString::number(value));
    PercentChanged(NameOf(Carbs));
    MarkChanged();
}

void GoalCalculator::AskForGrams(Nutrient nutrient)
{
    static const std::array<QString, NutrientCount> messages{"Enter Carb Goal", "Enter Fat Goal", "Enter Protein Goal"};
    NumberPopupText* popup = Manager()->PushNumericPopup(
        messages[nutrient], true, {this, [this, nutrient](int value) { GramsSet(nutrient, value); }});
    popup->StartingValue = float(WholeNumberIn(m_gramLabels[nutrient]));
    popup->FormatNumberFunction = GramFormatter;
    MarkChanged();
}

void GoalCalculator::GramsSet(Nutrient nutrient, int value)
{
    SplitTouched();
    // The label is written first, since UpdateCalorieGoal() takes the grams from the labels.
    SetGramLabel(nutrient, GramFormatter(value));
    UpdateCalorieGoal();
    m_editing = false;
    MarkChanged();
}

// For 200 g of carbs, 60 g of fat and 140 g of protein the energy is 800 + 540 + 560 = 1900
// calories, and the sliders go to about 42, 28 and 29 percent. The guard is up throughout, so the
// sliders neither push one another nor overwrite the grams just entered. PercentChanged()
// therefore does not reach the percent labels, and they are written here.
void GoalCalculator::UpdateCalorieGoal()
{
    m_editing = true;
    std::array<float, NutrientCount> energy{};
    for (int index = 0; index < NutrientCount; ++index)
        energy[index] = EnergyPerGram[index] * float(WholeNumberIn(m_gramLabels[index]));
    const float calories = energy[Carbs] + energy[Fat] + energy[Protein];
    SetCalorieText(QString::number(RoundToInt(calories)));
    // Without any grams there is no energy to share.
    for (int index = 0; index < NutrientCount; ++index) {
        SetSlider(Nutrient(index), SafeRatio(energy[index], calories) * 100);
        Set(m_percentLabels[index], FormatNumber(m_sliders[index], u"##0") + "%");
    }
    CaloriesFromGrams();
    m_editing = false;
    MarkChanged();
}

// Outside a suspension each call also moves the other sliders, yet the split still comes out
// right. Going from 40, 30 and 30 to 5, 70 and 25, carbs at 5 raises fat to 65, then fat at 70
// lowers protein to 25, and the last call finds nothing to change.
void GoalCalculator::ResetSliders()
{
    MarkChanged();
    const std::optional<EditionSplit> split = DefaultSplit(m_currentWeight, m_goalWeight);
    if (!split)
        return;
    SplitTouched();
    SetSlider(Carbs, split->carbs);
    SetSlider(Fat, split->fat);
    SetSlider(Protein, split->protein);
}

void GoalCalculator::StartCalculator()
{
    // A user whose data is already entered is not asked for the sex again; the stored one is used.
    if (LocalUser::Instance->DataEntered()) {
        m_male = LocalUser::Instance->IsMale();
        AskForHeight();
        return;
    }
    Manager()->ShowTwoChoiceDialog("Select your gender...", {this, &GoalCalculator::GenderEntered}, "Male", "Female");
}

void GoalCalculator::GenderEntered(int choice)
{
    // The "Male" button answers with No and "Female" with Yes. Any other result is a dismissal and
    // ends the calculator.
    if (choice != Popup::No && choice != Popup::Yes)
        return;
    m_male = choice == Popup::No;
    m_sexAnswered = true;
    AskForHeight();
}

void GoalCalculator::AskForHeight()
{
    // In feet and inches, or in centimetres, as everywhere else that asks for a height.
    auto* popup = Manager()->Push<HeightPopup>();
    if (!popup)
        return;
    popup->StartingInches = float(m_height);
    popup->OnClosedCallbackFloat = {this, [this](float inches) { HeightEntered(inches); }};
}

void GoalCalculator::HeightEntered(float entered)
{
    // To the nearest inch: cut short, a height in centimetres would lose an inch each time it is confirmed.
    const int inches = std::clamp(RoundToInt(entered), 36, 120);
    // Once set, the flag stays until the next LoadBodyData(), even if a later run enters the old
    // height again.
    m_heightChanged = m_heightChanged || inches != m_height;
    m_height = inches;
    MarkChanged();
    NumberPopupText* popup =
        Manager()->PushNumericPopup("Enter your birth month...", false, {this, &GoalCalculator::AgeMonthEntered});
    popup->Min = 1;
    popup->Max = 12;
    popup->StartingValue = float(m_birthMonth);
}

void GoalCalculator::AgeMonthEntered(int month)
{
    m_birthMonth = month;
    MarkChanged();
    NumberPopupText* popup =
        Manager()->PushNumericPopup("Enter your birth year...", false, {this, &GoalCalculator::AgeYearEntered});
    popup->Min = 1900;
    popup->Max = float(DateTime::Now().Year() - 15);
    popup->StartingValue = float(m_birthYear);
}

void GoalCalculator::AgeYearEntered(int year)
{
    m_birthYear = year;
    MarkChanged();
    NumberPopupText* popup =
        Manager()->PushNumericPopup("Current Weight", false, {this, &GoalCalculator::CurrentWeightEntered});
    // The two ranges match: 22 kg is about 50 pounds and 453 kg about 999.
    popup->Min = m_metric ? 22 : 50;
    popup->Max = m_metric ? 453 : 999;
    popup->SetLabel(m_metric ? "KG" : "Lbs");
    const float pounds = LocalUser::Instance->CurrentWeightInLbs();
    popup->StartingValue = m_metric ? float(RoundToInt(pounds * 0.453592f)) : pounds;
}

void GoalCalculator::CurrentWeightEntered(int value)
{
    // An entry of 80 kg is kept as about 176.4 pounds, the unit the formulas expect.
    m_currentWeight = m_metric ? float(value) * 2.20462f : float(value);
    MarkChanged();
    LocalUser& user = *LocalUser::Instance;
    // Only while the user has a single day does the answer also become that day's weight record.
    if (const DayLogPtr log = user.CurrentLog(); log && user.DayCount() == 1) {
        log->SetWeightRecord(m_currentWeight);
        log->SetDirty(true);
    }
    const int recommended = RecommendedGoalWeight();
    NumberPopupText* popup = Manager()->PushNumericPopup("Enter your goal weight. We recomment "
                                                             + QString::number(recommended) + " for you.",
                                                         false, {this, &GoalCalculator::GoalWeightEntered});
    popup->Min = m_metric ? 22 : 50;
    popup->Max = m_metric ? 453 : 999;
    popup->SetLabel(m_metric ? "KG" : "Lbs");
    // A goal weight of 0 means that none is set, so the recommendation is offered instead.
    popup->StartingValue =
        m_goalWeight == 0 ? float(recommended) : float(RoundToInt(m_metric ? m_goalWeight * 0.453592f : m_goalWeight));
}

// Nine tenths of the current weight, to the nearest 5 pounds: 183 pounds give 164.7 and then 165,
// shown as 75 to a metric user.
int GoalCalculator::RecommendedGoalWeight() const
{
    const int pounds = RoundToInt(m_currentWeight * 0.9f / 5) * 5;
    return m_metric ? RoundToInt(float(pounds) * 0.453592f) : pounds;
}

void GoalCalculator::GoalWeightEntered(int value)
{
    m_goalWeight = m_metric ? float(value) * 2.20462f : float(value);
    MarkChanged();
    QStringList labels;
    for (const ActivityChoice& choice : ActivityChoices)
        labels.append(choice.label);
    Manager()->PushListSelectionPopup(
        "How often do you exercise for at least 30 minutes?", labels, 0,
        {this, [this](int index) { ExerciseSet(ActivityChoices[size_t(std::clamp(index, 0, 3))].multiplier); }});
}

// Someone who wants to gain goes from 1.35 to 1.55. Under the LowCarb edition, others who exercise
// go down by 0.1, while the lowest level stays at 1.
void GoalCalculator::ExerciseSet(float multiplier)
{
    if (m_goalWeight > m_currentWeight)
        multiplier += 0.2f;
    else if (UIManager::AppID == QLatin1String(AppInfo::LowCarb) && multiplier > 1)
        multiplier -= 0.1f;
    m_multiplier = multiplier;
    FinishCalculation();
}

void GoalCalculator::FinishCalculation()
{
    const int maintenance = CalculatedIntake(m_currentWeight);
    int goal = CalculatedIntake(m_goalWeight);
    const float difference = std::abs(m_goalWeight - m_currentWeight);
    if (goal < maintenance && difference > 10)
        goal = std::max(goal, FloorOrCap(maintenance, 0.8f));
    // The days come from 3500 calories to the pound. With a maintenance of 2000, a goal of 1800
    // and 16 pounds to lose, the gap is 2600 - 1800 = 800 a day, and 56000 / 800 gives 70 days. A
    // gap of 0 would divide by zero and counts as 0 days, which selects the last message.
    const float dailyGap = std::abs(1.3f * float(maintenance) - float(goal));
    const float caloriesNeeded = difference * 3500;
    const int days = dailyGap == 0 ? 0 : RoundToInt(caloriesNeeded / dailyGap);
    Log::Debug(Log::Ui, QString("Estimate: maintenance %1, goal %2, daily gap %3, %4 days")
                            .arg(maintenance)
                            .arg(goal)
                            .arg(double(dailyGap))
                            .arg(days));

    const QString calories = QString::number(goal);
    QString message;
    if (m_goalWeight == m_currentWeight)
        message = "If you average no more than " + calories
                  + " calories you should be able to maintain your weight "
                    "easily.";
    else if (days != 0)
        message = "If you average no more than " + calories + " calories each day you'll reach your goal in "
                  + QString::number(days) + " days!";
    else
        message = calories
                  + " is the ideal maintenance weight for your goal. Just average that each day and you "
                    "will quickly reach and maintain your goal.";
    // The calories go in before the split, because ResetSliders() works out the grams from them.
    CaloriesChanged(goal);
    Manager()->ShowMessage(message, "OK", "Estimate");
    ResetSliders();
}

QString GoalCalculator::HeightFormatter(int value) const
{
    return m_metric ? QString::number(value) : BodyUnits::FeetAndInches(value);
}

// Saving is left to close the window itself, so each Save() has to end in Close(). Dismissing the
// question keeps the window open with its changes.
void GoalCalculator::PopFromStack()
{
    if (!IsOnStack())
        return;
    if (!m_dirty) {
        Discard();
        Close();
        return;
    }
    Manager()->ShowYesNoDialog("Would you like to to save your changes?",
                               {this,
                                [this](int answer) {
                                    if (answer == Popup::Yes) {
                                        Save();
                                    } else if (answer == Popup::No) {
                                        Discard();
                                        Close();
                                    }
                                }},
                               "Question");
}

// The back key asks the same question, and true reports it as handled, so that nothing else acts
// on it.
bool GoalCalculator::HandleBackKey()
{
    PopFromStack();
    return true;
}

// Removes the window through the manager, because PopFromStack() calls Close() itself when nothing
// is changed and the two would call each other without end.
void GoalCalculator::Close()
{
    m_dirty = false;
    if (Manager() && IsOnStack())
        Manager()->Remove(this);
}
