/*
 * Shared ground for the portion tests: it builds foods with chosen servings and turns and reads
 * the portion wheels. Foods made here are neither stored nor given an ID, so a test that needs the
 * database to know one must set that up itself. The accessors read singletons, which exist once a
 * test has started the app.
 */
#pragma once

#include "base/Numbers.h"
#include "daylog/portions/PortionScrollHandler.h"
#include "driver/fixtures/DietSandbox.h"
#include "foodgrid/FoodGrid.h"
#include "model/diary/EatenFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

/// The diet scene, with ways to make foods and to turn and read the portion wheels.
class PortionSandbox : public DietSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    static UIManager& Stack() { return *UIManager::ManagerInstance; }
    static FoodPtr Known(const QString& id) { return FoodDatabase::Instance->FindBaseFoodByID(id); }

    static FoodPtr CatalogueFood(Measure weight, Measure volume, bool preferVolume = false,
                                 const QString& category = "Misc.")
    {
        auto food = std::make_shared<BaseFood>();
        food->SetCategory(category);
        food->SetServingSizeWeight(weight.Amount);
        food->SetServingSizeLabelWeight(weight.Unit);
        food->SetServingSizeVolume(volume.Amount);
        food->SetServingSizeLabelVolume(volume.Unit);
        food->SetPreferVolume(preferVolume);
        return food;
    }

    static FoodPtr OwnFood(Measure serving)
    {
        auto food = std::make_shared<CustomFood>();
        food->SetServingSizeWeight(serving.Amount);
        food->SetServingSizeLabelWeight(serving.Unit);
        return food;
    }

    /// As the user would, and until the wheels are at rest.
    static void Turn(SnapScrollBar* wheel, const QString& text)
    {
        // A whole number such as "59" is used directly as the position on the wheel. Other text,
        // such as "oz" or "1/2", is looked up among the wheel's labels.
        wheel->TurnTo(ParseInt(text).value_or(wheel->GetTextIndex(text)));
        // A second lets the wheel settle before the test reads it.
        PassTime(1);
    }

    /// What stands in the band: "1 1/2 cup".
    static QString Band(const PortionScrollHandler& wheels)
    {
        return wheels.WholeNumberScroll->CurrentSelectedText() + ' ' + wheels.FractionScroll->CurrentSelectedText()
               + ' ' + wheels.MeasurementUnitScroll->CurrentSelectedText();
    }
};
