/*
 * Drives the meal creator above the food grid: parts are added or changed through tiles, cards,
 * popups or direct calls, and then the meal is saved or left. The creator works on its own copy of
 * the parts, name and servings, and the stored meal changes only on Save, so many tests compare
 * the creator's Parts() with the record's GetFoods(). Meals refer to foods by ID, which is why the
 * helpers put foods into the database before a creator opens on them.
 */
#include "backend/services/IconManager.h"
#include "daylog/meals/FoodSelectionToggle.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/portions/MealPortionWindow.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "daylog/portions/v9QuickPortionPopup.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "foodgrid/FoodGrid.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "support/ModelCheck.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"

#include <QQuickItem>

class MealCreator : public DietSandbox {
protected:
    static FoodDatabase& Foods() { return *FoodDatabase::Instance; }

    /// Over the grid: the creator is one screen at a time.
    static MealCreatorWindow& Open(const MealPtr& meal = {})
    {
        // Takes away any creator that an earlier call opened. A test that opens twice must be done
        // with the first creator, its parts and its tiles by then.
        Toolbar::Instance->PopToDefault();
        auto* creator = Toolbar::Instance->Push<MealCreatorWindow>();
        CheckModel(creator->Parts());
        CheckModel(creator->Browser()->Tiles());
        creator->LoadMeal(meal);
        PassTime(0.5);
        return *creator;
    }

    // Returns the same object that went into the database, so a test can go on changing the stored
    // food, as with the "quick" category below.
    static FoodPtr Store(const FoodPtr& food, const QString& name)
    {
        food->SetDisplayName(name);
        food->SetDirty(true);
        Foods().AddObject(food);
        return food;
    }

    static MealPtr StoreMeal(const QString& name, const std::vector<EatenFood>& parts)
    {
        // The parts are set before the meal is stored, so it is never in the database without
        // them.
        const auto meal = std::make_shared<Meal>();
        meal->SetFoods(parts);
        Store(meal, name);
        return meal;
    }

    static void TapTile(const QString& id)
    {
        // Needs an open creator. An ID without a tile taps nothing, and the test then fails only
        // where it expects the window that the tap should have opened.
        FoodBrowser& browser = *MealCreatorWindow::Instance->Browser();
        for (int row = 0; row < browser.Tiles()->Count(); ++row) {
            if (browser.Tiles()->At(row)->ID == id)
                browser.Tap(row);
        }
        StepFrames(2);
    }

    static void SubmitAmount(float amount)
    {
        Top<MealPortionWindow>().ScrollHandler->SetPortion(amount);
        // Gives the scroller time to come to rest on the amount before it is added.
        PassTime(2);
        Top<MealPortionWindow>().AddFood();
    }

    static void EnterNumber(const QString& text)
    {
        StepFrames(2);
        Top<NumberPopupText>().SetText(text);
        Top<NumberPopupText>().Complete();
    }

    static void EnterName(const QString& text)
    {
        Top<StringPopup>().SetText(text);
        Top<StringPopup>().ButtonPressed(1);
    }

    /// "banana 2 medium" for each part.
    static QStringList Described(const std::vector<EatenFood>& parts)
    {
        // A part without a measurement label leaves a trailing blank, which is trimmed: "quickfat
        // 5".
        QStringList texts;
        for (const EatenFood& part : parts)
            texts << QString("%1 %2 %3").arg(part.FoodID).arg(part.Portion).arg(part.MeasurementLabel).trimmed();
        return texts;
    }
};

