/*
 * Tests how a friend's custom foods and meals are shown and copied into the user's own food
 * database. Cards made by hand go to the picker window, where tapped buttons form a selection that
 * is saved together, or single records go to the nutrition popup. A copy keeps the friend's id,
 * and that id is how both windows know what the user already has. Saving redraws the picker, so
 * its buttons have to be looked up again afterwards.
 */
#include "friends/CustomFoodPickerWindow.h"
#include "friends/SharedNutritionPopup.h"

#include "base/Deployment.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

namespace {

/// The diet scene offline, and a friend whose foods and meals are made here. The goal is 1586 kcal and 159 g protein.
class SharedFoods : public DietSandbox {
protected:
    void SetUp() override { StartDiet(); }

    // Protein is 10 unless given, which counts towards a meal's total; the portion label "slice"
    // lets a test tell the friend's figures from others.
    static FriendFoodPtr Food(const QString& id, const QString& name, int calories, float protein = 10)
    {
        auto food = std::make_shared<FriendFood>();
        food->SetID(id);
        food->SetDisplayName(name);
        food->SetCalories(calories);
        food->SetProtein(protein);
        food->SetServingSizeWeight(120);
        food->SetServingSizeLabelWeight("slice");
        return food;
    }

    // The parts name foods by id and amount only, so the foods themselves have to come from the
    // card or from the map given to the popup.
    static FriendMealPtr MealOf(const QString& id, const QString& name, std::vector<EatenFood> parts)
    {
        auto meal = std::make_shared<FriendMeal>();
        meal->SetID(id);
        meal->SetDisplayName(name);
        meal->SetFoods(parts);
        return meal;
    }

    // The address matters: with the official account's address the picker behaves differently.
    static FriendCardPtr Friend(std::vector<FriendFoodPtr> foods, std::vector<FriendMealPtr> meals,
                                const QString& email = "maria@example.org")
    {
        auto card = std::make_shared<FriendCard>("maria-id|" + email + "|Maria");
        card->State = FriendCard::FriendState::Friends;
        card->CustomFoods = std::move(foods);
        card->Meals = std::move(meals);
        return card;
    }

    CustomFoodPickerWindow& Picker(const FriendCardPtr& card)
    {
        auto* picker = Toolbar::Instance->Push<CustomFoodPickerWindow>();
        // The window is filled after it is pushed, and the frames let the buttons be built before
        // a test reads them.
        picker->RefreshProfileDisplay(card);
        StepFrames(2);
        return *picker;
    }

    static QStringList Names(const CustomFoodPickerWindow& picker)
    {
        QStringList names;
        for (const SharedFoodButton* button : picker.Buttons())
            names << button->Name() + (button->ShouldShowAsDownloaded() ? " (copied)" : "");
        return names;
    }

    // The reference lasts only until the next redraw, which replaces the buttons.
    static SharedFoodButton& Button(const CustomFoodPickerWindow& picker, const QString& name)
    {
        for (SharedFoodButton* button : picker.Buttons()) {
            if (button->Name() == name)
                return *button;
        }
        throw DriveError("No button " + name);
    }

    /// Saves the selection and gives the closing message.
    QString SaveAll(CustomFoodPickerWindow& picker)
    {
        picker.AddAllSelectedFoods();
        // Saving goes on over several frames, and its end shows as a popup. The message is read
        // before the button closes that popup, and the frames after it let the picker redraw.
        EXPECT_TRUE(RunUntil([] { return qobject_cast<Popup*>(Toolbar::Instance->CurrentState()); }, 30));
        const QString message = Top<DialogState>().Message();
        Top<Popup>().ButtonPressed(1);
        StepFrames(3);
        return message;
    }

