/*
 * Drives the day log screen through its rows, menus and dialogs, and checks both what it shows and
 * what the diary then holds. The usual path is to start the diet scene, fill the diary through the
 * fixture, open the day log and act on rows found by title, so new wording of a title also breaks
 * the steps that look it up. The layout tests work a real window through the driver, the online
 * ones wait for syncing, and several relaunch to read the diary back from storage. Expected
 * figures rest on the sample foods, such as an egg of 72 calories and 50 g.
 */
#include "base/Clock.h"
#include "daylog/day/DayLogFixture.h"
#include "daylog/day/EntryAmount.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/meals/MealTotals.h"
#include "daylog/portions/MealChoice.h"
#include "daylog/portions/PortionWindow.h"
#include "driver/Items.h"
#include "foodgrid/FoodGrid.h"
#include "model/diary/NutritionGoal.h"
#include "ui/layout/OrbiskHelper.h"

#include <QQuickItem>

class DayLogScreen : public DayLogFixture {};

TEST_F(DayLogScreen, DescribesAnEntryInItsChosenUnitOrInServings)
{
    StartDiet();
    // An egg weighs 50 g, so 2 make 100 g. A weight chosen in g stops at 999, while the same 30
    // eggs without a chosen unit show the full 1500. A unit the egg lacks, such as cup, falls back
    // to grams. Milliliters replace the cup only where no unit was chosen.
    const struct {
        const char* food;
        float portion;
        const char* unit;
        bool byWeight;
        bool milliliters;
        const char* text;
    } cases[]{
        {"egg", 2, "large", false, false, "2 large Egg"},
        {"egg", 2, "g", true, false, "100 g Egg"},
        {"egg", 2, "g", false, false, "100 g Egg"},
        {"egg", 2, "cup", true, false, "100 g Egg"},
        {"egg", 30, "g", true, false, "999 g Egg"},
        {"egg", 30, "", true, false, "1500 g Egg"},
        {"broccoli", 0.5f, "", false, false, "0.5 cup Broccoli"},
        {"broccoli", 0.5f, "", false, true, "118 ML Broccoli"},
        {"broccoli", 0.5f, "cup", false, true, "0.5 cup Broccoli"},
        {"no such food", 1, "g", true, false, "Unknown"},
    };
    for (const auto& one : cases) {
        // The setting outlives a round of the loop, so each case sets it anew.
        User().SetUsesMLVolume(one.milliliters);
        EatenFood entry(one.food, one.portion);
        entry.MeasurementLabel = one.unit;
        entry.UsedServingWeight = one.byWeight;
        EXPECT_EQ(EntryAmount::Describe(entry), one.text);
    }
}

TEST_F(DayLogScreen, SortsEntriesAndMealsIntoSections)
{
    StartDiet();
    Eat("egg", 1, "large", "Dinner");
    Eat("banana", 1, "medium", "Snacks");
    Eat("no such food", 1, {}, "Breakfast");
    // Brunch is no section of its own, so this meal lands under Snack, as does the label Snacks.
    // One of the recipe's four servings is one egg and one slice.
    EatMeal(StoreMeal({EatenFood("egg", 4), EatenFood("bread", 4)}, 4), 1, "Brunch");
    EatenFood orphan("bacon", 1);
    // The group names a meal that doesn't exist, and the bacon gets no row in the titles below.
    orphan.Group = "1:no such meal";
    Today()->AddFood(orphan);
    Today()->SetWaterDrankCups(4);

    const auto& rows = OpenDayLog().List()->Rows();
    EXPECT_EQ(Titles(), QStringList({"Breakfast", "Unknown", "Dinner", "1 large Egg", "Snack", "1 medium Banana",
                                     "1 Stew", "Water", "4 glasses (32 oz)"}));
    // The unknown food adds 0 calories. The snacks' 257 are the Stew's 152 plus 105 for the
    // banana.
    EXPECT_EQ(rows[0].Figure, "0 Calories");
    EXPECT_EQ(rows[4].Figure, "257 Calories");
    EXPECT_EQ(rows[6].Figure, "152");
    // The snacks' stretch of a bar begins where that of the section above it ends.
    EXPECT_GT(rows[2].Bars[1].value<DayLogBar>().To, 0);
    EXPECT_EQ(rows[4].Bars[1].value<DayLogBar>().From, rows[2].Bars[1].value<DayLogBar>().To);

    // An entry whose food is missing can't be edited, so a message comes up in place of the amount
    // dialog.
    ChooseOption("Unknown", "Edit Amount");
    EXPECT_EQ(Top<Popup>().Title(), "Restart");
}

