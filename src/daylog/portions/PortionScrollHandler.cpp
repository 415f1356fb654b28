/*
 * Turns three wheels into one amount and back. Show splits an amount into a whole number and a
 * listed fraction, DisplayedPortionSize adds the two up again, and Portion divides the sum by one
 * serving in the selected unit. Code that sets an amount calls Show and then ReportChange; turns
 * by the user arrive through selectionChanged and end in ReportChange as well. SetFood has to come
 * before a portion is set, since the units and serving sizes come from it.
 */
#include "daylog/portions/PortionScrollHandler.h"

#include "base/Numbers.h"
#include "model/food/BaseFood.h"
#include "model/food/Calculator.h"
#include "model/food/FoodDatabase.h"
#include "ui/dialogs/Dialogs.h"

#include <cmath>

namespace {

// Holds no slash, which is how DisplayedPortionSize tells it from a real fraction.
constexpr auto NoFraction = "-";
constexpr std::array WheelFractions{"1/8", "1/4", "1/3", "1/2", "2/3", "3/4", "7/8"};
// The value of 7/8, the last fraction on the wheel. A computed 1.9 lies beyond it and becomes 2.
constexpr float LargestFraction = 0.875f;
// Typing 1200 therefore ends at 999 and 3/4, the fraction nearest to 0.8.
constexpr float LargestTypedAmount = 999.8f;
/// Converting between units leaves errors of up to this size.
constexpr float RoundingNoise = 0.001f;

/// The amount within 0 and `most`, and at the next whole number when its rest is above `largestRest`.
float FitToWheels(float amount, float most, float largestRest)
{
    // A NaN fails the comparison and becomes 0, like a negative amount.
    amount = amount > 0 ? std::min(amount, most) : 0;
    return amount - std::floor(amount) > largestRest ? std::ceil(amount) : amount;
}

float FitComputedAmount(float amount)
{
    return FitToWheels(amount, SnapScrollBar::MaxNumber, LargestFraction);
}

float FitGivenAmount(float amount)
{
    // Given amounts keep their whole number: 2.95 shows as 2 and 7/8, where a computed 2.95 would
    // become 3. Only a rest above 0.999 counts as noise and is rounded up.
    return FitToWheels(amount, LargestTypedAmount, 1 - RoundingNoise);
}

/// A wheel that is pulled past an end still stands for the item at that end.
QString NearestText(const SnapScrollBar& wheel)
{
    // The inner max keeps the upper bound from falling below 0 on an empty wheel, which std::clamp
    // does not allow.
    return wheel.ItemText(std::clamp(RoundToInt(wheel.Position()), 0, std::max(wheel.ItemCount() - 1, 0)));
}

} // namespace

PortionScrollHandler::PortionScrollHandler(QObject* parent)
    : QObject(parent)
    , WholeNumberScroll(new SnapScrollBar(SnapScrollBar::Mode::Numbers, this))
    , FractionScroll(new SnapScrollBar(SnapScrollBar::Mode::List, this))
    , MeasurementUnitScroll(new SnapScrollBar(SnapScrollBar::Mode::List, this))
{
    FractionScroll->AddElement(NoFraction);
    for (const char* fraction : WheelFractions)
        FractionScroll->AddElement(fraction);
    for (SnapScrollBar* wheel : {WholeNumberScroll, FractionScroll, MeasurementUnitScroll}) {
        wheel->Init();
        wheel->SetDisableSnapping(false);
        // The unit wheel has its own slot because turning it may also replace the number.
        connect(wheel, &SnapScrollBar::selectionChanged, this,
                wheel == MeasurementUnitScroll ? &PortionScrollHandler::OnUserChangeMeasurementUnit
                                               : &PortionScrollHandler::OnUserChangeNumber);
    }
}

bool PortionScrollHandler::InitializeSelf()
{
    const FoodPtr avocado = FoodDatabase::Instance ? FoodDatabase::Instance->FindBaseFoodByName("Avocado") : nullptr;
    if (!avocado)
        return false;
    SetFood(*avocado);
    // Setting up again must not connect a second time, or each change would be handled twice.
    if (!std::exchange(m_initializedSelf, true)) {
        connect(this, &PortionScrollHandler::portionChanged, this, [this] {
            PortionDisplayText = GeneralText(DisplayedPortionSize());
            PortionMeasurementText = MeasurementSelected();
            emit readoutChanged();
        });
    }
    // Comes after the connection, so that this first report fills the two texts.
    SetPortionDefault(1, false, {});
    return true;
}

void PortionScrollHandler::SetFood(const BaseFood& food)
{
    m_foodID = food.ID();
    m_units = PortionUnits(food);
    MeasurementUnitScroll->Clear();
    for (const Measure& serving : m_units.All())
        MeasurementUnitScroll->AddElement(serving.Unit);
    MeasurementUnitScroll->EnableScroll(m_units.All().size() > 1);
}

void PortionScrollHandler::SetPortionDefault(float portion, bool useSavedUserUnit, const QString& measurementUnit)
{
    Measure serving = m_units.Default();
    if (useSavedUserUnit) {
        const Measure* wanted =
            m_units.Find(measurementUnit.isEmpty() ? PortionUnits::LastUsed(m_foodID, serving.Unit) : measurementUnit);
        if (wanted && wanted->Unit != serving.Unit)
            serving = *wanted;
    }
    SelectUnit(serving.Unit);
    Show(FitComputedAmount(serving.Amount * portion), Motion::Jump);
    ReportChange(FloorToInt(portion));
}

