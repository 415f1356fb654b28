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

/// The tags whose values are read from their text; under any other tag the value is the text itself.
enum class Tag { Text, CloudFile, Single, Integer, Boolean, DateTime };

Tag TagOf(QByteArrayView tag)
{
    if (tag == "CloudFile")
        return Tag::CloudFile;
    if (tag == "System.Single")
        return Tag::Single;
    if (tag == "System.Int32" || tag == "System.Int64")
        return Tag::Integer;
    if (tag == "System.Boolean")
        return Tag::Boolean;
    if (tag == "System.DateTime")
        return Tag::DateTime;
    return Tag::Text;
}

Tag TagOf(QStringView tag)
{
    constexpr qsizetype longest = 15;
    return tag.size() > longest ? Tag::Text : TagOf(QByteArrayView(tag.toUtf8()));
}

FieldValue ConvertTagged(Tag tag, QStringView value)
{
    switch (tag) {
    case Tag::CloudFile:
        return std::make_shared<CloudFileReference>(value.toString());
    case Tag::Single:
        return ValueOrNone(ParseFloat(value));
    case Tag::Integer:
        return ValueOrNone(ParseInt(value));
    case Tag::Boolean: {
        const bool isTrue = value.compare(u"True", Qt::CaseInsensitive) == 0;
        return isTrue || value.compare(u"False", Qt::CaseInsensitive) == 0 ? FieldValue(isTrue) : FieldValue();
    }
    case Tag::DateTime: {
        const auto binary = ParseInt64(value);
        return binary ? ValueOrNone(DateTime::FromBinary(*binary)) : FieldValue();
    }
    case Tag::Text:
        break;
    }
    return value.toString();
}

/// Whether the bytes are UTF-8 as the JSON reader takes it: no overlong form, surrogate or code point past U+10FFFF.
bool IsStrictUtf8(QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const uchar lead = uchar(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The first continuation byte narrows what the lead byte may start; the others are any continuation byte.
        int length = 0;
        uchar lowest = 0x80;
        uchar highest = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            lowest = lead == 0xE0 ? 0xA0 : lowest;
            highest = lead == 0xED ? 0x9F : highest;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            lowest = lead == 0xF0 ? 0x90 : lowest;
            highest = lead == 0xF4 ? 0x8F : highest;
        } else {
            return false;
        }
        if (bytes.size() - at < length)
            return false;
        for (int next = 1; next < length; ++next) {
            const uchar continuation = uchar(bytes[at + next]);
            if (continuation < (next == 1 ? lowest : 0x80) || continuation > (next == 1 ? highest : 0xBF))
                return false;
        }
        at += length;
    }
    return true;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// A field's name, which shares its text with the names read before it.
QString FieldName(QByteArrayView bytes)
{
    // The records of a class hold the same few dozen names; a file that makes up more gets its own copies.
    constexpr qsizetype mostNames = 1024;
    thread_local QHash<QByteArray, QString> known;
    if (const auto found = known.constFind(QByteArray::fromRawData(bytes.data(), bytes.size())); found != known.cend())
        return *found;
    QString name = QString::fromUtf8(bytes);
    if (known.size() < mostNames)
        known.insert(bytes.toByteArray(), name);
    return name;
}

/// Reads a record file laid out as `Write` lays it out, without building a JSON tree first, which takes most of the
/// time of a start with years of records. It gives the JSON reader's result, or nothing for a text that holds what
/// `Write` never writes (an escaped code point, a raw control character, a number, a member beside "KeyClass", bytes
/// that are not UTF-8); the JSON reader then takes that text.
///
/// For a draft it makes only texts and plain values, which any thread may do, and leaves the rest to `Finish`.
class WrittenLayout {
public:
    WrittenLayout(const QByteArray& text, RecordFile::Draft* draft)
        : m_at(text.cbegin())
        , m_end(text.cend())
        , m_draft(draft)
    {
    }

    std::optional<SyncObject::FieldMap> Read()
    {
        SyncObject::FieldMap fields;
        const std::optional<QByteArrayView> name = Take('{') ? Text() : std::nullopt;
        if (!name || *name != "KeyClass" || !Take(':') || !Take('{'))
            return std::nullopt;
        if (!Take('}')) {
            do {
                const std::optional<QByteArrayView> key = Text();
                if (!key)
                    return std::nullopt;
                m_key = FieldName(*key);
                // The last of two members of one name is the one that counts.
                if (m_draft)
                    std::erase_if(m_draft->later,
                                  [this](const RecordFile::Draft::Later& later) { return later.key == m_key; });
                FieldValue& field = fields[m_key];
                if (!Take(':') || !Value(field))
                    return std::nullopt;
            } while (Take(','));
            if (!Take('}'))
                return std::nullopt;
        }
        if (!Take('}'))
            return std::nullopt;
        SkipSpace();
        return m_at == m_end ? std::optional(std::move(fields)) : std::nullopt;
    }

private:
    void SkipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    /// Whether the next sign after any space is this one, which is then passed.
    bool Take(char sign)
    {
        SkipSpace();
        if (m_at == m_end || *m_at != sign)
            return false;
        ++m_at;
        return true;
    }

