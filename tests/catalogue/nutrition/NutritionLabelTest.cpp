/*
 * Checks how a food label turns a food's values into the texts and pictures shown: serving size,
 * shares of the day's goals, name and icon. A label is filled by SetFood, which may also change
 * the food itself, as do the calls that choose a picture. The last two tests go through the real
 * window, one following a name with markup from the grid tile to the editor and the cards, the
 * other sending a picture report once a network appears.
 */
#include "catalogue/nutrition/NutritionLabel.h"
#include "backend/services/IconManager.h"
#include "catalogue/nutrition/NutritionSandbox.h"
#include "common/grid/GridLink.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "driver/Items.h"
#include "foodgrid/FoodGrid.h"
#include "foodgrid/tiles/GridTiles.h"
#include "ui/dialogs/Dialogs.h"

using NutritionLabels = NutritionSandbox;

TEST_F(NutritionLabels, AGramServingReadsInOuncesOnlyOnACardForAnImperialUser)
{
    StartDiet();
    // 28 g are 28 / 28.35 = 0.99 ounces. Conversion needs an imperial user, the convert flag and a
    // weight in grams, where "G" counts too; 14 g, about half an ounce, stays as it is, and so do
    // cups.
    const struct {
        float grams;
        QString unit;
        bool metric;
        bool convert;
        QString shown;
    } cases[] = {
        {28, "g", false, true, "0.99 Oz (28g)"}, {28, "G", false, true, "0.99 Oz (28g)"},
        {14, "g", false, true, "14 g"},          {28, "g", false, false, "28 g"},
        {28, "g", true, true, "28 g"},           {2.5f, "cup", false, true, "2.5 cup"},
    };
    for (const auto& test : cases) {
        User().SetUsesMetric(test.metric);
        NutritionLabel label;
        label.SetFood(MakeFood("Oats", {.grams = test.grams, .unit = test.unit}), test.convert);
        EXPECT_EQ(label.ServingSize(), test.shown) << test.grams << test.unit.toStdString() << test.convert;
    }
}

TEST_F(NutritionLabels, SharesRoundHalfToEvenAndAGoalOfNothingHasNone)
{
    // 250 of 2000 is 12.5%, which goes to the even 12, and 270 of 2000 is 13.5%, which goes to 14.
    // A goal of zero or less gives a dash instead of a division.
    const struct {
        float amount;
        float goal;
        QString shown;
    } cases[] = {{250, 2000, "12%"}, {270, 2000, "14%"}, {7, 35, "20%"}, {5, 0, "–"}, {0, 0, "–"}, {5, -1, "–"}};
    for (const auto& test : cases)
        EXPECT_EQ(NutritionLabel::Share(test.amount, test.goal), test.shown) << test.amount << '/' << test.goal;

    // The day's goal: 1586 kcal, 159 g carbs, 35 g fat, 159 g protein.
    StartDiet();
    NutritionLabel label;
    label.SetFood(MakeFood("Oats", {.calories = 317, .carbs = 15.9f, .fat = 7, .protein = 0}), false);
    // 317 of 1586 is 19.99% and shows as 20%. Protein has a goal but no amount, so it reads 0% and
    // not a dash.
    EXPECT_EQ(QStringList({label.CaloriesPercent(), label.CarbsPercent(), label.FatPercent(), label.ProteinPercent()}),
              QStringList({"20%", "10%", "20%", "0%"}));
    EXPECT_EQ(QStringList({label.Calories(), label.Carbs(), label.Fat(), label.Fiber(), label.Category()}),
              QStringList({"317", "15.9", "7", "2", "Snacks"}));
}

TEST_F(NutritionLabels, ANameThatRepeatsItsServingLosesItInTheRecordToo)
{
    StartDiet();
    NutritionLabel label;
    // The ending is cut because it equals the serving of 40 g, and the food's own name changes
    // with it. Below, the same ending on a serving of 55 g says something else and stays.
    const auto oats = MakeFood("Oats - 40 g", {.grams = 40});
    label.SetFood(oats, false);
    EXPECT_EQ(label.Name(), "Oats");
    EXPECT_EQ(oats->DisplayName(), "Oats");

    const auto other = MakeFood("Oats - 40 g", {.grams = 55});
    label.SetFood(other, false);
    EXPECT_EQ(other->DisplayName(), "Oats - 40 g");
    label.SetFood(MakeFood("My Foods", {}), false);
    EXPECT_EQ(label.Category(), "Snacks");
}

