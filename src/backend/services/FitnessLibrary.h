#pragma once

#include "backend/records/SaveableManager.h"
#include "backend/services/Library.h"

/// Finds the account's `Library` once the account is verified, and makes one when the backend has none.
class FitnessLibrary : public SaveableManager<Library> {
    Q_OBJECT
public:
    /// The record in use: null until one is loaded, after a log-out, and once the manager is gone.
    static inline std::shared_ptr<Library> Instance;
    static inline QPointer<FitnessLibrary> Manager;

    void LoadAllFromDisk(const QString& alternateClassName = {}) override;
    /// Does nothing: the library loads itself.
    void LoadAllFromServer() override {}
    void AddObject(Ptr record) override;
    /// The device's copy of the profile photo, which goes with the library record.
    static QString ProfilePicturePath();
    void ClearAllLocalData() override;
    void CreateNewLibrary();

signals:
    /// The backend's record is in, so favourites and hidden foods may have changed.
    void libraryLoaded();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void NoServerResultsFound() override;
    void ServerObjectsLoaded() override;
    void ServerQueryFailed() override;

private:
    Routine FindLibrary(bool afterFailure);

    bool m_hasCreated = false;
};
