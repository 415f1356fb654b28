#pragma once

#include "backend/records/SyncObject.h"

/// The form of a record's file: {"KeyClass":{"Key":"<Type>text", ...}}, with the keys in the record's own order.
namespace RecordFile {

/// The largest file that is read as a record. A busy day with notes takes some tens of kilobytes and the backend takes
/// no day above a megabyte; this leaves a hundred times the first, and is read and parsed in milliseconds.
constexpr qint64 MaxSize = 4 * 1024 * 1024;

QByteArray Write(const SyncObject::FieldMap& fields);
/// Nothing when the text is not a record file. Bytes that are not UTF-8 are read as replacement characters, and then
/// `repaired` is set.
std::optional<SyncObject::FieldMap> Read(const QByteArray& text, bool* repaired = nullptr);
/// The same through a JSON tree, which takes any layout of the text; `Read` reads the one of `Write` without it.
std::optional<SyncObject::FieldMap> ReadJson(const QByteArray& text, bool* repaired = nullptr);

/// A record file read on another thread than the main one, which `Finish` completes on the main thread.
struct Draft {
    SyncObject::FieldMap fields;
    /// A value that only the main thread makes, as its tagged text: a file reference is an object of that thread, a
    /// date of the local kind depends on the time zone, and a text without a tag is told to the log.
    struct Later {
        QString key;
        /// The place in an array, or -1 for the field itself.
        qsizetype element;
        QString text;
    };
    std::vector<Later> later;
};
/// Makes no object, reads no setting and logs nothing. Nothing when the text is not laid out as `Write` lays it out:
/// `Read` then takes the text on the main thread.
std::optional<Draft> ReadDraft(const QByteArray& text);
/// What `Read` would have given for the draft's text.
SyncObject::FieldMap Finish(Draft draft);
/// The value of one tagged text; none when the text does not fit its tag.
FieldValue ConvertFromString(const QString& text);

} // namespace RecordFile
