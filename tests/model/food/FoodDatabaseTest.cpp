/*
 * Tests the food database against its three sources: the packaged catalogue, the files on disk and
 * the server. Requests pass through a proxy that counts them, spoils them or answers in the
 * server's place. A restart stands for a fresh launch, and an offline start shows what had really
 * been written to disk. Changes are marked dirty before a restart, and Settle is awaited where a
 * record must first have reached the server.
 */
#include "backend/records/RecordFile.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseObject.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodCatalogue.h"
#include "support/FaultyProxy.h"
#include "support/ModelSandbox.h"
#include "support/SignalCount.h"

class FoodDatabaseTest : public ModelSandbox {
protected:
    // Members are built before the constructor's body runs, so the proxy already has its address
    // here. It has to be set before a test starts the app.
    FoodDatabaseTest() { m_serverUrl = m_proxy.Url(); }

    QString Search(const QString& text)
    {
        // The optional tells "no answer yet" from "answered with no foods", which otherwise would
        // both be an empty list. The callback writes to this local variable, so the function waits
        // for it before returning.
        std::optional<QStringList> names;
        Foods().SearchForFood(text, {Scene(), [&](const std::vector<BrandedFoodPtr>& foods) {
                                         names.emplace();
                                         for (const BrandedFoodPtr& food : foods)
                                             names->append(food->DisplayName());
                                     }});
        EXPECT_TRUE(RunUntil([&] { return names.has_value(); }, 60));
        return names.value_or(QStringList()).join(u'|');
    }

    void DeleteOnServer(const QString& className)
    {
        const auto deleted = OwnedOnServer(className).at(0)->DeleteAsync();
        // ASSERT leaves the function with a plain return and so works only in one that returns
        // void; Search returns text and uses EXPECT.
        ASSERT_TRUE(RunUntil([&] { return deleted.IsCompleted(); }));
    }

    static QImage Photo()
    {
        // The unusual size of 6 by 4 is what identifies the picture after a restart or a download.
        QImage photo(6, 4, QImage::Format_RGB32);
        photo.fill(Qt::red);
        return photo;
    }

    FaultyProxy m_proxy;
};

TEST_F(FoodDatabaseTest, LookupsTellTheKindsOfFoodApart)
{
    StartOffline();
    const CustomFoodPtr own = StoreFood("Banana", 80);
    own->SetUPC("4011");
    const CustomFoodPtr deleted = StoreFood("Old soup", 10);
    deleted->SetIsDeleted(true);
    const MealPtr meal = StoreMeal("Smoothie", {own});

    // The user's own "Banana" does not hide the packaged one in this lookup, and meals are not
    // found by it. FindByName covers meals and even deleted foods, and ignores case.
    EXPECT_EQ(Foods().FindBaseFoodByName("Banana")->ID(), "banana");
    EXPECT_FALSE(Foods().FindBaseFoodByName("Smoothie"));
    EXPECT_EQ(Foods().FindByName("SMOOTHIE"), meal);
    EXPECT_EQ(Foods().FindByName("old soup"), deleted);
    EXPECT_EQ(Foods().FindUPC("4011"), own);
    EXPECT_EQ(Foods().CustomFoodNames(), QStringList{"Banana"});
    EXPECT_EQ(Foods().MealNames(), QStringList{"Smoothie"});
    // Count includes the own food, the deleted food and the meal, which are the 3 taken off here.
    // The total below leaves the deleted one out and is 2.
    EXPECT_EQ(Foods().BaseFoodNames().size(), Foods().Count() - 3);
    EXPECT_EQ(Foods().TotalCustomFoodsAndMeals(), 2);

    own->SetID("renamed");
    EXPECT_EQ(Foods().FindBaseFoodByID("renamed"), own);
    // After an id has changed, the scan makes the food available under the new one without listing
    // it twice.
    Foods().ScanForIDChanges();
    EXPECT_EQ(Foods().GetObject("renamed"), own);
    EXPECT_EQ(Foods().TotalCustomFoodsAndMeals(), 2);
}

