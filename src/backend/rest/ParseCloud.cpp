/*
 * Turns the parameters into URL texts and posts them, without a body, to the function's endpoint.
 */
#include "backend/rest/ParseCloud.h"

#include "backend/rest/ParseConnection.h"
#include "base/Json.h"

ResponsePromise ParseCloud::CallFunctionAsync(const QString& name, const ParseMap& parameters)
{
    UrlParameters texts;
    for (const auto& [key, value] : parameters) {
        // A text goes as it is, since its JSON form would add quotes; true and 5 become "true" and
        // "5".
        if (const QString* text = value.As<QString>())
            texts.Set(key, *text);
        else if (const std::optional<Json> json = value.ToJson())
            texts.Set(key, QString::fromUtf8(JsonBytes(*json)));
        else
            return ResponsePromise::Rejected(ResponseHelper::Failure("A parameter cannot be encoded"));
    }
    return ParseConnection::SendPostRequest("functions/" + name, texts);
}
