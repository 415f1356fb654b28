#pragma once

#include "backend/records/RecordFile.h"
#include "base/Files.h"

/// A record that also lives on the device as one file, written whenever the record is marked dirty.
class SaveableSyncObject : public SyncObject {
public:
    using Factory = std::function<SaveablePtr()>;

    SaveableSyncObject();
    /// Chooses the constructor of a record that takes all its fields from its file at once, and so writes no defaults.
    struct ForLoading {};
    explicit SaveableSyncObject(ForLoading) {}

    /// The local id; the first read makes one.
    virtual QString UniqueID() const;
    /// Changing an id moves the file.
    virtual void SetUniqueID(const QString& id);
    /// The objectId as the file remembers it.
    RECORD_PROPERTY(QString, StoredServerID, {})
    /// The time of the last local change.
    RECORD_PROPERTY(DateTime, LastSavedUTC, {})

    QString Filename();
    void SetFilename(const QString& name);
    QString SaveDirectory() const;
    /// Lies inside `SaveDirectory`, whatever the record's id.
    QString SavePath() const;

    /// True stamps the record, writes its file at once and has it uploaded. `SaveFailed` tells how the write went.
    void SetDirty(bool dirty) override;
    /// Writes the file. A failure leaves the earlier file whole, and is announced by `Server::saveFailed`. The
    /// backend's copy that a download brings is written by `RecordWriter` instead, and such a failure announced when it
    /// is known.
    virtual bool Save();
    /// The last write failed: the device does not hold what the record holds.
    bool SaveFailed() const { return m_saveFailed; }

    /// Reads the file at `SavePath`; false when it is missing, empty or damaged.
    bool Load();
    /// Replaces the fields by a record file's content. False, with the fields untouched, when it is damaged.
    bool LoadText(const QByteArray& text);

    void DeleteFileOnly();
    /// Deletes the file, then the backend object.
    void Delete() override;
    void Register(NetworkCallback callback = {}) override;
    /// Merges: the newer of the downloaded copy and the local one stays.
    void NotifyRegistrationComplete(SyncOutcome outcome) override;

    /// Null when the file is missing or damaged.
    static SaveablePtr CreateFromFile(const QString& path, const Factory& make);
    template <class T>
    static std::shared_ptr<T> CreateFromFile(const QString& path)
    {
        return std::static_pointer_cast<T>(CreateFromFile(path, std::make_shared<T>));
    }

    /// One record for each readable file of the class folder, in the order of `Files::List`. The files of a large
    /// folder are read and parsed on a few threads at once.
    static std::vector<SaveablePtr> LoadAllFromDisk(const QString& className, const Factory& make);
    /// The same for these files of a class folder.
    static std::vector<SaveablePtr> LoadAll(const QStringList& paths, const Factory& make);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllFromDisk(const QString& className = T::ClassName())
    {
        std::vector<std::shared_ptr<T>> records;
        for (const SaveablePtr& record : LoadAllFromDisk(className, std::make_shared<T>))
            records.push_back(std::static_pointer_cast<T>(record));
        return records;
    }

    /// The last merge kept the local copy over the backend's.
    bool UsingLocalData = false;

protected:
    /// Takes the fields of a record file that has been read; a class that derives more from them does so here.
    virtual void LoadFields(FieldMap fields) { SyncData() = std::move(fields); }
    /// Whether a merge that finds the two copies apart sends an `ErrorReport`; day logs do.
    virtual bool ReportsSyncProblems() const { return false; }

    void BeforeDownload() override;
    void FilesUploaded() override { Save(); }
    QString KnownServerID() const override;
    void ForgetServerID() override;

private:
    /// A record file read on any thread, and parsed there as far as `RecordFile::ReadDraft` goes, which a record takes
    /// in on the main thread.
    struct ReadRecord {
        Files::StoredFile file;
        std::optional<RecordFile::Draft> draft;
    };
    static ReadRecord ReadRecordFile(const QString& path);
    static SaveablePtr CreateFromRead(const QString& path, ReadRecord read, const Factory& make);

    void MoveFile(const QString& filename);
    void HandleMissingObject();
    void Merge(std::optional<FieldMap> local);
    std::optional<FieldMap> ReadEarlierFile();
    /// The bytes of one of the class's files; none when it is missing or refused, which is logged.
    std::optional<QByteArray> ReadFile(const QString& path) const;
    /// The fields of a file's text; none when it is damaged. Both that and a repair are logged, without the content.
    std::optional<FieldMap> ParseFile(const QByteArray& text, const QString& name) const;
    void LogInvalid(const QString& name, qint64 size, const QString& why) const;
    void Restore(FieldMap local);
    void ReportProblem(const QString& text) const;

    /// The name on the disk, already made safe.
    QString m_filename;
    /// The fields as they were before the download that is being merged.
    std::optional<FieldMap> m_beforeDownload;
    DateTime m_backedUpTimestamp;
    bool m_saveFailed = false;
    /// `Save` hands the file to the writer's thread.
    bool m_writingBehind = false;
};
