/*
 * Drives the My Foods screen, CustomFoodWindow, against the shared food database, grid, log
 * manager and toolbar. A test starts the app with StartDiet or OpenDiet, stores foods, opens the
 * window and reads its rows back as text. Those singletons must exist before a food is stored or
 * the window is opened, so the start call comes first. A food stored while the window is already
 * open needs RefreshUI before its row shows. Relaunch(false) followed by a lookup by ID shows what
 * was really saved.
 */
#include "base/Clock.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "common/grid/GridLink.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/myfoods/CustomFoodWindow.h"
#include "diet/navigation/Toolbar.h"
#include "driver/Items.h"
#include "driver/fixtures/DietSandbox.h"
#include "foodgrid/FoodGrid.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "support/ModelCheck.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"

#include <QQuickItem>
#include <QTimeZone>

class MyFoods : public DietSandbox {
protected:
    // Looked up at the moment of the call and not kept, so a test that has called Relaunch works
    // on the current Instance.
    static FoodDatabase& Foods() { return *FoodDatabase::Instance; }

    static CustomFoodWindow& Open()
    {
        // Clears whatever stands over the home screen, so the new window doesn't pile up on one
        // from an earlier call. Treat a reference returned by an earlier Open as stale.
        Toolbar::Instance->PopToDefault();
        auto* window = Toolbar::Instance->Push<CustomFoodWindow>();
        CheckModel(window->List());
        StepFrames(2);
        return *window;
    }

    // The ID comes from the name, "Chili" giving "own-Chili", so two foods of one name in a test
    // would share an ID. With a barcode the food is listed under Scanned Foods, without one under
    // Custom Foods.
    static CustomFoodPtr StoreFood(const QString& name, const QString& barcode = {})
    {
        const auto food = std::make_shared<CustomFood>();
        food->SetID("own-" + name);
        food->SetDisplayName(name);
        food->SetCalories(100);
        food->SetCarbs(10);
        food->SetUPC(barcode);
        food->SetDirty(true);
        Foods().AddObject(food);
        return food;
    }

    // The meal holds one portion of the catalogue's banana, so the database must already be
    // loaded.
    static MealPtr StoreMeal(const QString& name)
    {
        const auto meal = std::make_shared<Meal>();
        meal->SetID("meal-" + name);
        meal->SetDisplayName(name);
        meal->SetFoods({EatenFood(Foods().GetObject("banana"), 1, {})});
        meal->SetDirty(true);
        Foods().AddObject(meal);
        return meal;
    }

    /// "[Meals]" for a header, the name of a food, and "|" before a food whose row has a divider.
    static QStringList Described(const CustomFoodWindow& window)
    {
        QStringList rows;
        const MyFoodsList& list = *window.List();
        for (size_t row = 0; row < list.Rows().size(); ++row) {
            // A null entry marks a header row. Asking also creates the entry if the row had none
            // yet, so describing a window builds an entry for every food row in the list.
            if (const CustomFoodEntry* entry = list.EntryAt(row))
                rows << (entry->HasDivider() ? "|" : "") + entry->Name();
            else
                rows << '[' + list.Rows()[row].group->Title + ']';
        }
        return rows;
    }

    // Takes the first row whose name matches exactly, letter case included. Rows may be rebuilt
    // after a change, so the tests look the entry up again instead of keeping the pointer.
    static CustomFoodEntry* EntryOf(const CustomFoodWindow& window, const QString& name)
    {
        for (CustomFoodEntry* entry : window.List()->Entries()) {
            if (entry->Name() == name)
                return entry;
        }
        // Throwing fails the test with the missing name, which lets callers use the result without
        // a null check.
        throw std::runtime_error("No row of " + name.toStdString());
    }

    // Reads the tiles as they stand. After StoreFood a test calls ReloadFood first, or the grid
    // may not know the food yet.
    static bool OnGrid(const QString& id) { return FoodGrid::Instance->Browser()->Tiles()->HasTile(id); }
};

