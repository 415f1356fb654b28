/*
 * Keeps the portion as a number of servings and works out the shown amount and the selected preset
 * from it on demand. Presets, held buttons and typing all end in Change, which limits the number
 * and emits changed. Amounts in the shown unit are converted to servings by StepOf and
 * TypePortion, and back by AmountText. A held button and an open typed amount exclude each other,
 * so starting one ends the other.
 */
#include "daylog/portions/PortionSteps.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/Waits.h"
#include "model/food/Meal.h"
#include "model/user/LocalUser.h"

#include <QRegularExpression>

namespace {

constexpr float StepAmount = 0.1f;
constexpr double FirstRepeatSeconds = 0.5;
// Counted in frames, so the speed of the repeat follows the frame rate.
constexpr int FramesPerRepeat = 3;
constexpr float PresetTolerance = 0.001f;
const char* const PresetLabels[] = {"1/4", "1/3", "1/2", "2/3", "3/4", "1", "2", "3"};

/// Millilitres in one of these units, in millilitre mode; 0 for the units that stay as they are.
float MillilitresPer(const QString& unit)
{
    if (!LocalUser::Instance || !LocalUser::Instance->UsesMLVolume())
        return 0;
    const QString lower = unit.toLower();
    if (lower == u"tsp")
        return 4.92892f;
    if (lower == u"tbsp")
        return 14.7868f;
    if (lower == u"cup" || lower == u"cups")
        return 236.588f;
    return 0;
}

} // namespace

void PortionSteps::SetFood(const FoodPtr& food)
{
    m_food = food;
    Change(1);
}

PortionSteps::ShownUnit PortionSteps::Unit(bool weight) const
{
    // The amount stays 0 here, which makes StepOf return 0 and TypePortion refuse the text.
    if (!m_food)
        return {"---"};
    QString name = weight ? m_food->ServingSizeLabelWeight() : m_food->ServingSizeLabelVolume();
    if (name == u"alt_OZ")
        name = "oz";
    ShownUnit unit{name, weight ? m_food->ServingSizeWeight() : m_food->ServingSizeVolume()};
    if (const float millilitres = MillilitresPer(name); millilitres > 0) {
        unit.name = "ML";
        unit.millilitres = millilitres;
    }
    if (unit.name.isEmpty())
        unit.name = "---";
    return unit;
}

QString PortionSteps::UnitText() const
{
    const ShownUnit unit = Shown();
    return unit.name == u"onz" ? "oz" : unit.name;
}

QString PortionSteps::OtherUnitText() const
{
    return '(' + Unit(!(m_food && m_food->ServingTypePrefIsWeight())).name + ')';
}

QString PortionSteps::AmountText() const
{
    const ShownUnit unit = Shown();
    const float amount = m_portion * unit.amount;
    // At 2 tbsp a serving, 1.5 servings in millilitre mode are 3 x 14.7868 = 44.36, shown as 44.
    // Other units keep up to two decimals.
    return FormatNumber(unit.millilitres != 1 ? float(RoundHalfEven(amount * unit.millilitres)) : amount, u"#####0.##");
}

QString PortionSteps::GramsText() const
{
    return m_food ? m_food->GetGramsPortionString(m_portion, m_food->ServingTypePrefIsWeight()) : QString();
}

bool PortionSteps::IsSwapShown() const
{
    return m_food && !std::dynamic_pointer_cast<Meal>(m_food) && !m_food->ServingSizeLabelVolume().isEmpty();
}

QVariantList PortionSteps::Presets() const
{
    QVariantList presets;
    for (size_t at = 0; at < PresetAmounts.size(); ++at) {
        const float preset = PresetAmounts[at];
        // The tolerance absorbs float errors from stepping. An exact third is 0.003 away from 0.33
        // and does not light that button.
        const bool selected = m_portion > preset - PresetTolerance && m_portion < preset + PresetTolerance;
        presets.append(QVariantMap{{"label", PresetLabels[at]}, {"amount", preset}, {"selected", selected}});
    }
    return presets;
}