    // Copies are found under the friend's id; null means that the user has no such record.
    static FoodPtr Own(const QString& id) { return FoodDatabase::Instance->GetObject(id); }
};

TEST_F(SharedFoods, ListsFoodsThenMealsByNameWithCopiesLastAndSkipsDeletedOnes)
{
    auto gone = Food("f-gone", "Apple Cake", 300);
    gone->SetIsDeleted(true);
    // Bread is already the user's before the picker opens.
    FoodDatabase::Instance->AddObject(FriendCopies::CopyOf(Food("f-bread", "Bread", 80)));
    auto& picker =
        Picker(Friend({Food("f-soup", "soup", 200), Food("f-bread", "Bread", 80), gone, Food("f-jam", "Jam", 50)},
                      {MealOf("m-lunch", "Lunch", {}), MealOf("m-brunch", "Brunch", {})}));
    // By name alone Bread would lead; as a copy it goes behind even the meals.
    EXPECT_EQ(Names(picker), QStringList({"Jam", "soup", "Brunch", "Lunch", "Bread (copied)"}));
    // The deleted food counts, as the friend has it.
    EXPECT_EQ(picker.FriendFoodNumberText, "4");
    EXPECT_EQ(picker.FriendMealNumberText, "2");

    // Matches inside the name and in either case: "UN" finds Brunch and Lunch.
    picker.ChangeFilter("UN");
    EXPECT_EQ(Names(picker), QStringList({"Brunch", "Lunch"}));
    picker.CancelFilter();
    EXPECT_EQ(Names(picker).size(), 5);

    // A copy is not selected again; the user is told.
    Button(picker, "Bread").Tapped();
    EXPECT_EQ(Top<DialogState>().Message(), "You've already downloaded Bread.");
    // The refused tap selected nothing, so there is nothing to add.
    EXPECT_FALSE(picker.AddAllShown());
}

TEST_F(SharedFoods, TheOfficialAccountShowsItsMealsAlone)
{
    auto& picker = Picker(Friend({Food("o-oats", "Oats", 150)}, {MealOf("o-bowl", "Bowl", {EatenFood("o-oats", 1)})},
                                 Deployment::Current().OfficialAccountEmail));
    EXPECT_EQ(Names(picker), QStringList({"Bowl"}));
    // Unlike a deleted food, the official account's foods are not even counted.
    EXPECT_EQ(picker.FriendFoodNumberText, "0");
    EXPECT_EQ(picker.FriendNameText(), "Kindora Official");
    // "o" would match Oats as well as Bowl, so neither filtering nor cancelling may bring the
    // foods back.
    picker.ChangeFilter("o");
    picker.CancelFilter();
    EXPECT_EQ(Names(picker), QStringList({"Bowl"}));
}

TEST_F(SharedFoods, SavingTheSelectionCopiesEachUnderItsIdAndKeepsThemOffline)
{
    auto& picker = Picker(Friend({Food("f-soup", "Soup", 200, 12), Food("f-jam", "Jam", 50), Food("f-tea", "Tea", 2)},
                                 {MealOf("m-lunch", "Lunch", {EatenFood("f-soup", 2), EatenFood("f-jam", 1)})}));
    // Jam is left out on purpose: it has to arrive as a part of Lunch.
    for (const QString name : {"Tea", "Lunch", "Soup"})
        Button(picker, name).Tapped();
    EXPECT_TRUE(picker.AddAllShown());
    // Three were selected, so the message says three, although Jam makes it four new records.
    EXPECT_EQ(SaveAll(picker), "You've finished downloading 3 custom foods from Maria.");
    EXPECT_EQ(Names(picker), QStringList({"Jam (copied)", "Soup (copied)", "Tea (copied)", "Lunch (copied)"}));

    // A meal's parts come with it, and its entries are the friend's.
    const auto lunch = std::dynamic_pointer_cast<Meal>(Own("m-lunch"));
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch->FoodCount(), 2);
    // Two soups at 200 and one jam at 50.
    EXPECT_EQ(lunch->Calories(), 450);
    EXPECT_TRUE(lunch->Dirty());
    EXPECT_FLOAT_EQ(Own("f-soup")->Protein(), 12);

    // Starts the app again offline, so the records can come only from what the device stored.
    Relaunch(false);
    EXPECT_TRUE(Own("m-lunch") && Own("f-jam") && Own("f-tea"));
    EXPECT_EQ(Own("m-lunch")->Calories(), 450);
}

TEST_F(SharedFoods, TheSavedButtonsAreLetGoOfOnceWhenTheRedrawAfterSavingDeletesThem)
{
    auto& picker = Picker(Friend({Food("f-soup", "Soup", 200), Food("f-tea", "Tea", 2)}, {}));
    Button(picker, "Soup").Tapped();
    Button(picker, "Tea").Tapped();
    // The saving waits on each button; a watcher must see the button go, as the redraw deletes it, and read nothing
    // that went with it.
    const QPointer<SharedFoodButton> soup = &Button(picker, "Soup");
    SaveAll(picker);
    StepFrames(2);
    EXPECT_TRUE(soup.isNull());
    EXPECT_TRUE(Own("f-soup") && Own("f-tea"));
}