TEST_F(MyFoods, GroupsShowWhatTheyHoldAndASearchReachesIntoClosedOnes)
{
    StartDiet();
    CustomFoodWindow& window = Open();
    EXPECT_TRUE(window.IsEmpty());
    EXPECT_EQ(window.EmptyTitle(), "No foods of your own yet");
    EXPECT_TRUE(Described(window).isEmpty());

    StoreFood("Oat Bar", "001234567895");
    window.RefreshUI();
    EXPECT_EQ(Described(window), (QStringList{"[Scanned Foods]", "Oat Bar"}));

    StoreFood("Chili");
    StoreFood("apple crumble");
    // The flag is set after storing, so the food is in the database but must get no row and must
    // not be counted.
    StoreFood("Gone Soup")->SetIsDeleted(true);
    StoreMeal("Oat Breakfast");
    StoreMeal("Banana Split");
    window.RefreshUI();
    EXPECT_FALSE(window.IsEmpty());
    // Sorted by name in any letter case; the first row of each group has no divider.
    EXPECT_EQ(Described(window), (QStringList{"[Custom Foods]", "apple crumble", "|Chili", "[Meals]", "Banana Split",
                                              "|Oat Breakfast", "[Scanned Foods]", "Oat Bar"}));
    // Three foods without a barcode were stored, and the deleted one is left out: 3 - 1 = 2.
    EXPECT_EQ(window.CustomGroup()->Figure(), "2 foods");

    // A closed group keeps its header and loses its food rows.
    window.MealGroup()->Toggle();
    window.ScanGroup()->Toggle();
    EXPECT_EQ(Described(window),
              (QStringList{"[Custom Foods]", "apple crumble", "|Chili", "[Meals]", "[Scanned Foods]"}));

    // The spaces around the text and its letter case don't matter. Both groups with a hit are
    // closed, yet their matching rows show, while Custom Foods has no hit and loses even its
    // header.
    window.UpdateSearch(" OAT ");
    EXPECT_EQ(Described(window), (QStringList{"[Meals]", "Oat Breakfast", "[Scanned Foods]", "Oat Bar"}));
    // The figure counts matches during a search: two meals are stored, one has "oat" in its name,
    // and the wording turns singular.
    EXPECT_EQ(window.MealGroup()->Figure(), "1 food");
    window.UpdateSearch("pizza");
    EXPECT_TRUE(window.IsEmpty());
    EXPECT_EQ(window.EmptyTitle(), "No foods found");
    // Clearing the search brings back the state from before it, so the two groups the user closed
    // are closed again.
    window.ClearSearchField();
    EXPECT_EQ(window.SearchText(), "");
    EXPECT_EQ(Described(window),
              (QStringList{"[Custom Foods]", "apple crumble", "|Chili", "[Meals]", "[Scanned Foods]"}));
}

TEST_F(MyFoods, AFoodsEntryIsMadeOnlyWhenItsRowIsAskedFor)
{
    StartDiet();
    // Numbers are padded to two digits so that sorting by name gives the same order as counting:
    // "Food 09" comes before "Food 10", and the last row is "Food 39".
    for (int number = 0; number < 40; ++number)
        StoreFood(QString("Food %1").arg(number, 2, 10, QChar('0')));
    CustomFoodWindow& window = Open();
    const MyFoodsList& list = *window.List();
    // One header and 40 foods make 41 rows, numbered 0 to 40.
    ASSERT_EQ(list.rowCount(), 41);
    // Without a window, nothing has asked for a row yet.
    EXPECT_TRUE(window.findChildren<CustomFoodEntry*>().isEmpty());

    // Row 0 is the group's header, which has no entry.
    EXPECT_EQ(list.EntryAt(0), nullptr);
    ASSERT_NE(list.EntryAt(40), nullptr);
    EXPECT_EQ(list.EntryAt(40)->Name(), "Food 39");
    // Asking twice gives the same object, so a row's entry isn't made anew on each request.
    EXPECT_EQ(list.EntryAt(40), list.EntryAt(40));
    // One past the last row gives null instead of failing.
    EXPECT_EQ(list.EntryAt(41), nullptr);
    // Rows 0, 40 and 41 have been asked for by now, and just the food row led to an entry.
    EXPECT_EQ(window.findChildren<CustomFoodEntry*>().size(), 1);
    // Entries() asks for every food row, so it makes the 39 that were still missing. The count
    // below is 40 and not 79, because row 40 keeps the entry it had.
    EXPECT_EQ(list.Entries().size(), 40U);
    EXPECT_EQ(window.findChildren<CustomFoodEntry*>().size(), 40);
}

