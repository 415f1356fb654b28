/*
 * Puts the two other food grids, v8FoodGrid and v9FoodGrid, in the place of the toolbar's default
 * window and checks what they log, show and ask. SwapTo and OpenAlternate make the exchange and
 * let half a second pass before a test goes on. FoodGrid::Instance is the link to the rest of the
 * app: it points to the v8 grid while that is the home grid, but is null under the v9 grid, so
 * nothing opened there can log. The user's entries outlive a swap.
 */
#include "GridSandbox.h"
#include "base/Clock.h"
#include "catalogue/scanner/ScannerWindow.h"
#include "common/grid/GridLink.h"
#include "daylog/portions/PortionPanelWindowV8.h"
#include "daylog/portions/QuickPortionPopup.h"
#include "diet/settings/SettingsMenu.h"
#include "foodgrid/v8FoodGrid.h"
#include "foodgrid/v9FoodGrid.h"
#include "model/diary/NutritionProfile.h"
#include "ui/widgets/settings/SetVariableButton.h"

class OldGridTest : public GridSandbox {
protected:
    void SetUp() override
    {
        GridSandbox::SetUp();
        // The older panel reaches the grid through the scene's link.
        Make<GridLink>();
    }

    // The names mislead here: passing false brings back the plain FoodGrid class and not
    // v9FoodGrid, which only AlternateGridTest opens.
    static void SwapTo(bool old)
    {
        if (old)
            Toolbar::Instance->SwitchDefaultToV8FoodGrid({});
        else
            Toolbar::Instance->SwitchDefaultToV9FoodGrid();
        PassTime(0.5);
    }

    // Writes each entry as id, portion, unit and meal. An entry without a unit leaves its place
    // empty, which gives two spaces in a row, as in "quickfat 12  Snack".
    static QStringList Entries()
    {
        QStringList entries;
        for (const EatenFood& entry : User().FoodEaten())
            entries << QString("%1 %2 %3 %4")
                           .arg(entry.FoodID)
                           .arg(entry.Portion)
                           .arg(entry.MeasurementLabel, entry.MealLabel);
        return entries;
    }
};

TEST_F(OldGridTest, KeepOldVersionSwapsTheHomeGridAndItsQuickTilesLogGrams)
{
    // With an earlier day stored and the flag set, opening the grid brings up the offer of the old
    // one. The second answer accepts it and also clears the flag.
    StoreDay(DaysFromToday(-1));
    SaveSystem::SetBool("ShowV9Features", true);
    OpenGrid();
    ASSERT_TRUE(Question().contains("You can switch back to the old food grid"));
    Answer(2);
    PassTime(0.5);

    ASSERT_TRUE(v8FoodGrid::Instance);
    // Both pointers hold the same object, so code that knows only FoodGrid reaches the old grid
    // without a change.
    EXPECT_EQ(FoodGrid::Instance, v8FoodGrid::Instance);
    EXPECT_EQ(Toolbar::Instance->DefaultInstance(), v8FoodGrid::Instance);
    EXPECT_EQ(Top(), v8FoodGrid::Instance);
    EXPECT_FALSE(Toolbar::Instance->IsLoadingShown());
    EXPECT_TRUE(User().UseV8FoodGrid());
    EXPECT_FALSE(SaveSystem::GetBool("ShowV9Features", true));
    EXPECT_FALSE(Header().TrackFiber);

    // The three tiles hold the quick foods, which the day counts once logged.
    Grid().SetCurrentMeal("Snack");
    ASSERT_TRUE(Grid().TapFood("quickfat"));
    auto* popup = qobject_cast<v8QuickPortionPopup*>(Top());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Message(), "Grams of fat to add...");
    // The typed grams are stored as the portion. At 9 calories a gram, 12 grams of fat make 108,
    // and the header shows what is left of 1800, which is 1692.
    popup->SetText("12");
    popup->Complete();
    PassTime(3);
    EXPECT_EQ(Entries(), QStringList{"quickfat 12  Snack"});
    EXPECT_EQ(Header().Calories->Value(), 1800 - 108);

    SwapTo(false);
    // The swap back clears the old grid's instance, while the entry and the remaining calories
    // carry over to the new one.
    EXPECT_STREQ(FoodGrid::Instance->metaObject()->className(), "FoodGrid");
    EXPECT_FALSE(v8FoodGrid::Instance);
    EXPECT_EQ(Entries(), QStringList{"quickfat 12  Snack"});
    EXPECT_EQ(Header().Calories->Value(), 1800 - 108);
}

