#pragma once

#include "backend/records/SyncObject.h"

/// The form of a record's file: {"KeyClass":{"Key":"<Type>text", ...}}, with the keys in the record's own order.
namespace RecordFile {

/// The largest file that is read as a record. A busy day with notes takes some tens of kilobytes and the backend takes
/// no request above twenty megabytes; this leaves a hundred times the first, and is read and parsed in milliseconds.
constexpr qint64 MaxSize = 4 * 1024 * 1024;

QByteArray Write(const SyncObject::FieldMap& fields);
/// Nothing when the text is not a record file. Bytes that are not UTF-8 are read as replacement characters, and then
/// `repaired` is set.
std::optional<SyncObject::FieldMap> Read(const QByteArray& text, bool* repaired = nullptr);
/// The same through a JSON tree, which takes any layout of the text; `Read` reads the one of `Write` without it.
std::optional<SyncObject::FieldMap> ReadJson(const QByteArray& text, bool* repaired = nullptr);
/// The value of one tagged text; none when the text does not fit its tag.
FieldValue ConvertFromString(const QString& text);

} // namespace RecordFile
