#pragma once

#include "backend/rest/ParseValue.h"
#include "engine/Component.h"

#include <QStringList>

/// One hit of the food search service: the service's field names, each with the field's raw value.
using ElasticResult = ParseMap;
using ElasticResultsReturned = Callback<void(std::vector<ElasticResult> results)>;
/// The suggested query texts, in the service's order.
using ElasticSuggestionsReturned = Callback<void(QStringList suggestions)>;

/// The app's client of the food search service: text searches, barcode lookups and query suggestions.
///
/// The address and key come from `Deployment` (the key, when the deployment has none, from the configuration's
/// "SearchKey"). Every request ends in its callback, a failure with an empty list. A search or barcode lookup abandons
/// the one before it and any suggestion under way; a suggestion abandons only the suggestion before it, so that a
/// search that waits for its reply still gets it.
class ElasticDatabase : public Component {
    Q_OBJECT
public:
    static inline QPointer<ElasticDatabase> Instance;

    static constexpr double SuggestionDelaySeconds = 0.5;
    static constexpr int SuggestionCount = 3;

    /// The term or barcode that the latest search or lookup sent; suggestions leave it alone.
    QString PreviousSearch;

    void CallSearch(const QString& searchTerm, ElasticResultsReturned callback, int pageSize = 20, int pageNumber = 1);
    /// Goes through the backend's "FindUPCCode" when the configuration's "UseParseSearch" is true.
    void CallUPCScan(const QString& upcNumber, ElasticResultsReturned callback);
    /// Sends nothing for a term of fewer than 3 characters; a longer one is sent once no other has come for half a
    /// second.
    void CallSuggestions(const QString& searchTerm, ElasticSuggestionsReturned callback);

    static ParseMap CreateQuery(const QString& term);
    static ParseMap CreateSearchQuery(const QString& term, int pageSize, int pageNumber);
    static ParseMap CreateUPCScanQuery(const QString& upcNumber);
    static ParseMap CreateSuggestionQuery(const QString& term);

    /// The hits of a search reply, or of a cloud function's reply that holds one as its "result" text; empty when the
    /// text is no such reply.
    static std::vector<ElasticResult> ParseSearchResults(const QString& text);
    static QStringList ParseSuggestionResults(const QString& text);

protected:
    void Awake() override;

private:
    /// A suggestion waits its half second first, and only then becomes the receiver of suggestions.
    Routine RunQuery(ParseMap query, bool suggestions, ElasticSuggestionsReturned suggestionsCallback);
    void RunParseUPCScan(const ParseMap& query, ElasticResultsReturned callback);
    void Deliver(bool suggestions, const QString& text);
    void StopResults();

    ElasticResultsReturned m_resultsCallback;
    ElasticSuggestionsReturned m_suggestionsCallback;
    Routine m_results;
    Routine m_suggestion;
};
