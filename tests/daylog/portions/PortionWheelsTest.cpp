/*
 * Tests the three wheels of PortionScrollHandler: whole number, fraction and unit. Together they
 * show an amount in the chosen unit, and Portion() turns it back into servings of the food. What
 * happens on a change of unit depends on whether a number has been turned before. Foods go in
 * through SetFood, then SetPortionDefault sets the wheels.
 */
#include "daylog/portions/PortionSandbox.h"

class PortionWheels : public PortionSandbox {
protected:
    PortionWheels() { StartDiet(); }

    PortionScrollHandler& Open(const FoodPtr& food)
    {
        // Made on the heap with the grid passed in, so the wheels outlive this call and a test can
        // open several in turn.
        auto* wheels = new PortionScrollHandler(FoodGrid::Instance);
        wheels->SetFood(*food);
        wheels->SetPortionDefault(1, true, {});
        return *wheels;
    }
};

TEST_F(PortionWheels, OfferTheUnitsOfAFoodAndOpenOnOneServing)
{
    // The portion can differ from 1 where the serving is rounded for the wheels. 28 g are 0.987672
    // oz, the band shows a full ounce, and so the portion is 1 / 0.987672, about 1.0125 servings.
    // A negative serving of -5 g opens on 1.
    const struct {
        FoodPtr food;
        const char* units;
        const char* band;
        float portion;
    } cases[] = {
        {CatalogueFood({"g", 28}, {"cup", 1}), "g,oz,lbs,kg,tsp,tbsp,cup", "1 - oz", 1 / 0.987672f},
        {CatalogueFood({"g", 36}, {"cups", 0.25f}, true), "g,oz,lbs,kg,tsp,tbsp,cup", "0 1/4 cup", 1},
        {CatalogueFood({"g", 50}, {"slice", 2}), "slice,g,oz,lbs,kg", "2 - slice", 1},
        {CatalogueFood({"g", 50}, {"", 1}), ",g,oz,lbs,kg", "1 - ", 1},
        {CatalogueFood({"ml", 240}, {"bowl", 1}), "bowl", "1 - bowl", 1},
        {CatalogueFood({"g", 480}, {"bottle", 2}, true, "Drinks"), "bottle,g,oz,tsp,tbsp,cup,ml", "1 - bottle", 1},
        {CatalogueFood({"ml", 475}, {"", 0}, false, "Drinks"), "tsp,tbsp,cup,ml", "475 - ml", 1},
        // None of this drink's volumes can be worked out.
        {CatalogueFood({"can", 2}, {"", 0}, false, "Drinks"), "can", "2 - can", 1},
        {OwnFood({"Cups", 1.875f}), "cup,tsp,tbsp", "1 7/8 cup", 1},
        {OwnFood({"bar", 2}), "bar", "2 - bar", 1},
        {OwnFood({"", 3}), "", "3 - ", 1},
        {OwnFood({"g", -5}), "g", "1 - g", 1},
        {std::make_shared<Meal>(), "Serving", "1 - Serving", 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.band);
        const PortionScrollHandler& wheels = Open(expected.food);
        EXPECT_EQ(wheels.MeasurementUnitScroll->AllElementText().join(','), expected.units);
        EXPECT_EQ(Band(wheels), expected.band);
        EXPECT_NEAR(wheels.Portion(), expected.portion, 1e-5);
    }
}

TEST_F(PortionWheels, AnotherUnitShowsOneServingUntilANumberWasTurned)
{
    PortionScrollHandler& wheels = Open(Known("banana"));
    // No number has been turned, so the band shows one serving in the new unit: 118 g are about
    // 4.16 oz, and the nearest fraction is 1/8.
    Turn(wheels.MeasurementUnitScroll, "oz");
    EXPECT_EQ(Band(wheels), "4 1/8 oz");
    Turn(wheels.MeasurementUnitScroll, "g");
    EXPECT_EQ(Band(wheels), "118 - g");

    // From here the number is the user's own. 59 of 118 g is half a serving, and a change to
    // "medium" keeps the 59, which then means 59 servings.
    Turn(wheels.WholeNumberScroll, "59");
    EXPECT_FLOAT_EQ(wheels.Portion(), 0.5f);
    Turn(wheels.MeasurementUnitScroll, "medium");
    EXPECT_FLOAT_EQ(wheels.Portion(), 59);
}

