#include "coaching/records/CoachingManagers.h"

#include "base/Log.h"
#include "model/user/LocalUser.h"

void UserCoachingProfileManager::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
}

void UserCoachingProfileManager::AddObject(Ptr profile)
{
    Log::Error(Log::Model, "ADDED A NEW USER COACHING PROFILE");
    SaveableManager::AddObject(profile);
    UserProfile = profile;
    emit profileChanged();
}

void UserCoachingProfileManager::ServerObjectsLoaded()
{
    SaveableManager::ServerObjectsLoaded();
    if (UserProfile)
        emit profileChanged();
}

void UserCoachingProfileManager::ClearAllLocalData()
{
    SaveableManager::ClearAllLocalData();
    UserProfile.reset();
    emit profileChanged();
}

void CoachingMessageManager::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
}

void CreateCoachingRecords(QObject* scene)
{
    auto* profiles = Component::Create<UserCoachingProfileManager>(scene);
    Component::Create<CoachingMessageManager>(scene);
    if (LocalUser::Instance)
        LocalUser::Instance->HasCoachingProfile = {profiles, [profiles] { return profiles->UserProfile != nullptr; }};
}