TEST_F(SharedFoods, ASelectionThatARedrawDestroyedDownloadsNothing)
{
    auto& picker = Picker(Friend({Food("f-soup", "Soup", 200)}, {}));
    Button(picker, "Soup").Tapped();
    // A null card empties the picker, and the button that was selected goes with it.
    picker.RefreshProfileDisplay(nullptr);
    StepFrames(2);
    // The selection must not hold on to the lost button: saving finds nothing and says so.
    EXPECT_EQ(SaveAll(picker), "No selected food(s) available to download.");
    EXPECT_FALSE(Own("f-soup"));
}

TEST_F(SharedFoods, ADeletedCopyIsRestoredWithAllTheFriendsFigures)
{
    // Every figure differs from the friend's version, so one that was not brought over would show.
    const CustomFoodPtr own = FriendCopies::CopyOf(Food("f-soup", "Old Soup", 100, 1));
    own->SetServingSizeLabelWeight("g");
    own->SetIsDeleted(true);
    FoodDatabase::Instance->AddObject(own);
    auto& picker = Picker(Friend({Food("f-soup", "Soup", 200, 12)}, {}));
    // A deleted copy does not count as downloaded and can be selected again.
    ASSERT_EQ(Names(picker), QStringList({"Soup"}));
    Button(picker, "Soup").Tapped();
    SaveAll(picker);
    // Compares pointers: the user's own record is revived and filled in, not replaced by a second
    // one.
    EXPECT_EQ(Own("f-soup"), own);
    EXPECT_FALSE(own->IsDeleted());
    EXPECT_EQ(own->DisplayName(), "Soup");
    EXPECT_EQ(own->Calories(), 200);
    EXPECT_FLOAT_EQ(own->Protein(), 12);
    EXPECT_EQ(own->ServingSizeLabelWeight(), "slice");
}

TEST_F(SharedFoods, ThePopupShowsSharesOfTheGoalsAndTotalsAMealFromTheFriendsParts)
{
    auto* popup = Toolbar::Instance->Push<SharedNutritionPopup>();
    popup->SetupNutrition(Food("f-soup", "Soup", 793, 12.26f), false);
    // 793 of 1586 kcal is exactly half. For protein, 12.26 g is shown as 12.3 g, and 12.26 / 159
    // gives 7.7 percent.
    EXPECT_EQ(popup->CaloriesPercentage, "50%");
    EXPECT_EQ(popup->ProteinText, "12.3g");
    EXPECT_EQ(popup->ProteinPercentage, "7.7%");

    // None of the parts is the user's yet.
    const FriendFoodPtr soup = Food("f-soup", "Soup", 200, 10), jam = Food("f-jam", "Jam", 50, 0);
    // The map supplies the parts by id. The totals are 2 × 200 + 50 = 450 kcal and 2 × 10 + 0 = 20
    // g.
    popup->SetupNutrition(MealOf("m-lunch", "Lunch", {EatenFood("f-soup", 2), EatenFood("f-jam", 1)}), false,
                          {{"f-soup", soup}, {"f-jam", jam}});
    EXPECT_EQ(popup->CaloriesText, "450");
    EXPECT_EQ(popup->ProteinText, "20g");

    // Saving a record that the user has already changes nothing.
    FoodDatabase::Instance->AddObject(FriendCopies::CopyOf(soup));
    popup->SetupNutrition(soup, false);
    // The popup still offers the record as new, because false was passed above, so the check has
    // to happen at the download itself.
    popup->DownloadFood();
    EXPECT_EQ(Top<DialogState>().Title(), "Already Downloaded");
    EXPECT_EQ(Own("f-soup")->ServingSizeLabelWeight(), "slice");
}

TEST_F(SharedFoods, ThePopupSavesAMealWithItsMissingParts)
{
    const FriendFoodPtr soup = Food("f-soup", "Soup", 200), jam = Food("f-jam", "Jam", 50);
    auto* popup = Toolbar::Instance->Push<SharedNutritionPopup>();
    popup->SetupNutrition(MealOf("m-lunch", "Lunch", {EatenFood("f-soup", 1), EatenFood("f-jam", 1)}), false,
                          {{"f-soup", soup}, {"f-jam", jam}});
    popup->DownloadFood();
    ASSERT_TRUE(RunUntil([] { return qobject_cast<Popup*>(Toolbar::Instance->CurrentState()); }, 30));
    EXPECT_EQ(Top<DialogState>().Message(), "Lunch has been saved to My Foods.");
    // The message names only the meal, but both parts have to be there too, or the saved meal
    // would point to foods that the user lacks.
    EXPECT_TRUE(Own("f-soup") && Own("f-jam") && Own("m-lunch"));
    EXPECT_TRUE(Own("m-lunch")->Dirty());
}

} // namespace
