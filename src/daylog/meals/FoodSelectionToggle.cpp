#include "daylog/meals/FoodSelectionToggle.h"

#include "base/Numbers.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "engine/Waits.h"
#include "model/food/BaseFood.h"

namespace {

constexpr float CheckMarkFadePerFrame = 0.05f;

} // namespace

FoodSelectionToggle::FoodSelectionToggle(MealCreatorWindow* creator)
    : QObject(creator)
    , m_creator(creator)
{
}

void FoodSelectionToggle::SetFood(const std::shared_ptr<BaseFood>& food)
{
    MyFood = food;
    if (!food)
        return;
    m_icon = food->IconSprite().Url();
    Text = food->DisplayName() + " [" + GeneralText(food->ServingSizeWeight()) + u' ' + food->ServingSizeLabelWeight()
           + food->GetConvertedString(1) + u']';
    emit changed();
}

void FoodSelectionToggle::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit changed();
    if (selected)
        AddFood();
}

void FoodSelectionToggle::AddFood()
{
    if (!MyFood)
        return;
    m_checkMark = 1;
    emit changed();
    m_creator->AddFood(MyFood, 1, {});
    m_fade.Stop();
    m_fade = FadeCheckMark();
}

Routine FoodSelectionToggle::FadeCheckMark()
{
    while (m_checkMark > 0) {
        co_await NextFrame();
        m_checkMark = std::max(0.f, m_checkMark - CheckMarkFadePerFrame);
        emit changed();
    }
    m_selected = false;
    emit changed();
}
