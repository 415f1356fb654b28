#include "CatalogueFixture.h"
#include "catalogue/ElasticFood.h"
#include "support/FaultyProxy.h"

#include <QSet>

class ElasticDatabaseTest : public CatalogueSandbox {
protected:
    void SetUp() override { Connect(); }
};

TEST_F(ElasticDatabaseTest, FindsBananasGroupedByNameAndPaged)
{
    const std::vector<ElasticResult> results = Search("banan");
    EXPECT_EQ(database->PreviousSearch, "banan");
    ASSERT_GE(results.size(), 4u);
    QSet<QString> names;
    for (const ElasticResult& result : results) {
        const ElasticFood food(result);
        EXPECT_TRUE(food.FoodName.contains("banan", Qt::CaseInsensitive)
                    || food.BrandName.contains("banan", Qt::CaseInsensitive))
            << food.FoodName;
        EXPECT_FALSE(names.contains(food.FoodName)) << "twice: " << food.FoodName;
        names.insert(food.FoodName);
        EXPECT_NE(result.Find("id"), nullptr);
        EXPECT_GE(food.Calories, 0);
    }
    const ElasticFood first(results[0]);
    EXPECT_TRUE(first.FoodName.startsWith("banan", Qt::CaseInsensitive)) << first.FoodName;
    EXPECT_GT(first.Calories, 0);
    EXPECT_GT(first.Carbs, 0);
    EXPECT_GT(first.ServingSizeWeight, 0);

    const std::vector<ElasticResult> firstPage = Search("banan", 2, 1);
    const std::vector<ElasticResult> secondPage = Search("banan", 2, 2);
    ASSERT_EQ(firstPage.size(), 2u);
    ASSERT_EQ(secondPage.size(), 2u);
    EXPECT_EQ(ElasticFood(firstPage[0]).FoodName, first.FoodName);
    EXPECT_EQ(ElasticFood(secondPage[0]).FoodName, ElasticFood(results[2]).FoodName);
}

TEST_F(ElasticDatabaseTest, LooksUpABarcodeOfEitherLength)
{
    Results oats;
    database->CallUPCScan("001234567895", Into(oats));
    EXPECT_EQ(database->PreviousSearch, "001234567895");
    ASSERT_TRUE(Arrives(oats));
    ASSERT_EQ(oats->size(), 1u);
    const ElasticFood food(oats->front());
    EXPECT_EQ(food.FoodName, "Rolled Oats");
    EXPECT_EQ(food.BrandName, "Brimwell Pantry");
    EXPECT_EQ(food.Calories, 150);
    EXPECT_FLOAT_EQ(food.Fat, 2.5);
    EXPECT_FLOAT_EQ(food.ServingSizeWeight, 40);
    EXPECT_EQ(food.ServingTypeWeight, "g");
    EXPECT_FLOAT_EQ(food.ServingSizeVolume, 0.5);
    EXPECT_EQ(food.ServingTypeVolume, "cup");
    EXPECT_EQ(*oats->front().Get("upc_number").As<QString>(), "001234567895");

    Results chocolate;
    database->CallUPCScan("4006381333931", Into(chocolate));
    ASSERT_TRUE(Arrives(chocolate));
    ASSERT_EQ(chocolate->size(), 1u);
    EXPECT_EQ(ElasticFood(chocolate->front()).FoodName, "Dark Chocolate Bar, No Sugar Added");
    EXPECT_FLOAT_EQ(ElasticFood(chocolate->front()).SugarAlcohol, 9);

    Results unknown;
    database->CallUPCScan("000000000017", Into(unknown));
    ASSERT_TRUE(Arrives(unknown));
    EXPECT_TRUE(unknown->empty());
}