TEST_F(DayLogScreen, ListsTheMealsInOneOrderWhereverTheyAreChosen)
{
    StartDiet();
    // The entries are eaten in the reverse of the expected order, so that a list in order of
    // eating would fail.
    for (const QString label : {"Snack", "Dinner", "Lunch", "Breakfast"})
        Eat("egg", 1, "large", label);
    const QStringList order{"Breakfast", "Lunch", "Dinner", "Snack"};
    FoodLogWindow& window = OpenDayLog();

    QStringList sections = Titles();
    sections.removeIf([&](const QString& title) { return !order.contains(title); });
    EXPECT_EQ(sections, order);

    window.ShowMealSources(&window);
    QStringList sources;
    // The first menu entry is skipped because it stands for no single section; the others read
    // "From " and the meal's name.
    for (const DropdownData& entry : window.DropdownSelector->MenuData.mid(1))
        sources.append(entry.ButtonName.sliced(QString("From ").size()));
    EXPECT_EQ(sources, order);
    window.DropdownSelector->CloseDropdown();

    ChooseOption("1 large Egg", "Edit Meal Time");
    EXPECT_EQ(Top<ListSelectionPopup>().Labels(), order);
    EXPECT_EQ(MealChoice::Labels(), order);
}

TEST_F(DayLogScreen, NamesCarbsNetOnlyWhereTheFigureLeavesOutTheFiber)
{
    StartDiet();
    Eat("banana", 1, "medium", "Lunch");
    const MealPtr meal = StoreMeal({EatenFood("banana", 1)});
    FoodLogWindow& window = OpenDayLog();
    // The banana's 27 g of carbs include 3.1 g of fiber, which leaves 23.9 g net. Name and figure
    // have to change together in the row, the section's bar and the meal's totals; the portion
    // window is asked for the name alone.
    for (const auto& [net, name, grams] : {std::tuple{true, "Net carbs", "23.9g"}, {false, "Carbs", "27g"}}) {
        SCOPED_TRACE(name);
        User().SetUsesNetCarbs(net);
        // The setting changes while the window is open, so the rows are rebuilt before they are
        // read.
        window.Refresh();
        const auto& rows = window.List()->Rows();
        EXPECT_TRUE(rows[RowOf("1 medium Banana")].Detail.startsWith(QString("%1 %2 ·").arg(name, grams)))
            << rows[RowOf("1 medium Banana")].Detail.toStdString();
        const auto bar = rows[RowOf("Lunch")].Bars[0].value<DayLogBar>();
        EXPECT_EQ(bar.Name, name);
        EXPECT_EQ(bar.Figure, grams);
        EXPECT_TRUE(MealTotals::Of(*meal).CarbsText.endsWith(QString("%1</color> %2").arg(grams, name)));
        EXPECT_EQ(PortionWindow::CarbsName(), name);
    }
}

