#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

/// A small tree of arrays, objects and text values, with the compact binary form in which records store list items.
///
/// A value holds only text; the writer picks the shortest tag that gives the same text back. Numbers always use ".",
/// because the bytes travel between devices.
class BinaryNode {
public:
    /// A value holding the empty text.
    BinaryNode() = default;
    BinaryNode(QString text);
    BinaryNode(const char* text);
    BinaryNode(int value);
    BinaryNode(float value);
    BinaryNode(double value);
    BinaryNode(bool value);
    static BinaryNode Array();
    static BinaryNode Object();

    bool IsValue() const { return m_kind == Kind::Value; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    // An array or object reads as the empty text, and a text that is no number as 0.
    const QString& AsText() const { return m_text; }
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    /// Any text but "false" and the empty one is true.
    bool AsBool() const;

    /// The items of an array, or the members of an object in the order of `Keys`.
    const std::vector<BinaryNode>& Children() const { return m_children; }
    const QStringList& Keys() const { return m_keys; }
    bool Contains(QStringView key) const { return m_keys.contains(key); }
    /// The object's member, or an empty value.
    const BinaryNode& operator[](QStringView key) const;

    /// Appends to an array.
    void Add(BinaryNode item);
    /// Sets a member of an object; a key that is already there keeps its place.
    void Set(const QString& key, BinaryNode member);

    QByteArray ToBytes() const;
    QString ToBase64() const;
    /// Safe for any input: gives nothing, and the reason in `error`, when it is not a whole tree of sane depth.
    static std::optional<BinaryNode> FromBytes(const QByteArray& bytes, QString* error = nullptr);
    static std::optional<BinaryNode> FromBase64(const QString& text, QString* error = nullptr);

    bool operator==(const BinaryNode& other) const;

private:
    enum class Kind { Value, Array, Object };
    class Reader;

    void WriteTo(QByteArray& bytes) const;

    Kind m_kind = Kind::Value;
    QString m_text;
    QStringList m_keys;
    std::vector<BinaryNode> m_children;
};