TEST_F(MyFoods, HidingBackDatesTheFoodPastTheWindowAndShowingStampsNow)
{
    StartDiet();
    LocalUser::Instance->SetHideFoodOlderThanDays(30);
    const CustomFoodPtr food = StoreFood("Chili");
    // Makes the food recent first, so that the later check on IsFoodRecent shows that hiding takes
    // it off that list.
    FoodLogManager::Instance->AddRecentFood(food->ID());
    FoodGrid::Instance->ReloadFood();
    ASSERT_TRUE(OnGrid(food->ID()));
    CustomFoodWindow& window = Open();

    // Taken before the toggle, so the stamp can be measured against a known moment. The tolerance
    // of 0.01 day is a little over 14 minutes.
    const DateTime before = DateTime::UtcNow();
    EntryOf(window, "Chili")->ToggleHidden();
    EXPECT_EQ(Top<Popup>().Title(), "Hidden Food");
    EXPECT_EQ(Top<Popup>().Message(), "Chili is now hidden in your FoodGrid display.");
    Top<Popup>().ButtonPressed(1);
    EXPECT_TRUE(EntryOf(window, "Chili")->IsHidden());
    EXPECT_FALSE(FoodLogManager::Instance->IsFoodRecent(food->ID()));
    // 35 days back lies beyond the 30 days set above, so the food counts as too old for the grid.
    EXPECT_NEAR((before - food->UnhideDate()).TotalDays(), 35, 0.01);
    EXPECT_FALSE(OnGrid(food->ID()));

    EntryOf(window, "Chili")->ToggleHidden();
    EXPECT_EQ(Top<Popup>().Title(), "Available Food");
    EXPECT_EQ(Top<Popup>().Message(), "Chili is now available in the My Food category.");
    Top<Popup>().ButtonPressed(1);
    EXPECT_FALSE(EntryOf(window, "Chili")->IsHidden());
    EXPECT_LT(std::abs((food->UnhideDate() - before).TotalSeconds()), 5);
    EXPECT_TRUE(OnGrid(food->ID()));

    // Both went to the disk.
    EntryOf(window, "Chili")->ToggleHidden();
    // The food was hidden again just before, so the relaunched app must read the hidden state and
    // not the shown one.
    Relaunch(false);
    const auto stored = std::dynamic_pointer_cast<CustomFood>(Foods().GetObject(food->ID()));
    ASSERT_TRUE(stored);
    // One day less than the 35 leaves room for the time that the test itself takes.
    EXPECT_LT(stored->UnhideDate(), DateTime::UtcNow().AddDays(-34));
    EXPECT_FALSE(OnGrid(food->ID()));
}