TEST_F(DayLogScreen, ShowsAFigureOfABananaAlikeInItsRowItsSectionAndItsDay)
{
    StartDiet();
    // The second case reads the bar at index 3, the fiber's, which is why fiber is tracked here.
    User().SetTrackFiber(true);
    // Portions whose grams lie just under a half of the shown decimal, where a second rounding would carry them up.
    const struct {
        float portion;
        size_t bar;
        const char* grams;
    } cases[]{{1.87f, 1, "0.7g"}, {0.9508f, 3, "2.9g"}};
    // At 0.4 g of fat each, 1.87 bananas hold 0.748 g: rounded once that is 0.7, but by way of
    // 0.75 it would be 0.8. The fiber is 0.9508 x 3.1 = 2.947 g, which by way of 2.95 would read
    // 3.0.
    for (const auto& [portion, bar, grams] : cases) {
        SCOPED_TRACE(portion);
        const EatenFood banana = Eat("banana", portion, "medium", "Lunch");
        FoodLogWindow& window = OpenDayLog();
        const DayLogList& list = *window.List();
        const auto section = list.Rows()[RowOf("Lunch")].Bars[qsizetype(bar)].value<DayLogBar>();
        const auto day = list.SummaryBars()[qsizetype(bar)].value<DayLogBar>();
        EXPECT_EQ(section.Figure, grams);
        EXPECT_EQ(day.Figure, grams);
        if (bar == 1) {
            EXPECT_TRUE(list.Rows()[RowOf("1.87 medium Banana")].Detail.contains(QString("Fat ") + grams));
        }
        // The banana is removed before the next round; otherwise the section and the day would add
        // up both portions.
        window.PopFromStack();
        StepFrames(2);
        Today()->DeleteFood(banana);
    }
}

TEST_F(DayLogScreen, TheHeaderAddsTheGramsAsEatenAndRoundsTheDayOnce)
{
    StartDiet();
    // Bananas whose grams each round up at two decimals, so that sums of the rounded figures pass a half and the
    // whole-gram header would read one gram more than the day holds.
    const struct {
        float portion;
        int count;
        int (LocalUser::*eaten)() const;
        int grams;
    } cases[]{
        {1.246f, 3, &LocalUser::FatEaten, 1},    // 3 x 0.4984 g, not 3 x 0.5 g
        {1.1289f, 1, &LocalUser::FiberEaten, 3}, // 3.4996 g, not 3.5 g
    };
    // Three times 0.4984 g is 1.495 g and reads 1, where three rounded halves would make 1.5 and
    // read 2. The pointer to a member picks the header figure that each case is about.
    for (const auto& [portion, count, eaten, grams] : cases) {
        SCOPED_TRACE(portion);
        std::vector<EatenFood> bananas;
        for (int i = 0; i < count; ++i)
            bananas.push_back(Eat("banana", portion, "medium", "Lunch"));
        EXPECT_EQ((User().*eaten)(), grams);
        for (const EatenFood& banana : bananas)
            Today()->DeleteFood(banana);
    }
}

TEST_F(DayLogScreen, EditsMillilitersOfTheRightDayWhenAnotherBecomesCurrent)
{
    StartDiet();
    BeginDiary(1);
    User().SetUsesMLVolume(true);
    Eat("butter", 1);
    OpenDayLog().TapRow(RowOf("15 ML Butter"));
    // The current log changes while the amount dialog is open. The number must still go to the
    // entry that was tapped: 30 ML against the 15 of one portion makes portion 2 in today's log,
    // not yesterday's.
    User().SetCurrentLog(Logs().GetLog(1));
    EnterNumber("30");
    EXPECT_EQ(Today()->FoodToday().at(0).Portion, 2);
}

TEST_F(DayLogScreen, RescalesRelabelsAndDeletesOneLoggingOfAMeal)
{
    StartDiet();
    // The egg is in the recipe twice on purpose, and the two must stay separate parts. One serving
    // is 1 egg, half a slice and 2 eggs; after the edit to 2 servings each part doubles, as the
    // titles below show.
    const MealPtr meal = StoreMeal({EatenFood("egg", 4), EatenFood("bread", 2), EatenFood("egg", 8)}, 4);
    const QString group = EatMeal(meal, 1);
    EatMeal(meal, 0.5f);
    FoodLogWindow& window = OpenDayLog();

    ChooseOption("1 Stew", "Edit Amount");
    EXPECT_EQ(Top<NumberPopupText>().StartingValue, 1);
    EnterNumber("2");
    window.TapRow(RowOf("2 Stew"));
    ChooseOption("2 Stew", "Edit Meal Time");
    PickFromList("Lunch");
    EXPECT_EQ(Titles().first(7),
              QStringList({"Lunch", "2 Stew", "2 large Egg", "1 slice Bread", "4 large Egg", "Dinner", "0.5 Stew"}));

    // Two taps fold the section and open it again. The meal's parts stay hidden then, although its
    // first entry still says it is expanded, and one tap on the meal brings them back.
    window.TapRow(RowOf("Lunch"));
    window.TapRow(RowOf("Lunch"));
    EXPECT_FALSE(Titles().contains("1 slice Bread"));
    EXPECT_TRUE(Today()->GetFoodsInGroup(group).front().Expanded());
    window.TapRow(RowOf("2 Stew"));
    EXPECT_TRUE(Titles().contains("1 slice Bread"));

    ChooseOption("2 Stew", "Delete");
    Answer(Popup::Yes);
    // The three entries left are the parts of the other logging, the 0.5 Stew. Once the recipe is
    // emptied there is nothing to measure servings against, and the title loses its number.
    EXPECT_EQ(Today()->FoodCount(), 3);
    meal->SetFoods({});
    window.Refresh();
    EXPECT_EQ(Titles().first(2), QStringList({"Dinner", "Stew"}));
}

