#pragma once

#include "base/JsonFwd.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

/// Reads any bytes without throwing; nothing when they are not JSON or are nested absurdly deep.
std::optional<Json> ParseJson(const QByteArray& bytes);
/// The compact UTF-8 text.
QByteArray JsonBytes(const Json& value);

/// The member, or null when it is missing or `object` is no object.
const Json& JsonMember(const Json& object, const char* key);
/// The member's text, or the fallback when it is missing or no text.
QString JsonText(const Json& object, const char* key, const QString& fallback = {});

void to_json(Json& json, const QString& text);
