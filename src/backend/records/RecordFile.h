#pragma once

#include "backend/records/SyncObject.h"

/// The form of a record's file: {"KeyClass":{"Key":"<Type>text", ...}}, with the keys in the record's own order.
namespace RecordFile {

QByteArray Write(const SyncObject::FieldMap& fields);
/// Nothing when the text is not a record file.
std::optional<SyncObject::FieldMap> Read(const QByteArray& text);
/// The value of one tagged text; none when the text does not fit its tag.
FieldValue ConvertFromString(const QString& text);

} // namespace RecordFile
