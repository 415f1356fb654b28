/*
 * Edits a working copy of one performed exercise and writes it back on Save. FrameSetup copies the
 * record into the Displayed fields, the steppers, text fields and set buttons change those, and
 * Refresh turns them into texts and a new row of RepButtons for QML. The record is remembered by
 * its id and looked up again when saving, so FrameSetup has to run first. DisplayedReps holds one
 * entry for each set, and DisplayedTotalSets follows its length.
 */
#include "vormack/edit/EditExerciseInstancePopup.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/UIManager.h"

namespace {

// For display: the decimal is dropped when it is zero, so 5 reads "5" and 5.25 keeps one digit
// after the point.
constexpr char16_t OneDecimal[] = u"####0.#";

/// A value as the record keeps it: rounded to one decimal by its text.
float RoundedToTenths(float value)
{
    return ParseFloat(FormatNumber(value, u"####0.0", NumberStyle::Invariant)).value_or(0);
}

bool UsesMetric()
{
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

} // namespace

RepButton::RepButton(EditExerciseInstancePopup* popup)
    : QObject(popup)
    , m_popupParent(popup)
{
}

// Has to run before QML reads the button: both properties are CONSTANT, so later changes would not
// be noticed.
void RepButton::ButtonSetup(int repAmount, int repNum)
{
    m_repNumber = repNum;
    m_repAmount = repAmount;
}

void RepButton::ActiveNumericPopup()
{
    if (!m_popupParent || !m_popupParent->Manager())
        return;
    QPointer<EditExerciseInstancePopup> popup = m_popupParent;
    const int set = m_repNumber;
    // Captures the popup and the set number instead of the button, because the answer leads to
    // Refresh, which deletes this very button and makes new ones.
    const auto take = [popup, set](int reps) {
        if (popup)
            popup->ChangeIndividualRep(set, reps);
    };
    if (NumberPopupText* number = m_popupParent->Manager()->PushNumericPopup("Number of Reps", false, {popup, take})) {
        number->StartingValue = float(m_repAmount);
        number->Min = 0;
        number->Max = 999;
    }
}

EditExerciseInstancePopup::~EditExerciseInstancePopup() = default;

void EditExerciseInstancePopup::FrameSetup(const ExerciseInstancePtr& myExercise)
{
    if (!myExercise) {
        Log::Error(Log::Ui, "ExerciseInstance sent to EditExerciseInstancePopup was null");
        // Closes the popup again, so it must already be on the stack when this is called.
        PopFromStack();
        return;
    }
    MyExerciseInstanceID = myExercise->UniqueID();
    m_name = myExercise->DisplayName();
    m_icon = myExercise->GetSprite().Url();
    m_isCardio = myExercise->Category() == "Cardio";
    if (m_isCardio) {
        DisplayedTime = myExercise->Time();
        DisplayedIntensity = myExercise->Intensity();
        // Distance is held in the user's unit while editing and goes back to miles in Save; the
        // weight below stays in pounds throughout.
        DisplayedDistance = BodyUnits::MilesToLocal(myExercise->Distance());
    } else {
        m_weightShown = !myExercise->UsesBodyWeight();
        DisplayedWeight = myExercise->Weight();
        DisplayedReps = myExercise->Reps();
        // Counted from the list of repetitions, so the number of sets shown matches the number of
        // buttons.
        DisplayedTotalSets = int(DisplayedReps.size());
        GoalRep = myExercise->RepMax();
    }
    Refresh();
}

QString EditExerciseInstancePopup::DistanceUnit() const
{
    return UsesMetric() ? "km" : "miles";
}

QVariantList EditExerciseInstancePopup::RepButtonObjects() const
{
    QVariantList list;
    for (RepButton* button : m_RepButtons)
        list.append(QVariant::fromValue(button));
    return list;
}

void EditExerciseInstancePopup::Refresh()
{
    if (m_isCardio) {
        m_timeText = FormatNumber(DisplayedTime, OneDecimal);
        m_intensityText = FormatNumber(DisplayedIntensity, OneDecimal);
        m_distanceText = FormatNumber(DisplayedDistance, OneDecimal);
    } else {
        m_setsText = QString::number(DisplayedTotalSets);
        m_weightText = FormatNumber(DisplayedWeight, OneDecimal);
        m_repsText = QString::number(GoalRep);
        ClearRepButtons();
        for (qsizetype index = 0; index < DisplayedReps.size(); ++index) {
            // The popup is the parent, so buttons still present when it closes are destroyed with
            // it. An entry that is not a number shows as 0.
            auto* button = new RepButton(this);
            button->ButtonSetup(DisplayedReps[index].toInt(), int(index));
            m_RepButtons.push_back(button);
        }
    }
    emit changed();
}

void EditExerciseInstancePopup::ClearRepButtons()
{
    // QML may still hold the old list until the next change reaches it.
    for (RepButton* button : m_RepButtons)
        button->deleteLater();
    m_RepButtons.clear();
}

// Shortens the list from its end or fills it up with GoalRep: 8, 8, 6 with a GoalRep of 10 becomes
// 8, 8, 6, 10, 10 for a count of 5. The count must not be negative, or the first loop would take
// entries from an empty list; both callers pass at least 1.
void EditExerciseInstancePopup::SetSetCount(int count)
{
    while (DisplayedReps.size() > count)
        DisplayedReps.removeLast();
    while (DisplayedReps.size() < count)
        DisplayedReps.append(QString::number(GoalRep));
    DisplayedTotalSets = int(DisplayedReps.size());
    ++m_scrollResets;
}

// Gives all sets the same number, replacing those changed one by one. Negative input counts as 0.
void EditExerciseInstancePopup::SetAllReps(int reps)
{
    GoalRep = std::max(0, reps);
    for (QString& entry : DisplayedReps)
        entry = QString::number(GoalRep);
}

void EditExerciseInstancePopup::ChangeValue(const QString& type, int amount)
{
    // Stops at zero: 0.05 lowered by one step of 0.1 gives 0.
    const auto step = [amount](float& value, float by) { value = std::max(0.0f, value + float(amount) * by); };
    if (type == "Time")
        step(DisplayedTime, 0.1f);
    else if (type == "Intensity")
        step(DisplayedIntensity, 0.1f);
    else if (type == "Distance")
        step(DisplayedDistance, 0.1f);
    else if (type == "Weight")
        step(DisplayedWeight, 0.5f);
    else if (type == "TotalSets")
        SetSetCount(amount > 0 ? int(DisplayedReps.size()) + 1 : std::max<int>(1, int(DisplayedReps.size()) - 1));
    else if (type == "BaseRep")
        SetAllReps(GoalRep + amount);
    else
        Log::Error(Log::Ui, "Change type of '" + type + "' does not match any listed in EditExerciseInstancePopup");
    Refresh();
}

void EditExerciseInstancePopup::ChangeIndividualRep(int repToChange, int newRepAmount)
{
    // The sets may have become fewer since the number dialog was opened, so its answer can name
    // one that is gone.
    if (repToChange < 0 || repToChange >= DisplayedReps.size())
        return;
    DisplayedReps[repToChange] = QString::number(newRepAmount);
    Refresh();
}

// Text that does not parse, such as an emptied field, leaves the last value in place. There is no
// Refresh, so the field is not rewritten under the user's typing.
void EditExerciseInstancePopup::TimeEdited(const QString& text)
{
    if (const std::optional<float> value = ParseFloat(text))
        DisplayedTime = *value;
}

void EditExerciseInstancePopup::IntensityEdited(const QString& text)
{
    if (const std::optional<float> value = ParseFloat(text))
        DisplayedIntensity = *value;
}

void EditExerciseInstancePopup::DistanceEdited(const QString& text)
{
    if (const std::optional<float> value = ParseFloat(text))
        DisplayedDistance = *value;
}

void EditExerciseInstancePopup::DistanceEditingFinished()
{
    m_distanceText = FormatNumber(DisplayedDistance, OneDecimal);
    emit changed();
}

void EditExerciseInstancePopup::SetsEdited(const QString& text)
{
    // Text that is not a number counts as one set, and 80 becomes 50. Sets cut off lose their
    // repetitions; if the count grows again, they come back with GoalRep.
    const int sets = ParseInt(text).value_or(1);
    SetSetCount(std::clamp(sets, 1, MaxSets));
    Refresh();
}

void EditExerciseInstancePopup::RepsEdited(const QString& text)
{
    if (const std::optional<int> reps = ParseInt(text)) {
        SetAllReps(*reps);
        Refresh();
    }
}

void EditExerciseInstancePopup::WeightEdited(const QString& text)
{
    if (const std::optional<float> value = ParseFloat(text))
        DisplayedWeight = *value;
}

void EditExerciseInstancePopup::Save()
{
    const ExerciseInstancePtr record =
        ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetInstance(MyExerciseInstanceID) : nullptr;
    // The record may no longer be found under its id; the popup then stays open and nothing is
    // written.
    if (!record) {
        Log::Error(Log::Ui, "No performed exercise " + MyExerciseInstanceID + " to save in EditExerciseInstancePopup");
        return;
    }
    if (m_isCardio) {
        record->SetIntensity(RoundedToTenths(DisplayedIntensity));
        // Rounded in the user's unit before the conversion: 5.26 km becomes 5.3 km, stored as
        // about 3.29 miles. Rounding the miles instead could bring back a different number of
        // kilometres.
        record->SetDistance(BodyUnits::LocalToMiles(RoundedToTenths(DisplayedDistance)));
        record->SetTime(RoundedToTenths(DisplayedTime));
    } else {
        record->SetWeight(RoundedToTenths(DisplayedWeight));
        record->SetReps(DisplayedReps);
        record->SetSets(DisplayedTotalSets);
    }
    record->SetSkipped(false);
    // Set after the last setter, so the record is marked as changed with all its new values in
    // place.
    record->SetDirty(true);
    PopFromStack();
}