TEST_F(MyFoods, HidingAndShowingStampTheLocalTimeAsTheGridDoes)
{
    Driver& app = OpenDiet();
    // Five hours from UTC makes a wrong clock visible: a UTC stamp would be 18000 seconds off
    // where 5 are allowed, and about 0.21 day off where 0.01 is.
    Clock::SetZone(QTimeZone(-5 * 3600));
    LocalUser::Instance->SetHideFoodOlderThanDays(30);
    const CustomFoodPtr food = StoreFood("Chili");
    Open();
    // The control is named after its action and its food, so the same button is found as "Show
    // Chili" once the food is hidden.
    app.ScrollTo("Hide Chili");
    app.Tap("Hide Chili");
    app.Tap("OK");
    EXPECT_NEAR((DateTime::Now() - food->UnhideDate()).TotalDays(), 35, 0.01);
    app.ScrollTo("Show Chili");
    app.Tap("Show Chili");
    app.Tap("OK");
    EXPECT_LT(std::abs((food->UnhideDate() - DateTime::Now()).TotalSeconds()), 5) << "stamped in UTC";
}

TEST_F(MyFoods, WithoutARecentWindowNoFoodCanBeHidden)
{
    Driver& app = OpenDiet();
    const CustomFoodPtr food = StoreFood("Chili");
    // Searches the window's items afresh at each call, so it can be used before and after the
    // setting changes.
    const auto hideControls = [&] {
        int count = 0;
        for (const QQuickItem* item : Items::Existing(app.Window()))
            count += item->objectName() == u"HideButton";
        return count;
    };
    // With a window of 30 days the control must be there. Without this first count, the zero
    // further down could also mean that the item's name had changed.
    LocalUser::Instance->SetHideFoodOlderThanDays(30);
    Open();
    app.Settle();
    EXPECT_EQ(hideControls(), 1);

    LocalUser::Instance->SetHideFoodOlderThanDays(0);
    FoodGrid::Instance->ReloadFood();
    // Opened anew after the setting changed, so its rows are built with hiding switched off.
    CustomFoodWindow& window = Open();
    app.Settle();
    EXPECT_EQ(hideControls(), 0);
    CustomFoodEntry* entry = EntryOf(window, "Chili");
    EXPECT_FALSE(entry->CanHide());
    EXPECT_FALSE(entry->IsHidden());

    const DateTime unhidden = food->UnhideDate();
    // Called directly, since there is no control left to tap. The entry itself must refuse: no
    // popup, no new date, and the tile stays on the grid.
    entry->ToggleHidden();
    // Comparing addresses shows that this very window is on top, so no popup was opened over it.
    EXPECT_EQ(&Top<CustomFoodWindow>(), &window);
    EXPECT_FALSE(entry->IsHidden());
    EXPECT_EQ(food->UnhideDate(), unhidden);
    EXPECT_TRUE(OnGrid(food->ID()));
}

TEST_F(MyFoods, DeletingAsksNothingAndTheFoodStaysFlagged)
{
    StartDiet();
    const CustomFoodPtr food = StoreFood("Chili");
    StoreFood("Stew");
    FoodGrid::Instance->ReloadFood();
    CustomFoodWindow& window = Open();
    // The row and the tile go at once, with no call to RefreshUI or ReloadFood in between.
    EntryOf(window, "Chili")->DeleteFood();
    EXPECT_EQ(&Top<CustomFoodWindow>(), &window);
    EXPECT_EQ(Described(window), (QStringList{"[Custom Foods]", "Stew"}));
    EXPECT_FALSE(OnGrid(food->ID()));

    Relaunch(false);
    // GetObject still finds a deleted food by its ID. Deleting sets a flag and doesn't remove the
    // object, so whoever lists foods must check IsDeleted.
    const FoodPtr stored = Foods().GetObject(food->ID());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsDeleted());
    EXPECT_EQ(Described(Open()), (QStringList{"[Custom Foods]", "Stew"}));
}

