#pragma once

#include "backend/records/SaveableManagerBase.h"

/// Holds every record of the class `T`, and of the subclasses `S` that have folders and backend classes of their own.
template <class T>
class SaveableManager : public SaveableManagerBase {
public:
    using Ptr = std::shared_ptr<T>;

    /// The record that one of the manager's signals carries.
    static Ptr Cast(const SaveablePtr& record) { return std::static_pointer_cast<T>(record); }

    Ptr GetObject(const QString& uniqueID) const { return Cast(Held(uniqueID)); }
    /// In the order in which they were added.
    std::vector<Ptr> GetAll() const
    {
        OpenLaterFiles();
        std::vector<Ptr> records;
        records.reserve(size_t(m_uidTable.Size()));
        for (const auto& entry : m_uidTable)
            records.push_back(Cast(entry.second));
        return records;
    }

    /// Indexes the record, and registers it once a server load has ended.
    virtual void AddObject(Ptr record) { Index(record, true); }
    virtual void AddObjectLocal(Ptr record) { Index(record, false); }
    /// Drops the record and its file; the backend object stays.
    virtual void RemoveObjectLocally(Ptr record) { RemoveLocally(record); }
    /// Drops the record and deletes its file and its backend object.
    virtual void DeleteObject(Ptr record) { DeleteRecord(record); }
    void DeleteObjectByID(const QString& uniqueID)
    {
        if (const Ptr record = GetObject(uniqueID))
            DeleteObject(record);
        else
            LogUnknownID(uniqueID);
    }

    template <class S>
    void LoadAllSubClassFromDisk()
    {
        LoadKindFromDisk(Kind::Of<S>());
    }
    template <class S>
    void LoadAllSubClassLater()
    {
        LoadKindLater(Kind::Of<S>());
    }
    template <class S>
    void LoadAllSubclassFromServer(bool isPublicClass, const QString& className = {})
    {
        LoadKindFromServer(Kind::Of<S>(), isPublicClass, className);
    }
    template <class S>
    void ClearAllSubclassLocalData()
    {
        ClearKind(Kind::Of<S>());
    }

protected:
    SaveableManager()
        : SaveableManagerBase(Kind::Of<T>())
    {
    }

    /// Call it in the constructor for each subclass, so that a log-out before the first load clears its folder too.
    template <class S>
    void HoldsSubclass()
    {
        AddKind(Kind::Of<S>());
    }

    /// The record has a stored id, but the backend's answer to a subclass load did not hold it.
    virtual void OrphanObjectFound(Ptr record) { RegisterRecord(record); }

private:
    void AddRecord(const SaveablePtr& record) final { AddObject(Cast(record)); }
    void RemoveRecord(const SaveablePtr& record) final { RemoveObjectLocally(Cast(record)); }
    void OrphanRecordFound(const SaveablePtr& record) final { OrphanObjectFound(Cast(record)); }
};
