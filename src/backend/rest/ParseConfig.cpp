/*
 * Loads the configuration from the connection's cached copy, the device store or the backend, in
 * the form of the reply's "params" map. GetAsync refreshes both the store and the cache.
 */
#include "backend/rest/ParseConfig.h"

#include "backend/rest/ParseConnection.h"
#include "backend/services/SaveSystem.h"
#include "base/Json.h"

namespace {

constexpr const char* StoredConfigKey = "__ParseConfig";

} // namespace

ParseConfig::ParseConfig()
    : ParseObject("ParseConfig")
{
}

std::shared_ptr<ParseConfig> ParseConfig::CurrentConfig()
{
    ParseConnection* connection = ParseConnection::Instance;
    if (connection && connection->m_config)
        return connection->m_config;

    const QByteArray stored = SaveSystem::GetString(StoredConfigKey).toUtf8();
    const auto config = std::make_shared<ParseConfig>();
    config->FillData(stored);
    // An empty default is not cached, so a later call looks into the store again.
    if (connection && !stored.isEmpty())
        connection->m_config = config;
    return config;
}

ResponsePromise ParseConfig::GetAsync()
{
    return ParseConnection::Accept(ParseConnection::SendGetRequest("config"), [](const ResponseHelper& reply) {
        // Checked first, so that a reply without "params" overwrites neither the stored text nor
        // the cached document.
        if (!reply.Body().contains("params"))
            return false;
        SaveSystem::SetString(StoredConfigKey, reply.TextResult());
        ParseConnection::Instance->m_config = Create<ParseConfig>("ParseConfig", reply.RawResult);
        emit ParseConnection::Instance->configChanged();
        return true;
    });
}

// Without "params" the present fields stay. Unlike the base class, it leaves typed maps such as
// dates undecoded.
void ParseConfig::FillData(const QByteArray& text)
{
    const Json document = ParseJson(text).value_or(Json());
    if (document.contains("params"))
        m_data = ParseValue::FromJson(JsonMember(document, "params")).To<ParseMap>().value_or(ParseMap());
}