TEST_F(NutritionLabels, ABuiltInIconSetsTheNameAndAPhotoTheFile)
{
    StartDiet();
    NutritionLabel label;
    const auto food = MakeFood("Oats");
    label.SetFood(food, false);

    label.PictureChosen(IconManager::Instance->GetSpriteByName("banana"));
    EXPECT_EQ(food->IconName(), "banana");
    EXPECT_EQ(food->Icon()->Status(), CloudFileReference::FileStatus::Empty);
    EXPECT_FALSE(label.HasPhoto());

    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(Qt::red);
    label.PictureChosen(Sprite::FromImage(photo));
    EXPECT_EQ(food->IconName(), "");
    EXPECT_EQ(food->Icon()->AsTexture().size(), QSize(200, 100));
    EXPECT_NE(label.IconUrl(), IconManager::Instance->DefaultSprite.Url());
    EXPECT_TRUE(label.HasPhoto());

    // A picture from the camera is scaled down with its proportions kept, 200 by 100 to 64 by 32,
    // while the chosen photo above kept its size.
    label.PicTaken(photo);
    EXPECT_EQ(food->Icon()->AsTexture().size(), QSize(64, 32));
}

TEST_F(NutritionLabels, ANameWithMarkupShowsAsTypedOnTheTileThePanelTheEditorAndTheCards)
{
    Driver& driver = OpenDiet();
    const QString name = "<b>Nut</b> bar <img src=\"file:///no/such/picture.png\">";
    const auto food = StoredFood(name);
    const auto expectTyped = [&](const char* where) {
        driver.Settle();
        int shown = 0;
        for (const QQuickItem* item : Items::Existing(driver.Window())) {
            if (!item->inherits("QQuickText") || !item->property("text").toString().contains("<img"))
                continue;
            ++shown;
            EXPECT_EQ(item->property("textFormat").toInt(), int(Qt::PlainText)) << where;
        }
        // Without a match the loop checks nothing, so at least one text with the markup must have
        // been found.
        EXPECT_GT(shown, 0) << where;
        EXPECT_TRUE(driver.Sees(name)) << where << driver.VisibleTexts().join(" / ").toStdString();
    };

    // The food was stored after the window opened, so the grid is reloaded to give it a tile.
    GridLink::Instance->ReloadFood();
    driver.Settle();
    FoodGrid::Instance->Browser()->SetSingleCategoryFilterActive("Snacks");
    expectTyped("tile");
    ASSERT_TRUE(GridLink::Instance->TapFood(food->ID()));
    expectTyped("panel");
    Top<PortionPanelWindow>().EditFoodTapped();
    expectTyped("editor");
    auto* chooser = Stack().Push<VerifyNutritionWindow>();
    chooser->LoadResults(std::vector<FoodPtr>{food});
    expectTyped("card");
}

TEST_F(NutritionLabels, AReportedPictureGoesOutWithItsFoodOnceTheNetworkIsThere)
{
    StartDietOnline();
    Relaunch(false);
    Driver& driver = OpenWindow();
    const auto food = StoredFood("Oats");
    OpenEditor(food);
    driver.Settle();
    // A built-in icon is ours, and not to be reported.
    EXPECT_TRUE(Items::Matching(driver.Window(), "Report picture", false).isEmpty());
    Stack().Pop();
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    food->SetIcon(std::make_shared<CloudFileReference>("icon", photo));
    OpenEditor(food);
    driver.Tap("Report picture");
    auto& popup = Top<StringPopup>();
    EXPECT_EQ(popup.Message(), "Why are you reporting this image?");
    popup.SetText("not a picture of food");
    popup.ButtonPressed(1);
    const auto answered = [] {
        const auto* shown = qobject_cast<Popup*>(Stack().CurrentState());
        return shown && shown->Message() == "Thank you for the report, we will investigate immediately.";
    };
    PassTime(5);
    // The report is still waiting for a network, so no thanks may appear before SetReachable
    // brings one.
    EXPECT_FALSE(answered());
    TheDevice().SetReachable(true);
    EXPECT_TRUE(RunUntil(answered, 60));
}