TEST_F(DayLogScreen, StoresMetricWeightAndWaterInPoundsAndCups)
{
    StartDiet();
    User().SetUsesMetric(true);
    FoodLogWindow& window = OpenDayLog();
    window.EditWeight();
    // 80 kg are 176.3696 lbs and 1 liter is 4.22675 cups. The relaunch shows that these are the
    // stored values, not just the shown ones.
    EnterNumber("80");
    window.TapRow(RowOf("Add water"));
    EnterNumber("1");
    EXPECT_EQ(Titles().last(), "1.0 Liters (4.2 glasses)");

    Relaunch(false);
    EXPECT_FLOAT_EQ(Today()->WeightRecord(), 176.3696f);
    EXPECT_FLOAT_EQ(Today()->WaterDrankCups(), 4.22675f);
}

TEST_F(DayLogScreen, TheWaterRowIsEmptiedThroughItsAmount)
{
    StartDiet();
    Today()->SetWaterDrankCups(4);
    FoodLogWindow& window = OpenDayLog();
    window.ShowOptions(RowOf("4 glasses (32 oz)"), &window);
    QStringList options;
    for (const DropdownData& entry : window.DropdownSelector->MenuData)
        options << entry.ButtonName;
    // Water has no Delete, so entering 0 is the way to clear it.
    EXPECT_EQ(options, QStringList{"Edit Amount"});
    window.DropdownSelector->Choose(0);
    EnterNumber("0");
    EXPECT_EQ(Today()->WaterDrankCups(), 0);
}

TEST_F(DayLogScreen, StepsThroughDaysAndDeletesThem)
{
    StartDiet();
    BeginDiary(4);
    FoodLogWindow& window = OpenDayLog();
    // The diary starts four days back, so today, a Saturday, is day 5. It reads Latest until day 6
    // exists, and Today after that.
    EXPECT_EQ(window.LatestDateText, "Saturday (Latest)");
    window.DateForward();
    EXPECT_EQ(Top<Popup>().Message(), "Move on to day 6?");
    Answer(Popup::Yes);
    window.DateBackward();
    EXPECT_EQ(window.LatestDateText, "Saturday (Today)");
    window.DateBackward();
    EXPECT_TRUE(Logs().HasDay(DaysAgo(1)));

    // Stepping back from today made a log for day 4. Deleting it goes to the nearest earlier log,
    // day 1, and day 1 itself can't be deleted.
    window.DeleteDay();
    EXPECT_EQ(window.CurrentDay, 1);
    EXPECT_FALSE(window.HasPreviousDay);
    window.DeleteDay();
    EXPECT_EQ(Top<Popup>().Title(), "Error");
    Answer(1);

    window.ChangeDay(DaysAgo(-1));
    window.PromptDeleteDay();
    Answer(Popup::Yes);
    // With day 6 deleted too, the count is back at day 5, and the logs left are those of day 1 and
    // of today.
    EXPECT_EQ(User().DayCount(), 5);
    EXPECT_EQ(Logs().GetLogCount(), 2);
}

