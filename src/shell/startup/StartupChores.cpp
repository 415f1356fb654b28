/*
 * Small jobs that bring stored account data up to date. The first three look at what is stored and
 * do nothing where their work is already done, while StampLastUse writes at every call. They work
 * on the shared `LocalUser` and managers, which must exist by then.
 */
#include "shell/startup/StartupChores.h"

#include "backend/account/FitnessUser.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Log.h"
#include "device/Device.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/diary/NutritionProfile.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "shell/startup/QuickStart.h"

void NutritionProfileConversionOnce()
{
    LocalUser& user = *LocalUser::Instance;
    const std::vector<NutritionProfile> profiles = user.NutritionProfiles();
    if (!profiles.empty()) {
        // Needs `QuickStart::Instance` whenever there are profiles to convert.
        QuickStart::Instance->SetMessage("Converting your Nutrition Goals...");
        // Set only where the key is missing, so a value stored since is kept.
        if (!SaveSystem::KeyExists("ShowGoalTutorial"))
            SaveSystem::SetBool("ShowGoalTutorial", true);
    }
    bool allSaved = true;
    for (const NutritionProfile& profile : profiles) {
        const auto goal = std::make_shared<NutritionGoal>();
        goal->SetDisplayName(profile.Name);
        goal->SetCalorieGoal(profile.CalorieGoal);
        goal->SetCarbGoal(float(profile.CarbGoal));
        goal->SetFatGoal(float(profile.FatGoal));
        goal->SetProteinGoal(float(profile.ProteinGoal));
        goal->SetDirty(true);
        NutritionGoalManager::Instance->AddObject(goal);
        allSaved &= !goal->SaveFailed();
    }
    // One goal that failed to save keeps the whole of the old data. Data that yields no profile is
    // cleared too, as nothing failed.
    if (allSaved && !user.NutritionProfileData().isEmpty())
        user.SetNutritionProfileData({});
}

void CheckForNewDevice()
{
    const auto library = FitnessLibrary::Instance;
    if (!library)
        return;
    const QString id = FitnessUser::DeviceID();
    const QString model = Device::Instance().Model();
    QStringList entries = library->AllDeviceIDsAndModels();
    // Id and model must stand in the same entry; a known id with another model gets an entry of
    // its own.
    if (std::ranges::any_of(entries, [&](const QString& entry) { return entry.contains(id) && entry.contains(model); }))
        return;
    entries.append(id + ", " + model);
    library->SetAllDeviceIDsAndModels(entries);
    // The id names the anonymous account and gives its password, so it stays out of the log.
    Log::Debug(Log::Account, "Adding new ID for " + model);
}

void CheckForHiddenFoods()
{
    const QString& edition = AppInfo::Current().ProductName;
    if ((edition != QLatin1String(AppInfo::LowCarb) && edition != QLatin1String(AppInfo::WholeFoods))
        || !LocalUser::Instance->HiddenFoods().isEmpty())
        return;
    QStringList unsuitable;
    for (const FoodPtr& food : FoodDatabase::Instance->GetAll()) {
        // The low-carb edition keeps the foods with `Zolvi()`, the whole-foods edition those with
        // `Quandel()`.
        if (!(edition == QLatin1String(AppInfo::LowCarb) ? food->Zolvi() : food->Quandel()))
            unsuitable.append(food->UniqueID());
    }
    LocalUser::Instance->SetHiddenFoods(unsuitable);
}

void StampLastUse()
{
    LocalUser::Instance->SetLastUsedVersion(AppInfo::Current().ProductName + u' ' + AppInfo::Version());
    // SessionKeeper compares this id with its own device's to notice that the account was used
    // elsewhere.
    LocalUser::Instance->SetLastTouchedBy(FitnessUser::DeviceID());
}