TEST_F(FoodDatabaseTest, ABarcodeFindsTheFoodStoredUnderEitherOfItsLengths)
{
    StartOffline();
    // Soup has no barcode, so it is the food that an empty code could match by mistake.
    StoreFood("Soup", 90);
    const CustomFoodPtr oats = StoreFood("Oats", 150);
    oats->SetUPC("001234567895");
    const CustomFoodPtr tea = StoreFood("Tea", 0);
    tea->SetUPC("0012345678912");
    const CustomFoodPtr chocolate = StoreFood("Chocolate", 200);
    chocolate->SetUPC("4006381333931");
    // This is the 12-digit form of the code stored for the tea, so both forms exist and each
    // lookup has to prefer its exact match.
    const CustomFoodPtr teaShort = StoreFood("Tea, short code", 0);
    teaShort->SetUPC("012345678912");

    const std::vector<std::pair<QString, CustomFoodPtr>> cases = {
        {"001234567895", oats},      {"0001234567895", oats}, // the 13-digit form of a stored 12-digit code
        {"0012345678912", tea},                               // the exact code wins over the other form
        {"012345678912", teaShort},  {"4006381333931", chocolate},
        {"04006381333931", nullptr},                // no other form of 14 digits
        {"400638133393", nullptr},                  // a 13-digit code that does not begin with "0" has no 12-digit form
        {"01234567895", nullptr},    {"", nullptr}, // not every food without a code
    };
    for (const auto& [code, found] : cases)
        EXPECT_EQ(Foods().FindUPC(code), found) << code;
    // Lookups by the longer form leave the stored code as it was.
    EXPECT_EQ(oats->UPC(), "001234567895");
}

TEST_F(FoodDatabaseTest, ADiskLoadEndsWithTheCategoriesAndTheRecentFoods)
{
    StartOffline();
    const QString stale = StoreFood("Stale", 1)->ID();
    Clock::Advance(TimeSpan::FromDays(40));
    const QString fresh = StoreFood("Fresh", 1)->ID();
    const CustomFoodPtr hidden = StoreFood("Hidden", 1);
    // Hidden is stored on the same day as Fresh, so only this date, 35 days back, can keep it out
    // of the recent foods.
    hidden->SetUnhideDate(DateTime::Now().AddDays(-35));
    hidden->SetDirty(true);

    StartOffline();
    EXPECT_TRUE(FoodLogManager::Instance->IsFoodRecent(fresh));
    EXPECT_FALSE(FoodLogManager::Instance->IsFoodRecent(stale));
    EXPECT_FALSE(FoodLogManager::Instance->IsFoodRecent(hidden->ID()));

    SignalCount reloads(&Foods(), &FoodDatabase::reloadRequested);
    Foods().LoadAllFromDisk();
    // Time passes before counting, so that a second, delayed signal would be noticed.
    PassTime(0.1);
    EXPECT_EQ(reloads.count, 1);
    EXPECT_TRUE(Foods().DataLoaded);
    // The eleven categories of the catalogue are followed by "custom".
    EXPECT_EQ(Foods().Categories.size(), 12);
    EXPECT_EQ(Foods().Categories.last(), "custom");
}

TEST_F(FoodDatabaseTest, TheCatalogueCostsOneRequestAndAFileOnlyWhereTheServerDiffers)
{
    const auto packaged = int(LoadPackagedFoods().size());
    StartOnline();
    EXPECT_TRUE(Foods().GetObject("banana")->Registered());
    EXPECT_EQ(Foods().Count(), packaged);
    EXPECT_EQ(m_proxy.Seen({}, "classes/BaseFood").size(), 1);
    // Foods that agree with the packaged data are not written to disk.
    EXPECT_EQ(RecordFiles("BaseFood"), QStringList());

    m_proxy.Answer(200, R"({"results": [{"objectId": "banana", "UniqueID": "banana", "Calories": 111,
                            "LastSavedUTC": {"__type": "Date", "iso": "2026-03-01T00:00:00.000Z"}}]})",
                   {}, "classes/BaseFood");
    StartOnline();
    // The offline start proves that the changed banana was saved: 111 can now come only from its
    // file.
    StartOffline();
    EXPECT_EQ(RecordFiles("BaseFood"), QStringList{"banana.json"});
    EXPECT_EQ(Foods().GetObject("banana")->Calories(), 111);
    EXPECT_EQ(Foods().Count(), packaged);

    StoreMeal("Snack", {StoreFood("Bar", 100)});
    // Clearing removes the user's foods and meals, while the packaged foods stay available.
    Foods().ClearAllLocalData();
    EXPECT_EQ(RecordFiles("CustomFood") + RecordFiles("Meal"), QStringList());
    EXPECT_EQ(Foods().Count(), packaged);
}

