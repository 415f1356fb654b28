/*
 * Checks the window in which a user picks one of several nutrition cards, from loading the results
 * to the editor that opens on the chosen food. Each test pushes the chooser on the shared window
 * stack, loads foods into it and then accepts, scrolls or taps a card. Some tests call the chooser
 * directly, while those that need layout or input go through the driver and let it settle before
 * reading the counter. Loops return the stack to its default first, so that windows of an earlier
 * pass cannot be mistaken for the current ones.
 */
#include "base/AppInfo.h"
#include "catalogue/nutrition/NutritionSandbox.h"
#include "driver/Items.h"
#include "ui/dialogs/StringPopup.h"

#include <QCoreApplication>
#include <QDir>
#include <QWheelEvent>

class VerifyNutrition : public NutritionSandbox {
protected:
    static VerifyNutritionWindow& OpenChooser()
    {
        auto* chooser = Stack().Push<VerifyNutritionWindow>();
        PassTime(0.5);
        return *chooser;
    }

    // Gives the cards in row order; the blank card gets a fixed placeholder, so its place in the
    // row can be compared too.
    static QStringList Names(const VerifyNutritionWindow& chooser)
    {
        QStringList names;
        for (const NutritionCardButton* card : chooser.Cards()->All())
            names.append(card->IsBlank() ? QString("(blank)") : card->Label()->Name());
        return names;
    }
};

// The twin has the same facts as the first food and differs in name alone, yet it gets no card.
// The three that remain are given 0, 1 and 2 confirmations by their place in the results.
TEST_F(VerifyNutrition, ABarcodesFoodsDropTwinsAndKeepTheirOrderByRaisedConfirmations)
{
    StartDiet();
    const auto first = MakeFood<BrandedFood>("First", {.calories = 100});
    const auto twin = MakeFood<BrandedFood>("Twin of first", {.calories = 100});
    const auto second = MakeFood<BrandedFood>("Second", {.calories = 200});
    const auto third = MakeFood<BrandedFood>("Third", {.calories = 300});
    auto& chooser = OpenChooser();
    chooser.LoadResults({first, twin, second, third}, "0123456789012");

    EXPECT_EQ(Names(chooser), QStringList({"First", "Second", "Third", "(blank)"}));
    EXPECT_EQ(QList<int>({first->Verified(), second->Verified(), third->Verified()}), QList<int>({0, 1, 2}));
    EXPECT_EQ(chooser.CurrentlyViewing(), chooser.Cards()->At(0)->Label());
    EXPECT_EQ(chooser.ViewingNumber(), "1 of 3");

    chooser.AcceptCard(2);
    // Third held 2 from its place in the list, and accepting its card adds one.
    EXPECT_EQ(third->Verified(), 3);
    // Stored, for its upload.
    EXPECT_EQ(QDir(AppInfo::DataPath(BrandedFood::ClassName())).entryList(QDir::Files).size(), 1);
    auto& editor = Top<NutritionEditorWindow>();
    const auto copy = std::dynamic_pointer_cast<CustomFood>(editor.EditedFood());
    ASSERT_TRUE(copy);
    // The editor works on a CustomFood made from the branded one, and the scanned code serves as
    // both its ID and its UPC.
    EXPECT_EQ(copy->ID(), "0123456789012");
    EXPECT_EQ(copy->UPC(), "0123456789012");
    EXPECT_EQ(copy->DisplayName(), "Third");
    EXPECT_EQ(copy->Calories(), 300);
    EXPECT_TRUE(editor.OpenedViaNutritionCard);
    EXPECT_FALSE(editor.SearchShown());
    EXPECT_TRUE(Stack().IsOnStack(&chooser));
}

