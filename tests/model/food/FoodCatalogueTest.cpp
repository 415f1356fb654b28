/*
 * Checks the packaged foods one by one for data that the app can show, look up and convert. The
 * serving is compared with the conversion table, and the calories with the nutrients. A new
 * catalogue entry has to pass all of these rules.
 */
#include "model/food/FoodCatalogue.h"
#include "model/food/Calculator.h"
#include "support/ModelSandbox.h"

using FoodCatalogueTest = ModelSandbox;

TEST_F(FoodCatalogueTest, EveryFoodCanBeShownMeasuredAndTrusted)
{
    StartOffline();
    const QStringList categories{"Carbs", "Fats",  "Protein", "Dairy",  "Dessert", "Drinks",
                                 "Fruit", "Misc.", "Sauce",   "Snacks", "Veggies"};
    // Alcohol has calories that are in no macronutrient.
    const QRegularExpression alcoholic("beer|wine|champagne|whiskey|vodka|cocktail|martini|sake");
    // The lookahead also rejects ids that begin with "quick".
    const QRegularExpression wellFormed("^(?!quick)[a-z][a-z0-9_]*$");

    QSet<QString> ids;
    for (const FoodPtr& food : LoadPackagedFoods()) {
        const QString id = food->ID();
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(wellFormed.match(id).hasMatch());
        EXPECT_FALSE(ids.contains(id));
        ids.insert(id);
        EXPECT_EQ(Foods().FindBaseFoodByName(food->DisplayName())->ID(), id) << "names are unique";
        EXPECT_TRUE(categories.contains(food->Category()));
        EXPECT_EQ(food->IconSprite().Name(), id);
        EXPECT_FALSE(food->IconSprite().Texture().isNull());

        const auto table = Nutrition::Calculator::GetAllPossibleConversions(food.get(), food->IsDrink(), false);
        EXPECT_EQ(food->ServingSizeLabelWeight(), "g");
        EXPECT_NE(food->ServingSizeLabelVolume(), "");
        // A unit missing from the table reads as 0, so a wrong volume label fails here too.
        EXPECT_NEAR(table.AmountIn(food->ServingSizeLabelVolume()), food->ServingSizeVolume(),
                    0.1 * food->ServingSizeVolume());
        // The nutrients cannot weigh more than the serving; 0.1 g is left for rounding.
        EXPECT_LE(food->Fat() + food->Carbs() + food->Protein(), table.AmountIn("g") + 0.1f);
        EXPECT_LE(food->Fiber(), food->Carbs());

        // Carbs and protein give 4 calories per gram and fat gives 9. With 15 g of the former and
        // 2 g of fat the energy is 78, and the label may differ by 0.2 * 78 + 8 = 23.6.
        const float energy = 4 * (food->Carbs() + food->Protein()) + 9 * food->Fat();
        if (!alcoholic.match(id).hasMatch()) {
            EXPECT_NEAR(food->Calories(), energy, 0.2 * energy + 8);
        }
    }
    // The loop would pass on an empty list, so the number of foods is checked as well.
    EXPECT_GE(ids.size(), 250);
    for (const char* name : {"Avocado", "Banana", "Egg"})
        EXPECT_TRUE(Foods().FindBaseFoodByName(name)) << name;
}