TEST_F(DayLogScreen, StartsAMealFromThePlainFoodsOfASectionOrOfTheDay)
{
    StartDiet();
    Eat("egg", 2, "large", "Breakfast");
    Eat("banana", 1, "medium", "Lunch");
    FoodLogWindow& window = OpenDayLog();
    window.ShowMealSources(&window);
    // Entry 4 is the snacks, which hold nothing, so a message appears and no meal is started.
    window.DropdownSelector->Choose(4);
    EXPECT_EQ(Top<Popup>().Message(), "You'll need to add at least one food to Snacks in order to create a meal.");
    EatMeal(StoreMeal({EatenFood("bread", 1)}), 1, "Breakfast");
    Answer(1);

    window.ShowMealSources(&window);
    window.DropdownSelector->Choose(1);
    Answer(1);
    EXPECT_EQ(Top<MealCreatorWindow>().MealNameText(), "Breakfast");
    // Breakfast now holds an egg entry and a Stew, and only the egg is taken: the parts of a
    // logged meal are not plain foods. The whole day below gives the egg and the banana.
    EXPECT_EQ(Top<MealCreatorWindow>().SelectedMeal()->FoodCount(), 1);
    Stack().Pop();

    window.CreateMeal();
    EXPECT_EQ(Top<MealCreatorWindow>().SelectedMeal()->FoodCount(), 2);
    EXPECT_FALSE(window.IsOnStack());
}

TEST_F(DayLogScreen, DrawsALongDayWithOddEntriesAndKeepsItsPlaceThroughAnEdit)
{
    Driver& driver = OpenDiet({360, 640});
    const auto wordy = std::make_shared<CustomFood>();
    wordy->SetDisplayName(QString("<b>Long</b> name ").repeated(12).left(200));
    wordy->SetCalories(1234);
    FoodDatabase::Instance->AddObject(wordy);
    User().NutritionGoal()->SetFatGoal(0);
    Eat(wordy->ID(), 1, {}, "Breakfast");
    Eat("no such food", 1, {}, "Breakfast");
    // Each entry has its own amount, so every title is unique and one egg can be named among the
    // 198.
    for (int count = 1; count <= 198; ++count)
        Eat("egg", float(count), "large");

    driver.Tap("Day Log");
    const auto fat = Top<FoodLogWindow>().Bars().at(1).value<DayLogBar>();
    // A goal of 0 g must give neither a share to divide by nor a bar marked as over.
    EXPECT_EQ(fat.Day, 0);
    EXPECT_FALSE(fat.Over);
    driver.See("This food is missing");
    const QQuickItem* name = driver.Reach("@DisplayName");
    EXPECT_LE(name->x() + name->width(), driver.Reach("1234")->x());

    driver.ScrollTo("Options for 150 large Egg");
    driver.Tap("Options for 150 large Egg");
    driver.Tap("Delete");
    driver.Tap("Yes");
    // The neighbor of the deleted row is still in sight, so the list did not jump to its start.
    // The bound of 40 texts for 197 eggs shows that rows are built only near the visible part.
    EXPECT_TRUE(driver.Sees("149 large Egg"));
    EXPECT_FALSE(driver.Has("150 large Egg"));
    EXPECT_LT(driver.ExistingTexts().filter("large Egg").size(), 40);
}

TEST_F(DayLogScreen, ALandscapeTabletPutsTheSummaryAndExtrasBesideTheEntries)
{
    Driver& driver = OpenDiet({1180, 820});
    Eat("egg", 2, "large", "Breakfast");
    driver.Tap("Day Log");
    const auto at = [&](const QString& target) { return Items::RectangleOf(driver.Reach(target)); };
    // Side by side, each column no wider than a readable line, the two together in the middle.
    const QRectF summary = at("@SummaryCaloriesText");
    const QRectF weight = at("@WeightButton");
    const QRectF entry = at("2 large Egg");
    EXPECT_LT(weight.right(), entry.left());
    EXPECT_LT(summary.right(), entry.left());
    EXPECT_LT(at("@CreateMealButton").width(), 600);
    // The margin left of the first column about equals the one right of the second, which means
    // the pair is centered.
    EXPECT_NEAR(weight.left(), 1180 - at("Options for 2 large Egg").right(), 40);

    // On a phone the one column again: the summary over the entries, the extras after them, wherever they scroll.
    driver.Resize({390, 844});
    const auto placed = [&](const QString& target) {
        const QList<QQuickItem*> items = Items::Matching(driver.Window(), target, false);
        return items.isEmpty() ? QRectF() : Items::RectangleOf(items.first());
    };
    EXPECT_LT(placed("@SummaryCaloriesText").bottom(), placed("2 large Egg").top());
    EXPECT_GT(placed("@WeightButton").top(), placed("2 large Egg").bottom());
}

