/*
 * Checks the calorie estimate and the macro percentages of the calculator, which is set through
 * its public fields and read back as the texts it shows. The fields do not take effect until
 * UpdateCalories is called.
 */
#include "shell/wizard/BMRCalculator.h"

#include "support/Sandbox.h"

namespace {

using BMRCalculatorTest = Sandbox;

TEST_F(BMRCalculatorTest, TheRateIsRoundedDownToHundreds)
{
    struct Case {
        bool male, metric;
        QString weight;
        float feet, age;
        QString expected;
    };
    BMRCalculator& calculator = *Make<BMRCalculator>();
    // Metric changes the unit of the weight; the height stays in decimal feet, so 5.75 is 5 feet
    // 9. An empty or unreadable weight still gives a figure, and the last case gives an empty
    // text.
    for (const Case& c : {Case{true, false, "180", 5.75f, 40, "1700 CALORIES"},
                          {false, false, "180", 5.75f, 40, "1500 CALORIES"},
                          {true, true, "80", 5.75f, 40, "1700 CALORIES"},
                          {false, true, "", 5, 90, "700 CALORIES"},
                          {true, false, "heavy", 6, 20, "700 CALORIES"},
                          {false, false, "1", 2, 90, ""}}) {
        calculator.Male = c.male;
        calculator.Metric = c.metric;
        calculator.GoalWeight = c.weight;
        calculator.HeightSlider = c.feet;
        calculator.AgeSlider = c.age;
        calculator.UpdateCalories();
        EXPECT_EQ(calculator.CalorieGoalText(), c.expected);
    }
}

TEST_F(BMRCalculatorTest, FatGivesWayBeforeProtein)
{
    BMRCalculator& calculator = *Make<BMRCalculator>();
    const auto shown = [&] { return QVariant(calculator.PercentLabels().values()).toStringList().join(", "); };
    calculator.PercentChanged("carbs", 50);
    EXPECT_EQ(shown(), "Carbs 50%, Fat 20%, Protein 30%");
    calculator.PercentChanged("carbs", 90);
    // Each change starts from the result of the one before. Carbs need 40 more: fat gives its 20,
    // and protein the other 20 of its 30.
    EXPECT_EQ(shown(), "Carbs 90%, Fat 0%, Protein 10%");
    calculator.PercentChanged("fat", 30);
    // Fat now takes 30: protein gives its last 10 and carbs the remaining 20, so the sum stays
    // 100.
    EXPECT_EQ(shown(), "Carbs 70%, Fat 30%, Protein 0%");
}

} // namespace