TEST_F(MealCreator, ANewMealWaitsForItsNameAndOutlastsARestart)
{
    StartDiet();
    MealCreatorWindow& creator = Open();
    const QString id = creator.SelectedMeal()->ID();
    EXPECT_EQ(creator.MealNameText(), "Custom Meal Name");
    EXPECT_EQ(creator.ServingText(), "1 Serving");
    EXPECT_EQ(creator.Totals().CaloriesText, "0");

    creator.SwapEditPanels();
    creator.Browser()->UpdateSearch("bana");
    TapTile("banana");
    SubmitAmount(3);
    // Adding the food ends the search and leads back from the tiles to the meal's own panel.
    EXPECT_TRUE(creator.IsEditingFood());
    EXPECT_FALSE(creator.Browser()->IsSearching());
    creator.ChangePortion();
    // Zero servings are refused and the old number stays, as the totals are divided by it.
    EnterNumber("0");
    EXPECT_EQ(creator.ServingText(), "1 Serving");
    creator.ChangePortion();
    EnterNumber("2");
    EXPECT_EQ(creator.ServingText(), "2 Servings");
    EXPECT_EQ(creator.Totals().CaloriesText, "157"); // Half of 315, cut off.
    creator.ChangeIcon();
    Top<IconPickerWindow>().SetSprite(IconManager::Instance->GetSpriteByName("apple"));

    creator.Save();
    // Save asks for a name because none was given. Blanks do not count as one, so nothing may
    // reach the database yet.
    EnterName("  ");
    EXPECT_FALSE(Foods().GetObject(id));
    // The save is still waiting, so a proper name completes it and closes the creator without a
    // second call to Save.
    creator.ChangeName();
    EnterName("Smoothie");
    EXPECT_FALSE(creator.IsOnStack());
    EXPECT_EQ(Top<Popup>().Title(), "Meal Saved");
    EXPECT_FALSE(Toolbar::Instance->IsLoadingShown());

    // Starting again shows that the meal was written to the device and not just held in memory.
    Relaunch(false);
    const auto meal = std::dynamic_pointer_cast<Meal>(Foods().GetObject(id));
    ASSERT_TRUE(meal);
    EXPECT_EQ(meal->DisplayName(), "Smoothie");
    EXPECT_EQ(meal->Calories(), 157);
    EXPECT_EQ(meal->IconName(), "apple");
    EXPECT_EQ(Described(meal->GetFoods()), QStringList{"banana 3 medium"});
    EXPECT_TRUE(FoodGrid::Instance->Browser()->Tiles()->HasTile(id));
}

TEST_F(MealCreator, AMealWithItsOwnPhotoReachesAnotherDevice)
{
    StartDietOnline();
    const QString email = ConvertAccount();
    MealCreatorWindow& creator = Open();
    const QString id = creator.SelectedMeal()->ID();
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(Qt::red);
    creator.AddFood(Foods().GetObject("banana"), 2, "g");
    creator.ChangeIcon();
    Top<IconPickerWindow>().SetSprite(Sprite::FromImage(photo));
    creator.Save();
    EnterName("Smoothie");
    EXPECT_EQ(Toolbar::Instance->CurrentState(), FoodGrid::Instance.data());
    // The meal and its photo must have reached the server before the second device starts.
    Settle();

    Launch(true, "second");
    SignIn(email);
    Relaunch(true, "second");
    const auto meal = std::dynamic_pointer_cast<Meal>(Foods().GetObject(id));
    ASSERT_TRUE(meal);
    EXPECT_EQ(Described(meal->GetFoods()), QStringList{"banana 2 g"});
    // A photo of one's own has no icon name to look up, so the other device depends on the URL.
    EXPECT_EQ(meal->IconName(), "");
    EXPECT_NE(meal->Icon()->URL(), "");
}

TEST_F(MealCreator, NoTileCouldMakeAMealHoldItself)
{
    StartDiet();
    // Each meal holds the one before it. While Sauce is edited, Pasta would close a ring directly
    // and Dinner through Pasta, so both must be missing, like Sauce itself.
    const MealPtr sauce = StoreMeal("Sauce", {{"banana", 1}});
    const MealPtr pasta = StoreMeal("Pasta", {{sauce->ID(), 1}});
    const MealPtr dinner = StoreMeal("Dinner", {{pasta->ID(), 1}});
    const MealPtr other = StoreMeal("Other", {{"banana", 1}});
    const MealPtr deleted = StoreMeal("Deleted", {});
    deleted->SetIsDeleted(true);
    const FoodPtr quick = Store(std::make_shared<CustomFood>(), "Quick");
    quick->SetCategory("quick");

    const FoodTileModel& tiles = *Open(sauce).Browser()->Tiles();
    for (const QString& id :
         QStringList{sauce->ID(), pasta->ID(), dinner->ID(), deleted->ID(), quick->ID(), "quickfat"})
        EXPECT_FALSE(tiles.HasTile(id)) << id.toStdString();
    EXPECT_TRUE(tiles.HasTile(other->ID()));
    // The other direction is allowed: Dinner already holds Sauce through Pasta, and holding it
    // directly as well makes no ring. This comes last because it replaces the creator that the
    // tiles above belong to.
    EXPECT_TRUE(Open(dinner).Browser()->Tiles()->HasTile(sauce->ID()));
}

