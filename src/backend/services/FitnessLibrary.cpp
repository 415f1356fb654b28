#include "backend/services/FitnessLibrary.h"

#include "backend/account/FitnessUser.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Files.h"

void FitnessLibrary::Awake()
{
    if (Manager)
        Manager->Destroy();
    Manager = this;
    OnCreate();
}

void FitnessLibrary::Start()
{
    FindLibrary(false);
}

void FitnessLibrary::OnDestroy()
{
    if (Manager == this)
        Instance.reset();
    OnTeardown();
}

Routine FitnessLibrary::FindLibrary(bool afterFailure)
{
    // The signal comes again with every successful refresh, which is the time to try once more.
    const FitnessUser* user = FitnessUser::Instance;
    if (!user || !user->Verified() || afterFailure) {
        const bool verified = co_await Signal(user, &FitnessUser::accountVerified);
        if (!verified)
            co_return;
    }
    LoadClassFromServer(false);
}

void FitnessLibrary::LoadAllFromDisk(const QString& /*alternateClassName*/)
{
    SaveableManager::LoadAllFromDisk();
}

void FitnessLibrary::AddObject(Ptr record)
{
    Instance = record;
    SaveableManager::AddObject(record);
}

QString FitnessLibrary::ProfilePicturePath()
{
    return AppInfo::DataPath("profIcon.jpg");
}

void FitnessLibrary::ClearAllLocalData()
{
    Files::Remove(ProfilePicturePath());
    Instance.reset();
    SaveableManager::ClearAllLocalData();
}

void FitnessLibrary::NoServerResultsFound()
{
    // A library that has not reached the backend yet is on its way now; a second one would take its place.
    const bool hasUnsent = Instance && Instance->StoredServerID().isEmpty();
    SaveableManager::NoServerResultsFound();
    if (hasUnsent)
        return;
    Invoke(0.01, [this, owner = FitnessUser::ServerID()] {
        if (owner == FitnessUser::ServerID())
            CreateNewLibrary();
    });
}

void FitnessLibrary::CreateNewLibrary()
{
    if (std::exchange(m_hasCreated, true))
        return;
    const auto library = std::make_shared<Library>();
    // Unlike the other settings, this one does not fall back on the device's copy once there is a record.
    if (const QString hidden = SaveSystem::GetString("HiddenFoods"); !hidden.isEmpty())
        library->Set("HiddenFoods", hidden);
    AddObject(library);
}

void FitnessLibrary::ServerObjectsLoaded()
{
    SaveableManager::ServerObjectsLoaded();
    emit libraryLoaded();
}

void FitnessLibrary::ServerQueryFailed()
{
    SaveableManager::ServerQueryFailed();
    FindLibrary(true);
}
