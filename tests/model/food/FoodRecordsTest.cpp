/*
 * Tests single food records, meals and diary entries, all offline. Records are read through
 * getters that repair odd stored values. An EatenFood holds only an id, a portion and labels, and
 * looks its food up when asked for calories; meals store such entries as text and sum them. Foods
 * are therefore stored in the database before an entry or a meal refers to them.
 */
#include "backend/services/IconManager.h"
#include "base/Clock.h"
#include "model/diary/BinaryNode.h"
#include "support/ModelSandbox.h"
#include "support/SignalCount.h"

class FoodRecordsTest : public ModelSandbox {
protected:
    void SetUp() override { StartOffline(); }
};

TEST_F(FoodRecordsTest, StoredOdditiesReadAsUsableValues)
{
    BaseFood food;
    food.Set("DisplayName", "  Ham ");
    food.Set("Category", "Meat");
    food.Set("Fiber", "");
    food.Set("ServingSizeWeight", 0.0f);
    food.Set("ServingSizeVolume", "some");
    EXPECT_EQ(food.DisplayName(), "Ham");
    EXPECT_EQ(food.Category(), "Protein");
    EXPECT_EQ(food.Fiber(), 0);
    // Neither a stored 0 nor text is a usable serving size, so both read as 1.
    EXPECT_EQ(food.ServingSizeWeight(), 1);
    EXPECT_EQ(food.ServingSizeVolume(), 1);

    BaseFood namesake;
    namesake.SetDisplayName("Ham");
    EXPECT_TRUE(namesake.ServingTypePrefIsWeight());
    // The preference is shared by the two records named "Ham": set on one, it is read from the
    // other.
    food.SetServingTypePrefIsWeight(false);
    EXPECT_FALSE(namesake.ServingTypePrefIsWeight());
}

TEST_F(FoodRecordsTest, PortionsAreAlsoGivenInGrams)
{
    BaseFood food;
    // Two ounces are 56.7 g, shown as 57. A serving already in grams gets no addition.
    const std::pair<QString, QString> cases[]{{"OZ", " (57g)"}, {"tsp", " (10g)"}, {"cups", " (450g)"}, {"g", ""}};
    for (const auto& [label, text] : cases) {
        food.SetServingSizeLabelWeight(label);
        EXPECT_EQ(food.GetGramsPortionString(2, true), text);
    }
    food.SetServingSizeLabelVolume("alt_oz");
    EXPECT_EQ(food.GetGramsPortionString(1, false), "");

    CustomFood own;
    own.SetServingSizeWeight(100);
    own.SetServingSizeLabelWeight("g");
    EXPECT_EQ(own.ServingSizeVolume(), 3.5f);
    EXPECT_FALSE(own.ServingTypePrefIsWeight());
    // The volume comes from the 100 g as 3.5 ounces, already rounded. Converted back that is 99.2
    // g, hence 99 and not 100.
    EXPECT_EQ(own.GetGramsPortionString(1, false), " (99g)");
    own.SetServingSizeLabelWeight("ONZ");
    EXPECT_EQ(own.ServingSizeLabelWeight(), "oz");
    EXPECT_EQ(own.ServingSizeLabelVolume(), "");
}

TEST_F(FoodRecordsTest, AScannedFoodKeepsItsSugarAlcoholThroughEveryCopy)
{
    CustomFood scanned;
    scanned.SetUPC("049000028911");
    scanned.SetCalories(120);
    scanned.SetCarbs(10.5f);
    scanned.SetFat(0.5f);
    scanned.SetFiber(2);
    scanned.SetSugarAlcohol(5);

    const auto branded = std::make_shared<BrandedFood>(scanned);
    EXPECT_EQ(branded->UniqueID(), "049000028911");
    // The nutrients are joined without separators and without a leading zero: 120, 10.5, .5, .0
    // and 2.0. The sugar alcohol of 5 has no part in it.
    EXPECT_EQ(branded->Fingerprint(), "12010.5.5.02.0");
    const CustomFood copy(branded);
    // 10.5 carbs less 2 fiber less 5 sugar alcohol leave 3.5.
    EXPECT_EQ(copy.NetCarbs(), 3.5f);
    EXPECT_NE(copy.UniqueID(), branded->UniqueID());
    EXPECT_TRUE(copy.IsPrivate());

    branded->SetSugarAlcohol(20);
    // The subtraction would give -11.5; net carbs stop at 0.
    EXPECT_EQ(branded->NetCarbs(), 0);
    branded->SetIsDeleted(true);
    EXPECT_FALSE(branded->IsDeleted());
}