TEST_F(MealCreator, ACardEditsItsOwnPartAndATileTheFirstOfItsFood)
{
    StartDiet();
    MealCreatorWindow& creator =
        Open(StoreMeal("Twice", {{"banana", 1}, {"quickfat", 5}, {"banana", 2}, {"quickfat", 7}}));
    // Only the instance IDs tell the two bananas apart. They must outlast an edit, since the part
    // changed to 4 is later removed by the ID copied here.
    const std::vector<EatenFood> loaded = creator.Parts()->All();

    creator.OpenEditFoodPortion(loaded[2].InstanceID);
    SubmitAmount(4);
    // Loose grams have no portion window. Their card opens a number prompt that starts at the
    // present amount.
    creator.OpenEditFoodPortion(loaded[3].InstanceID);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Enter Quick Fat");
    EXPECT_EQ(Top<NumberPopupText>().StartingValue, 7);
    EnterNumber("9");
    // A tile knows only the food, so the tap updates the first banana, from 1 to 3, and leaves the
    // one just set to 4 alone.
    TapTile("banana");
    EXPECT_EQ(Top<MealPortionWindow>().SubmitButtonText(), "Update");
    SubmitAmount(3);
    EXPECT_EQ(Described(creator.Parts()->All()),
              (QStringList{"banana 3", "quickfat 5", "banana 4 medium", "quickfat 9"}));

    creator.RemoveFood(loaded[2].InstanceID);
    EXPECT_EQ(Described(creator.Parts()->All()), (QStringList{"banana 3", "quickfat 5", "quickfat 9"}));
    EXPECT_EQ(creator.Parts()->index(2).data(MealParts::AmountRole), "9 g");
    // Three bananas of 105 make 315, and 5 + 9 grams of fat at 9 Calories each make 126.
    EXPECT_EQ(creator.Totals().CaloriesText, "441");
}

TEST_F(MealCreator, RoundsAPartsGramsOnceWhereTheyShow)
{
    StartDiet();
    // A banana holds 0.4 g of fat: 1.87 of them 0.748 g, which two decimals first would carry to 0.75 g and so 0.8 g.
    const struct {
        float portion;
        float servings;
        const char* partFat;
    } cases[]{{1.87f, 1, "0.7g"}, {3.74f, 2, "1.5g"}};
    for (const auto& [portion, servings, partFat] : cases) {
        SCOPED_TRACE(portion);
        const MealPtr meal = StoreMeal("Bananas", {{"banana", portion}});
        // The part shows its fat for the whole meal and the total for one serving. In the second
        // case 1.496 g shows as 1.5g, and half of it, 0.748 g, as 0.7g. Halving the rounded 1.5
        // would give 0.75 and show 0.8g.
        meal->SetNumberOfServings(servings);
        MealCreatorWindow& creator = Open(meal);
        // The texts carry markup. The bracket before the number keeps a longer one, such as 10.7g,
        // from matching.
        EXPECT_TRUE(creator.Parts()->index(0).data(MealParts::FatRole).toString().contains(QString(">") + partFat));
        EXPECT_TRUE(creator.Totals().FatText.contains(">0.7g<")) << creator.Totals().FatText.toStdString();
    }
}