TEST_F(FoodDatabaseTest, FoodsAndMealsMadeOfflineReachASecondDeviceAndChangesComeBack)
{
    StartOnline();
    ConvertAccount();
    StartOffline();
    const CustomFoodPtr bar = StoreFood("Oat bar", 190, 6.5f);
    const MealPtr snack = StoreMeal("Snack", {bar, Foods().GetObject("banana")});
    // With two servings, a change of 20 calories in the bar moves the meal by 10, which the last
    // part of the test relies on.
    snack->SetNumberOfServings(2);
    snack->SetDirty(true);
    const int calories = snack->Calories();
    StartOnline();

    StartLoggedIn();
    ASSERT_EQ(Foods().Meals().size(), 1u);
    EXPECT_EQ(Foods().Meals()[0]->Calories(), calories);
    const FoodPtr received = Foods().GetObject(bar->ID());
    ASSERT_TRUE(received);
    EXPECT_EQ(received->Fat(), 6.5f);
    // The edit gets a later time than the copy it has to replace on the first device.
    Clock::Advance(TimeSpan::FromMinutes(1));
    received->SetCalories(210);
    received->SetDirty(true);
    Settle();

    // Earlier requests are dropped, so the counts below belong to the next start alone.
    m_proxy.Forget();
    StartOnline();
    EXPECT_EQ(m_proxy.Seen({}, "classes/CustomFood").size(), 1) << "own foods come in one reply";
    EXPECT_EQ(m_proxy.Seen({}, "classes/Meal").size(), 1);
    StartOffline();
    // The meal follows its changed ingredient, although only the bar was edited. Being offline,
    // the app must have this from disk.
    EXPECT_EQ(Foods().GetObject(snack->ID())->Calories(), calories + 10);
    EXPECT_EQ(RecordFiles("CustomFood").size(), 1);
    GoOnline();
    EXPECT_EQ(OwnedOnServer("CustomFood").size(), 1u);
    EXPECT_EQ(OwnedOnServer("Meal").size(), 1u);
}

TEST_F(FoodDatabaseTest, AFoodReadAtTheStartIsWhatItsFileMakesOfANewFood)
{
    StartOffline();
    const CustomFoodPtr plain = StoreFood("Plain", 120);
    const CustomFoodPtr coded = StoreFood("Coded", 80, 2);
    coded->SetUPC("4006381333931");
    coded->SetIconName("red-apple");
    coded->SetDirty(true);
    StoreMeal("Lunch", {plain, coded});

    // The start makes its foods without a new food's defaults, which the file's fields replace anyway.
    const auto kind = SaveableManagerBase::Kind::Of<CustomFood>();
    for (const CustomFoodPtr& food : {plain, coded}) {
        const auto made =
            std::static_pointer_cast<CustomFood>(SaveableSyncObject::CreateFromFile(food->SavePath(), kind.make));
        const auto loaded =
            std::static_pointer_cast<CustomFood>(SaveableSyncObject::CreateFromFile(food->SavePath(), kind.load));
        ASSERT_TRUE(made && loaded);
        // Comparing the written form covers all synced fields at once; the two access flags are
        // compared separately below.
        EXPECT_EQ(RecordFile::Write(loaded->SyncData()), RecordFile::Write(made->SyncData()));
        EXPECT_EQ(std::tuple(loaded->PublicRead, loaded->PublicWrite), std::tuple(made->PublicRead, made->PublicWrite));
    }
    StartOffline();
    EXPECT_EQ(Foods().CustomFoods().size(), 2u);
    EXPECT_EQ(Foods().FindUPC("4006381333931")->DisplayName(), "Coded");
    EXPECT_TRUE(Foods().GetObject(plain->ID())->IsPrivate());
    EXPECT_EQ(Foods().Meals().size(), 1u);
}

TEST_F(FoodDatabaseTest, APictureChosenOfflineSurvivesARestartAndReachesASecondDevice)
{
    StartOnline();
    ConvertAccount();
    StartOffline();
    const CustomFoodPtr stew = StoreFood("Stew", 300);
    stew->SetIcon(std::make_shared<CloudFileReference>("icon", Photo()));
    stew->SetDirty(true);
    StartOffline();
    // The picture has to come from local storage, since no server has received it yet.
    EXPECT_EQ(Foods().GetObject(stew->ID())->IconImage().size(), Photo().size());
    StartOnline();

    StartLoggedIn();
    const FoodPtr received = Foods().GetObject(stew->ID());
    ASSERT_TRUE(received);
    // The picture may arrive later than the record that names it, so the test waits for the
    // texture.
    EXPECT_TRUE(RunUntil([&] { return received->IconSprite().Texture().size() == Photo().size(); }));
}