TEST_F(FoodRecordsTest, ACustomFoodIsFlaggedButNeverDeleted)
{
    const CustomFoodPtr soup = StoreFood("Soup", 90);
    SignalCount removed(soup.get(), &BaseFood::removed);
    SignalCount updated(soup.get(), &BaseFood::updated);
    soup->SetIsDeleted(true);
    soup->SetDirty(true);
    soup->Delete();
    // Setting the flag, marking the record dirty and deleting it together announce the removal
    // once, not once per step.
    EXPECT_EQ(removed.count, 1);
    EXPECT_EQ(updated.count, 1);

    StartOffline();
    EXPECT_TRUE(Foods().CustomFoods().empty());
    EXPECT_EQ(EatenFood(soup->ID(), 1).Calories(), 90) << "earlier days still count it";
}

TEST_F(FoodRecordsTest, PicturesComeFromTheIdTheNameOrTheUpload)
{
    const FoodPtr banana = Foods().GetObject("banana");
    EXPECT_EQ(banana->IconSprite().Name(), "banana");
    // The copy has an id of its own, so it finds the picture by the name.
    EXPECT_EQ(CustomFood(banana).IconSprite(), banana->IconSprite());

    const auto own = std::make_shared<CustomFood>();
    EXPECT_EQ(own->IconSprite(), IconManager::Instance->DefaultSprite);
    QImage photo(4, 2, QImage::Format_RGB32);
    photo.fill(Qt::red);
    own->SetIcon(std::make_shared<CloudFileReference>("icon", photo));
    EXPECT_EQ(CustomFood(own).IconSprite().Texture().size(), photo.size());
    own->SetIsDeleted(true);
    EXPECT_EQ(own->IconSprite(), IconManager::Instance->DefaultSprite);
}

TEST_F(FoodRecordsTest, AnEntryScalesItsFoodAndCountsNothingWithoutIt)
{
    EatenFood entry(StoreFood("Bar", 125, 3.333f), 0.5f, "OZ");
    EXPECT_TRUE(entry.UsedServingWeight);
    // Half of 125 is 62.5, which goes to 62.
    EXPECT_EQ(entry.Calories(), 62) << "halves go to the even neighbour";
    EXPECT_EQ(entry.Fat(), 1.67f);
    EXPECT_EQ(entry.ConvertPortionToFraction(), "1/2");
    EXPECT_FALSE(EatenFood(entry.Food(), 1, "cup").UsedServingWeight);

    entry.FoodID = "gone";
    EXPECT_EQ(entry.DisplayName(), "Unknown");
    EXPECT_EQ(entry.Calories(), 0);
    EXPECT_EQ(entry.Fat(), 0);
}

TEST_F(FoodRecordsTest, AnEntrySurvivesStorageWhateverTheLocale)
{
    // The id "012" and the label "0,5" look like numbers but must return as the same text, and a
    // third has no short decimal form. Writing under a locale with a decimal comma must not change
    // any of them.
    EatenFood entry("012", 1 / 3.0f);
    entry.Group = "3:meal";
    entry.MealLabel = "Frühstück";
    entry.MeasurementLabel = "0,5";
    entry.UsedServingWeight = false;
    Clock::SetLocale(QLocale("de_DE"));
    const QString stored = entry.Serialize();
    Clock::SetLocale(QLocale("en_US"));
    EXPECT_TRUE(EatenFood::DeSerialize(stored) == entry);
    EXPECT_EQ(BinaryNode::FromBase64(stored)->Keys().join(u' '),
              "FoodID Portion MealLabel InstanceID Expanded UsedServingWeight MeasurementLabel Group");

    const auto bare = EatenFood::DeSerialize("AgIAAAAGRm9vZElEAwNhYmMHUG9ydGlvbgcAAAA/");
    ASSERT_TRUE(bare);
    // An entry with only an id and a portion is valid: it receives a new instance id and counts as
    // expanded.
    EXPECT_EQ(bare->Portion, 0.5f);
    EXPECT_EQ(bare->InstanceID.size(), 36);
    EXPECT_TRUE(bare->Expanded());
    // Valid data that is not an object gives an entry without a food, whereas data that is cut off
    // gives no entry at all.
    EXPECT_EQ(EatenFood::DeSerialize(BinaryNode(5).ToBase64()).value().FoodID, "");
    EXPECT_FALSE(EatenFood::DeSerialize(stored.left(20)));
}

