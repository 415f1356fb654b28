/*
 * Pins the numbers that the nutrition calculator and the body units produce: energy needs, months
 * to a goal, daily goals, conversion tables and fractions. Tables are flattened to one line of
 * text, so a single comparison covers the units, their order and their rounding. The calculations
 * that depend on the user read the profile, so those tests start the app and set the birth year or
 * the metric choice first.
 */
#include "model/food/Calculator.h"
#include "base/Numbers.h"
#include "support/ModelSandbox.h"

namespace {

using Calc = Nutrition::Calculator;
using Plans = Nutrition::DietTemplateDatabase;
using Exercise = Nutrition::ExerciseType;

// Weights come before volumes, each in the order of its container, with at most two decimals. Half
// a pound and half a cup read "0.5lbs" and "0.5cup".
QString TableText(const Nutrition::MeasurementConversionInfo& table)
{
    QStringList amounts;
    for (const auto& [unit, amount] : table.Weights)
        amounts << FormatNumber(amount, u"0.##") + Calc::ConverWeightEnumToString(unit);
    for (const auto& [unit, amount] : table.Volumes)
        amounts << FormatNumber(amount, u"0.##") + Calc::ConvertVolumeEnumToString(unit);
    return amounts.join(u' ');
}

// The weight label may also hold a volume or a count, such as "ml" or "bars"; the tables have to
// sort that out from the text.
FoodPtr FoodServedAs(const QString& category, float weight, const QString& weightLabel, float volume,
                     const QString& volumeLabel)
{
    auto food = std::make_shared<BaseFood>();
    food->SetCategory(category);
    food->SetServingSizeWeight(weight);
    food->SetServingSizeLabelWeight(weightLabel);
    food->SetServingSizeVolume(volume);
    food->SetServingSizeLabelVolume(volumeLabel);
    return food;
}

} // namespace

using CalculatorTest = ModelSandbox;

TEST_F(CalculatorTest, WorksOutEnergyFromTheBody)
{
    EXPECT_EQ(Calc::CalculateBMR(150, 65, 30, false), 1400);
    EXPECT_EQ(Calc::CalculateBMR(150, 65, 30, true), 1550);
    EXPECT_EQ(Calc::CalculateBMR(140, 65, 30, false), 1350);

    StartOnline();
    // GetCalorieGoal has no parameter for the age, so it depends on the birth year in the profile.
    User().SetBirthYear(1996);
    EXPECT_EQ(Calc::GetCalorieGoal(150, 140, 65, Exercise::Light), 1586);
    EXPECT_EQ(Calc::GetCalorieGoal(110, 95, 58, Exercise::None), 1200);
    User().SetBirthYear(1986);
    EXPECT_EQ(Calc::GetCalorieGoal(200, 170, 70, Exercise::Moderate), 1800);
}

TEST_F(CalculatorTest, CountsTheMonthsToAGoal)
{
    EXPECT_EQ(Calc::GetMonthsToGoal(200, 70, 40, 170, 0.8f), 5);
    // Five pounds still take 1 month; a goal that is not yet reached does not round down to 0.
    EXPECT_EQ(Calc::GetMonthsToGoal(200, 70, 40, 195, 0.8f), 1);
    EXPECT_EQ(Calc::GetMonthsToGoal(130, 64, 25, 150, 2), 10) << "two pounds a month at most";
    // -1 means that the intake does not lead to the goal: the factor 2 gains the 20 pounds in ten
    // months, while 1.1 never does.
    EXPECT_EQ(Calc::GetMonthsToGoal(130, 64, 25, 150, 1.1f), -1);
    EXPECT_EQ(Calc::GetMonthsToGoal(200, 70, 40, 170, 1939 / 1500.0f), -1) << "intake equals maintenance";
}