TEST_F(OldGridTest, TheSettingsRowSwapsUnderTheMenuAndKeepsTheCategory)
{
    StoreFood("Cake", 300);
    OpenGrid();
    Browser().SetSingleCategoryFilterActive(FoodBrowser::CustomFilter);
    auto* menu = Toolbar::Instance->Push<SettingsMenu>();
    PassTime(0.5);
    // The swap happens beneath the open menu. The new grid has to start suppressed because it is
    // covered, and the stack keeps two windows, so the former grid was replaced and not buried.
    SettingRow::FindVariable("usev8foodgrid")->Tapped();
    PassTime(0.5);

    EXPECT_TRUE(User().UseV8FoodGrid());
    EXPECT_EQ(Top(), menu) << "the menu stays over the new grid";
    ASSERT_TRUE(v8FoodGrid::Instance);
    EXPECT_TRUE(v8FoodGrid::Instance->Supressed());
    EXPECT_EQ(Toolbar::Instance->Stack().size(), 2);
    menu->PopFromStack();
    PassTime(0.5);
    EXPECT_EQ(Top(), v8FoodGrid::Instance);
    // The selected category passes from the one grid to the other, so the list still holds the
    // custom food and leaves Banana out.
    EXPECT_EQ(Browser().SelectedCategory(), FoodBrowser::CustomFilter);
    EXPECT_TRUE(ShownNames().contains("Cake"));
    EXPECT_FALSE(ShownNames().contains("Banana"));
}

TEST_F(OldGridTest, AnOldDayMovesOnToTheMostRecentLogAndTheGoalNoticeComesOnce)
{
    StoreDay(DaysFromToday(-8));
    StoreDay(DaysFromToday(-2));
    User().SetUseV8FoodGrid(true);
    SaveSystem::SetBool("ShowGoalTutorial", true);
    // The diary is left on the older of the two stored days, which is what makes the grid offer to
    // move on to the newer one.
    User().SetCurrentLog(Logs().GetLog(DaysFromToday(-8)));
    OpenGrid();

    ASSERT_TRUE(v8FoodGrid::Instance);
    EXPECT_EQ(Question(), "You can now setup different nutrition goals to automatically be selected each day. Would "
                          "you like to see your nutrition goals now?");
    // The questions come one after the other: the goal notice has to be answered before the one
    // about the recent log appears. Saying no is enough to use the notice up, as the flag checked
    // at the end shows.
    Answer(Popup::No);
    EXPECT_EQ(Question(), "Are you ready to view your most recent log (Day 9)?");
    Answer(Popup::Yes);
    EXPECT_EQ(Header().Day, 9);

    // The most recent log moves on to a new day, and the bank tells nothing of dropped calories.
    Grid().Day()->ForceNewDay();
    EXPECT_EQ(Question(), "Are you ready to start day 10?");
    Answer(Popup::No);
    EXPECT_FALSE(SaveSystem::GetBool("ShowGoalTutorial"));
}

TEST_F(OldGridTest, TheTwoWaysOfLoggingStampACustomFoodInUtcAndInLocalTime)
{
    // With a zone five hours behind UTC the two kinds of stamp differ. At offset zero both checks
    // below would pass whichever time was used.
    Clock::SetZone(QTimeZone(-5 * 3600));
    const CustomFoodPtr cake = StoreFood("Cake", 300);
    User().SetUseV8FoodGrid(true);
    OpenGrid();
    v8FoodGrid& grid = *v8FoodGrid::Instance;

    // The call without a unit stamps the food in UTC, the one with a unit in local time. Comparing
    // for equality with the present moment works only because the test's clock does not run on
    // between the two lines.
    grid.EatFood(cake, 1);
    EXPECT_EQ(cake->UnhideDate(), DateTime::UtcNow());
    grid.EatFood(cake, 2, "slice");
    EXPECT_EQ(cake->UnhideDate(), DateTime::Now());
    EXPECT_EQ(Entries(), QStringList({QString("%1 1  %2").arg(cake->ID(), Grid().CurrentMeal()),
                                      QString("%1 2 slice %2").arg(cake->ID(), Grid().CurrentMeal())}));
}

