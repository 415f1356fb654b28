#pragma once

#include "engine/Component.h"
#include "model/food/BrandedFood.h"

using FoodSearchResultsDelegate = Callback<void(std::vector<BrandedFoodPtr> foods)>;

/// Searches the server's branded foods, and remembers the last complete answer.
class FoodSearch : public Component {
public:
    /// Calls back with the best match first; with nothing when the search failed.
    void SearchForFood(const QString& searchString, FoodSearchResultsDelegate callback);

private:
    struct Query {
        /// As typed, without points and commas.
        QString scoringText;
        /// As sent, with hyphenated words in quotes.
        QString finalText;
    };
    struct BrandedFoodHolder {
        BrandedFoodPtr myFood;
        float myScore = 0;
    };

    static Query Prepare(QString searchString);
    static std::optional<std::vector<BrandedFoodHolder>> ReadHits(const QString& reply);
    Routine SyncUpSearchResults(Query query, std::vector<BrandedFoodHolder> hits, FoodSearchResultsDelegate callback);

    QString m_lastSearchString;
    std::vector<BrandedFoodPtr> m_lastSearchResults;
};
