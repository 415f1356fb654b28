#include "model/Model.h"

#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"

void CreateModel(QObject* parent)
{
    Component::Create<FoodDatabase>(parent);
    Component::Create<NutritionGoalManager>(parent);
    Component::Create<FastLogManager>(parent);
    Component::Create<FoodLogManager>(parent);
    Component::Create<LocalUser>(parent);
}
