#pragma once

#include "backend/records/SaveableSyncObject.h"

/// One enciphered picture of a record: its reference together with its copy in the data folder. A short-lived view.
class ProgressPicture {
public:
    /// The copy is written under the first name and looked for under each.
    ProgressPicture(const SaveableSyncObject& record, CloudFilePtr reference, const QStringList& fileNames);

    /// The cipher key for new pictures of the record. Never store, show or log it.
    static QString KeyOf(const SaveableSyncObject& record);
    /// Deletes the data folder's pictures whose names match the regular expression.
    static void DeleteFilesMatching(const QString& pattern);

    bool Exists() const;
    /// Null when there is no picture or it cannot be read.
    QImage Image() const;

    /// Writes the copy, when the reference holds other bytes than it; true when it did.
    bool Store() const;
    /// The record was given another reference: the copy follows it.
    void Replaced() const;
    void DeleteFiles() const;
    /// Puts a picture that never reached the backend back into its reference, which a restart left without content.
    void ResumeUpload(const QString& uploadName) const;
    /// Marks the emptied reference of a picture that was deleted before a restart, so that the backend's copy still
    /// goes with the next upload.
    void RestoreRemoval() const;
    /// Whether any deleted picture may still be on the backend: a record read from its file need not look otherwise.
    static bool RemovalsPending();

private:
    bool HoldsBytes() const;
    /// The name under which a deleted picture that may still be on the backend is listed.
    QString RemovalName() const;
    void ListRemoval(bool pending) const;
    QByteArray ReadCopy() const;
    QImage Decipher(const QByteArray& bytes) const;

    QString m_key;
    CloudFilePtr m_reference;
    QStringList m_paths;
};
