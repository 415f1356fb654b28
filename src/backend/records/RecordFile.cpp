#include "backend/records/RecordFile.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace {

void AppendQuoted(QByteArray& out, const QString& text)
{
    static constexpr std::string_view special = "\\\"\n\r\t\b\f";
    static constexpr std::string_view letters = "\\\"nrtbf";
    out += '"';
    for (const char c : text.toUtf8()) {
        const size_t at = c == '\\' || c == '"' || uchar(c) < 0x20 ? special.find(c) : special.npos;
        if (at != special.npos)
            out += '\\';
        out += at == special.npos ? c : letters[at];
    }
    out += '"';
}

void AppendValue(QByteArray& out, const FieldValue& value)
{
    const QString tag = u'<' + value.TypeName() + u'>';
    const auto elements = value.Elements();
    if (!elements)
        return AppendQuoted(out, tag + value.ToText());

    out += "[ ";
    const char* separator = "";
    for (const FieldValue& element : *elements) {
        if (element.IsNone())
            continue;
        out += std::exchange(separator, ", ");
        AppendQuoted(out, tag + element.ToText());
    }
    out += " ]";
}

/// The writer leaves rare control characters as they are, which JSON does not allow.
QByteArray WithControlsEscaped(const QByteArray& text)
{
    QByteArray escaped;
    for (const char c : text) {
        if (uchar(c) < 0x20 && c != '\n' && c != '\r' && c != '\t')
            escaped += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
        else
            escaped += c;
    }
    return escaped;
}

std::optional<Json> ParseRecordJson(const QByteArray& text)
{
    std::optional<Json> json = ParseJson(text);
    return json ? json : ParseJson(WithControlsEscaped(text));
}

FieldValue ReadMember(const Json& member)
{
    if (member.is_null())
        return {};
    if (member.is_string())
        return RecordFile::ConvertFromString(QString::fromStdString(member.get_ref<const std::string&>()));
    return RecordFile::ConvertFromString(QString::fromUtf8(JsonBytes(member)));
}

template <class T>
FieldValue ValueOrNone(const std::optional<T>& value)
{
    return value ? FieldValue(*value) : FieldValue();
}

} // namespace

QByteArray RecordFile::Write(const SyncObject::FieldMap& fields)
{
    QByteArray out = "{\"KeyClass\":{";
    const char* separator = "";
    for (const auto& [key, value] : fields) {
        if (value.IsNone())
            continue;
        out += std::exchange(separator, ", ");
        AppendQuoted(out, key);
        out += ':';
        AppendValue(out, value);
    }
    return out + "}}";
}

std::optional<SyncObject::FieldMap> RecordFile::Read(const QByteArray& text, bool* repaired)
{
    std::optional<Json> json = ParseRecordJson(text);
    if (!json) {
        // One damaged byte in a note would otherwise cost the whole record.
        const QByteArray replaced = QString::fromUtf8(QByteArrayView(text)).toUtf8();
        if (replaced != text && (json = ParseRecordJson(replaced)) && repaired)
            *repaired = true;
    }
    if (!json)
        return std::nullopt;
    const Json& members = JsonMember(*json, "KeyClass");
    if (!members.is_object())
        return std::nullopt;

    SyncObject::FieldMap fields;
    for (auto member = members.begin(); member != members.end(); ++member) {
        FieldValue& field = fields[QString::fromStdString(member.key())];
        if (!member->is_array()) {
            field = ReadMember(*member);
            continue;
        }
        FieldValue::MixedArray elements;
        elements.reserve(member->size());
        for (const Json& element : *member)
            elements.push_back(ReadMember(element));
        field = std::move(elements);
    }
    return fields;
}

FieldValue RecordFile::ConvertFromString(const QString& text)
{
    const qsizetype end = text.indexOf(u'>');
    if (end < 0) {
        // The value may be a person's notes, so only its length is told.
        Log::Warning(Log::Storage, "SAVE PROBLEM: a value of " + QString::number(text.size())
                                       + " characters doesn't contain type info!");
        return text;
    }
    const QStringView tag = end > 0 ? QStringView(text).sliced(1, end - 1) : QStringView();
    const QStringView value = QStringView(text).sliced(end + 1);

    if (tag == u"CloudFile")
        return std::make_shared<CloudFileReference>(value.toString());
    if (tag == u"System.Single")
        return ValueOrNone(ParseFloat(value));
    if (tag == u"System.Int32" || tag == u"System.Int64")
        return ValueOrNone(ParseInt(value));
    if (tag == u"System.Boolean") {
        const bool isTrue = value.compare(u"True", Qt::CaseInsensitive) == 0;
        return isTrue || value.compare(u"False", Qt::CaseInsensitive) == 0 ? FieldValue(isTrue) : FieldValue();
    }
    if (tag == u"System.DateTime") {
        const auto binary = ParseInt64(value);
        return binary ? ValueOrNone(DateTime::FromBinary(*binary)) : FieldValue();
    }
    return value.toString();
}