TEST_F(MyFoods, AMealOpensInTheMealCreatorAndTheScannerStartsFromHome)
{
    StartDiet();
    const MealPtr meal = StoreMeal("Banana Split");
    CustomFoodWindow& window = Open();
    EntryOf(window, "Banana Split")->Clicked();
    EXPECT_EQ(Top<MealCreatorWindow>().SelectedMeal(), meal);
    // Over "My Foods", which is rebuilt on the way back.
    Top<MealCreatorWindow>().PopFromStack();
    StepFrames(2);
    EXPECT_EQ(&Top<CustomFoodWindow>(), &window);
    EXPECT_EQ(Described(window), (QStringList{"[Meals]", "Banana Split"}));

    window.EditFood(meal);
    EXPECT_EQ(Top<MealCreatorWindow>().SelectedMeal(), meal);
    EXPECT_EQ(Toolbar::Instance->Stack().size(), 2);

    // Starts empty, so the check below can tell a callback that got false from one that was never
    // called.
    std::optional<bool> scannedFromGrid;
    GridLink::Instance->ScanBarcode = {Scene(), [&](bool fromGrid) { scannedFromGrid = fromGrid; }};
    Open().AddScannedFood();
    EXPECT_EQ(scannedFromGrid, false);
    EXPECT_EQ(Toolbar::Instance->CurrentState(), FoodGrid::Instance);

    // With no grid to ask, the scanner opens by its name, over the home screen.
    GridLink::Instance->ScanBarcode = {};
    // A plain UIState is registered under the scanner's name, so the test can recognise the screen
    // by its objectName without running a real scanner.
    ScreenRegistry::Instance().AddAs<UIState>("ScannerWindow", {});
    Open().AddScannedFood();
    StepFrames(2);
    EXPECT_EQ(Toolbar::Instance->CurrentState()->objectName(), "ScannerWindow");
    EXPECT_EQ(Toolbar::Instance->Stack().size(), 2);
}

TEST_F(MyFoods, ANewFoodAndATappedOneOpenInTheEditorAndSavingComesBack)
{
    StartDiet();
    Open().AddFood();
    NutritionEditorWindow& editor = Top<NutritionEditorWindow>();
    // A shared pointer keeps the food, so it can be compared with the one edited later, after this
    // editor has gone.
    const FoodPtr created = editor.EditedFood();
    ASSERT_TRUE(std::dynamic_pointer_cast<CustomFood>(created));
    EXPECT_FALSE(created->ID().isEmpty());
    EXPECT_EQ(created->Category(), "custom");
    // The editor's rows change the food in place.
    created->SetDisplayName("Lentil Soup");
    editor.SetNumber("Calories", 230);
    editor.Save();
    StepFrames(2);
    // Offline, the editor says that the food waits for the network.
    EXPECT_EQ(Top<Popup>().Title(), "Connection");
    // Back in My Foods only after this message is dismissed, so the button press comes before the
    // window is looked up.
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);
    CustomFoodWindow& back = Top<CustomFoodWindow>();
    EXPECT_EQ(Described(back), (QStringList{"[Custom Foods]", "Lentil Soup"}));
    EXPECT_EQ(EntryOf(back, "Lentil Soup")->CalorieText(), "230 Calories");

    // A tap edits that very food; leaving without saving changes nothing.
    EntryOf(back, "Lentil Soup")->Clicked();
    EXPECT_EQ(Top<NutritionEditorWindow>().EditedFood(), created);
    // Leaving by PopFromStack skips Save, so the 999 must not reach the row, which still reads 230
    // below.
    Top<NutritionEditorWindow>().SetNumber("Calories", 999);
    Top<NutritionEditorWindow>().PopFromStack();
    StepFrames(2);
    EXPECT_EQ(&Top<CustomFoodWindow>(), &back);
    EXPECT_EQ(EntryOf(back, "Lentil Soup")->CalorieText(), "230 Calories");
}

