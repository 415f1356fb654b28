/*
 * Turns a tree of arrays, objects and texts into tagged little-endian bytes and back, with Base64
 * forms on top. Writing walks the tree from `WriteTo`, which emits a tag and a count for a
 * container and hands a value to the helpers that pick its tag. Reading goes through a `Reader`
 * that consumes a view of the bytes front to back and remembers its first error. Both directions
 * share the tag numbers.
 */
#include "model/diary/BinaryNode.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <QHash>
#include <QtEndian>
#include <limits>

namespace {

// The numbers are part of the stored bytes, so a new tag must go at the end. Zero stays unused: a
// failed read returns it, and it lands in the reader's default case.
enum NodeTag : quint8 { ArrayTag = 1, ObjectTag, TextTag, IntTag, DoubleTag, BoolTag, FloatTag };

/// The general text, with more digits only where that would not read back as the same number.
template <class Real>
QString LosslessText(Real value, std::optional<Real> (*parse)(QStringView))
{
    const QString text = GeneralText(value);
    // A text that does not parse compares unequal too. Nine significant digits for a float and
    // seventeen for a double restore any finite value.
    return parse(text) == value ? text : QString::number(value, 'G', std::numeric_limits<Real>::max_digits10);
}

template <class Number>
void WriteNodeNumber(QByteArray& bytes, NodeTag tag, Number number)
{
    char body[sizeof(Number)];
    qToLittleEndian(number, body);
    bytes.append(char(tag)).append(body, sizeof body);
}

void WriteNodeString(QByteArray& bytes, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    qsizetype length = utf8.size();
    // The UTF-8 byte count goes out in groups of seven bits, lowest first, with the high bit set
    // on all but the last: 300 becomes AC 02.
    for (; length >= 0x80; length >>= 7)
        bytes.append(char((length & 0x7F) | 0x80));
    bytes.append(char(length)).append(utf8);
}

void WriteNodeValue(QByteArray& bytes, const BinaryNode& value)
{
    // Each candidate is turned back into a node and must give the identical text, so `007` fails
    // the number tests and stays a text. Float comes before double because it takes four bytes
    // instead of eight.
    if (BinaryNode(value.AsInt()) == value)
        WriteNodeNumber(bytes, IntTag, qint32(value.AsInt()));
    else if (BinaryNode(value.AsFloat()) == value)
        WriteNodeNumber(bytes, FloatTag, value.AsFloat());
    else if (BinaryNode(value.AsDouble()) == value)
        WriteNodeNumber(bytes, DoubleTag, value.AsDouble());
    else if (BinaryNode(value.AsBool()) == value)
        WriteNodeNumber(bytes, BoolTag, quint8(value.AsBool()));
    else
        WriteNodeString(bytes.append(char(TextTag)), value.AsText());
}

} // namespace

/// Reads a tree from untrusted bytes. After the first fault every read gives an empty result.
class BinaryNode::Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    const QString& Error() const { return m_error; }

    BinaryNode ReadNode(int depth = 0)
    {
        switch (const auto tag = ReadNumber<quint8>()) {
        case ArrayTag:
            return ReadArray(depth);
        case ObjectTag:
            return ReadObject(depth);
        case TextTag:
            return ReadString();
        case IntTag:
            return ReadNumber<qint32>();
        case DoubleTag:
            return ReadNumber<double>();
        case BoolTag:
            // The comparison makes this a bool, so the text becomes `true` or `false`; the bare
            // byte would pick the int constructor and give `1`.
            return ReadNumber<quint8>() != 0;
        case FloatTag:
            return ReadNumber<float>();
        default:
            Fail("Error deserializing JSON. Unknown tag: " + QString::number(tag));
            return {};
        }
    }

private:
    static constexpr int MaxDepth = 32;
    static constexpr int SmallestNodeBytes = 2;

    void Fail(const QString& error)
    {
        // Later errors only follow from the first, so that one is kept. Emptying the rest makes
        // further number reads come up short and return zero.
        if (m_error.isEmpty())
            m_error = error;
        m_rest = {};
    }

    bool Holds(qint64 size)
    {
        if (size > m_rest.size())
            Fail("The data ends too early.");
        return m_error.isEmpty();
    }

    QByteArrayView Take(qint64 size)
    {
        if (!Holds(size))
            return {};
        return std::exchange(m_rest, m_rest.sliced(size)).first(size);
    }

    template <class Number>
    Number ReadNumber()
    {
        const QByteArrayView body = Take(sizeof(Number));
        return body.isEmpty() ? Number{} : qFromLittleEndian<Number>(body.data());
    }

    QString ReadString()
    {
        qint64 length = 0;
        // Five groups give at most 35 bits, which the 64-bit length holds without overflow; a
        // fifth group that still announces another is rejected.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto group = ReadNumber<quint8>();
            length |= qint64(group & 0x7F) << shift;
            if (group < 0x80)
                return QString::fromUtf8(Take(length));
        }
        Fail("A text's length is malformed.");
        return {};
    }

    int ReadCount(int depth)
    {
        // The root has depth 0, so 32 containers may nest and the next one fails, which bounds the
        // recursion.
        if (depth >= MaxDepth)
            Fail("The data is nested too deeply.");
        const auto count = ReadNumber<qint32>();
        // Checked before any item is read: a claim of 1,000,000 items needs 2,000,000 bytes left.
        // The product is taken in 64 bits because it can exceed an int.
        return Holds(qint64(count) * SmallestNodeBytes) ? count : 0;
    }

    BinaryNode ReadArray(int depth)
    {
        BinaryNode array = Array();
        for (int left = ReadCount(depth); left > 0 && m_error.isEmpty(); --left)
            array.Add(ReadNode(depth + 1));
        return array;
    }

    BinaryNode ReadObject(int depth)
    {
        BinaryNode object = Object();
        QHash<QString, qsizetype> positions; // `Set` would be quadratic in a hostile number of keys.
        for (int left = ReadCount(depth); left > 0 && m_error.isEmpty(); --left) {
            QString key = ReadString();
            if (key.isEmpty())
                key = NewGuid();
            BinaryNode member = ReadNode(depth + 1);
            if (const auto known = positions.constFind(key); known != positions.cend()) {
                // A repeated key takes the last value but keeps its first position, as with `Set`.
                object.m_children[*known] = std::move(member);
            } else {
                positions.insert(key, object.m_keys.size());
                object.m_keys.append(key);
                object.m_children.push_back(std::move(member));
            }
        }
        return object;
    }

    QByteArrayView m_rest;
    QString m_error;
};