// Without a barcode the chosen food can't take its ID from a code, so it gets a fresh one of 36
// characters, the length of a UUID with hyphens and no braces. The UPC stays empty.
TEST_F(VerifyNutrition, ATextSearchsCardGetsANewIdAndTheBlankCardAsksForAName)
{
    StartDiet();
    const auto oats = MakeFood("Oats");
    for (const bool blank : {false, true}) {
        Stack().PopToDefault();
        auto& chooser = OpenChooser();
        chooser.OpenedViaFoodGrid = true;
        chooser.LoadResults(std::vector<FoodPtr>{oats});
        // With one result loaded, index 0 is the Oats card and index 1 the blank one behind it.
        chooser.AcceptCard(blank ? 1 : 0);
        PassTime(0.5);

        // The editor is looked up on the stack instead of at its top, because for the blank card
        // the popup asking for a name lies over it.
        NutritionEditorWindow* editor = Stack().FindOnStack<NutritionEditorWindow>();
        ASSERT_TRUE(editor);
        const auto food = std::dynamic_pointer_cast<CustomFood>(editor->EditedFood());
        EXPECT_NE(food->ID(), oats->ID());
        EXPECT_EQ(food->ID().size(), 36);
        EXPECT_EQ(food->UPC(), "");
        EXPECT_TRUE(editor->OpenInFoodGrid);
        EXPECT_EQ(food->DisplayName(), blank ? "" : "Oats");
        EXPECT_EQ(qobject_cast<StringPopup*>(Stack().CurrentState()) != nullptr, blank);
    }
}

// Two foods and the blank card make three cards, which rest at 0, 0.5 and 1. The nearest card
// counts: 0.2 * 2 = 0.4 gives card 0, 0.3 * 2 = 0.6 gives card 1, and 0.8 * 2 = 1.6 gives the
// blank card, whose counter is empty. Positions beyond either end, such as -0.3 and 1.4, count as
// the end card.
TEST_F(VerifyNutrition, TheCounterNamesTheCardInViewAndNotTheBlankOne)
{
    StartDiet();
    auto& chooser = OpenChooser();
    chooser.LoadResults(std::vector<FoodPtr>{MakeFood("Oats"), MakeFood("Rice")});
    const struct {
        double x;
        QString counter;
        int card;
    } cases[] = {{0, "1 of 2", 0}, {0.2, "1 of 2", 0}, {0.3, "2 of 2", 1}, {0.7, "2 of 2", 1},
                 {0.8, "", 2},     {1.0, "", 2},       {1.4, "", 2},       {-0.3, "1 of 2", 0}};
    for (const auto& test : cases) {
        chooser.ViewScrolled(test.x, 0);
        EXPECT_EQ(chooser.ViewingNumber(), test.counter) << test.x;
        EXPECT_EQ(chooser.CurrentlyViewing(), chooser.Cards()->At(test.card)->Label()) << test.x;
    }

    // A search offers up to twenty cards; each one, at rest in the middle, is the one counted.
    std::vector<FoodPtr> foods;
    for (int i = 1; i <= 20; ++i)
        foods.push_back(MakeFood("Food " + QString::number(i)));
    chooser.LoadResults(foods);
    for (int card = 0; card < 20; ++card) {
        // Twenty foods and the blank card leave 20 steps between 21 cards, so card n rests at n /
        // 20.
        chooser.ViewScrolled(card / 20.0, 0);
        EXPECT_EQ(chooser.ViewingNumber(), QString::number(card + 1) + " of 20");
        EXPECT_EQ(chooser.CurrentlyViewing()->Name(), "Food " + QString::number(card + 1));
    }
}

TEST_F(VerifyNutrition, TheRowMovesByArrowKeysDragAndWheelAndTheCounterFollows)
{
    Driver& driver = OpenDiet();
    auto& chooser = OpenChooser();
    chooser.LoadResults(std::vector<FoodPtr>{MakeFood("Oats"), MakeFood("Rice"), MakeFood("Corn")});
    driver.Settle();
    EXPECT_EQ(chooser.ViewingNumber(), "1 of 3");
    driver.Key("Right");
    EXPECT_EQ(chooser.ViewingNumber(), "2 of 3");
    driver.Drag("@Grid", {-250, 0});
    EXPECT_EQ(chooser.ViewingNumber(), "3 of 3");
    driver.Key("Right");
    EXPECT_EQ(chooser.ViewingNumber(), "");
    driver.Key("Left");
    EXPECT_EQ(chooser.ViewingNumber(), "3 of 3");
    // Sends a wheel event at the centre of the grid and settles before returning, so the counter
    // can be read at once. The delta is the angle, where 120 is one notch of an ordinary wheel.
    const auto turnWheel = [&](int delta) {
        const QPointF middle = Items::RectangleOf(driver.Reach("@Grid")).center();
        QWheelEvent wheel(middle, driver.Window().mapToGlobal(middle), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&driver.Window(), &wheel);
        driver.Settle();
    };
    // Half a notch does not move the row yet. The second half completes the notch and moves it by
    // one card, on to the blank one.
    turnWheel(-60);
    EXPECT_EQ(chooser.ViewingNumber(), "3 of 3");
    turnWheel(-60);
    EXPECT_EQ(chooser.ViewingNumber(), "");
    turnWheel(120);
    EXPECT_EQ(chooser.ViewingNumber(), "3 of 3");
    // The card in the middle is the whole of it in view.
    const QRectF card = Items::RectangleOf(driver.Reach("Use Corn"));
    EXPECT_GE(card.left(), 0);
    EXPECT_LE(card.right(), driver.Window().width());
    driver.Tap("Use Corn");
    EXPECT_EQ(Top<NutritionEditorWindow>().EditedFood()->DisplayName(), "Corn");
}

