#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

/// The few file operations that stored data needs.
namespace Files {

std::optional<QByteArray> Read(const QString& path);

/// What `ReadStored` found.
struct StoredFile {
    /// Absent when the file is missing or was refused.
    std::optional<QByteArray> bytes;
    /// The size that the disk gives, or -1 when the file was not opened.
    qint64 size = -1;
    /// Why a file that is there was not read; empty when it was read or is missing.
    QString refusal;
};

/// Reads a file that the app keeps itself: only a regular file under that very name, not one behind a link, and only up
/// to `limit` bytes. Anything else is refused unread, so that a device, a pipe or a huge file put in its place can
/// neither stall the app nor fill its memory.
StoredFile ReadStored(const QString& path, qint64 limit);

/// Replaces the file, making its folder when needed, and returns once the bytes are on the disk. A crash or a full disk
/// leaves the earlier file whole. The file is for its owner only. A failure is logged.
///
/// The bytes go first to the hidden file `scratchName` of the folder, which the next write reuses: two threads that
/// write into one folder at once each need a name of their own.
bool WriteAtomically(const QString& path, const QByteArray& bytes, const QString& scratchName = ".writing");

/// True when the file is gone, also when it never was there.
bool Remove(const QString& path);

/// The paths of the folder's files whose names end in `suffix`, in no particular order.
QStringList List(const QString& folder, const QString& suffix = {});

/// Makes one file name out of any text by writing separators, control characters, "%" and the dots of a leading "." or
/// of ".." as %XX. Different texts give different names; GUIDs and plain ids stay as they are.
QString SafeName(const QString& text);

} // namespace Files
