/*
 * Sends a search text to the server, fetches the foods it names and hands them over in ranked
 * order. The text is cleaned first; an empty one is answered with nothing and a repeat of the last
 * complete search from memory. Otherwise the reply yields ids and scores, each id is registered to
 * fetch its food, and a coroutine waits for the fetches before sorting. An answer is remembered
 * only when all its foods arrived.
 */
#include "model/food/FoodSearch.h"

#include "backend/records/Server.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace {

constexpr int SearchHitLimit = 20;
constexpr double SecondsToFetchHits = 15;

// For the search "Greek Yogurt", a food of that name gets 1000, "Plain Greek Yogurt" 100 and
// "Yogurt" 0. Letter case counts, and a one-word name gets no bonus even when it is equal.
int NameBonus(const QString& name, const QString& searched)
{
    if (!name.contains(u' '))
        return 0;
    if (name == searched)
        return 1000;
    return name.contains(searched) ? 100 : 0;
}

} // namespace

FoodSearch::Query FoodSearch::Prepare(QString searchString)
{
    // The removals change the string itself, so both returned texts lack points and commas:
    // "sugar-free gum." scores as "sugar-free gum" and is sent as "\"sugar-free\" gum".
    QStringList words = searchString.remove(u'.').remove(u',').split(u' ');
    for (QString& word : words) {
        if (word.contains(u'-'))
            word = u'"' + word + u'"';
    }
    return {searchString, words.join(u' ').trimmed()};
}

void FoodSearch::SearchForFood(const QString& searchString, FoodSearchResultsDelegate callback)
{
    if (!callback) {
        Log::Error(Log::Model, "PROGRAMMING ERROR: Callback can't be null!");
        return;
    }
    const Query query = Prepare(searchString);
    // A text of nothing but points, commas and spaces ends here too. The remembered text starts
    // out empty, so this test comes before the comparison with it.
    if (query.finalText.isEmpty()) {
        Log::Debug(Log::Model, "Empty search string.");
        callback({});
    } else if (query.finalText == m_lastSearchString) {
        Log::Debug(Log::Model, "Last search string.");
        callback(m_lastSearchResults);
    } else if (!Server::Instance) {
        callback({});
    } else {
        // The query and the callback are captured by value because the reply can come after this
        // method has returned.
        const auto answered = [this, query, callback](const QString& reply) {
            Log::Debug(Log::Model, "Final Search Term: " + query.finalText);
            if (auto hits = ReadHits(reply))
                SyncUpSearchResults(query, std::move(*hits), callback);
            else
                callback({});
        };
        Server::Instance->RunCustomFunction("SearchFoods", {{"searchText", query.finalText}, {"limit", SearchHitLimit}},
                                            {this, answered});
    }
}

std::optional<std::vector<FoodSearch::BrandedFoodHolder>> FoodSearch::ReadHits(const QString& reply)
{
    const Json envelope = ParseJson(reply.toUtf8()).value_or(Json());
    // The result is text that holds JSON of its own, hence the second parse. A failure in either
    // gives a value that is no array and so no answer, whereas an empty array is a valid answer
    // without hits.
    const Json list = ParseJson(JsonText(envelope, "result").toUtf8()).value_or(Json());
    if (!list.is_array()) {
        Log::Debug(Log::Model, "NO RESULTS!");
        return std::nullopt;
    }
    std::vector<BrandedFoodHolder> hits;
    for (const Json& hit : list) {
        const QString id = JsonText(hit, "objectId");
        if (id.isEmpty()) // Registering a food without an id would upload it.
            continue;
        const QString score = JsonText(hit, "score", QString::fromUtf8(JsonBytes(JsonMember(hit, "score"))));
        Log::Debug(Log::Model, "Server id is " + id + " with score of " + score);
        hits.push_back({SyncObject::Create<BrandedFood>(id), ParseFloat(score).value_or(0)});
    }
    return hits;
}

// The parameters are taken by value so that they live in the coroutine across the wait.
Routine FoodSearch::SyncUpSearchResults(Query query, std::vector<BrandedFoodHolder> hits,
                                        FoodSearchResultsDelegate callback)
{
    for (const BrandedFoodHolder& hit : hits)
        hit.myFood->Register();
    const auto settled = [&hits] {
        return std::none_of(hits.begin(), hits.end(), [](const auto& hit) { return hit.myFood->Syncing(); });
    };
    // The wait ends when no food is syncing any more, or when the time limit runs out.
    co_await Until(Server::Instance.data(), &Server::syncEnded, settled, SecondsToFetchHits);

    const bool complete = std::erase_if(hits, [](const auto& hit) { return !hit.myFood->Registered(); }) == 0;
    const auto rank = [&query](const BrandedFoodHolder& hit) {
        // The bonus is compared first and the score only settles ties: a bonus of 100 with score 2
        // beats no bonus with score 90. Equal ranks keep the server's order.
        return std::pair(NameBonus(hit.myFood->DisplayName(), query.scoringText), hit.myScore);
    };
    std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) { return rank(a) > rank(b); });

    std::vector<BrandedFoodPtr> foods;
    for (const BrandedFoodHolder& hit : hits)
        foods.push_back(hit.myFood);
    // After a partial answer the memory stays as it was, so the same search asks the server again.
    if (complete) {
        m_lastSearchString = query.finalText;
        m_lastSearchResults = foods;
    }
    callback(foods);
}
