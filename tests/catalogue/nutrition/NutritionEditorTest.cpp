/*
 * Takes foods through the nutrition editor from the ways in to the ways out, checking the food
 * object, the stack of screens, the files on disk and the records on a Parse server. The editor
 * changes the user's own food in place, so leaving without saving has to undo each change, while a
 * catalogue food is edited as a copy that replaces it on saving. Some calls put a further input on
 * the stack, such as the serving after a name, and the tests pop it before going on. Where the
 * server's view counts, OnServer queries it directly.
 */
#include "backend/rest/ParseConfig.h"
#include "backend/rest/ParseConnection.h"
#include "backend/services/IconManager.h"
#include "backend/services/ServiceRecords.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "base/Json.h"
#include "catalogue/nutrition/NutritionSandbox.h"
#include "common/portions/PortionPopup.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "foodgrid/FoodGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/StringPopup.h"

#include <QDir>
#include <QRandomGenerator>

class NutritionEditor : public NutritionSandbox {
protected:
    // The stack is taken down to its default screen first, so a panel from an earlier round cannot
    // stay underneath. Time passes before and after the push, so callers can tap the returned
    // panel at once.
    static PortionPanelWindow& OpenPanel(const FoodPtr& food)
    {
        Stack().PopToDefault();
        PassTime(0.5);
        auto* panel = Stack().Push<PortionPanelWindow>();
        panel->SetUpPortionWindow(food);
        PassTime(0.5);
        return *panel;
    }