TEST_F(MealCreator, QuickAddSetsTheMealsLooseGrams)
{
    StartDiet();
    MealCreatorWindow& creator = Open(StoreMeal("Shake", {{"quickfat", 5}, {"quickcarbs", 10}}));
    TapTile("quicktressin");
    auto& popup = Top<v9QuickPortionPopup>();
    // The popup starts with the grams that the meal holds. An emptied field removes its part, a
    // filled one adds or sets it, and the untouched carbs stay at 10.
    popup.FatInput = "";
    popup.ProteinInput = "20";
    popup.Complete();
    EXPECT_FALSE(creator.Supressed());
    EXPECT_EQ(Described(creator.Parts()->All()), (QStringList{"quickcarbs 10", "quickprotein 20"}));
}

TEST_F(MealCreator, SavingKeepsUnknownFoodsAndDropsWhatTiedAPartToItsDay)
{
    StartDiet();
    EatenFood eaten("banana", 1);
    eaten.MealLabel = "Lunch";
    eaten.Group = "1:other";
    EatenFood unknown("gone", 2);
    unknown.MeasurementLabel = "cup";
    const MealPtr meal = StoreMeal("Lunch", {unknown, eaten});
    MealCreatorWindow& creator = Open(meal);
    // The unknown food has no row and no Calories, only a place in the missing count.
    EXPECT_EQ(creator.Parts()->rowCount(), 1);
    EXPECT_EQ(creator.MissingCount(), 1);
    EXPECT_EQ(creator.Totals().CaloriesText, "105");

    creator.Save();
    const std::vector<EatenFood> saved = meal->GetFoods();
    // The unknown part keeps its amount, its label and its place before the banana, although the
    // creator never showed it.
    ASSERT_EQ(Described(saved), (QStringList{"gone 2 cup", "banana 1"}));
    EXPECT_EQ(saved[1].MealLabel + saved[1].Group, "");
    // A part taken from a day gets a new ID, so that the meal's part and the day's entry cannot be
    // mistaken for each other.
    EXPECT_NE(saved[1].InstanceID, eaten.InstanceID);
    // Saving wrote into the meal that was opened and did not add a second one.
    EXPECT_EQ(Foods().Meals().size(), 1u);
}

TEST_F(MealCreator, LeavingAsksAndLeavesTheRecordAsItWas)
{
    StartDiet();
    // A new meal without changes has nothing to lose, so it closes without a question.
    Open().Exit();
    EXPECT_EQ(Toolbar::Instance->CurrentState(), FoodGrid::Instance.data());

    const MealPtr meal = StoreMeal("Snack", {{"banana", 1}});
    MealCreatorWindow& creator = Open(meal);
    creator.AddFood(Foods().GetObject("apple"), 1, {});
    creator.ChangeName();
    EnterName("Other");
    creator.ChangePortion();
    EnterNumber("4");

    // With the tiles showing, the first Back only returns to the meal's panel. The question comes
    // with the next one.
    creator.SwapEditPanels();
    Toolbar::Instance->BackPressed();
    EXPECT_TRUE(Top<MealCreatorWindow>().IsEditingFood());
    // No has to come first: it keeps the creator open for the second round, and Yes closes it.
    for (const int answer : {Popup::No, Popup::Yes}) {
        Toolbar::Instance->BackPressed();
        EXPECT_EQ(Top<Popup>().Title(), "Discard Changes?");
        Top<Popup>().ButtonPressed(answer);
        EXPECT_EQ(creator.IsOnStack(), answer == Popup::No);
    }
    EXPECT_EQ(meal->DisplayName(), "Snack");
    EXPECT_EQ(meal->NumberOfServings(), 1);
    EXPECT_EQ(Described(meal->GetFoods()), QStringList{"banana 1"});
}

TEST_F(MealCreator, AMealEditedFromItsPortionPanelReturnsThere)
{
    StartDiet();
    const MealPtr meal = StoreMeal("Snack", {{"banana", 1}});
    ASSERT_TRUE(FoodGrid::Instance->TapFood(meal->ID()));
    Top<PortionPanelWindow>().EditFoodTapped();
    auto& creator = Top<MealCreatorWindow>();
    // The meal already holds this banana, so its amount is set to 2 and not added to: 2 x 105 =
    // 210, where a second part would make 315.
    creator.AddFood(Foods().GetObject("banana"), 2, {});
    creator.Save();
    // The first call has already closed the creator. Another must not take the portion panel off
    // the stack too.
    creator.Save();
    EXPECT_EQ(Top<PortionPanelWindow>().CaloriesText(), "210");
    EXPECT_EQ(Toolbar::Instance->Stack().size(), 2);
}