TEST_F(CalculatorTest, FillsGoalsFromThePlansInSinglePrecision)
{
    StartOnline();
    User().SetBirthYear(1986);
    // Writes each goal as name, days, calories and then carbs/fat/protein/fiber in grams, so that
    // one string checks a whole plan.
    const auto goalsOf = [](const Nutrition::DietTemplate& plan, float adjust) {
        QStringList goals;
        for (const auto& goalTemplate : plan.NutritionGoals) {
            NutritionGoal goal;
            Calc::SetupNutritionGoal(goal, goalTemplate, 200, 170, 70, Exercise::Moderate, adjust);
            goals << QString("%1 %2 %3 %4/%5/%6/%7")
                         .arg(goal.DisplayName(), goal.ScheduledDays())
                         .arg(goal.CalorieGoal())
                         .arg(goal.CarbGoal())
                         .arg(goal.FatGoal())
                         .arg(goal.ProteinGoal())
                         .arg(goal.FiberGoal());
        }
        return goals.join(", ");
    };
    // The grams add up to the calories at 4 per gram of carbs and protein and 9 per gram of fat:
    // 88 + 1080 + 632 = 1800.
    EXPECT_EQ(goalsOf(Plans::Zolvi, 1), "Daily Goal 1111111 1800 22/120/158/11");
    EXPECT_EQ(goalsOf(Plans::CreateFromType(Nutrition::DietTemplateType(7)), 1),
              "Daily Goal 1111111 1800 180/40/180/30");
    // The factor lifts the 1800 calories to a mean of 2000, and the week keeps that mean: 5 * 1900
    // + 2 * 2250 = 14000 = 7 * 2000.
    EXPECT_EQ(goalsOf(Plans::WeekendBreak, 2000 / 1800.0f),
              "Weekday 1111100 1900 190/42/190/30, Weekend 0000011 2250 225/50/225/30");
    // The second goal is filled in like the first although it is scheduled on no day.
    EXPECT_EQ(goalsOf(Plans::CreateFromType(Nutrition::DietTemplateType::CutBulk), 2000 / 1800.0f),
              "Cut 1111111 1600 160/36/200/30, Bulk 0000000 2000 175/33/250/30");
}

TEST_F(CalculatorTest, TabulatesAServingOfAFood)
{
    // The amount without a unit is the food's own.
    const std::tuple<FoodPtr, bool, QString> cases[]{
        {FoodServedAs("Fruit", 100, "g", 2, "slice"), false, "100g 3.53oz 0.22lbs 0.1kg 2"},
        {FoodServedAs("Fruit", 100, "G", 0.5f, "cups"), false, "100g 3.53oz 0.22lbs 0.1kg -1 24tsp 8tbsp 0.5cup"},
        {FoodServedAs("Fruit", 100, "g", 0.5f, "cup"), true, "100g 3.53oz -1 24tsp 8tbsp 0.5cup 118.29ml"},
        {FoodServedAs("Snacks", 3, "bars", 1, ""), false, "3"},
        {FoodServedAs("Sauce", 59.147f, "ml", 1, "tsp"), false, "-1 12tsp 4tbsp 0.25cup 59.15ml"},
        {FoodServedAs("Drinks", 8, "oz", 3, "glass"), true, "226.8g 8oz 1 48tsp 16tbsp 1cup 236.59ml"},
        {FoodServedAs("drinks", 330, "ml", 1, ""), true, "1 66.95tsp 22.32tbsp 1.39cup 330ml"},
        {nullptr, false, ""},
    };
    // In the "cups" rows -1 stands in place of the food's own amount, because the serving is
    // already in a unit of the table. Forcing millilitres adds the "ml" entry and drops pounds and
    // kilograms. A missing food gives an empty table.
    for (const auto& [food, forceML, expected] : cases)
        EXPECT_EQ(TableText(Calc::GetAllPossibleConversions(food.get(), forceML, false)), expected);
}

TEST_F(CalculatorTest, TabulatesAnAmountOfOneLabel)
{
    // Labels are matched without regard to case or outer spaces. Ounces count as weight, 8oz being
    // 0.5lbs, until millilitres are forced; then the same 8 also fill 1cup. An unknown label keeps
    // only its own amount.
    const std::tuple<QString, bool, QString> cases[]{
        {" oz ", false, "226.8g 8oz 0.5lbs 0.23kg 8"},
        {"oz", true, "226.8g 8oz 1 48tsp 16tbsp 1cup 236.59ml"},
        {"tbsp", false, "-1 24tsp 8tbsp 0.5cup"},
        {"ML", false, "-1 1.62tsp 0.54tbsp 0.03cup 8ml"},
        {"slice", true, "8"},
    };
    for (const auto& [label, forceML, expected] : cases)
        EXPECT_EQ(TableText(Calc::GetAllPossibleConversions(label, 8, forceML, false)), expected);
}