TEST_F(DayLogScreen, SteppingToAnOldDayOnANewDeviceFetchesItInsteadOfMakingAnother)
{
    StartDietOnline();
    const QString email = ConvertAccount();
    BeginDiary(60);
    Logs().CreateLog(DaysAgo(40), true)->AddFood(EatenFood("egg", 1));
    Settle();

    Launch(true, "second");
    SignIn(email);
    Relaunch(true, "second");
    // The test is worth something only if the second device doesn't hold the day yet.
    ASSERT_FALSE(Logs().HasDay(DaysAgo(40)));
    FoodLogWindow& window = OpenDayLog();
    // Day 40 back exists on the server and arrives with its egg. Day 41 back was never made, so an
    // empty log has to be created once the search ends.
    for (const auto& [daysAgo, entries] : {std::pair(40, 1), std::pair(41, 0)}) {
        window.ChangeDay(DaysAgo(daysAgo));
        ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 30));
        EXPECT_EQ(User().CurrentLog()->LogDate(), DaysAgo(daysAgo));
        EXPECT_EQ(User().CurrentLog()->FoodCount(), entries);
    }
}

TEST_F(DayLogScreen, ViewingTodayFindsTheLogThatAnotherDeviceBegan)
{
    StartDietOnline();
    // The clock moves on while the user's current log is still yesterday's, so DaysAgo(0) now
    // means a day that the grid has not turned to.
    Clock::Advance(TimeSpan::FromDays(1));
    Logs().CreateLog(DaysAgo(0), true)->AddFood(EatenFood("egg", 1));
    Settle();
    // Now only the backend knows of it.
    Logs().RemoveObjectLocally(Today());
    ASSERT_FALSE(Today());

    FoodGrid::Instance->Day()->ForceNewDay();
    Answer(Popup::Yes);
    Settle();
    EXPECT_FALSE(FoodGrid::Instance->IsLoading());
    EXPECT_EQ(User().CurrentLog()->LogDate(), DaysAgo(0));
    // 72 calories are the one egg, so the log was fetched and not replaced by an empty one.
    EXPECT_EQ(User().CaloriesEaten(), 72);
}

TEST_F(DayLogScreen, GivesTheDayShownAFreeDateFromDayOneToToday)
{
    StartDiet();
    BeginDiary(4);
    Eat("banana", 1);
    FoodLogWindow& window = OpenDayLog();
    const auto seconds = [](DateTime date) { return OrbiskHelper::ConvertToUnixTimestamp(date); };
    // The shown day itself moves, entries and all: today's log becomes day 3 and leaves no log
    // under today.
    window.DateChanged(seconds(DaysAgo(2)));
    EXPECT_EQ(window.CurrentDay, 3);
    EXPECT_FALSE(Logs().HasDay(DaysAgo(0)));
    EXPECT_EQ(User().CurrentLog(), Logs().GetLog(DaysAgo(2)));

    // The three refused dates are day one, which already has a log, the day before the diary
    // begins, and tomorrow. The first log must stay empty, so nothing is merged into it.
    for (const DateTime refused : {DaysAgo(4), DaysAgo(5), DaysAgo(-1)}) {
        window.DateChanged(seconds(refused));
        EXPECT_EQ(Top<Popup>().Title(), "Edit Date");
        Answer(1);
        EXPECT_EQ(window.CurrentDay, 3);
        EXPECT_EQ(Logs().GetLog(DaysAgo(4))->FoodCount(), 0);
    }

    Relaunch(false);
    EXPECT_EQ(Logs().GetLog(DaysAgo(2))->FoodCount(), 1);
}