void PortionScrollHandler::SetPortion(float amount, const QString& measurementUnit)
{
    // Taken before the unit and the wheels move, for the comparison below.
    const float before = DisplayedPortionSize();
    if (!measurementUnit.isEmpty())
        SelectUnit(measurementUnit);
    Show(FitGivenAmount(amount), Motion::Glide);
    // An amount that lands on the same wheel items is no change of number, so a later turn of the
    // unit wheel may still replace it with one serving.
    m_hasChangedNumericValue |= DisplayedPortionSize() != before;
    ReportChange();
}

void PortionScrollHandler::SetPortionInstant(float amount, const QString& measurementUnit)
{
    if (!measurementUnit.isEmpty())
        SelectUnit(measurementUnit);
    // Unlike SetPortion, this leaves m_hasChangedNumericValue as it was.
    Show(FitGivenAmount(amount), Motion::Jump);
    ReportChange();
}

void PortionScrollHandler::SetPortionByMultiplier(float multiplier)
{
    // A unit wheel that is still turning stops here, or its report would undo the preset.
    SelectUnit(MeasurementSelected());
    Show(FitComputedAmount(OneServing() * multiplier), Motion::Jump);
    // The floored multiplier serves as the button's index: 0.5, 1, 2 and 3 give 0, 1, 2 and 3.
    // This holds only while Presets keeps these values in this order.
    ReportChange(FloorToInt(multiplier));
}

void PortionScrollHandler::ChangePortionByInput()
{
    NumberPopupText* popup = UIManager::ManagerInstance->PushNumericPopup();
    popup->Max = SnapScrollBar::MaxNumber;
    popup->StartingValue = DisplayedPortionSize();
    popup->SetLabel(MeasurementSelected());
    popup->OnClosedCallbackFloat = {this, [this](float amount) { SetPortion(amount); }};
}

float PortionScrollHandler::Portion() const
{
    // With 60 grams to a serving, 90 grams on the wheels make 1.5 servings.
    return SafeRatio(DisplayedPortionSize(), OneServing());
}

float PortionScrollHandler::DisplayedPortionSize() const
{
    const QString fraction = FractionSelected();
    return ParseFloat(WholeNumberSelected()).value_or(0)
           + (fraction.contains(u'/') ? Nutrition::Calculator::FractionToDecimal(fraction) : 0);
}

QString PortionScrollHandler::WholeNumberSelected() const
{
    return NearestText(*WholeNumberScroll);
}

QString PortionScrollHandler::FractionSelected() const
{
    // ReportChange runs as soon as a glide has begun, so listeners must get the target and not the
    // item the wheel is passing.
    return m_fractionUnderWay.isEmpty() ? NearestText(*FractionScroll) : m_fractionUnderWay;
}

QString PortionScrollHandler::MeasurementSelected() const
{
    return NearestText(*MeasurementUnitScroll);
}

bool PortionScrollHandler::IsMeasurementWeight() const
{
    return Nutrition::Calculator::IsWeight(MeasurementSelected());
}

QString PortionScrollHandler::GetClosestFractionScrollElement(float dec)
{
    // Only a rest under 0.001 gives the dash; 0.04 already shows as 1/8.
    if (dec < RoundingNoise)
        return NoFraction;
    const auto distance = [dec](const char* text) {
        return std::abs(Nutrition::Calculator::FractionToDecimal(text) - dec);
    };
    return *std::min_element(WheelFractions.begin(), WheelFractions.end(),
                             [&](const char* a, const char* b) { return distance(a) < distance(b); });
}

float PortionScrollHandler::OneServing() const
{
    const Measure* serving = m_units.Find(MeasurementSelected());
    return serving ? serving->Amount : 0;
}

void PortionScrollHandler::SelectUnit(const QString& unit)
{
    if (const Measure* serving = m_units.Find(unit))
        MeasurementUnitScroll->ScrollToElementInstant(serving->Unit);
}

// The wheels report none of these moves, so every report is of a turn by the user.
void PortionScrollHandler::Show(float amount, Motion motion)
{
    // Expects an amount that has been fitted to the wheels. 2.4 goes to 2 and 1/3, as 0.4 is
    // nearer to 1/3 than to 1/2.
    const QString fraction = GetClosestFractionScrollElement(amount - std::floor(amount));
    WholeNumberScroll->ScrollToElementInstant(FloorToInt(amount));
    // A wheel that is gliding refuses another glide.
    if (motion == Motion::Jump || !FractionScroll->IsScrollEnabled()) {
        // Cleared before the jump, or FractionSelected would go on answering with the abandoned
        // target.
        m_fractionUnderWay.clear();
        FractionScroll->ScrollToElementInstant(fraction);
        return;
    }
    m_fractionUnderWay = fraction;
    const auto arrive = [this] {
        // From here on the wheel's own position answers again.
        m_fractionUnderWay.clear();
        FractionScroll->ResetPrevIndex();
    };
    FractionScroll->ScrollToElement(fraction, {this, arrive});
}

void PortionScrollHandler::OnUserChangeMeasurementUnit()
{
    // Until a number has been set, another unit starts at one serving: with a cup of 240 grams,
    // turning from cups to grams shows 240. Afterwards the number stays and the portion changes
    // instead.
    if (!m_hasChangedNumericValue)
        Show(FitComputedAmount(OneServing()), Motion::Glide);
    ReportChange();
}

void PortionScrollHandler::OnUserChangeNumber()
{
    m_hasChangedNumericValue = true;
    ReportChange();
}

void PortionScrollHandler::ReportChange(int selectedPreset)
{
    // The default of -1 lights no button, and neither does an index past the list, such as 5.
    m_selectedPreset = selectedPreset < Presets().size() ? selectedPreset : -1;
    emit selectedPresetChanged();
    emit portionChanged();
}
