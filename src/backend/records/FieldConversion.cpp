/*
 * Converts values between a record's fields and backend objects, in both directions and, for
 * lists, element by element. Going out, the exact type of the value picks the result. Coming in,
 * the field's present value helps to choose the number type and lets an unchanged file keep its
 * reference. What has no counterpart becomes an empty value, not an error.
 */
#include "backend/records/FieldConversion.h"

#include "backend/records/CloudFileReference.h"
#include "backend/rest/ParseFile.h"
#include "base/Json.h"

#include <cfloat>

namespace {

// The fold tries the types in turn and stops at the first match, where the comma expression yields
// true; with no match the result stays empty.
template <class... Plain>
std::optional<ParseValue> PlainBackendValue(const FieldValue& value)
{
    std::optional<ParseValue> result;
    (void)(... || (value.If<Plain>() && (result.emplace(*value.If<Plain>()), true)));
    return result;
}

template <class... Plain>
FieldValue PlainFieldValue(const ParseValue& value)
{
    FieldValue result;
    (void)(... || (value.As<Plain>() && (result = *value.As<Plain>(), true)));
    return result;
}

FieldValue FileField(const ParseFile& file, const FieldValue& current)
{
    if (file.Url().isEmpty())
        return {};
    const auto reference = std::make_shared<CloudFileReference>(file.Url());
    // The same file keeps its reference, and with it its content and its listeners.
    const CloudFilePtr* held = current.If<CloudFilePtr>();
    return held && (*held)->URL() == reference->URL() ? *held : reference;
}

} // namespace

ParseValue ToBackendValue(const FieldValue& value)
{
    if (auto plain = PlainBackendValue<QString, int, int64_t, float, double, bool, DateTime>(value))
        return *std::move(plain);
    if (const auto elements = value.Elements()) {
        ParseList list;
        list.reserve(elements->size());
        for (const FieldValue& element : *elements)
            list.push_back(ToBackendValue(element));
        return list;
    }
    if (const auto* object = value.If<FieldValue::JsonObject>()) {
        if (const auto json = ParseJson(object->text.toUtf8()))
            return ParseValue::FromJson(*json);
    }
    return {};
}

FieldValue ToFieldValue(const ParseValue& value, const FieldValue& current)
{
    if (const auto* number = value.As<int64_t>()) {
        // JSON writes a whole decimal without its point: a field that the record declares as a decimal stays one.
        if (current.If<float>())
            return float(*number);
        if (current.If<double>())
            return double(*number);
        // A whole number becomes an int only when it fits and the field is empty or an int
        // already: 5 stays 64-bit in a 64-bit field, and 3000000000 does so even in an int field.
        const bool narrow = std::in_range<int>(*number) && (current.IsNone() || current.If<int>());
        return narrow ? FieldValue(int(*number)) : FieldValue(*number);
    }
    // Converting a double beyond a float's range is undefined, so 1e300 is first brought down to
    // FLT_MAX.
    if (const auto* number = value.As<double>())
        return float(std::clamp<double>(*number, -FLT_MAX, FLT_MAX));
    if (const auto* list = value.As<ParseList>()) {
        FieldValue::MixedArray elements;
        elements.reserve(list->size());
        // Elements are converted without a present value, so in one list 1 becomes an int and 2.5
        // a float.
        for (const ParseValue& element : *list)
            elements.push_back(ToFieldValue(element));
        return elements;
    }
    if (value.As<ParseMap>()) {
        const auto json = value.ToJson();
        return json ? FieldValue(FieldValue::JsonObject{QString::fromUtf8(JsonBytes(*json))}) : FieldValue();
    }
    if (const auto file = value.AsObject<ParseFile>())
        return FileField(*file, current);
    return PlainFieldValue<QString, bool, DateTime, int, float>(value);
}
