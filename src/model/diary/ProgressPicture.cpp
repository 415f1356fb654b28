/*
 * Joins a record's cloud picture with its enciphered copies on the device. Reading prefers the
 * bytes in the reference and falls back to the first copy that can be read; deciphering happens
 * only on the way to an image, so a stored copy equals the reference's bytes. The names of removed
 * pictures stay in a saved list until a new picture arrives or the removal mark is gone. New
 * copies and list entries use the first file name, so the constructor needs at least one.
 */
#include "model/diary/ProgressPicture.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/CloudFileReference.h"
#include "backend/services/Crypto.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Log.h"

#include <QFileInfo>
#include <QRegularExpression>

ProgressPicture::ProgressPicture(const SaveableSyncObject& record, CloudFilePtr reference, const QStringList& fileNames)
    : m_key(KeyOf(record))
    , m_reference(std::move(reference))
{
    for (const QString& name : fileNames)
        m_paths << AppInfo::DataPath(Files::SafeName(name));
}

// Record id "r1" and user id "u9" give "r1u9"; with no record id the key is "u9". The constructor
// takes the key once, so a later server id does not change it.
QString ProgressPicture::KeyOf(const SaveableSyncObject& record)
{
    return (record.ServerID().isEmpty() ? record.StoredServerID() : record.ServerID()) + FitnessUser::ServerID();
}

void ProgressPicture::DeleteFilesMatching(const QString& pattern)
{
    // The pattern may match anywhere in the file name unless it is anchored.
    const QRegularExpression expression(pattern);
    for (const QString& path : Files::List(AppInfo::Current().DataDirectory, ".jpg"))
        if (expression.match(QFileInfo(path).fileName()).hasMatch())
            Files::Remove(path);
}

bool ProgressPicture::HoldsBytes() const
{
    return m_reference->Bytes().size() > 2;
}

// Nothing is deciphered here, so Image can still be null when this is true.
bool ProgressPicture::Exists() const
{
    return !m_reference->URL().isEmpty() || HoldsBytes()
           || std::ranges::any_of(m_paths, [](const QString& path) { return QFileInfo::exists(path); });
}

QImage ProgressPicture::Image() const
{
    if (HoldsBytes()) {
        Log::Debug(Log::Model, "Reading selfie from server");
        return Decipher(m_reference->Bytes());
    }
    Log::Debug(Log::Model, "Reading selfie from disk");
    return Decipher(ReadCopy());
}

QByteArray ProgressPicture::ReadCopy() const
{
    for (const QString& path : m_paths)
        if (const std::optional<QByteArray> bytes = Files::Read(path))
            return *bytes;
    return {};
}

QImage ProgressPicture::Decipher(const QByteArray& bytes) const
{
    // A picture taken before its record had a server id is under the user's id alone, and one taken before the account
    // had one under an empty key.
    for (const QString& key : {m_key, FitnessUser::ServerID(), QString()})
        if (const std::optional<QByteArray> plain = Orbisk::Crypto::decrypt(bytes, key))
            if (const QImage image = QImage::fromData(*plain); !image.isNull())
                return image;
    return {};
}

bool ProgressPicture::Store() const
{
    // False can also mean that the copy already matches, not just that writing failed.
    return HoldsBytes() && ReadCopy() != m_reference->Bytes()
           && Files::WriteAtomically(m_paths.first(), m_reference->Bytes());
}

void ProgressPicture::Replaced() const
{
    // A reference with a URL but no bytes falls through both branches, and the copies and the list
    // stay as they are.
    if (HoldsBytes()) {
        Store();
        ListRemoval(false);
    } else if (m_reference->URL().isEmpty()) {
        DeleteFiles();
        ListRemoval(m_reference->Removed);
    }
}

namespace {

/// The file names of the deleted pictures that may still be on the backend, one a line.
const QString RemovalsKey = QStringLiteral("RemovedPictures");

} // namespace

QString ProgressPicture::RemovalName() const
{
    return QFileInfo(m_paths.first()).fileName();
}

void ProgressPicture::ListRemoval(bool pending) const
{
    // Without SkipEmptyParts an empty list would split into one empty name, which would be saved
    // along with the new one.
    QStringList names = SaveSystem::GetString(RemovalsKey).split(u'\n', Qt::SkipEmptyParts);
    const bool listed = names.contains(RemovalName());
    if (pending == listed)
        return;
    if (pending)
        names.append(RemovalName());
    else
        names.removeAll(RemovalName());
    SaveSystem::SetString(RemovalsKey, names.join(u'\n'));
}

bool ProgressPicture::RemovalsPending()
{
    return !SaveSystem::GetString(RemovalsKey).isEmpty();
}

void ProgressPicture::RestoreRemoval() const
{
    if (m_reference->URL().isEmpty() && !HoldsBytes()
        && SaveSystem::GetString(RemovalsKey).split(u'\n').contains(RemovalName()))
        m_reference->Removed = true;
}

void ProgressPicture::DeleteFiles() const
{
    for (const QString& path : m_paths)
        Files::Remove(path);
}

void ProgressPicture::ResumeUpload(const QString& uploadName) const
{
    if (m_reference->Status() != CloudFileReference::FileStatus::ServerOnly || !m_reference->URL().isEmpty())
        return;
    // Deciphering only tests that the copy is a readable picture; the bytes are uploaded as they
    // were read, still enciphered.
    if (const QByteArray bytes = ReadCopy(); !bytes.isEmpty() && !Decipher(bytes).isNull()) {
        m_reference->Filename = uploadName;
        m_reference->FileType = CloudFileReference::SupportedType::ByteArray;
        m_reference->UpdateFile(bytes);
    }
}
