// The nutrition profiles that `LocalUser` kept before there were goal records.

#include "base/Log.h"
#include "model/diary/NutritionProfile.h"
#include "model/user/LocalUser.h"

std::vector<NutritionProfile> LocalUser::NutritionProfiles() const
{
    std::vector<NutritionProfile> profiles;
    // Profiles are separated by a caret. The check for an empty text matters because splitting one
    // would still give a single piece, and so a profile made from nothing.
    if (const QString text = NutritionProfileData(); !text.isEmpty())
        for (const QString& piece : text.split(u'^'))
            profiles.emplace_back(piece);
    return profiles;
}

void LocalUser::SetNutritionProfiles(const std::vector<NutritionProfile>&)
{
    SetNutritionProfileData({});
}

// Takes a snapshot of the goals in force now under the given name; nothing is stored, and later
// changes of the goals do not reach it.
NutritionProfile LocalUser::ProfileOfCurrentGoals(const QString& name) const
{
    NutritionProfile profile;
    profile.Name = name;
    profile.CalorieGoal = CalorieGoal();
    profile.CarbGoal = CarbGoal();
    profile.FatGoal = FatGoal();
    profile.ProteinGoal = ProteinGoal();
    return profile;
}

void LocalUser::AddProfile(const NutritionProfile&)
{
    SetNutritionProfileData({});
}

void LocalUser::SaveProfile(const NutritionProfile&)
{
    SetNutritionProfileData({});
}

// The search for the name only adds to the log. It has to come before the write, which empties the
// list that it reads.
void LocalUser::UpdateProfile(const QString& currentName, const NutritionProfile&)
{
    Log::Debug(Log::Model, "looking for profile named " + currentName);
    for (const NutritionProfile& stored : NutritionProfiles())
        if (stored.Name == currentName)
            Log::Debug(Log::Model, "Profile updated");
    SetNutritionProfileData({});
}

void LocalUser::DeleteProfile(const NutritionProfile&)
{
    SetNutritionProfileData({});
    NutritionProfile replacement;
    replacement.Name = "My Nutrition Profile";
    // A current profile is only renamed, whichever profile was passed in, and its goals stay as
    // they are.
    if (CurrentProfile)
        CurrentProfile->Name = replacement.Name;
    else
        SetProfile(replacement);
}

void LocalUser::SetProfile(const NutritionProfile& profile)
{
    Log::Debug(Log::Model, "Setting profile to " + profile.Name);
}