TEST_F(CalculatorTest, ClampsTablesOnlyWhereAsked)
{
    const FoodPtr pot = FoodServedAs("Misc.", 1500, "g", 6, "cup");
    // In this overload the second argument forces millilitres and the third caps amounts at 999.
    EXPECT_EQ(Calc::GetAllPossibleConversions(pot.get(), false, true).AmountIn("g"), 999);

    const auto whole = Calc::GetAllPossibleConversions(pot.get(), false, false);
    EXPECT_EQ(whole.AmountIn("g"), 1500);
    EXPECT_EQ(whole.AmountIn("cups"), 6);
    // A unit that the table lacks reads as 0, and so does "ml" when it was not forced.
    EXPECT_EQ(whole.AmountIn("slice"), 0);
    EXPECT_EQ(whole.AmountIn("ml"), 0);

    // A float as second argument selects the overload that scales by a portion, where the third
    // argument forces millilitres. Half of 1500g is 750g, and half of 6 cups is 3.
    EXPECT_EQ(TableText(Calc::GetAllPossibleConversions(pot.get(), 0.5f, true)),
              "750g 26.46oz 0 144tsp 48tbsp 3cup 709.76ml");
    // The scaled table is capped without being asked: 3000g becomes 999.
    EXPECT_EQ(Calc::GetAllPossibleConversions(pot.get(), 2.0f, false).AmountIn("g"), 999);
    EXPECT_TRUE(Calc::GetAllPossibleConversions(pot.get(), 0.0f, false).IsEmpty());
}

TEST_F(CalculatorTest, ConvertsFractions)
{
    // Only the part above the next lower whole number is converted, so -0.25 gives 3/4. It is cut
    // to hundredths and then reduced: 2.29 is stored slightly too low, leaving 28/100, which is
    // 7/25.
    const std::pair<float, QString> cases[]{{3, "-"},        {1.5f, "1/2"},      {-0.25f, "3/4"},
                                            {2.29f, "7/25"}, {0.333f, "33/100"}, {0.005f, "0/1"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Calc::DecimalToFraction(value), text);

    EXPECT_EQ(Calc::FractionToDecimal("7/8"), 0.875f);
    // -1 marks text that is no fraction, including the "-" that DecimalToFraction returns for a
    // whole number.
    for (const char* text : {"-", "1/2/3", "a/2", "1/0"})
        EXPECT_EQ(Calc::FractionToDecimal(text), -1) << text;
}

TEST_F(CalculatorTest, BodyUnitsFollowTheUsersChoiceAtOnce)
{
    StartOnline();
    EXPECT_EQ(BodyUnits::LbsToLocalString(150), "150 Lbs");
    EXPECT_EQ(BodyUnits::MilesToLocalString(3.1f), "3.1 miles");
    EXPECT_FLOAT_EQ(BodyUnits::KGToLocal(10), 22.0462f);
    EXPECT_EQ(BodyUnits::LocalToInches(68), 68);

    // The choice takes effect on the next call, with no restart in between.
    User().SetUsesMetric(true);
    EXPECT_EQ(BodyUnits::LbsToLocalString(150), "68 KG");
    EXPECT_EQ(BodyUnits::MilesToLocalString(3.1f), "4.99 km");
    EXPECT_EQ(BodyUnits::KGToLocal(10), 10);
    EXPECT_FLOAT_EQ(BodyUnits::LocalToInches(100), 39.3701f);
    // Two conversions in floating point need not return exactly the starting value, hence the
    // tolerance.
    EXPECT_NEAR(BodyUnits::LocalToPounds(BodyUnits::LbsToLocal(150)), 150, 0.001);
    EXPECT_NEAR(BodyUnits::LocalToMiles(BodyUnits::MilesToLocal(10)), 10, 0.001);
}

TEST(BodyUnits, TheMetabolicRateLandsOnFiftiesAndDependsOnSex)
{
    EXPECT_EQ(BodyUnits::CalculateBMR(150, 68, 30, true), 1600);
    EXPECT_EQ(BodyUnits::CalculateBMR(150, 68, 30, false), 1450);
    // Zero input leaves only the constant of the formula, and the negative result is passed on
    // instead of being raised to 0.
    EXPECT_EQ(BodyUnits::CalculateBMR(0, 0, 0, false), -150);
}
