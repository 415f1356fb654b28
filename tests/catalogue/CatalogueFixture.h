#pragma once

#include "backend/rest/ParseConnection.h"
#include "base/Deployment.h"
#include "catalogue/ElasticDatabase.h"
#include "support/Sandbox.h"

/// A search client whose service is the test server, or whatever a test names in `SearchAddress`.
class CatalogueSandbox : public Sandbox {
protected:
    using Results = std::optional<std::vector<ElasticResult>>;
    using Suggestions = std::optional<QStringList>;

    /// Connects to the server (for its configuration and the origin of its address) and makes the client.
    void Connect(const QString& serverUrl = TestServerUrl())
    {
        Deployment::Current().ServerURL = serverUrl;
        Make<ParseConnection>();
        ASSERT_TRUE(RunUntilIdle());
        database = Make<ElasticDatabase>();
        StepFrames();
    }

    ElasticResultsReturned Into(Results& results)
    {
        return {Scene(), [&results](std::vector<ElasticResult> list) { results = std::move(list); }};
    }
    ElasticSuggestionsReturned Into(Suggestions& suggestions)
    {
        return {Scene(), [&suggestions](QStringList list) { suggestions = std::move(list); }};
    }

    /// Runs until the callback has been called; false when it is not within the request's time-out.
    template <class T>
    static bool Arrives(const std::optional<T>& answer)
    {
        return RunUntil([&] { return answer.has_value(); }, 60);
    }

    std::vector<ElasticResult> Search(const QString& term, int pageSize = 20, int pageNumber = 1)
    {
        Results results;
        database->CallSearch(term, Into(results), pageSize, pageNumber);
        EXPECT_TRUE(Arrives(results)) << term.toStdString();
        return results.value_or(std::vector<ElasticResult>());
    }

    ElasticDatabase* database = nullptr;
};
