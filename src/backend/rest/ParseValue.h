#pragma once

#include "base/DateTime.h"
#include "base/JsonFwd.h"
#include "base/OrderedMap.h"

#include <memory>
#include <variant>

class ParseObject;
class ParseValue;
using ParseObjectPtr = std::shared_ptr<ParseObject>;
using ParseList = std::vector<ParseValue>;
using ParseMap = OrderedMap<QString, ParseValue>;

/// One field of a backend object: none, bool, int, int64_t, float, double, QString, DateTime, ParseList, ParseMap or
/// ParseObjectPtr (a link, a user or a file). Numbers from the backend are int64_t or double. Copies are cheap.
class ParseValue {
public:
    ParseValue() = default;
    ParseValue(std::nullptr_t) {}
    template <class T>
    requires std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T,
                                                                                 int64_t> || std::is_floating_point_v<T>
    ParseValue(T value)
        : m_value(value)
    {
    }
    ParseValue(QString text);
    ParseValue(const char* text);
    ParseValue(DateTime date);
    ParseValue(ParseList list);
    ParseValue(ParseMap map);
    /// An empty pointer gives none.
    template <class T>
    ParseValue(std::shared_ptr<T> object)
    {
        if (object)
            m_value = ParseObjectPtr(std::move(object));
    }

    /// Takes the value as it stands: typed maps stay maps.
    static ParseValue FromJson(const Json& json);
    /// The form for a request. Nothing, and a log line, for what JSON cannot hold: a number that is not finite, or a
    /// date or link inside a list or map.
    std::optional<Json> ToJson() const;

    bool IsNull() const { return m_value.index() == 0; }
    QString TypeName() const;

    /// The value when it is exactly a `T`, else null.
    template <class T>
    const T* As() const
    {
        if constexpr (std::is_same_v<T, ParseList> || std::is_same_v<T, ParseMap>) {
            const auto* shared = std::get_if<std::shared_ptr<const T>>(&m_value);
            return shared ? shared->get() : nullptr;
        } else {
            return std::get_if<T>(&m_value);
        }
    }

    /// The linked object when it is a `T` (ParseObject, ParseUser, ParseFile), else null.
    template <class T>
    std::shared_ptr<T> AsObject() const
    {
        const ParseObjectPtr* object = As<ParseObjectPtr>();
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

    /// Like `As`, but a whole number also reads as the other whole type, and any number as a float or double.
    template <class T>
    std::optional<T> To() const
    {
        if (const T* value = As<T>())
            return *value;
        if constexpr (std::is_floating_point_v<T>) {
            if (const std::optional<double> number = Number())
                return T(*number);
        } else if constexpr (std::is_same_v<T, int>) {
            if (const int64_t* wide = As<int64_t>(); wide && std::in_range<int>(*wide))
                return int(*wide);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            if (const int* narrow = As<int>())
                return *narrow;
        }
        return std::nullopt;
    }

    /// Lists and maps are compared by content, objects by identity.
    bool operator==(const ParseValue& other) const;

private:
    std::optional<double> Number() const;

    std::variant<std::monostate, bool, int, int64_t, float, double, QString, DateTime, std::shared_ptr<const ParseList>,
                 std::shared_ptr<const ParseMap>, ParseObjectPtr>
        m_value;
};