    /// A member's value, a tagged text or an array of them; null is no value.
    bool Value(FieldValue& field)
    {
        if (Take('[')) {
            FieldValue::MixedArray elements;
            if (!Take(']')) {
                do {
                    const auto at = qsizetype(elements.size());
                    if (!Element(elements.emplace_back(), at))
                        return false;
                } while (Take(','));
                if (!Take(']'))
                    return false;
            }
            field = std::move(elements);
            return true;
        }
        return Element(field, -1);
    }

    bool Element(FieldValue& value, qsizetype element)
    {
        SkipSpace();
        if (m_end - m_at >= 4 && QByteArrayView(m_at, 4) == "null") {
            m_at += 4;
            value = {};
            return true;
        }
        const std::optional<QByteArrayView> text = Text();
        if (!text)
            return false;
        const qsizetype end = text->indexOf('>');
        const Tag tag = end > 0 ? TagOf(text->sliced(1, end - 1)) : Tag::Text;
        const QByteArrayView content = end < 0 ? QByteArrayView() : text->sliced(end + 1);
        // What the log is told of, objects, and what may depend on the time zone are made on the main thread. Only a
        // date of the local kind does, and its number is negative.
        const bool mainThreadOnly =
            end < 0 || tag == Tag::CloudFile || (tag == Tag::DateTime && !std::ranges::all_of(content, IsDigit));
        if (mainThreadOnly && m_draft)
            m_draft->later.push_back({m_key, element, QString::fromUtf8(*text)});
        else if (end < 0)
            value = RecordFile::ConvertFromString(QString::fromUtf8(*text));
        else if (tag == Tag::Text)
            value = QString::fromUtf8(content);
        else
            value = ConvertTagged(tag, QString::fromUtf8(content));
        return true;
    }

    /// A quoted text's bytes, unescaped, which hold until the next text is read.
    std::optional<QByteArrayView> Text()
    {
        if (!Take('"'))
            return std::nullopt;
        const char* const start = m_at;
        bool escaped = false;
        bool ascii = true;
        m_unescaped.clear();
        for (;;) {
            const char* const plain = m_at;
            while (m_at < m_end && !Special(*m_at))
                ++m_at;
            if (escaped)
                m_unescaped.append(plain, m_at - plain);
            if (m_at == m_end)
                return std::nullopt;
            const uchar c = uchar(*m_at);
            if (c == '"')
                break;
            if (c < 0x20)
                return std::nullopt;
            if (c >= 0x80) {
                ascii = false;
                if (escaped)
                    m_unescaped += char(c);
                ++m_at;
                continue;
            }
            if (!std::exchange(escaped, true))
                m_unescaped.append(start, m_at - start);
            if (++m_at == m_end)
                return std::nullopt;
            static constexpr std::string_view letters = "\"\\/bfnrt";
            static constexpr std::string_view meanings = "\"\\/\b\f\n\r\t";
            const size_t letter = letters.find(*m_at++);
            if (letter == letters.npos)
                return std::nullopt;
            m_unescaped += meanings[letter];
        }
        const QByteArrayView text = escaped ? QByteArrayView(m_unescaped) : QByteArrayView(start, m_at - start);
        ++m_at;
        if (!ascii && !IsStrictUtf8(text))
            return std::nullopt;
        return text;
    }

    /// The bytes that end a run of plain ASCII inside a text.
    static bool Special(char c)
    {
        const uchar byte = uchar(c);
        return byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\';
    }

    const char* m_at;
    const char* const m_end;
    RecordFile::Draft* const m_draft;
    QString m_key;
    QByteArray m_unescaped;
};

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
    if (std::optional<SyncObject::FieldMap> fields = WrittenLayout(text, nullptr).Read())
        return fields;
    return ReadJson(text, repaired);
}

std::optional<RecordFile::Draft> RecordFile::ReadDraft(const QByteArray& text)
{
    Draft draft;
    std::optional<SyncObject::FieldMap> fields = WrittenLayout(text, &draft).Read();
    if (!fields)
        return std::nullopt;
    draft.fields = *std::move(fields);
    return draft;
}

SyncObject::FieldMap RecordFile::Finish(Draft draft)
{
    for (Draft::Later& later : draft.later) {
        FieldValue& field = draft.fields[later.key];
        FieldValue value = ConvertFromString(later.text);
        if (later.element < 0) {
            field = std::move(value);
        } else if (const auto* elements = field.If<FieldValue::MixedArray>()) {
            FieldValue::MixedArray finished = *elements;
            finished[size_t(later.element)] = std::move(value);
            field = std::move(finished);
        }
    }
    return std::move(draft.fields);
}

std::optional<SyncObject::FieldMap> RecordFile::ReadJson(const QByteArray& text, bool* repaired)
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
    return ConvertTagged(TagOf(tag), QStringView(text).sliced(end + 1));
}