TEST_F(MyFoods, StepByStepEntryStopsAtCancelAndStoresTheRest)
{
    StartDiet();
    CustomFoodWindow& window = Open();
    const auto enterText = [](const QString& text) {
        Top<StringPopup>().SetText(text);
        Top<StringPopup>().ButtonPressed(1);
    };
    // Checks the title and the starting value before typing, so prompts that come in another order
    // fail under their own name. The two frames give the next popup time to open.
    const auto enterNumber = [](const QString& title, float expectedStart, int value) {
        StepFrames(2);
        NumberPopupText& popup = Top<NumberPopupText>();
        EXPECT_EQ(popup.Title(), title);
        EXPECT_EQ(popup.StartingValue, expectedStart) << title.toStdString();
        popup.SetText(QString::number(value));
        popup.Complete();
    };

    // An empty or blank name and the word "cancel" in any letter case end the entry at its first
    // prompt. CurrentFood is dropped and nothing is stored.
    for (const char* stop : {"", "  ", "Cancel", "CANCEL"}) {
        window.StartFoodEntry();
        enterText(stop);
        EXPECT_FALSE(window.CurrentFood()) << stop;
        EXPECT_EQ(&Top<CustomFoodWindow>(), &window);
    }
    EXPECT_EQ(Foods().TotalCustomFoodsAndMeals(), 0);

    window.StartFoodEntry();
    // The ID is read at once, because CurrentFood is null when the last step is done and the ID is
    // needed after the relaunch.
    const QString id = window.CurrentFood()->ID();
    enterText("Trail Mix");
    enterNumber("Carbohydrates", 0, 10);
    enterNumber("Fat", 0, 5);
    enterNumber("Protein", 0, 20);
    // The suggestion is worked out from the three numbers before it: 40 + 45 + 80 = 165. The typed
    // 170 replaces it and is what gets stored.
    enterNumber("Calories", 10 * 4 + 5 * 9 + 20 * 4, 170);
    enterNumber("Serving Size", 1, 2);
    EXPECT_EQ(Top<StringPopup>().Placeholder(), "Ex. Tbsp");
    // An empty text doesn't cancel here as it does at the name. The unit becomes "Serving", as the
    // last check shows.
    enterText("");
    ListSelectionPopup& categories = Top<ListSelectionPopup>();
    EXPECT_EQ(categories.Labels().first(), "My Foods");
    EXPECT_EQ(categories.Labels().size(), 12);
    EXPECT_EQ(categories.CurrentIndex(), 0);
    // Picked by its label and not by a fixed position, so the test doesn't depend on the order of
    // the categories.
    categories.Select(int(categories.Labels().indexOf("Fruit")));
    categories.Submit();
    EXPECT_FALSE(window.CurrentFood());
    EXPECT_EQ(Described(window), (QStringList{"[Custom Foods]", "Trail Mix"}));

    Relaunch(false);
    const FoodPtr food = Foods().GetObject(id);
    ASSERT_TRUE(food);
    EXPECT_EQ(food->DisplayName(), "Trail Mix");
    EXPECT_EQ(food->Category(), "Fruit");
    EXPECT_EQ(food->Calories(), 170);
    EXPECT_EQ(food->Protein(), 20);
    EXPECT_EQ(food->ServingSizeWeight(), 2);
    EXPECT_EQ(food->ServingSizeLabelWeight(), "Serving");
}

TEST_F(MyFoods, NamesAreDrawnAsTheyWereTyped)
{
    Driver& app = OpenDiet();
    // Read as rich text, this name would lose its tags and show "&amp;" as "&".
    const QString name = "<b>Bold</b> &amp; <i>Co</i>";
    StoreFood(name);
    Toolbar::Instance->Push<CustomFoodWindow>();
    app.Settle();
    QStringList drawn;
    for (const QQuickItem* item : Items::Existing(app.Window())) {
        // A label with another text format is passed over, so the comparison below fails both for
        // a changed name and for a label that isn't plain text.
        if (item->objectName() == u"FoodNameText" && item->property("textFormat").toInt() == Qt::PlainText)
            drawn << item->property("text").toString();
    }
    EXPECT_EQ(drawn, QStringList{name});
    app.Tap("Delete " + name);
    app.See("No foods of your own yet");
}
