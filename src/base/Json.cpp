/*
 * Turns bytes into JSON values and back, and reads members without requiring that they exist.
 * Unusable input shows as an empty optional, a null value or the caller's fallback, not as an
 * exception.
 */
#include "base/Json.h"

namespace {

/// Copying, comparing and writing a value recurse, so depth is refused before a value is built.
bool IsTooDeep(const QByteArray& bytes)
{
    constexpr int deepest = 64;
    int depth = 0;
    bool inText = false;
    for (const char *at = bytes.cbegin(), *end = bytes.cend(); at < end; ++at) {
        if (*at == '"')
            inText = !inText;
        else if (inText)
            at += *at == '\\';
        else if (*at == ']' || *at == '}')
            --depth;
        else if ((*at == '[' || *at == '{') && ++depth > deepest)
            return true;
    }
    return false;
}

} // namespace

std::optional<Json> ParseJson(const QByteArray& bytes)
{
    if (IsTooDeep(bytes))
        return std::nullopt;
    Json value = Json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

QByteArray JsonBytes(const Json& value)
{
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The result refers into `object` or to one shared null, so it must not be used after `object` is
// gone.
const Json& JsonMember(const Json& object, const char* key)
{
    static const Json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

QString JsonText(const Json& object, const char* key, const QString& fallback)
{
    const Json& member = JsonMember(object, key);
    return member.is_string() ? QString::fromStdString(member.get_ref<const std::string&>()) : fallback;
}

// The JSON library finds this by argument-dependent lookup, so it has to stay in QString's
// namespace.
void to_json(Json& json, const QString& text)
{
    json = text.toStdString();
}
