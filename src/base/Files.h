#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

/// The few file operations that stored data needs.
namespace Files {

std::optional<QByteArray> Read(const QString& path);

/// Replaces the file, making its folder when needed, and returns once the bytes are on the disk. A crash or a full disk
/// leaves the earlier file whole. The file is for its owner only. A failure is logged.
bool WriteAtomically(const QString& path, const QByteArray& bytes);

/// True when the file is gone, also when it never was there.
bool Remove(const QString& path);

/// The paths of the folder's files whose names end in `suffix`, in no particular order.
QStringList List(const QString& folder, const QString& suffix = {});

/// Makes one file name out of any text by writing separators, control characters, "%" and the dots of a leading "." or
/// of ".." as %XX. Different texts give different names; GUIDs and plain ids stay as they are.
QString SafeName(const QString& text);

} // namespace Files