TEST_F(OldGridTest, ItsPanelLogsServingsWithoutAUnitAndOnlyThroughTheOldGrid)
{
    const FoodPtr banana = Foods().GetObject("banana");
    OpenGrid();
    // Opened over the current grid, the older panel has no grid to log through.
    auto* stray = Toolbar::Instance->Push<PortionPanelWindowV8>();
    stray->SetUpPortionWindow(banana);
    StepFrames(2);
    // Without a grid to log through, the panel neither logs nor closes. It is cancelled before the
    // swap, so that the panel found below can only be the one that the tap opens.
    stray->EatFood();
    EXPECT_EQ(Top(), stray);
    EXPECT_TRUE(User().FoodEaten().empty());
    stray->Cancel();
    SwapTo(true);

    // On the old grid a tap opens the older panel, where on the current grid this test had to push
    // it by hand.
    ASSERT_TRUE(Grid().TapFood("banana"));
    auto* panel = qobject_cast<PortionPanelWindowV8*>(Top());
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsFiberShown());
    panel->Steps->SetPortionByButton(2);
    panel->SetMeal("Dinner");
    panel->EatFood();
    StepFrames(2);
    EXPECT_EQ(Top(), v8FoodGrid::Instance);
    EXPECT_EQ(Entries(), QStringList{"banana 2  Dinner"});
}

class AlternateGridTest : public OldGridTest {
protected:
    /// The alternate grid as the only one.
    static v9FoodGrid& OpenAlternate()
    {
        // The grid is chosen by its class name. Tests work through the returned reference because
        // FoodGrid::Instance is null as long as this grid is the default, and the reference is
        // good only until the next swap.
        Toolbar::Instance->ReplaceDefault("v9FoodGrid");
        PassTime(0.5);
        return *v9FoodGrid::Instance;
    }
};

TEST_F(AlternateGridTest, ItsTilesLogNothingAndNoScreenFindsItAsTheHomeGrid)
{
    OpenGrid();
    v9FoodGrid& grid = OpenAlternate();
    EXPECT_FALSE(FoodGrid::Instance);
    EXPECT_EQ(Top(), &grid);

    // The tap reports success although no panel opens. A quick tile does open its popup, but
    // completing it leaves the log empty.
    EXPECT_TRUE(grid.TapFood("banana"));
    EXPECT_EQ(Top(), &grid) << "no portion panel";
    ASSERT_TRUE(grid.TapFood("quickcarbs"));
    auto* popup = qobject_cast<v8QuickPortionPopup*>(Top());
    ASSERT_TRUE(popup);
    popup->SetText("30");
    popup->Complete();
    StepFrames(2);
    EXPECT_TRUE(User().FoodEaten().empty());

    // The older panel, opened over it, has no grid to log through either.
    auto* panel = Toolbar::Instance->Push<PortionPanelWindowV8>();
    panel->SetUpPortionWindow(Foods().GetObject("banana"));
    StepFrames(2);
    panel->EatFood();
    EXPECT_TRUE(User().FoodEaten().empty());
}

TEST_F(AlternateGridTest, ItOpensOnTheStoredCategoriesAndCountsUpFromTheGoal)
{
    const CustomFoodPtr cake = StoreFood("Cake", 500);
    User().SetFoodGridFiltersActive("custom");
    OpenGrid();
    v9FoodGrid& grid = OpenAlternate();
    // Find reaches foods beyond the shown rows, so it returns Banana although the stored category
    // keeps it off the screen. Count and At cover only what is shown, which is why the names are
    // collected through them.
    EXPECT_TRUE(grid.Browser()->Tiles()->Find("banana") != nullptr);
    QStringList names;
    for (int row = 0; row < grid.Browser()->Tiles()->Count(); ++row)
        names << grid.Browser()->Tiles()->At(row)->Name;
    EXPECT_TRUE(names.contains("Cake"));
    EXPECT_FALSE(names.contains("Banana"));

    grid.ChangeTressinCount();
    // Four portions of 500 calories make the 2000 in the header. It shows what was eaten, where
    // the old grid shows what is left, and does not mark it as over.
    grid.EatFood(cake, 4);
    PassTime(10);
    EXPECT_EQ(grid.Header()->Calories->Value(), 2000);
    EXPECT_FALSE(grid.Header()->Calories->IsOver());
    ASSERT_EQ(User().FoodEaten().size(), 1u);
    EXPECT_EQ(User().FoodEaten().front().MeasurementLabel, "");
}

TEST_F(AlternateGridTest, TheStoredCategoriesShowAsChosenUntilOneIsPressedAndLettersWithoutTilesAreLeftOut)
{
    User().SetFoodGridFiltersActive("custom|Fruit");
    OpenGrid();
    v9FoodGrid& grid = OpenAlternate();
    // Reads the category buttons as the view gets them, a list of maps, and keeps the filter of
    // each one marked active.
    const auto chosen = [&grid] {
        QStringList filters;
        for (const QVariant& button : grid.Browser()->property("categories").toList()) {
            if (button.toMap().value("active").toBool())
                filters << button.toMap().value("filter").toString();
        }
        return filters;
    };
    EXPECT_EQ(chosen(), QStringList({"custom", "Fruit"}));
    EXPECT_TRUE(grid.Browser()->Letters()->MissingLettersHidden());
    grid.Browser()->SetSingleCategoryFilterActive("Carbs");
    EXPECT_TRUE(chosen().isEmpty()) << "from the first press on, only the selected one";
    EXPECT_EQ(grid.Browser()->SelectedCategory(), "Carbs");

    // The current grid shows none as chosen, and every letter.
    SwapTo(false);
    EXPECT_FALSE(Grid().Browser()->Letters()->MissingLettersHidden());
}