TEST_F(MealCreator, SaysHowManyFoodsAreMissingAndEachNutrientsWholePercentage)
{
    StartDiet();
    // The text counts parts and not their amounts: "lost" with a portion of 2 is one missing food.
    // With nothing missing the text is empty.
    const std::pair<std::vector<EatenFood>, QString> meals[] = {
        {{EatenFood("banana", 1)}, ""},
        {{EatenFood("gone", 1), EatenFood("banana", 1)},
         "One more food is not on this device. It stays in the meal, but is not counted."},
        {{EatenFood("gone", 1), EatenFood("lost", 2)},
         "2 more foods are not on this device. They stay in the meal, but are not counted."},
    };
    for (const auto& [parts, text] : meals)
        EXPECT_EQ(Open(StoreMeal("Lunch", parts)).MissingText(), text);

    // Halves go up, as everywhere else that the app shows a number.
    const std::pair<float, QString> shares[] = {{0, "0%"}, {0.125f, "13%"}, {1.0f / 3, "33%"}, {0.995f, "100%"}};
    for (const auto& [share, text] : shares)
        EXPECT_EQ(MealTotals::PercentText(share), text) << share;
}

TEST_F(MealCreator, ACheckedFoodRowPutsOneServingInTheMealAndClearsItselfAsItsMarkFades)
{
    StartDiet();
    MealCreatorWindow& creator = Open();
    const auto food = [](const QString& label, float weight) {
        const auto made = std::make_shared<CustomFood>();
        made->SetServingSizeLabelWeight(label);
        made->SetServingSizeWeight(weight);
        return Store(made, "Cheese");
    };
    FoodSelectionToggle row(&creator);
    // Grams are added only where the unit converts to them: 2 oz are 56.7 g, shown as 57g, while a
    // slice has no fixed weight. The row keeps the last of these foods for the steps below.
    for (const auto& [label, weight, text] : {std::tuple{"oz", 2.f, "Cheese [2 oz (57g)]"},
                                              {"cup", 0.5f, "Cheese [0.5 cup (112g)]"},
                                              {"slice", 1.f, "Cheese [1 slice]"}}) {
        row.SetFood(food(label, weight));
        EXPECT_EQ(row.Text, text);
    }

    row.SetSelected(true);
    EXPECT_EQ(Described(creator.Parts()->All()), QStringList{row.MyFood->ID() + " 1"});
    EXPECT_EQ(row.CheckMark(), 1);
    // Half of the mark is gone after 10 frames, so the 25 frames further down outlast a whole
    // fade.
    StepFrames(10);
    EXPECT_NEAR(row.CheckMark(), 0.5, 1e-4);
    // Selecting again in the middle of a fade starts the mark anew, but the meal must still hold
    // the food just once.
    row.SetSelected(false);
    row.SetSelected(true);
    StepFrames(25);
    EXPECT_EQ(row.CheckMark(), 0);
    EXPECT_FALSE(row.Selected());
    EXPECT_EQ(creator.Parts()->All().size(), 1u);
}

TEST_F(MealCreator, LockedTilesStayPutUnderADrag)
{
    Driver& app = OpenDiet();
    MealCreatorWindow& creator = Open();
    // Hides the meal's panel so that the tiles can be dragged.
    creator.EnableEditFoodPanel(false);
    app.Settle();
    QQuickItem* grid = app.Reach("@FoodGridGroup");
    creator.SetScrollingLocked(true);
    app.Drag("Banana", {0, -200});
    EXPECT_EQ(grid->property("contentY").toDouble(), 0);
    creator.SetScrollingLocked(false);
    // The same drag as before, so only the lock can make the difference. Qt's Flickable takes up a
    // drag past a threshold, hence a check for more than 50 and not for the full 200.
    app.Drag("Banana", {0, -200});
    EXPECT_GT(grid->property("contentY").toDouble(), 50);
}