BinaryNode::BinaryNode(QString text)
    : m_text(std::move(text))
{
}

// Without this overload a string literal would convert to bool, a built-in conversion that wins
// over the one to QString.
BinaryNode::BinaryNode(const char* text)
    : m_text(text)
{
}

BinaryNode::BinaryNode(int value)
    : m_text(QString::number(value))
{
}

BinaryNode::BinaryNode(float value)
    : m_text(LosslessText(value, ParseFloat))
{
}

BinaryNode::BinaryNode(double value)
    : m_text(LosslessText(value, ParseDouble))
{
}

BinaryNode::BinaryNode(bool value)
    : m_text(value ? QStringLiteral("true") : QStringLiteral("false"))
{
}

BinaryNode BinaryNode::Array()
{
    BinaryNode node;
    node.m_kind = Kind::Array;
    return node;
}

BinaryNode BinaryNode::Object()
{
    BinaryNode node;
    node.m_kind = Kind::Object;
    return node;
}

int BinaryNode::AsInt() const
{
    return ParseInt(m_text).value_or(0);
}

float BinaryNode::AsFloat() const
{
    return ParseFloat(m_text).value_or(0);
}

double BinaryNode::AsDouble() const
{
    return ParseDouble(m_text).value_or(0);
}

bool BinaryNode::AsBool() const
{
    return !m_text.isEmpty() && m_text.compare(u"false", Qt::CaseInsensitive) != 0;
}

const BinaryNode& BinaryNode::operator[](QStringView key) const
{
    // One shared empty node stands in for a missing key, so the returned reference stays valid and
    // lookups can be chained.
    static const BinaryNode missing;
    const qsizetype at = m_keys.indexOf(key);
    return at < 0 ? missing : m_children[at];
}

void BinaryNode::Add(BinaryNode item)
{
    if (IsArray())
        m_children.push_back(std::move(item));
}

void BinaryNode::Set(const QString& key, BinaryNode member)
{
    if (!IsObject())
        return;
    if (const qsizetype at = m_keys.indexOf(key); at >= 0) {
        m_children[at] = std::move(member);
    } else {
        m_keys.append(key);
        m_children.push_back(std::move(member));
    }
}

void BinaryNode::WriteTo(QByteArray& bytes) const
{
    if (IsValue()) {
        WriteNodeValue(bytes, *this);
        return;
    }
    // An object whose member `a` is 1 becomes 02 01 00 00 00 01 61 04 01 00 00 00: tag, count, key
    // length, key, int tag, value.
    WriteNodeNumber(bytes, IsArray() ? ArrayTag : ObjectTag, qint32(m_children.size()));
    for (size_t at = 0; at < m_children.size(); ++at) {
        if (IsObject())
            WriteNodeString(bytes, m_keys[qsizetype(at)]);
        m_children[at].WriteTo(bytes);
    }
}

QByteArray BinaryNode::ToBytes() const
{
    QByteArray bytes;
    WriteTo(bytes);
    return bytes;
}

QString BinaryNode::ToBase64() const
{
    return QString::fromLatin1(ToBytes().toBase64());
}

std::optional<BinaryNode> BinaryNode::FromBytes(const QByteArray& bytes, QString* error)
{
    Reader reader(bytes);
    BinaryNode root = reader.ReadNode();
    if (reader.Error().isEmpty())
        return root;
    if (error)
        *error = reader.Error();
    return std::nullopt;
}

std::optional<BinaryNode> BinaryNode::FromBase64(const QString& text, QString* error)
{
    if (const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors))
        return FromBytes(*decoded, error);
    if (error)
        *error = "The text is not Base64.";
    return std::nullopt;
}

bool BinaryNode::operator==(const BinaryNode& other) const
{
    // Values compare by text, so `1` and `1.0` differ, and the choice of tag in `WriteNodeValue`
    // relies on that. Members in another order make two objects unequal.
    return m_kind == other.m_kind && m_text == other.m_text && m_keys == other.m_keys && m_children == other.m_children;
}