TEST_F(ElasticDatabaseTest, SuggestsOnlyTheLastTermTypedWithinHalfASecond)
{
    Suggestions tooShort;
    database->CallSuggestions("ba", Into(tooShort));
    PassTime(1);
    EXPECT_FALSE(tooShort.has_value());

    Suggestions app, appl, banan;
    database->CallSuggestions("app", Into(app));
    PassTime(0.2);
    database->CallSuggestions("appl", Into(appl));
    PassTime(0.2);
    database->CallSuggestions("banan", Into(banan));
    ASSERT_TRUE(Arrives(banan));
    EXPECT_FALSE(app.has_value());
    EXPECT_FALSE(appl.has_value());
    EXPECT_EQ(database->PreviousSearch, "");
    ASSERT_FALSE(banan->isEmpty());
    EXPECT_LE(banan->size(), ElasticDatabase::SuggestionCount);
    for (const QString& suggestion : *banan)
        EXPECT_TRUE(suggestion.contains("banan")) << suggestion;
}

TEST_F(ElasticDatabaseTest, ASuggestionAndASearchEachAbandonWhatIsPendingButAShortTermLeavesItAlone)
{
    Results results;
    Suggestions suggestions;
    database->CallSearch("banan", Into(results), 20, 1);
    database->CallSuggestions("ba", Into(suggestions));
    ASSERT_TRUE(Arrives(results)) << "two letters neither ask nor cancel";
    EXPECT_FALSE(results->empty());
    PassTime(1);
    EXPECT_FALSE(suggestions.has_value());

    results.reset();
    database->CallSearch("banan", Into(results), 20, 1);
    database->CallSuggestions("bana", Into(suggestions));
    ASSERT_TRUE(Arrives(suggestions));
    EXPECT_FALSE(suggestions->isEmpty());
    PassTime(1);
    EXPECT_FALSE(results.has_value()) << "the search's reply is dropped";

    Suggestions dropped;
    database->CallSuggestions("appl", Into(dropped));
    database->CallSearch("apple", Into(results), 20, 1);
    ASSERT_TRUE(Arrives(results));
    PassTime(1);
    EXPECT_FALSE(dropped.has_value());
}

/// Each way in which a request fails ends the wait with an empty list.
class ElasticFailures : public CatalogueSandbox {
protected:
    void ExpectEmptyAnswers(const char* what)
    {
        SCOPED_TRACE(what);
        Results results, barcode;
        database->CallSearch("banan", Into(results), 20, 1);
        ASSERT_TRUE(Arrives(results));
        EXPECT_TRUE(results->empty());
        database->CallUPCScan("001234567895", Into(barcode));
        ASSERT_TRUE(Arrives(barcode));
        EXPECT_TRUE(barcode->empty());
        Suggestions suggestions;
        database->CallSuggestions("banan", Into(suggestions));
        ASSERT_TRUE(Arrives(suggestions));
        EXPECT_TRUE(suggestions->isEmpty());
    }
};

TEST_F(ElasticFailures, AnUnreachableServiceOrAWrongKey)
{
    Connect();
    Deployment::Current().SearchAddress = "http://127.0.0.1:1";
    ExpectEmptyAnswers("unreachable");

    Deployment::Current().SearchAddress = {};
    Deployment::Current().SearchKey = "search-wrongkey000000000000000000";
    ExpectEmptyAnswers("wrong key");
}

TEST_F(ElasticFailures, AnHtmlPageOrMalformedJson)
{
    FaultyProxy proxy;
    Connect(proxy.Url());
    proxy.Spoil(FaultyProxy::HtmlPage, "POST", {});
    ExpectEmptyAnswers("HTML page");
    ASSERT_GE(proxy.Seen("POST").size(), 3);
    EXPECT_TRUE(proxy.Seen("POST").front().headers["authorization"].startsWith("Bearer "));

    proxy.Heal();
    proxy.Answer(200, R"({"meta": {}, "results": [{"food_name": {"raw": "Ba)", "POST", {});
    ExpectEmptyAnswers("malformed JSON");
    proxy.Answer(200, "", "POST", {});
    ExpectEmptyAnswers("empty body");
}