TEST_F(PortionWheels, ALargeServingIsClampedOnlyOnTheWheels)
{
    User().SetUsesMetric(true);
    PortionScrollHandler& wheels = Open(OwnFood({"kg", 1.5f}));
    // The serving is 1500 g, more than the wheel's 999.
    Turn(wheels.MeasurementUnitScroll, "g");
    EXPECT_EQ(Band(wheels), "999 - g");
    // SetPortion takes an amount in the shown unit. 500 / 1500 is a third, so the true serving is
    // used and not the 999 on the wheel.
    wheels.SetPortion(500);
    EXPECT_FLOAT_EQ(wheels.Portion(), 1 / 3.0f);

    wheels.SetPortion(1500);
    PassTime(1);
    EXPECT_EQ(Band(wheels), "999 3/4 g");
    // One ounce is about 28.35 g, which is nearest to 28 1/3. The metric setting makes the wheels
    // open on grams.
    EXPECT_EQ(Band(Open(OwnFood({"oz", 1}))), "28 1/3 g");
}

TEST_F(PortionWheels, APresetIsLitUntilTheAmountChanges)
{
    PortionScrollHandler& wheels = Open(CatalogueFood({"g", 50}, {"slice", 3}));
    EXPECT_EQ(wheels.SelectedPreset(), 1);
    wheels.SetPortionByMultiplier(0.5f);
    PassTime(1);
    EXPECT_EQ(Band(wheels), "1 1/2 slice");
    EXPECT_EQ(wheels.SelectedPreset(), 0);
    // 1 3/4 of 3 slices is about 0.58 of a serving, which matches no preset, hence -1.
    Turn(wheels.FractionScroll, "3/4");
    EXPECT_EQ(wheels.SelectedPreset(), -1);
}

TEST_F(PortionWheels, TheAmountIsRightWhileAWheelStillMoves)
{
    PortionScrollHandler& wheels = Open(Known("banana"));
    wheels.SetPortion(2.75f);
    // Three frames are too few for the wheels to come to rest, so the amount must come from where
    // they are heading.
    StepFrames(3);
    EXPECT_FLOAT_EQ(wheels.Portion(), 2.75f);

    // A drag that has begun but moved just a little must not change the unit yet.
    wheels.MeasurementUnitScroll->OnBeginDrag();
    wheels.MeasurementUnitScroll->OnDrag(-20);
    EXPECT_EQ(wheels.MeasurementSelected(), "medium");
}

TEST_F(PortionWheels, ALastUnitThatIsNoLongerOfferedIsIgnored)
{
    // The banana offers neither unit, so the wheels fall back to the unit they open on by default.
    for (const char* unit : {"cup", "slice"}) {
        PortionUnits::SetLastUsed("banana", unit);
        EXPECT_EQ(Band(Open(Known("banana"))), "1 - medium");
    }
}

TEST_F(PortionWheels, WheelsOnTheirOwnOpenOnAnAvocadoAndReadOutWhatTheyShow)
{
    // No food is handed in. InitializeSelf finds one by its display name, which is why it fails
    // once the avocado is renamed below.
    PortionScrollHandler wheels;
    ASSERT_TRUE(wheels.InitializeSelf());
    EXPECT_EQ(wheels.PortionDisplayText + ' ' + wheels.PortionMeasurementText, "1 whole");
    Turn(wheels.FractionScroll, "1/2");
    EXPECT_EQ(wheels.PortionDisplayText + ' ' + wheels.PortionMeasurementText, "1.5 whole");
    // The number was turned, so it stays as it is.
    Turn(wheels.MeasurementUnitScroll, "g");
    EXPECT_EQ(wheels.PortionDisplayText + ' ' + wheels.PortionMeasurementText, "1.5 g");

    // Starting again drops the turned number and goes back to one serving.
    ASSERT_TRUE(wheels.InitializeSelf());
    EXPECT_NEAR(wheels.Portion(), 1, 1e-5);
    FoodDatabase::Instance->FindBaseFoodByName("Avocado")->SetDisplayName("Pear");
    EXPECT_FALSE(wheels.InitializeSelf());
}
