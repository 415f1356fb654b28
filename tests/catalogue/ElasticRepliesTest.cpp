#include "base/Json.h"
#include "catalogue/ElasticDatabase.h"
#include "catalogue/ElasticFood.h"
#include "model/food/CustomFood.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

QByteArray Text(const ParseMap& query)
{
    return JsonBytes(ParseValue(query).ToJson().value_or(Json()));
}

QStringList Keys(const ElasticResult& result)
{
    QStringList keys;
    for (const auto& entry : result)
        keys.append(entry.first);
    return keys;
}

} // namespace

TEST(ElasticReplies, QueriesAreWrittenWithTheirKeysInOrder)
{
    EXPECT_EQ(Text(ElasticDatabase::CreateSearchQuery("apple", 20, 1)),
              R"({"query":"apple","page":{"size":20,"current":1},"group":{"field":"food_name"}})");
    EXPECT_EQ(
        Text(ElasticDatabase::CreateUPCScanQuery("001234567895")),
        R"({"query":"\"001234567895\"","page":{"size":1,"current":1},"search_fields":{"upc_number":{"weight":10}}})");
    EXPECT_EQ(Text(ElasticDatabase::CreateSuggestionQuery("abc")), R"({"query":"abc","size":3})");
}

TEST(ElasticReplies, GroupedHitsAreFlattenedToTheirRawValues)
{
    LogCapture log;
    const std::vector<ElasticResult> results = ElasticDatabase::ParseSearchResults(
        R"({"meta": {"page": {"current": 1}}, "results": [
            {"id": {"raw": "7"}, "food_name": {"raw": "Apple"}, "calories": {"raw": 95.0}, "_meta": {"score": 1.0},
             "_group_key": "apple", "_group": []},
            {"id": {"raw": "8"}, "food_name": {"raw": "Apple pie"}, "fat": 3, "carbs": {"raw": [1, 2]}}]})");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(Keys(results[0]), (QStringList{"id", "food_name", "calories"}));
    EXPECT_EQ(*results[0].Get("id").As<QString>(), "7");
    EXPECT_EQ(*results[0].Get("food_name").As<QString>(), "Apple");
    EXPECT_EQ(results[0].Get("calories").To<double>(), 95);
    EXPECT_EQ(Keys(results[1]), (QStringList{"id", "food_name", "carbs"}));
    EXPECT_NE(results[1].Get("carbs").As<ParseList>(), nullptr);
    EXPECT_TRUE(log.Contains("Error parsing Elastic results. Key fat was 3"));
}

TEST(ElasticReplies, FlatHitsOfTheCloudFunctionStandAsTheyAre)
{
    const Json inner = {{"meta", Json::object()},
                        {"results", {{{"food_name", "Rolled Oats"}, {"upc_number", "001234567895"}}}}};
    const Json envelope = {{"result", JsonBytes(inner).toStdString()}};
    const std::vector<ElasticResult> results = ElasticDatabase::ParseSearchResults(JsonBytes(envelope));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(*results[0].Get("food_name").As<QString>(), "Rolled Oats");
    EXPECT_EQ(*results[0].Get("upc_number").As<QString>(), "001234567895");
}

TEST(ElasticReplies, WhatIsNoReplyGivesAnEmptyList)
{
    for (const QString text :
         {R"({"results": []})", R"({"meta": {}})", R"({"meta": {}, "results": {}})", R"({"result": "<html>"})",
          R"({"result": 5})", "[1, 2]", "<html><body>Sign in</body></html>", R"({"meta": {}, "results": [)", ""}) {
        EXPECT_TRUE(ElasticDatabase::ParseSearchResults(text).empty()) << text;
        EXPECT_TRUE(ElasticDatabase::ParseSuggestionResults(text).empty()) << text;
    }
}

TEST(ElasticReplies, SuggestionsAreTheDocumentsSuggestionsInOrder)
{
    EXPECT_EQ(ElasticDatabase::ParseSuggestionResults(
                  R"({"meta": {}, "results": {"documents": [{"suggestion": "banana"}, {"other": 1},
                      {"suggestion": 3}, {"suggestion": "banana bread"}]}})"),
              (QStringList{"banana", "banana bread"}));
}

TEST(ElasticReplies, AHitBecomesAnUnsavedCustomFoodUnderANewId)
{
    const ElasticResult hit{{"food_name", ParseValue("Granola")},
                            {"calories", ParseValue(212.5)},
                            {"carbs", ParseValue(30.5)},
                            {"fat", ParseValue(7)},
                            {"protein", ParseValue(5)},
                            {"dietary_fiber", ParseValue(4)},
                            {"sugar_alcohol", ParseValue(2)},
                            {"serving_size_weight", ParseValue(55)},
                            {"serving_type_weight", ParseValue("g")}};
    const auto first = ElasticFood(hit).ToCustomFood();
    const auto second = ElasticFood(hit).ToCustomFood();
    EXPECT_EQ(first->DisplayName(), "Granola");
    EXPECT_EQ(first->Calories(), 213);
    EXPECT_FLOAT_EQ(first->Carbs(), 30.5f);
    EXPECT_FLOAT_EQ(first->Fiber(), 4);
    EXPECT_FLOAT_EQ(first->SugarAlcohol(), 2);
    EXPECT_FLOAT_EQ(first->ServingSizeWeight(), 55);
    EXPECT_EQ(first->ServingSizeLabelWeight(), "g");
    EXPECT_FALSE(first->ID().isEmpty());
    EXPECT_NE(first->ID(), second->ID());
    EXPECT_FALSE(first->Dirty());
}