// At 2 tbsp a serving, an amount of 0.1 makes 0.05 servings. In millilitre mode it makes 0.1 / 2 /
// 1.47868 = 0.0338 servings, which is one millilitre.
float PortionSteps::StepOf(float amount) const
{
    const ShownUnit unit = Shown();
    if (!(unit.amount > 0) || !std::isfinite(unit.amount))
        return 0;
    // In millilitre mode a step is one millilitre's worth of the food's own unit.
    return amount / unit.amount / (unit.millilitres != 1 ? StepAmount * unit.millilitres : 1);
}

void PortionSteps::Change(float portion)
{
    // std::clamp would let a NaN through, so what is not finite becomes one serving first.
    m_portion = std::clamp(std::isfinite(portion) ? portion : 1, 0.f, MaxServings);
    emit changed();
}

void PortionSteps::SetPortionByButton(float amount)
{
    Change(amount);
    CloseInput();
}

void PortionSteps::AddPortionAmount(float amount)
{
    Change(std::min(m_portion + StepOf(amount), MaxServings));
    CloseInput();
    // Set after CloseInput, which releases the press and would clear it again.
    m_held = true;
    m_repeat = Repeat(1);
}

void PortionSteps::SubtractPortionAmount(float amount)
{
    const float portion = m_portion - StepOf(amount);
    Change(portion > 0 ? portion : 0);
    CloseInput();
    m_held = true;
    m_repeat = Repeat(-1);
}

Routine PortionSteps::Repeat(float direction)
{
    co_await Seconds(FirstRepeatSeconds);
    while (m_held) {
        for (int frame = 0; frame < FramesPerRepeat; ++frame)
            co_await NextFrame();
        // The press may have ended during the frames just waited for.
        if (!m_held)
            break;
        // Repeats go by StepAmount, whatever amount the first step had, and the unit is looked up
        // afresh each time.
        Change(m_portion + direction * StepOf(StepAmount));
    }
}

void PortionSteps::Release()
{
    m_held = false;
    m_repeat.Stop();
}

void PortionSteps::ChangePortionTap()
{
    Log::Debug(Log::Ui, "Change portion via keyboard activated.");
    if (m_typing)
        return;
    Log::Debug(Log::Ui, "Change portion via keyboard reached.");
    // A repeat still running would change the portion while the user types.
    Release();
    m_typing = true;
    m_typed = false;
    emit changed();
}

bool PortionSteps::TypePortion(const QString& text)
{
    if (!m_typing)
        return true;
    // Cleared first, so that an emptied or refused text counts as nothing typed and FinishTyping
    // goes back to one serving.
    m_typed = false;
    if (text.isEmpty())
        return true;
    QString number = text;
    // Turns ",5" into "0,5", since the pattern below wants a digit in front; the comma then
    // becomes a point.
    if (number.startsWith(u'.') || number.startsWith(u','))
        number.prepend(u'0');
    number.replace(u',', u'.');
    // A trailing point passes, because "1." comes before "1.5" while typing. Signs and exponents
    // do not.
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]*)?$"));
    const std::optional<float> value = decimal.match(number).hasMatch() ? ParseFloat(number) : std::nullopt;
    const ShownUnit unit = Shown();
    if (!value || !(unit.amount > 0))
        return false;
    // Typing 30 millilitres at 2 tbsp a serving gives 30 / 14.7868 / 2 = 1.01 servings. Change
    // then applies the limit on servings.
    Change(std::clamp(*value, 0.f, MaxTyped) / unit.millilitres / unit.amount);
    m_typed = true;
    return true;
}

void PortionSteps::FinishTyping()
{
    if (!m_typing)
        return;
    m_typing = false;
    if (!m_typed)
        Change(1);
    // Needed even without the reset above, as the end of typing changes a property too.
    emit changed();
}

void PortionSteps::ResetPortion()
{
    Change(1);
}

void PortionSteps::ToggleServingType()
{
    if (!m_food)
        return;
    // The servings stay the same; only the unit and the amount shown for them change.
    m_food->SetServingTypePrefIsWeight(!m_food->ServingTypePrefIsWeight());
    emit changed();
    CloseInput();
}

void PortionSteps::CloseInput()
{
    Release();
    // Emits only if typing was open, so callers that changed something else emit for themselves.
    if (std::exchange(m_typing, false))
        emit changed();
}
