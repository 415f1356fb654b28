#pragma once

#include "backend/records/RecordsFwd.h"
#include "base/DateTime.h"

#include <QMetaEnum>
#include <variant>
#include <vector>

/// What one field of a record holds; any of its alternatives converts to it.
class FieldValue {
public:
    using MixedArray = std::vector<FieldValue>;
    /// A JSON object that came from the backend, kept as its text.
    struct JsonObject {
        QString text;
    };
    using Variant =
        std::variant<std::monostate, QString, int, int64_t, float, double, bool, DateTime, QStringList, QList<int>,
                     QList<float>, QList<bool>, MixedArray, JsonObject, CloudFilePtr, CloudObjectPtr>;

    // Copies are made out of line: inlined, they would weigh on the build of every file that sees a record.
    FieldValue();
    FieldValue(const FieldValue&);
    FieldValue(FieldValue&&) noexcept;
    FieldValue& operator=(const FieldValue&);
    FieldValue& operator=(FieldValue&&) noexcept;
    ~FieldValue();

    FieldValue(QString value);
    FieldValue(const char* value);
    FieldValue(int value);
    FieldValue(int64_t value);
    FieldValue(float value);
    FieldValue(double value);
    FieldValue(bool value);
    FieldValue(DateTime value);
    FieldValue(QStringList value);
    FieldValue(QList<int> value);
    FieldValue(QList<float> value);
    FieldValue(QList<bool> value);
    FieldValue(MixedArray value);
    FieldValue(JsonObject value);
    /// A null reference is no value.
    FieldValue(CloudFilePtr value);
    FieldValue(CloudObjectPtr value);
    /// A member of a `Q_ENUM` is held as its name.
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    FieldValue(Enum value)
        : FieldValue(EnumText(QMetaEnum::fromType<Enum>(), int(value)))
    {
    }
    /// Would otherwise become a bool.
    FieldValue(const void*) = delete;

    bool IsNone() const { return m_value.index() == 0; }
    /// The value when it is exactly a `T`, else null.
    template <class T>
    const T* If() const
    {
        return std::get_if<T>(&m_value);
    }

    /// The text of the value as a record file holds it; empty for no value.
    QString ToText() const;
    /// The name by which record files and log lines know the value's type.
    QString TypeName() const;
    /// The elements of an array of any kind; nothing for other values.
    std::optional<MixedArray> Elements() const;

private:
    friend class SyncObject;

    static QString EnumText(const QMetaEnum& type, int value);

    Variant m_value;
};