TEST_F(AlternateGridTest, TheGoalButtonNamesTheNutritionProfile)
{
    OpenGrid();
    v9FoodGrid& grid = OpenAlternate();
    // The default profile's name is not fit to show, so it gives the general caption. Any other
    // name, here "Cutting", becomes the caption itself. RefreshValues is called after each change
    // of profile so that the header reads it.
    for (const auto& [name, caption] : std::vector<std::pair<QString, QString>>{
             {v9FoodGrid::DefaultProfileName, "Edit Goals"}, {"Cutting", "Cutting"}}) {
        auto profile = std::make_shared<NutritionProfile>();
        profile->Name = name;
        User().CurrentProfile = profile;
        grid.RefreshValues(false);
        EXPECT_EQ(grid.Header()->MyGoalsButtonText, caption);
    }
}

TEST_F(AlternateGridTest, ASearchIsNotRememberedAndTheFieldHidesUnderTheMessage)
{
    OpenGrid();
    v9FoodGrid& grid = OpenAlternate();
    grid.Browser()->UpdateSearch("zzqx");
    // The search on the web ends in the message that nothing was found. No term is saved on the
    // way, so closing the message leaves an empty field.
    grid.Search()->ActivateWebSearch();
    StepFrames(2);
    EXPECT_EQ(Question(), GridSearch::NoResultsMessage("zzqx"));
    EXPECT_FALSE(grid.SearchFieldShown()) << "the message covers the grid";
    EXPECT_TRUE(grid.Search()->SavedSearchString().isEmpty());
    Answer(1);
    EXPECT_TRUE(grid.SearchFieldShown());
    EXPECT_EQ(grid.Browser()->SearchText(), "") << "the term does not come back";
}

TEST_F(AlternateGridTest, ItsScanOnlyAsksForTheCameraAndTheNextTapOpensTheScanner)
{
    OpenGrid();
    v9FoodGrid& grid = OpenAlternate();
    TheDevice().SetReachable(true);
    // With no permission on record and a device that says to ask, the first scan ends in the
    // question and not in the scanner.
    TheDevice().permissions.clear();
    TheDevice().answerToRequests = Device::PermissionState::ShouldAsk;
    grid.ScanBarcode(true);
    EXPECT_EQ(Question(), "The barcode scanner only works with camera permissions enabled. Please allow access, no "
                          "images will be saved.");
    Answer(1);
    // The permission is granted outside the grid, which does not take up the earlier tap again.
    // Only a new tap opens the scanner.
    TheDevice().SetPermission(Device::Permission::Camera, Device::PermissionState::Granted);
    StepFrames(2);
    EXPECT_EQ(Top(), &grid) << "granting opens nothing by itself";
    grid.ScanBarcode(true);
    StepFrames(2);
    EXPECT_TRUE(qobject_cast<ScannerWindow*>(Top()));
}

// The first suggestion wins if it contains the term, as "banana bread" does "banan". Otherwise a
// term of up to 14 letters is shown as typed, and a longer one gives way to the first suggestion.
// Without a term, without suggestions or with the last argument false, the line stays empty.
TEST(GridSearchHighlight, TheLineNamesTheFirstSuggestionOrAShortTermAsTyped)
{
    const QStringList bananas{"banana bread", "banana"};
    EXPECT_EQ(GridSearch::HighlightFor("banan", bananas, true), "banana bread");
    EXPECT_EQ(GridSearch::HighlightFor("bnana", bananas, true), "bnana") << "short, and not in the first";
    EXPECT_EQ(GridSearch::HighlightFor("bananabreadloaf", bananas, true), "banana bread") << "15 letters";
    EXPECT_EQ(GridSearch::HighlightFor("bananabreadloa", bananas, true), "bananabreadloa") << "14 letters";
    EXPECT_EQ(GridSearch::HighlightFor("banan", {}, true), "");
    EXPECT_EQ(GridSearch::HighlightFor("banan", bananas, false), "") << "not while the field is left";
    EXPECT_EQ(GridSearch::HighlightFor("", bananas, true), "");
}
