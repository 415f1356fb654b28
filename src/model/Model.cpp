/*
 * Builds the model's components under one parent, in loading order, and then joins those that work
 * with each other.
 */
#include "model/Model.h"

#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"

void CreateModel(QObject* parent)
{
    auto* foods = Component::Create<FoodDatabase>(parent);
    Component::Create<NutritionGoalManager>(parent);
    Component::Create<FastLogManager>(parent);
    Component::Create<ExerciseDatabase>(parent);
    auto* sessions = Component::Create<ExerciseLogManager>(parent);
    auto* logs = Component::Create<FoodLogManager>(parent);
    Component::Create<LocalUser>(parent);
    // Both links come last because they need objects from the steps above: the sessions exist
    // before the user they answer for.
    if (LocalUser::Instance)
        sessions->AnswerFor(*LocalUser::Instance);
    QObject::connect(foods, &FoodDatabase::foodUsedLately, logs, &FoodLogManager::AddRecentFood);
}