TEST_F(FoodDatabaseTest, AFoodThatTheServerLostIsSentAgain)
{
    StartOnline();
    const QString id = StoreFood("Stew", 300)->ID();
    Settle();
    DeleteOnServer("CustomFood");
    // The server answers the query without the food, and the start sends the local copy again.
    StartOnline();
    ASSERT_EQ(OwnedOnServer("CustomFood").size(), 1u);

    // Without an answer to the query the food is fetched by its id, and the server says that there is none.
    DeleteOnServer("CustomFood");
    // Only one request is spoiled, so the query fails while the fetch by id still gets its answer.
    m_proxy.Spoil(FaultyProxy::ServerError, "GET", "classes/CustomFood", 1);
    StartOnline();
    // The file must outlast the reply that there is no such food, because the next start restores
    // the record from it.
    EXPECT_EQ(RecordFiles("CustomFood").size(), 1);
    StartOnline();
    EXPECT_EQ(OwnedOnServer("CustomFood").size(), 1u);
    EXPECT_EQ(Foods().GetObject(id)->Calories(), 300);
}

TEST_F(FoodDatabaseTest, AFoodOfAnEarlyVersionKeepsItsIdAndServing)
{
    StartOnline();
    const auto old = std::make_shared<CustomFood>();
    // Raw keys are set here because these are the old field names; the setters would write the
    // current ones.
    old->Set("ID", "early-7");
    old->Set("ServingSize", "2.5");
    old->Set("ServingSizeType", "oz");
    Store(old);
    Settle();
    // Storing has taken the old key over as the record's id, which the file name below confirms.
    EXPECT_EQ(old->Get<QString>("ID"), "");

    StartOnline();
    EXPECT_EQ(RecordFiles("CustomFood"), QStringList{"early-7.json"});
    const FoodPtr loaded = Foods().GetObject("early-7");
    ASSERT_TRUE(loaded);
    // 2.5 ounces are 70.9 g, shown as 71. Once a weight is set in the current field it wins over
    // the old one, and 1 ounce gives 28.
    EXPECT_EQ(loaded->GetConvertedString(1), " (71g)");
    loaded->SetServingSizeWeight(1);
    EXPECT_EQ(loaded->GetConvertedString(1), " (28g)");
}

TEST_F(FoodDatabaseTest, ASearchRanksByNameThenScoreAndRemembersOnlyAnswers)
{
    StartOnline();
    // A random word in each name keeps foods from other runs out of the results.
    const QString brand = NewGuid().left(8);
    for (const QString& name : {"milk low-fat " + brand, brand + " low-fat milk, long life", brand + " low-fat milk",
                                "the creamiest milk, low-fat, of " + brand}) {
        const auto food = std::make_shared<BrandedFood>();
        food->SetDisplayName(name);
        food->Register();
    }
    Settle();

    const QString typed = brand + ". low-fat, milk";
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "functions/SearchFoods", 1);
    // The failed search yields an empty list, which must not be remembered as the answer for this
    // text.
    EXPECT_EQ(Search(typed), "");
    const QString found = Search(typed);
    // The name equal to the typed words comes first, then the one that begins with them, then the
    // names with the words in another order.
    EXPECT_EQ(found, QString("%1 low-fat milk|%1 low-fat milk, long life|milk low-fat %1|"
                             "the creamiest milk, low-fat, of %1")
                         .arg(brand));
    EXPECT_EQ(Search(typed), found);
    EXPECT_EQ(Search(" ., "), "");
    const auto requests = m_proxy.Seen("POST", "functions/SearchFoods");
    // Four searches cost two requests: the spoiled one and its repetition. The third is answered
    // from memory, and text made only of punctuation is never sent.
    ASSERT_EQ(requests.size(), 2);
    // The hyphenated word is sent in quotes, %22 in the encoded form, and the typed punctuation is
    // gone.
    EXPECT_TRUE((requests.last().query + requests.last().body).contains("+%22low-fat%22+milk"));

    // The list holds a bare number and a food with an unusable score; both are passed over without
    // an error.
    m_proxy.Answer(200, R"({"result": "[7, {\"objectId\": \"nowhere\", \"score\": \"x\"}]"})", "POST", "functions/");
    EXPECT_EQ(Search("other"), "");
}