TEST_F(DayLogScreen, EntriesBelowAMealRowJoinThatLoggingAndItsRecipe)
{
    StartDiet();
    const MealPtr meal = StoreMeal({EatenFood("egg", 4)}, 2);
    const EatenFood banana = Eat("banana", 1, {}, "Dinner");
    const QString group = EatMeal(meal, 1);
    const EatenFood bread = Eat("bread", 0.5f, {}, "Dinner");
    const auto row = [](DayLogRow::Kind type, const QString& key) {
        DayLogRow made;
        made.Type = type;
        made.Key = key;
        return made;
    };
    using enum DayLogRow::Kind;
    const QString egg = Today()->GetFoodsInGroup(group).front().InstanceID;
    // The rows stand in the order a drag would leave them. Everything between the meal's row and
    // the next header joins its group, so the banana and the bread become parts. The recipe takes
    // them at double the eaten amount.
    EatenFoodButton::AssignMeals(*Today(), {row(Header, "Dinner"), row(Meal, group), row(Food, banana.InstanceID),
                                            row(Part, egg), row(Food, bread.InstanceID)});
    QStringList parts;
    for (const EatenFood& part : Today()->GetFoodsInGroup(group))
        parts << part.FoodID;
    EXPECT_EQ(parts, QStringList({"banana", "egg", "bread"}));
    QStringList recipe;
    for (const EatenFood& part : meal->GetFoods())
        recipe << QString("%1 %2").arg(part.FoodID).arg(part.Portion);
    // One of the recipe's two servings was eaten.
    EXPECT_EQ(recipe, QStringList({"egg 4", "banana 2", "bread 1"}));

    // Now the banana lies above the meal and the bread below another header, so both leave the
    // group. The recipe keeps the foods it gained.
    EatenFoodButton::AssignMeals(*Today(), {row(Header, "Dinner"), row(Food, banana.InstanceID), row(Meal, group),
                                            row(Part, egg), row(Header, "Snack"), row(Part, bread.InstanceID)});
    for (const EatenFood& entry : Today()->FoodToday())
        EXPECT_EQ(entry.Group.isEmpty(), entry.FoodID != "egg") << qPrintable(entry.FoodID);
    EXPECT_EQ(meal->GetFoods().size(), 3u);
}

TEST_F(DayLogScreen, TheAmountEditorsGramsFollowThePortion)
{
    StartDiet();
    const auto food = [](const QString& weightLabel, float weight) {
        const auto made = std::make_shared<CustomFood>();
        made->SetServingSizeLabelWeight(weightLabel);
        made->SetServingSizeWeight(weight);
        FoodDatabase::Instance->AddObjectLocal(made);
        return made;
    };
    // A serving of 2 oz is 56.7 g, shown as 57, and half of it as 28. A cup counts as 225 g. By
    // volume, 100 g are first rounded to 3.5 oz, or 99.2 g, so three of them read 298 and not 300.
    // Nothing is added where the label already is in grams or where there is no food.
    const struct {
        FoodPtr food;
        bool byWeight;
        float portion;
        QString grams;
    } cases[]{
        {food("oz", 2), true, 1, " (57g)"},
        {food("oz", 2), true, 0.5f, " (28g)"},
        {food("cups", 1), true, 2, " (450g)"},
        {food("g", 100), true, 1, ""},
        // Counted by volume, 100 g are 3.5 oz.
        {food("g", 100), false, 3, " (298g)"},
        {food("oz", 2), false, 1, ""},
        {nullptr, true, 1, ""},
    };
    for (const auto& one : cases) {
        EatenFood entry(one.food, 1, {});
        entry.UsedServingWeight = one.byWeight;
        EXPECT_EQ(EatenFoodButton(Stack().CurrentState(), entry, {}, {}).EditPortionFormatter(one.portion), one.grams)
            << one.portion;
    }
}
