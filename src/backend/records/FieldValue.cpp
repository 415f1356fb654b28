/*
 * Builds the variant behind a record's field and turns it into the text and type name that record
 * files hold. The constructor that is called selects the alternative, and the alternative's index
 * selects the name in FieldTypeNames. If matches the exact type without converting, so ToText asks
 * for one type after another. Arrays have no text of their own; Elements gives their contents as a
 * list of FieldValue.
 */
#include "backend/records/FieldValue.h"

#include "backend/records/CloudFileReference.h"
#include "backend/records/CloudObjectReference.h"
#include "base/Numbers.h"

namespace {

/// In the order of `FieldValue::Variant`. Record files hold these names, so they never change.
constexpr const char* FieldTypeNames[] = {
    "null",
    "System.String",
    "System.Int32",
    "System.Int64",
    "System.Single",
    "System.Double",
    "System.Boolean",
    "System.DateTime",
    "System.String[]",
    "System.Int32[]",
    "System.Single[]",
    "System.Boolean[]",
    "System.Object[]",
    "JsonObject",
    "CloudFile",
    "CloudObjectReference",
};
// This checks the count, not the order: a new alternative needs its name at the same position, or
// the names after it shift to the wrong types.
static_assert(std::size(FieldTypeNames) == std::variant_size_v<FieldValue::Variant>);

} // namespace

FieldValue::FieldValue() = default;
FieldValue::FieldValue(const FieldValue&) = default;
// Being noexcept lets a growing MixedArray move its elements instead of copying them.
FieldValue::FieldValue(FieldValue&&) noexcept = default;
FieldValue& FieldValue::operator=(const FieldValue&) = default;
FieldValue& FieldValue::operator=(FieldValue&&) noexcept = default;
FieldValue::~FieldValue() = default;

// clang-format off
FieldValue::FieldValue(QString value) : m_value(std::move(value)) {}
FieldValue::FieldValue(const char* value) : m_value(QString::fromUtf8(value)) {}
FieldValue::FieldValue(int value) : m_value(value) {}
FieldValue::FieldValue(int64_t value) : m_value(value) {}
FieldValue::FieldValue(float value) : m_value(value) {}
FieldValue::FieldValue(double value) : m_value(value) {}
FieldValue::FieldValue(bool value) : m_value(value) {}
FieldValue::FieldValue(DateTime value) : m_value(value) {}
FieldValue::FieldValue(QStringList value) : m_value(std::move(value)) {}
FieldValue::FieldValue(QList<int> value) : m_value(std::move(value)) {}
FieldValue::FieldValue(QList<float> value) : m_value(std::move(value)) {}
FieldValue::FieldValue(QList<bool> value) : m_value(std::move(value)) {}
FieldValue::FieldValue(MixedArray value) : m_value(std::move(value)) {}
FieldValue::FieldValue(JsonObject value) : m_value(std::move(value)) {}
// A null pointer stored as a file would not count as none, and ToText would then call through it.
FieldValue::FieldValue(CloudFilePtr value) : m_value(value ? Variant(value) : Variant()) {}
FieldValue::FieldValue(CloudObjectPtr value) : m_value(value ? Variant(value) : Variant()) {}
// clang-format on

QString FieldValue::ToText() const
{
    if (const auto* text = If<QString>())
        return *text;
    if (const auto* number = If<int>())
        return QString::number(*number);
    if (const auto* number = If<int64_t>())
        return QString::number(*number);
    if (const auto* number = If<float>())
        return GeneralText(*number);
    if (const auto* number = If<double>())
        return GeneralText(*number);
    if (const auto* flag = If<bool>())
        return *flag ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* date = If<DateTime>())
        return QString::number(date->ToBinary());
    if (const auto* object = If<JsonObject>())
        return object->text;
    if (const auto* file = If<CloudFilePtr>())
        return (*file)->URL();
    if (const auto* link = If<CloudObjectPtr>())
        return (*link)->ServerID();
    // Arrays end up here and give only their type name, such as System.Int32[].
    return IsNone() ? QString() : TypeName();
}

QString FieldValue::TypeName() const
{
    // An int, for example, is alternative 2, which gives System.Int32.
    return QString::fromLatin1(FieldTypeNames[m_value.index()]);
}

std::optional<FieldValue::MixedArray> FieldValue::Elements() const
{
    return std::visit(
        []<class T>(const T& value) -> std::optional<MixedArray> {
            // QString has begin() too and would count as an array without the exclusion. An empty
            // array gives an empty list, not nullopt, so a caller can tell it from a plain value.
            if constexpr (requires { value.begin(); } && !std::is_same_v<T, QString>)
                return MixedArray(value.begin(), value.end());
            else
                return std::nullopt;
        },
        m_value);
}

QString FieldValue::EnumText(const QMetaEnum& type, int value)
{
    // valueToKey gives null for a number that no member of the enum has; the number itself is then
    // kept as text, 7 as "7".
    const char* name = type.valueToKey(value);
    return name ? QString::fromLatin1(name) : QString::number(value);
}
