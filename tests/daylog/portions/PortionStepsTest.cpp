/*
 * Tests PortionSteps, the model behind the plus and minus buttons, the presets and the typed
 * amount, and ends with the panel that uses it. The portion is counted in servings throughout,
 * while the card and the typed text are in the shown unit. A held step goes on by itself until
 * Release is called.
 */
#include "daylog/portions/PortionPanelWindowV8.h"
#include "daylog/portions/PortionSandbox.h"

class PortionStepsTest : public PortionSandbox {
protected:
    void SetUp() override { StartDiet(); }

    static QString Card(const PortionSteps& steps)
    {
        return steps.AmountText() + ' ' + steps.UnitText() + ' ' + steps.OtherUnitText();
    }

    // Gathers the labels of the lit presets, so an empty list means that none is lit.
    static QStringList Selected(const PortionSteps& steps)
    {
        QStringList labels;
        for (const QVariant& preset : steps.Presets())
            if (preset.toMap()["selected"].toBool())
                labels << preset.toMap()["label"].toString();
        return labels;
    }
};

TEST_F(PortionStepsTest, PresetsLightWithinATolerationAndTheStepsStayBetweenNothingAnd999)
{
    PortionSteps steps;
    steps.SetFood(CatalogueFood({"g", 1}, {}));
    // The preset "1/3" answers to 0.33 and not to the exact third: 0.3295 is 0.0005 away and
    // lights it, while 0.3315 is 0.0015 away and doesn't, though it is nearer to 1/3.
    const std::pair<float, QStringList> presets[] = {
        {0.3295f, {"1/3"}}, {0.3315f, {}}, {0.66f, {"2/3"}}, {1, {"1"}}, {2.5f, {}}};
    for (const auto& [portion, lit] : presets) {
        steps.SetPortionByButton(portion);
        EXPECT_EQ(Selected(steps), lit) << portion;
    }

    steps.AddPortionAmount(5000);
    // Ends the hold that AddPortionAmount began, or the step would repeat as time passes.
    steps.Release();
    EXPECT_EQ(steps.Portion(), 999);
    steps.SubtractPortionAmount(5000);
    steps.Release();
    EXPECT_EQ(steps.Portion(), 0);
}

TEST_F(PortionStepsTest, AHeldStepRepeatsUntilReleased)
{
    PortionSteps steps;
    steps.SetFood(CatalogueFood({"g", 1}, {}));
    // The first step is taken at once, from the one serving that SetFood starts on.
    steps.AddPortionAmount(0.1f);
    EXPECT_FLOAT_EQ(steps.Portion(), 1.1f);
    PassTime(0.4);
    EXPECT_FLOAT_EQ(steps.Portion(), 1.1f) << "the first repeat waits half a second";
    // One second has now passed, so the repeats have had about half a second to run.
    PassTime(0.6);
    const float held = steps.Portion();
    EXPECT_GT(held, 1.5f);
    steps.Release();
    PassTime(1);
    EXPECT_EQ(steps.Portion(), held);
}

TEST_F(PortionStepsTest, TheCardShowsTheServingUnitAndMillilitresInMillilitreMode)
{
    PortionSteps steps;
    const FoodPtr milk = CatalogueFood({"g", 240}, {"cup", 1}, true);
    steps.SetFood(milk);
    User().SetUsesMLVolume(false);
    // Two servings read as 2 x 1 cup, as 2 x 236.588 = 473 ML, or as 2 x 240 = 480 g. Changing the
    // unit leaves the portion at 2.
    steps.SetPortionByButton(2);
    EXPECT_EQ(Card(steps), "2 cup (g)");
    EXPECT_TRUE(steps.IsSwapShown());
    User().SetUsesMLVolume(true);
    EXPECT_EQ(Card(steps), "473 ML (g)");
    steps.ToggleServingType();
    EXPECT_EQ(Card(steps), "480 g (ML)");

    // Both spellings of the ounce are shown as "oz".
    steps.SetFood(CatalogueFood({"onz", 1}, {"alt_OZ", 2}));
    EXPECT_EQ(steps.UnitText() + ' ' + steps.OtherUnitText(), "oz (oz)");
    steps.SetFood(OwnFood({"", 1}));
    EXPECT_EQ(steps.UnitText() + ' ' + steps.OtherUnitText(), "--- (---)");
    EXPECT_FALSE(steps.IsSwapShown());
}

TEST_F(PortionStepsTest, TypedAmountsAreOfTheUnitAndAnEmptyLineStartsAgain)
{
    PortionSteps steps;
    // A serving is 2 slices, so a typed amount is halved: ",5" is half a slice and gives 0.25.
    // "99999" would give 49999.5 and is held at 999.
    steps.SetFood(CatalogueFood({"slice", 2}, {}));
    steps.ChangePortionTap();
    const std::pair<const char*, float> typed[] = {
        {".5", 0.25f}, {",5", 0.25f}, {"1,5", 0.75f}, {"3.", 1.5f}, {"99999", 999}};
    for (const auto& [text, portion] : typed) {
        EXPECT_TRUE(steps.TypePortion(text)) << text;
        EXPECT_FLOAT_EQ(steps.Portion(), portion) << text;
    }
    for (const char* text : {"-1", "1e3", "1.2.3", "abc", " 4"})
        EXPECT_FALSE(steps.TypePortion(text)) << text;
    steps.FinishTyping();
    EXPECT_EQ(steps.Portion(), 1) << "nothing was left typed";
    EXPECT_FALSE(steps.IsTyping());

    User().SetUsesMLVolume(true);
    steps.SetFood(CatalogueFood({"g", 240}, {"cup", 1}, true));
    steps.ChangePortionTap();
    // 473.176 ml are two cups of 236.588 ml, which makes two servings.
    steps.TypePortion("473.176");
    steps.FinishTyping();
    EXPECT_FLOAT_EQ(steps.Portion(), 2) << "millilitres are typed";
}

TEST_F(PortionStepsTest, TheOldPanelMeasuresNetCarbsAgainstWhatIsLeft)
{
    auto food = std::make_shared<BaseFood>();
    food->SetServingSizeWeight(100);
    food->SetServingSizeLabelWeight("g");
    food->SetCarbs(50);
    food->SetFiber(30);
    User().SetUsesNetCarbs(true);
    auto* panel = Stack().Push<PortionPanelWindowV8>();
    panel->SetUpPortionWindow(food);
    // Keeps the first portion below above half a serving, so the comparison means something.
    ASSERT_GT(User().CarbsLeft(), 20);
    // A serving has 50 - 30 = 20 g net, so half a serving is 10 g either side of the limit. With
    // 100 g left, 4.5 servings take 90 g and 5.5 take 110 g.
    panel->Steps->SetPortionByButton(User().CarbsLeft() / 20.f - 0.5f);
    EXPECT_FALSE(panel->Carbs().Warning) << "20 g net a serving fit";
    panel->Steps->SetPortionByButton(User().CarbsLeft() / 20.f + 0.5f);
    EXPECT_TRUE(panel->Carbs().Warning);
    EXPECT_FALSE(panel->IsFiberShown());
}