TEST_F(FoodRecordsTest, AMealIsOneServingOfItsParts)
{
    const MealPtr meal = StoreMeal("Bowl", {StoreFood("Rice", 250, 4), StoreFood("Beans", 251, 6)});
    meal->AddFood(EatenFood("gone", 1));
    meal->SetNumberOfServings(2);
    meal->SetCalories(5);
    // The parts add up to 501, and half of that is 250.5. The missing food adds nothing, and the 5
    // set above is ignored because a meal takes its calories from its parts.
    EXPECT_EQ(meal->Calories(), 250) << "cut, not rounded";
    EXPECT_EQ(meal->Fat(), 5);
    meal->SetNumberOfServings(0);
    // Zero servings count as one, which avoids a division by zero.
    EXPECT_EQ(meal->Calories(), 501);
}

TEST_F(FoodRecordsTest, EditingAMealKeepsThePartsThatCannotBeRead)
{
    const MealPtr meal = StoreMeal("Bowl", {StoreFood("Rice", 200), StoreFood("Beans", 100)});
    // The unreadable entry comes first, so positions in GetFoods and in FoodList differ by one. An
    // edit has to find its part by the entry itself and leave the rest of the list alone.
    meal->SetFoodList(QStringList{"?unreadable"} + meal->FoodList());
    std::vector<EatenFood> parts = meal->GetFoods();
    ASSERT_EQ(parts.size(), 2u);

    parts[1].Portion = 3;
    meal->UpdateFood(parts[1]);
    EXPECT_EQ(meal->Calories(), 500);
    meal->RemoveFood(parts[0]);
    EXPECT_EQ(meal->Calories(), 300);
    EXPECT_EQ(meal->FoodList(), (QStringList{"?unreadable", parts[1].Serialize()}));
}

TEST_F(FoodRecordsTest, MealsThatHoldEachOtherAreSummedOnce)
{
    const MealPtr inner = StoreMeal("Inner", {StoreFood("Rice", 100)});
    const MealPtr outer = StoreMeal("Outer", {inner, inner, StoreFood("Beans", 30)});
    EXPECT_FALSE(inner->ContainsFood(outer->ID()));
    inner->AddFood(EatenFood(outer));
    inner->AddFood(EatenFood(inner));

    // A meal met again inside itself adds nothing. Outer counts Rice for each of its two Inner
    // entries, 100 + 100 + 30. Inner counts its own Rice and the 30 of Outer.
    EXPECT_EQ(outer->Calories(), 230);
    EXPECT_EQ(inner->Calories(), 130);
    EXPECT_TRUE(outer->ContainsFood(Foods().FindByName("Rice")->ID()));
    // The search has to come to an end although the two meals contain each other.
    EXPECT_FALSE(outer->ContainsFood("banana"));

    // Followed to the end, this would be a million million sums.
    MealPtr doubled = StoreMeal("Start", {});
    for (int depth = 0; depth < 40; ++depth)
        doubled = StoreMeal("Doubled", {doubled, doubled});
    // Each level doubles the paths, 2 to the power of 40 in all, so the test finishes only if the
    // sum of a meal is reused. The innermost meal is empty, hence 0.
    EXPECT_EQ(doubled->Calories(), 0);
}
