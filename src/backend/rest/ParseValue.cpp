/*
 * Converts between JSON and the variant that holds one field of a backend object. FromJson and
 * ToJson walk lists and maps recursively in opposite directions, and one nested value that cannot
 * be encoded makes the whole outer ToJson give nothing. Numbers leave through a chain that tries
 * whole numbers before reals. Lists and maps sit behind shared pointers to const, so equality has
 * to look through the pointers.
 */
#include "backend/rest/ParseValue.h"

#include "base/Json.h"
#include "base/Log.h"

#include <charconv>
#include <cmath>

namespace {

/// The double with the float's shortest digits, so that 0.1f travels as 0.1.
double WithSameDigits(float value)
{
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // which from_chars then reads as a double. Plain widening would turn 0.1f into
    // 0.10000000149011612.
    char text[32];
    double wide = value;
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, wide);
    return wide;
}

Json RealToJson(double value)
{
    constexpr double largestExact = 9e15;
    // The limit lies just below 2^53, so the cast to an integer is exact. 5.0 goes out as 5, while
    // 2.5 and 1e300 stay reals.
    return value == std::trunc(value) && std::abs(value) < largestExact ? Json(int64_t(value)) : Json(value);
}

} // namespace

ParseValue::ParseValue(QString text)
    : m_value(std::move(text))
{
}

ParseValue::ParseValue(const char* text)
    : m_value(QString::fromUtf8(text))
{
}

ParseValue::ParseValue(DateTime date)
    : m_value(date)
{
}

ParseValue::ParseValue(ParseList list)
    : m_value(std::make_shared<const ParseList>(std::move(list)))
{
}

ParseValue::ParseValue(ParseMap map)
    : m_value(std::make_shared<const ParseMap>(std::move(map)))
{
}

ParseValue ParseValue::FromJson(const Json& json)
{
    if (json.is_string())
        return QString::fromStdString(json.get_ref<const std::string&>());
    if (json.is_boolean())
        return json.get<bool>();
    // An unsigned number above the int64_t range becomes a double, which may cost digits but keeps
    // it from turning negative.
    if (json.is_number_float() || (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())))
        return json.get<double>();
    if (json.is_number())
        return json.get<int64_t>();
    if (json.is_array()) {
        ParseList list;
        list.reserve(json.size());
        for (const Json& element : json)
            list.push_back(FromJson(element));
        return list;
    }
    if (json.is_object()) {
        ParseMap map;
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            map.Set(QString::fromStdString(entry.key()), FromJson(entry.value()));
        return map;
    }
    return {};
}

std::optional<Json> ParseValue::ToJson() const
{
    Json json;
    if (const bool* flag = As<bool>()) {
        json = *flag;
    } else if (const QString* text = As<QString>()) {
        json = text->toStdString();
    } else if (const std::optional<int64_t> whole = To<int64_t>()) {
        // Whole numbers must be taken before Number is asked, as it accepts them too and would
        // round an int64_t beyond 2^53.
        json = *whole;
    } else if (const std::optional<double> real = Number(); real && std::isfinite(*real)) {
        json = RealToJson(As<float>() ? WithSameDigits(float(*real)) : *real);
    } else if (const ParseList* list = As<ParseList>()) {
        json = Json::array();
        for (const ParseValue& element : *list) {
            std::optional<Json> encoded = element.ToJson();
            if (!encoded)
                return std::nullopt;
            json.push_back(*std::move(encoded));
        }
    } else if (const ParseMap* map = As<ParseMap>()) {
        json = Json::object();
        for (const auto& [key, value] : *map) {
            std::optional<Json> encoded = value.ToJson();
            if (!encoded)
                return std::nullopt;
            json[key.toStdString()] = *std::move(encoded);
        }
    } else if (!IsNull()) {
        // Dates, links and non-finite numbers end here; a none passes by and leaves the JSON null.
        Log::Error(Log::Network, "Unable to encode objects of type " + TypeName());
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(json));
}

QString ParseValue::TypeName() const
{
    // The names follow the order of the variant's alternatives. The assertion compares only the
    // counts, so reordering one means reordering the other.
    static constexpr const char* names[] = {"NULL",   "Boolean",  "Int32", "Int64", "Single",     "Double",
                                            "String", "DateTime", "List",  "Map",   "ParseObject"};
    static_assert(std::size(names) == std::variant_size_v<decltype(m_value)>);
    return names[m_value.index()];
}

bool ParseValue::operator==(const ParseValue& other) const
{
    // Comparing the variants directly would compare the addresses of the shared lists. Elements
    // come back through this operator, so nesting works.
    if (As<ParseList>() && other.As<ParseList>())
        return *As<ParseList>() == *other.As<ParseList>();
    if (As<ParseMap>() && other.As<ParseMap>())
        return *As<ParseMap>() == *other.As<ParseMap>();
    // Different alternatives are unequal, so an int 1 does not equal an int64_t 1.
    return m_value == other.m_value;
}

std::optional<double> ParseValue::Number() const
{
    if (const double* wide = As<double>())
        return *wide;
    if (const float* narrow = As<float>())
        return *narrow;
    // Covers int as well. The whole-number form of To does not call Number, so this cannot
    // recurse. A bool gives nothing.
    if (const std::optional<int64_t> whole = To<int64_t>())
        return double(*whole);
    return std::nullopt;
}