TEST_F(VerifyNutrition, TheRowOpensOnItsFirstCardWhateverTheNumberOfResultsAndTheWindow)
{
    Driver& driver = OpenDiet();
    // Three window sizes with three result counts give nine passes; the trace names the pass in
    // which an expectation fails.
    for (const QSize size : {QSize(390, 844), QSize(360, 640), QSize(1180, 820)}) {
        driver.Resize(size);
        for (const int results : {3, 10, 20}) {
            SCOPED_TRACE(std::to_string(size.width()) + " wide, " + std::to_string(results) + " results");
            Stack().PopToDefault();
            driver.Settle();
            std::vector<FoodPtr> foods;
            for (int i = 1; i <= results; ++i)
                foods.push_back(MakeFood("Food " + QString::number(i)));
            // As a search of the grid opens it: the cards arrive with the push.
            auto* chooser = Stack().Push<VerifyNutritionWindow>();
            chooser->OpenedViaFoodGrid = true;
            chooser->LoadResults(foods);
            driver.Settle();
            EXPECT_EQ(chooser->ViewingNumber(), "1 of " + QString::number(results));
            const QList<QQuickItem*> first = Items::Matching(driver.Window(), "@NutritionCard0", false);
            ASSERT_FALSE(first.isEmpty());
            // The first card must lie fully within the window's width, and the tap then shows that
            // it is the one that reacts.
            const QRectF card = Items::RectangleOf(first.front());
            EXPECT_GE(card.left(), 0);
            EXPECT_LE(card.right(), size.width());
            driver.Tap("Use Food 1");
            EXPECT_EQ(Top<NutritionEditorWindow>().EditedFood()->DisplayName(), "Food 1");
        }
    }
}

// The food keeps the code unchanged as its ID, while the file it is saved to must stay directly in
// the folder of its class, whatever separators or dots the code contains.
TEST_F(VerifyNutrition, AScannedCodeThatLooksLikeAPathStaysInTheFoodsFolder)
{
    StartDiet();
    const QString folder = AppInfo::DataPath(CustomFood::ClassName());
    const QStringList before = QDir(folder).entryList(QDir::Files);
    const QStringList codes = {"../1", "a/b", "..", "./x", "a\\b"};
    for (const QString& code : codes) {
        Stack().PopToDefault();
        auto& chooser = OpenChooser();
        chooser.LoadResults(std::vector<BrandedFoodPtr>{MakeFood<BrandedFood>("Scanned " + code)}, code);
        chooser.AcceptCard(0);
        auto& editor = Top<NutritionEditorWindow>();
        EXPECT_EQ(editor.EditedFood()->ID(), code);
        editor.Save();
    }
    QStringList stored;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        stored.append(name);
    // The listing does not descend into subfolders, so five more files means that each code got a
    // file of its own here. Two codes sharing a name, or one landing in a subfolder, would make
    // the count too small.
    EXPECT_EQ(stored.size(), before.size() + codes.size()) << stored.join(", ").toStdString();
    // Nothing landed beside the folder or above the data folder.
    EXPECT_FALSE(QFile::exists(AppInfo::DataPath("1.json")));
    EXPECT_FALSE(QFile::exists(AppInfo::DataPath("CustomFood/a/b.json")));
    EXPECT_FALSE(QFileInfo::exists(QDir(AppInfo::DataPath({})).filePath("../1.json")));
    // Lookup still works by the raw code, however the file is named.
    for (const QString& code : codes)
        EXPECT_TRUE(Foods().GetObject(code)) << code.toStdString();
}