    /// Changes every value that leaving without saving must put back.
    static void EditEverything(NutritionEditorWindow& editor)
    {
        editor.SetName("Changed");
        Stack().Pop(); // The serving input that follows the name.
        editor.SetServing(3, "cup");
        editor.SetCategory("Dessert");
        for (const char* field : {"Calories", "Fat", "Carbs", "Fiber", "SugarAlcohol", "Protein"})
            editor.SetNumber(field, 777);
        // The favourite mark lives with the user and not in the food, so restoring the food's
        // fields alone would miss it.
        editor.Label()->ToggleFavorite();
        QImage photo(80, 80, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        // Choosing a photo also clears the name of a built-in icon, so leaving has two things to
        // restore: the icon's name and the absence of a file.
        editor.Label()->PictureChosen(Sprite::FromImage(photo));
    }

    /// The records of the class that the server holds and that match.
    static Json OnServer(const QString& className, const Json& where)
    {
        HttpRequest request;
        request.Url = "classes/" + className;
        request.Parameters.Set("where", QString::fromStdString(where.dump()));
        // The master key lets the query see records whatever their access rights, so an empty
        // result means that there are none.
        request.Headers.Set("X-Parse-Master-Key", Files::Read(TestServerFolder() + "/master-key").value().trimmed());
        const ResponsePromise found = ParseConnection::Send(request);
        EXPECT_TRUE(RunUntil([&] { return found.IsCompleted(); }));
        // A query that failed comes back as an array with one text in it, and so does a reply
        // without results. An empty array would satisfy a test that expects no record.
        if (!found.IsCompleted() || found.IsFaulted())
            return Json::array({"the query failed"});
        return found.Result().Body().value("results", Json::array({"no results"}));
    }

    static QStringList RecordFiles(const QString& className)
    {
        return QDir(AppInfo::DataPath(className)).entryList({"*.json"}, QDir::Files);
    }

    // Joining the values in one text lets a single comparison cover them all and shows the
    // differing one on failure. A value missing from this list is not checked by the test that
    // leaves without saving.
    static QString Described(const BaseFood& food)
    {
        return QStringList({food.DisplayName(), food.Category(), QString::number(food.Calories()),
                            QString::number(food.Fat()), QString::number(food.Carbs()), QString::number(food.Fiber()),
                            QString::number(food.SugarAlcohol()), QString::number(food.Protein()),
                            QString::number(food.ServingSizeWeight()), food.ServingSizeLabelWeight(), food.IconName(),
                            food.Icon()->AsTexture().isNull() ? "no photo" : "photo",
                            User().IsFavorite(food.ID()) ? "favourite" : "not favourite"})
            .join(" | ");
    }
};

TEST_F(NutritionEditor, EveryWayOutButSavePutsTheFoodBackAsItWas)
{
    StartDiet();
    // Each way gets a food of its own and leaves by a different route: the window's own cancel,
    // the stack's back key, its removal from the stack, and a jump to the default screen, which
    // closes the panel below it too.
    const std::pair<const char*, std::function<void(NutritionEditorWindow&)>> ways[] = {
        {"cancel", [](NutritionEditorWindow& editor) { editor.Cancel(); }},
        {"back key", [](NutritionEditorWindow&) { Stack().BackPressed(); }},
        {"pop", [](NutritionEditorWindow& editor) { editor.PopFromStack(); }},
        {"home", [](NutritionEditorWindow&) { Stack().PopToDefault(); }},
    };
    std::vector<std::pair<std::shared_ptr<CustomFood>, QString>> foods;
    for (const auto& [way, leave] : ways) {
        const auto food = StoredFood(QString("Trail mix ") + way);
        food->SetIconName("banana");
        const QString before = Described(*food);
        OpenPanel(food).EditFoodTapped();
        auto& editor = Top<NutritionEditorWindow>();
        ASSERT_EQ(editor.EditedFood(), food);
        EditEverything(editor);
        // Makes sure that the edits took; otherwise the comparison after leaving would hold
        // without any undoing.
        ASSERT_NE(Described(*food), before);

        leave(editor);
        PassTime(0.5);
        EXPECT_FALSE(Stack().FindOnStack<NutritionEditorWindow>()) << way;
        EXPECT_EQ(Described(*food), before) << way;
        foods.emplace_back(food, before);
        // Logging the food stores whatever the object holds.
        food->SetDirty(true);
    }
    // The foods were marked dirty after the check in memory, so what is read back now shows
    // whether an edit went to disk.
    Relaunch(false);
    for (const auto& [food, before] : foods) {
        const auto stored = std::dynamic_pointer_cast<CustomFood>(Foods().GetObject(food->ID()));
        ASSERT_TRUE(stored);
        EXPECT_EQ(Described(*stored), before);
    }
}

TEST_F(NutritionEditor, SavingRaisesCarbsToFibreAndSugarAlcoholAndKeepsTheChange)
{
    StartDiet();
    // Carbs may not be less than fibre plus sugar alcohol. With 8 and 5 the floor is 13: 10 is
    // raised to 13, 13 and 20 stay, and a food with nothing in it keeps 0.
    const struct {
        float carbs;
        float fiber;
        float sugarAlcohol;
        float saved;
    } cases[] = {{10, 8, 5, 13}, {13, 8, 5, 13}, {20, 8, 5, 20}, {0, 0, 0, 0}};
    for (const auto& test : cases) {
        const auto food = StoredFood("Bar");
        auto& editor = OpenEditor(food);
        editor.SetNumber("Carbs", test.carbs);
        editor.SetNumber("Fiber", test.fiber);
        editor.SetNumber("SugarAlcohol", test.sugarAlcohol);
        editor.Label()->ToggleFavorite();
        editor.Save();
        // The second save acts like a double tap. It must leave the favourite mark and the saved
        // carbs as the first one set them.
        editor.Save();
        PassTime(0.5);
        EXPECT_FLOAT_EQ(food->Carbs(), test.saved) << test.carbs;
        EXPECT_TRUE(User().IsFavorite(food->ID()));
        EXPECT_FALSE(Stack().FindOnStack<NutritionEditorWindow>());
    }
}

TEST_F(NutritionEditor, ACatalogueFoodIsReplacedByTheUsersCopyWhichOpensOnItsPanel)
{
    StartDiet();
    const FoodPtr banana = Foods().FindBaseFoodByID("banana");
    OpenPanel(banana).EditFoodTapped();
    auto& editor = Top<NutritionEditorWindow>();
    const FoodPtr copy = editor.EditedFood();
    ASSERT_TRUE(std::dynamic_pointer_cast<CustomFood>(copy));
    EXPECT_NE(copy->ID(), "banana");
    EXPECT_EQ(editor.NewFoodFromBase, "banana");
    EXPECT_TRUE(editor.OpenInFoodGrid);
    EXPECT_FALSE(editor.NameEditable());
    EXPECT_FALSE(editor.SearchShown());

    editor.SetNumber("Calories", 120);
    editor.Save();
    PassTime(1);
    // The catalogue food is hidden for this user and not changed: it keeps its 105 calories while
    // the copy has 120.
    EXPECT_TRUE(User().HiddenFoods().contains("banana"));
    EXPECT_EQ(Foods().GetObject(copy->ID()), copy);
    EXPECT_EQ(copy->Calories(), 120);
    EXPECT_EQ(banana->Calories(), 105);
    auto& panel = Top<PortionPanelWindow>();
    EXPECT_EQ(panel.Food(), copy);
    EXPECT_EQ(Stack().Stack().size(), 2);
}

TEST_F(NutritionEditor, ThePanelOpensEachKindOfFoodInItsOwnEditor)
{
    StartDiet();
    const auto own = StoredFood("Flapjack");
    own->SetServingSizeLabelWeight("slice");
    own->SetServingTypePrefIsWeight(false);
    OpenPanel(own).EditFoodTapped();
    auto& editor = Top<NutritionEditorWindow>();
    EXPECT_EQ(editor.EditedFood(), own);
    // Opening the editor switches the food to servings by weight, although it was set to slices
    // with that preference off.
    EXPECT_TRUE(own->ServingTypePrefIsWeight());
    EXPECT_TRUE(editor.OpenInFoodGrid);
    EXPECT_TRUE(editor.NewFoodFromBase.isEmpty());
    EXPECT_TRUE(Stack().FindOnStack<PortionPanelWindow>());

    const auto meal = std::make_shared<Meal>();
    meal->SetDisplayName("Snack");
    meal->AddFood(EatenFood(Foods().FindBaseFoodByID("banana")));
    OpenPanel(meal).EditFoodTapped();
    EXPECT_TRUE(Top<MealCreatorWindow>().OpenInFoodGrid);

    auto& water = OpenPanel(Foods().FindBaseFoodByID("quickwater"));
    EXPECT_FALSE(water.IsEditable());
    // For a food that cannot be edited the tap does nothing, so the same panel is still on top.
    water.EditFoodTapped();
    EXPECT_EQ(&Top<PortionPanelWindow>(), &water);
}

TEST_F(NutritionEditor, ANewFoodWhoseNameIsCancelledIsDroppedAndAskedValuesStartSensibly)
{
    StartDiet();
    const auto food = std::make_shared<CustomFood>();
    auto* editor = Stack().Push<NutritionEditorWindow>();
    editor->OpenInFoodGrid = true;
    // A food without a name makes the editor ask for one at once. The food is in no store yet, so
    // cancelling has to leave no trace of it.
    editor->SetEditedFood(food);
    PassTime(0.5);
    Top<StringPopup>().Cancel();
    PassTime(0.5);
    EXPECT_EQ(Stack().CurrentState(), FoodGrid::Instance);
    EXPECT_FALSE(Foods().GetObject(food->ID()));
    EXPECT_TRUE(RecordFiles(CustomFood::ClassName()).isEmpty());

    // A name leads on to the serving; the calories of a food without any start at 1.
    auto& named = OpenEditor(food);
    Top<StringPopup>().SetText("  Soup  ");
    Top<StringPopup>().ButtonPressed(1);
    PassTime(0.5);
    EXPECT_EQ(food->DisplayName(), "Soup");
    EXPECT_TRUE(qobject_cast<PortionPopup*>(Stack().CurrentState()));
    Stack().Pop();
    for (const int calories : {0, 250}) {
        named.SetNumber("Calories", float(calories));
        named.SetValue("Calories");
        EXPECT_FLOAT_EQ(Top<NumberPopupText>().StartingValue, calories ? float(calories) : 1.f);
        Stack().Pop();
    }
    named.SetName("   ");
    EXPECT_EQ(food->DisplayName(), "Missing Name");
}

TEST_F(NutritionEditor, AnUnknownCodesFoodIsProposedWithEveryValueOnlineAndNotAtAllFromMyFoodsOffline)
{
    StartDietOnline();
    for (const bool online : {true, false}) {
        // Up to nine random digits are padded on the left with sevens, so 123456789 gives
        // 7777123456789. A fresh code keeps records from earlier runs out of the query by UPC.
        const QString code =
            QString::number(QRandomGenerator::global()->bounded(1'000'000'000)).rightJustified(13, u'7');
        const auto food = StoredFood("Granola " + code, {.calories = 240, .carbs = 38, .fat = 8, .protein = 6});
        food->SetUPC(code);
        food->SetSugarAlcohol(3);
        TheDevice().SetReachable(online);
        auto& editor = OpenEditor(food);
        editor.CreateNewBrandedFood = true;
        // CreateNewBrandedFood is set in both rounds; the rounds differ in the network and in
        // whether the scan came from the food grid.
        editor.ScannedFromFoodGrid = online;
        LogCapture log;
        editor.Save();
        PassTime(0.5);
        if (online) {
            EXPECT_EQ(Top<PortionPanelWindow>().Food(), food);
        } else {
            EXPECT_TRUE(log.Contains("CustomFoodWindow"));
            EXPECT_EQ(Top<Popup>().Message(),
                      "You are working offline. This food will be synchronized to the cloud next time you connect.");
            EXPECT_FALSE(Stack().ForceLoadingScreen());
            // With the network back, a proposal held back while offline would now go up and be
            // found. The query needs the connection as well.
            TheDevice().SetReachable(true);
        }
        Settle();
        const Json proposed = OnServer(NewBrandedFood::ClassName(), {{"UPC", code.toStdString()}});
        if (!online) {
            EXPECT_TRUE(proposed.empty()) << proposed.dump();
            continue;
        }
        ASSERT_EQ(proposed.size(), 1u) << proposed.dump();
        const Json& sent = proposed[0];
        EXPECT_EQ(QString::fromStdString(sent.value("DisplayName", "")), food->DisplayName());
        EXPECT_EQ(QString::fromStdString(sent.value("UniqueID", "")), food->ID()) << sent.dump();
        // Fiber and ServingSizeWeight are not set in this test and come from the sandbox's food.
        // The fallback of -1 makes a key that was not sent fail the comparison.
        for (const auto& [key, value] :
             std::initializer_list<std::pair<const char*, double>>{{"Calories", 240},
                                                                   {"Carbs", 38},
                                                                   {"Fat", 8},
                                                                   {"Protein", 6},
                                                                   {"Fiber", 2},
                                                                   {"SugarAlcohol", 3},
                                                                   {"ServingSizeWeight", 40}})
            EXPECT_DOUBLE_EQ(sent.value(key, -1.0), value) << key;
    }
}

TEST_F(NutritionEditor, TheDeveloperAidStoresNumberedFoodsAndLeaves)
{
    StartDietOnline();
    auto& editor = OpenEditor(std::make_shared<CustomFood>());
    Stack().Pop(); // The name input of the empty food.
    editor.CreateSimulatedCustomFoods(3);
    ASSERT_TRUE(RunUntil([] { return !Stack().FindOnStack<NutritionEditorWindow>(); }, 60));
    const std::vector<FoodPtr> all = Foods().GetAll();
    // Foods are numbered from 0 and their calories from 1, so TestFood_0 has 1 calorie and
    // TestFood_2 has 3.
    for (int i = 0; i < 3; ++i) {
        const auto found = std::ranges::find_if(
            all, [i](const FoodPtr& food) { return food->DisplayName() == "TestFood_" + QString::number(i); });
        ASSERT_NE(found, all.end()) << i;
        EXPECT_EQ((*found)->Calories(), i + 1);
        EXPECT_LE((*found)->Fat(), 3);
        EXPECT_TRUE(dynamic_cast<SyncObject&>(**found).Registered());
    }
}

TEST_F(NutritionEditor, EachRowOpensItsInputAndTheSourcePageIsOfferedOnlyWhenTheDeploymentNamesOne)
{
    Driver& driver = OpenDiet();
    const auto food = StoredFood("Flapjack");
    OpenEditor(food);
    // Pairs each row's caption with the text of the input it opens; the two are not always alike,
    // as with "Food category" and "Food Category".
    const std::pair<const char*, const char*> rows[] = {
        {"Calories", "Calories"},
        {"Fat", "Fat"},
        {"Carbohydrates", "Carbohydrates"},
        {"Fiber", "Fiber"},
        {"Protein", "Protein"},
        {"Food category", "Food Category"},
        {"Food name", "Enter your food name..."},
    };
    for (const auto& [row, message] : rows) {
        driver.Tap(row);
        const auto* input = qobject_cast<DialogState*>(Stack().CurrentState());
        ASSERT_TRUE(input) << row;
        EXPECT_EQ(input->Message(), message) << row;
        Stack().Pop();
        driver.Settle();
    }
    driver.Tap("Serving size");
    EXPECT_TRUE(qobject_cast<PortionPopup*>(Stack().CurrentState()));
    Stack().Pop();
    driver.Settle();
    EXPECT_FALSE(driver.Has("Where the values come from"));

    Stack().Pop();
    Deployment::Current().NutritionSourceAddress = "https://sources.example/nutrition";
    OpenEditor(food);
    driver.Tap("Where the values come from");
    EXPECT_EQ(TheDevice().openedUrls, QList<QUrl>({QUrl("https://sources.example/nutrition")}));
}

TEST_F(NutritionEditor, ATapOnTheCoverOfSugarAlcoholUncoversItsRowToBeEntered)
{
    Driver& driver = OpenDiet();
    const auto food = StoredFood("Sugar-free gum");
    NutritionEditorWindow& editor = OpenEditor(food);
    EXPECT_FALSE(driver.Has("Sugar Alcohol"));
    driver.ScrollTo("Add sugar alcohol");
    driver.Tap("Add sugar alcohol");
    // Uncovering shows the row without opening its input; that takes a second tap, on the row
    // itself.
    EXPECT_FALSE(editor.SugarAlcoholHidden());
    driver.ScrollTo("Sugar Alcohol");
    driver.Tap("Sugar Alcohol");
    const auto* input = qobject_cast<DialogState*>(Stack().CurrentState());
    ASSERT_TRUE(input);
    EXPECT_EQ(input->Message(), "Sugar Alcohol");
    driver.Type("4");
    driver.Key("Enter");
    // Entering the value writes it to the food straight away, before any save. The cover must not
    // come back over a row that holds a value.
    EXPECT_FLOAT_EQ(food->SugarAlcohol(), 4);
    driver.Gone("Add sugar alcohol");
}

TEST_F(NutritionEditor, ASearchForValuesOffersCardsAndOneWithoutHitsLeavesTheEditorAsItWas)
{
    StartDietOnline();
    const auto food = StoredFood("Granola");
    auto& editor = OpenEditor(food);
    // The sandbox starts without a network: the published search key arrives when it comes.
    ASSERT_TRUE(RunUntil([] {
        QString key;
        // A key that is present but empty does not count, so the wait goes on until there is one
        // to search with.
        return ParseConfig::CurrentConfig()->TryGetValue("SearchKey", key) && !key.isEmpty();
    }));
    ASSERT_TRUE(editor.SearchShown());
    editor.SearchDatabase();
    EXPECT_TRUE(editor.IsLoading());
    ASSERT_TRUE(RunUntil([] { return Stack().FindOnStack<VerifyNutritionWindow>(); }, 30));
    EXPECT_FALSE(editor.IsLoading());
    auto& chooser = Top<VerifyNutritionWindow>();
    EXPECT_TRUE(chooser.OpenedViaFoodGrid);
    EXPECT_GT(chooser.Cards()->rowCount(), 1);
    EXPECT_TRUE(chooser.Cards()->At(0)->Label()->Name().contains("granola", Qt::CaseInsensitive));
    Stack().Pop();

    // Without a name the editor asks what to look for.
    const QString nonsense = "qzxv" + NewGuid().left(8);
    // A blank name is stored as "Missing Name", and the search must ask for a term instead of
    // looking that up.
    editor.SetName(" ");
    Stack().Pop(); // The serving input that follows the name.
    editor.SearchDatabase();
    auto& ask = Top<StringPopup>();
    EXPECT_EQ(ask.Message(), "Enter the food name to search for...");
    ask.SetText(nonsense);
    ask.ButtonPressed(1);
    ASSERT_TRUE(RunUntil([&] { return !editor.IsLoading(); }, 30));
    PassTime(1);
    EXPECT_EQ(Stack().CurrentState(), &editor);
    Settle();
    for (const QString& term : {QString("Granola"), nonsense})
        EXPECT_EQ(OnServer(SearchRecord::ClassName(), {{"SearchParam", term.toStdString()}}).size(), 1u)
            << term.toStdString();
}

TEST_F(NutritionEditor, AFoodsFirstUploadAddsItToTheFoodsAndSaysHowItWent)
{
    StartDiet();
    for (const bool failed : {false, true}) {
        const auto food = MakeFood("Soup");
        food->SetCategory("custom");
        // FoodCreated is called with the outcome directly, so the failed upload needs no faulty
        // server. In both rounds the food joins the database and the editor closes; what differs
        // is the popup's text.
        OpenEditor(food).FoodCreated(food, failed);
        PassTime(0.5);
        EXPECT_FALSE(Stack().FindOnStack<NutritionEditorWindow>());
        EXPECT_EQ(Foods().GetObject(food->ID()), food);
        const auto& said = Top<Popup>();
        EXPECT_EQ(said.Message(), failed ? "There was a network error saving this food to the cloud. It will sync next "
                                           "time you start the app."
                                         : "Soup has been added to the My Foods category.");
        EXPECT_EQ(said.Title(), failed ? "Syncing" : "Added to Category");
        Stack().PopToDefault();
    }
}

TEST(MatchFoodTest, PairsAFoodWithItsCountOfMatches)
{
    const auto food = std::make_shared<CustomFood>();
    const MatchFood match(food, 3);
    EXPECT_EQ(match.Food, food);
    EXPECT_EQ(match.TotalMatches, 3);
}
