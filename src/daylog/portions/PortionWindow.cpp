/*
 * Keeps the nutrient previews in step with the chosen portion. The wheels, the user's nutrition
 * and the food's own updates all lead to `UpdatePreview`, which recalculates the four previews and
 * emits `changed`, on which QML reads the texts again. `SetFood` stores the food before it hands
 * it to the wheels, so an update that they cause finds the new food.
 */
#include "daylog/portions/PortionWindow.h"

#include "backend/services/IconManager.h"
#include "base/Numbers.h"
#include "model/user/LocalUser.h"

namespace {

// With 10 g per serving, 2 servings, 15 g left and a goal of 60 g, this gives 20 g, a share of
// 0.25 before, 0 after (-5 / 60, clamped) and a warning. A nutrient that the food lacks does not
// warn, even when the user is already over the goal.
NutrientPreview PreviewNutrient(float perServing, float portion, int left, int goal)
{
    const float grams = perServing * portion;
    const auto share = [goal](float amount) { return std::clamp(SafeRatio(amount, float(goal)), 0.0f, 1.0f); };
    return {FormatNumber(grams, u"####0.#") + u'g', share(float(left)), share(float(left) - grams),
            float(left) < grams && perServing > 0};
}

} // namespace

PortionWindow::PortionWindow()
    : ScrollHandler(new PortionScrollHandler(this))
{
    connect(ScrollHandler, &PortionScrollHandler::portionChanged, this, &PortionWindow::UpdatePreview);
    if (LocalUser::Instance)
        connect(LocalUser::Instance, &LocalUser::nutritionUpdated, this, &PortionWindow::UpdatePreview);
}

QUrl PortionWindow::FoodIcon() const
{
    if (!m_MyFood || !IconManager::Instance)
        return {};
    return (IsWater() ? IconManager::Instance->GetSpriteByName("water") : m_MyFood->IconSprite()).Url();
}

QString PortionWindow::AmountText() const
{
    const QString amount = FormatNumber(ScrollHandler->DisplayedPortionSize(), u"0.##");
    // Trimming drops the space that would trail when no unit is selected.
    return (amount + u' ' + ScrollHandler->MeasurementSelected()).trimmed();
}

QString PortionWindow::CaloriesText() const
{
    return m_MyFood ? FormatNumber(Portion() * float(m_MyFood->Calories()), u"####0") : QString();
}

bool PortionWindow::IsFiberShown() const
{
    return LocalUser::Instance && LocalUser::Instance->TrackFiber();
}

void PortionWindow::SetFood(const FoodPtr& food)
{
    m_MyFood = food;
    connect(food.get(), &BaseFood::updated, this, &PortionWindow::UpdatePreview);
    ScrollHandler->SetFood(*food);
}

void PortionWindow::UpdatePreview()
{
    const LocalUser* user = LocalUser::Instance;
    // Without a food or a user the previews keep their last values and `changed` is not emitted.
    if (!m_MyFood || !user)
        return;
    const float portion = Portion();
    m_carbs = PreviewNutrient(m_MyFood->NetCarbs(), portion, user->CarbsLeft(), user->CarbGoal());
    m_fat = PreviewNutrient(m_MyFood->Fat(), portion, user->FatLeft(), user->FatGoal());
    m_protein = PreviewNutrient(m_MyFood->Protein(), portion, user->ProteinLeft(), user->ProteinGoal());
    m_fiber = PreviewNutrient(m_MyFood->Fiber(), portion, user->FiberLeft(), user->FiberGoal());
    emit changed();
}
