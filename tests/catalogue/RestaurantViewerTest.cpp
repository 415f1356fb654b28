/*
 * Drives the restaurant browser on the toolbar's stack in two ways: with brands and menus handed
 * to it by ShowRestaurants and ShowMenu, and with those it fetches from a test server. The fixture
 * opens the viewer, waits out its loading and reads the buttons back by the names they show. Tests
 * that need broken or silent replies put a proxy between the app and the server, and must set
 * m_serverUrl before the diet starts. Adding an item ends in FoodDatabase, so ownership marks are
 * checked against that store.
 */
#include "base/Text.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/restaurants/RestaurantViewerWindow.h"
#include "diet/navigation/Toolbar.h"
#include "driver/Items.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/food/FoodDatabase.h"
#include "support/FaultyProxy.h"
#include "support/ModelCheck.h"
#include "ui/dialogs/Popup.h"

#include <QQuickItem>

namespace {

/// The invented brand whose products the test server holds.
const QString SeededBrand = "Brimwell Pantry";

class RestaurantViewer : public DietSandbox {
protected:
    // Popping to the default screen first clears whatever an earlier call left on the stack, which
    // matters where a test opens the viewer in a loop. The button model goes to CheckModel before
    // the test gives the viewer any content.
    static RestaurantViewerWindow& Open()
    {
        Toolbar::Instance->PopToDefault();
        auto* viewer = Toolbar::Instance->Push<RestaurantViewerWindow>();
        CheckModel(viewer->Buttons());
        return *viewer;
    }

    /// Runs until the page has loaded or failed.
    static void AwaitPage(const RestaurantViewerWindow& viewer)
    {
        // Gives the viewer time to start its request. Without these frames the wait below could
        // see no loading sign yet and end before anything was asked for.
        StepFrames(2);
        EXPECT_TRUE(RunUntil([&] { return !viewer.IsLoadingShown(); }, 60));
    }

    // The ID is built from the name, so items with the same name share an ID, and a test can tell
    // the catalogue's item from the user's copy by ID.
    static BrandedFoodPtr MenuItem(const QString& name, int calories = 300)
    {
        const auto food = std::make_shared<BrandedFood>();
        food->SetID("item-" + name);
        food->SetDisplayName(name);
        food->SetCalories(calories);
        return food;
    }

    /// The shown buttons' names, the title card's in brackets.
    static QStringList Shown(const RestaurantViewerWindow& viewer)
    {
        QStringList names;
        for (const RestaurantPickerButton* button : viewer.Buttons()->Shown())
            names << (button->IsTitleCard() ? '[' + button->ShownName() + ']' : button->ShownName());
        return names;
    }

    // Takes the name as shown, with the brand already cut: "Burger" and not "Harbor Grill Burger".
    // Title cards are passed over because an item may show the brand's own name. A missing button
    // throws, so callers can use the result without a null check.
    static RestaurantPickerButton* Button(const RestaurantViewerWindow& viewer, const QString& name)
    {
        for (RestaurantPickerButton* button : viewer.AllButtons()) {
            if (button->ShownName() == name && !button->IsTitleCard())
                return button;
        }
        throw std::runtime_error("No button " + name.toStdString());
    }
};

TEST_F(RestaurantViewer, NamesLoseTheirBrandAreCutAndTheFilterReachesEveryButton)
{
    StartDiet();
    RestaurantViewerWindow& viewer = Open();
    const QString longName = QString(60, u'x');
    viewer.ShowRestaurants({"Taco Trail", longName, "", "Harbor Grill"});
    // The empty name is dropped, the rest are sorted, and the name of 60 characters is cut to 50
    // plus three dots.
    EXPECT_EQ(Shown(viewer), (QStringList{"Harbor Grill", "Taco Trail", QString(50, u'x') + "..."}));

    viewer.ShowMenu("Harbor Grill", {MenuItem("Harbor Grill Burger"), MenuItem("Harbor Grill"),
                                     MenuItem("Fries by Harbor Grill, large"), MenuItem(longName)});
    // A menu keeps the order it was given. Cutting the brand from "Harbor Grill Burger" also
    // removes the space left at the front, while a gap inside a name stays, as in "Fries by ,
    // large". An item named exactly like the brand keeps its name, since nothing would be left of
    // it.
    EXPECT_EQ(Shown(viewer),
              (QStringList{"[Harbor Grill]", "Burger", "Harbor Grill", "Fries by , large", QString(50, u'x') + "..."}));

    // The filter reads whole names, and the title card's brand.
    viewer.SearchInputUpdate("  GRILL ");
    // The search text is trimmed and compared without regard to case. "Burger" stays because its
    // whole name holds the brand; the item of sixty x's does not and goes.
    EXPECT_EQ(Shown(viewer), (QStringList{"[Harbor Grill]", "Burger", "Harbor Grill", "Fries by , large"}));
    EXPECT_FALSE(viewer.NoItemsShown());
    viewer.SearchInputUpdate("pizza");
    EXPECT_TRUE(Shown(viewer).isEmpty());
    EXPECT_TRUE(viewer.NoItemsShown());
    EXPECT_EQ(viewer.NoItemsTitle(), "No matches");
    viewer.SearchInputUpdate("");
    EXPECT_EQ(Shown(viewer).size(), 5);
    EXPECT_FALSE(viewer.NoItemsShown());

    // A brand with nothing on its menu shows its title card alone, which is not an empty page.
    viewer.ShowMenu("Empty Kitchen", {});
    EXPECT_EQ(Shown(viewer), QStringList{"[Empty Kitchen]"});
    EXPECT_FALSE(viewer.NoItemsShown());
}

TEST_F(RestaurantViewer, NamesAreDrawnAsTheyCame)
{
    Driver& app = OpenDiet();
    RestaurantViewerWindow& viewer = Open();
    viewer.ShowMenu("<i>Grill</i>", {MenuItem("<i>Grill</i> <b>Tacos</b> &amp; more")});
    app.Settle();
    QStringList drawn;
    for (const QQuickItem* item : Items::Existing(app.Window())) {
        // Texts in another format are left out of the list, so a name drawn as rich text would be
        // missing and fail the comparison. The brand is cut as plain characters, tags included,
        // and "&amp;" is not decoded.
        if (item->objectName() == u"NameText" && item->property("textFormat").toInt() == Qt::PlainText)
            drawn << item->property("text").toString();
    }
    EXPECT_EQ(drawn, (QStringList{"<i>Grill</i>", "<b>Tacos</b> &amp; more"}));
}

TEST_F(RestaurantViewer, AnItemOpensInTheEditorAsACopyAndSavingComesBack)
{
    StartDiet();
    RestaurantViewerWindow& viewer = Open();
    const BrandedFoodPtr burger = MenuItem("Harbor Grill Burger", 640);
    viewer.ShowMenu("Harbor Grill", {burger});
    StepFrames(2);
    Button(viewer, "Burger")->NutritionTapped();
    auto* editor = qobject_cast<NutritionEditorWindow*>(Toolbar::Instance->CurrentState());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->OpenedViaRestaurantViewer);
    const auto copy = std::dynamic_pointer_cast<CustomFood>(editor->EditedFood());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->ID(), burger->ID());
    EXPECT_EQ(copy->DisplayName(), "Harbor Grill Burger");
    EXPECT_EQ(copy->Calories(), 640);

    editor->Save();
    StepFrames(2);
    EXPECT_EQ(Toolbar::Instance->CurrentState(), &viewer);
    EXPECT_EQ(FoodDatabase::Instance->GetObject(copy->ID()), copy);
    EXPECT_FALSE(FoodDatabase::Instance->GetObject(burger->ID()));
    EXPECT_TRUE(Button(viewer, "Burger")->IsOwned());

    // A food that the user deleted is no longer theirs.
    copy->SetIsDeleted(true);
    // The button is told to look the food up again. The cast holds because the viewer still shows
    // a menu, and Button never returns the title card.
    static_cast<RestaurantMenuItemButton*>(Button(viewer, "Burger"))->CheckDatabaseForItem();
    EXPECT_FALSE(Button(viewer, "Burger")->IsOwned());
}

TEST_F(RestaurantViewer, ABrandsItemIsAddedInOneTapAndItsMenuIsKeptForTheWayBack)
{
    StartDietOnline();
    RestaurantViewerWindow& viewer = Open();
    StepFrames();
    EXPECT_TRUE(viewer.IsLoadingShown());
    EXPECT_EQ(viewer.LoadingText(), "Loading Restaurants...");
    AwaitPage(viewer);
    ASSERT_TRUE(viewer.RestaurantNames().contains(SeededBrand));
    EXPECT_TRUE(std::is_sorted(viewer.RestaurantNames().begin(), viewer.RestaurantNames().end(), TextLess()));

    Button(viewer, SeededBrand)->NutritionTapped();
    EXPECT_EQ(viewer.LoadingText(), "Loading " + SeededBrand + "...");
    AwaitPage(viewer);
    EXPECT_EQ(viewer.Problem(), "");
    EXPECT_EQ(Shown(viewer), (QStringList{'[' + SeededBrand + ']', "Dark Chocolate Bar, No Sugar Added", "Rolled Oats",
                                          "Sparkling Lemon Water", "Whole Wheat Bread"}));

    auto* oats = Button(viewer, "Rolled Oats");
    EXPECT_FALSE(oats->IsOwned());
    oats->QuickAddTapped();
    auto& message = *qobject_cast<Popup*>(Toolbar::Instance->CurrentState());
    EXPECT_EQ(message.Title(), "Added New Food");
    EXPECT_EQ(message.Message(), "Rolled Oats\nadded to your foods.");
    // The popup must go before the viewer is the current screen again; the ownership marks are
    // read two frames later.
    message.ButtonPressed(1);
    StepFrames(2);
    EXPECT_TRUE(Button(viewer, "Rolled Oats")->IsOwned());
    EXPECT_FALSE(Button(viewer, "Whole Wheat Bread")->IsOwned());
    const CustomFoodPtr added =
        std::dynamic_pointer_cast<CustomFood>(FoodDatabase::Instance->FindByName("rolled oats"));
    ASSERT_TRUE(added);
    EXPECT_NE(added->ID(), "001234567895");
    EXPECT_EQ(added->Calories(), 150);

    viewer.TappedBack();
    EXPECT_EQ(viewer.SelectedRestaurant(), "");
    EXPECT_TRUE(Button(viewer, SeededBrand)->IsMarked());
    // Taken after leaving the menu: the items are still held then. Meeting the same object on the
    // second visit, with no loading shown, proves that the kept menu was used.
    const BrandedFoodPtr first = viewer.MenuItems().front();
    Button(viewer, SeededBrand)->NutritionTapped();
    EXPECT_FALSE(viewer.IsLoadingShown());
    EXPECT_EQ(viewer.MenuItems().front(), first);
    EXPECT_EQ(Shown(viewer).size(), 5);

    viewer.TappedBack();
    viewer.TappedBack();
    EXPECT_FALSE(viewer.IsOnStack());
}

TEST_F(RestaurantViewer, AFailedMenuSaysSoAndIsNeverTakenForAnotherBrands)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    RestaurantViewerWindow& viewer = Open();
    AwaitPage(viewer);
    EXPECT_EQ(proxy.Seen("POST", "functions/GetAvailableFoodBrands").size(), 1);
    viewer.GetAllMenuItemsFromRestaurant(SeededBrand);
    AwaitPage(viewer);
    // A menu that loads comes first, so that the failure below has four old items that must not
    // turn up under the other brand.
    ASSERT_EQ(viewer.MenuItems().size(), 4);
    viewer.TappedBack();

    proxy.Spoil(FaultyProxy::ServerError, "GET", "classes/BrandedFood");
    viewer.GetAllMenuItemsFromRestaurant("Nowhere Diner");
    AwaitPage(viewer);
    EXPECT_FALSE(viewer.IsLoadingShown());
    EXPECT_EQ(viewer.Problem(),
              "The menu of Nowhere Diner could not be loaded. Check your connection, then try again.");
    EXPECT_EQ(Shown(viewer), QStringList());
    EXPECT_TRUE(viewer.MenuItems().empty());

    // Back and in again: the brand just left came to nothing, so it is asked for once more.
    viewer.TappedBack();
    EXPECT_EQ(viewer.Problem(), "");
    proxy.Heal();
    // Emptying the proxy's record here makes the count below cover the new request alone.
    proxy.Forget();
    viewer.GetAllMenuItemsFromRestaurant("Nowhere Diner");
    AwaitPage(viewer);
    EXPECT_EQ(proxy.Seen("GET", "classes/BrandedFood").size(), 1);
    EXPECT_EQ(Shown(viewer), QStringList{"[Nowhere Diner]"});
    EXPECT_FALSE(viewer.NoItemsShown()) << "the title card is shown";

    // A web page in place of the expected reply counts as a failure, just like a server error.
    // TryAgain asks for the current brand's menu, so it works without going back to the list.
    proxy.Spoil(FaultyProxy::HtmlPage, "GET", "classes/BrandedFood");
    viewer.TryAgain();
    AwaitPage(viewer);
    EXPECT_NE(viewer.Problem(), "");
    proxy.Heal();
    viewer.TryAgain();
    AwaitPage(viewer);
    EXPECT_EQ(viewer.Problem(), "");
}

TEST_F(RestaurantViewer, TheBrandsEndTheirWaitWhenTheServerFailsOrKeepsSilent)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    for (const FaultyProxy::Fault fault : {FaultyProxy::ServerError, FaultyProxy::HtmlPage, FaultyProxy::Hang}) {
        SCOPED_TRACE(fault);
        proxy.Spoil(fault, "POST", "functions/GetAvailableFoodBrands");
        RestaurantViewerWindow& viewer = Open();
        StepFrames(2);
        (void)RunUntil([&] { return !viewer.IsLoadingShown(); }, 1);
        // ServerError and HtmlPage bring a reply, but Hang leaves the request open. Going one
        // second past RequestSeconds lets the viewer's own limit end that wait.
        PassTime(RestaurantViewerWindow::RequestSeconds + 1);
        EXPECT_FALSE(viewer.IsLoadingShown());
        EXPECT_EQ(viewer.Problem(), "The restaurants could not be loaded. Check your connection, then try again.");
        EXPECT_FALSE(viewer.NoItemsShown());

        proxy.Heal();
        proxy.Release();
        viewer.TryAgain();
        AwaitPage(viewer);
        EXPECT_EQ(viewer.Problem(), "");
        EXPECT_TRUE(viewer.RestaurantNames().contains(SeededBrand));
    }
}

TEST_F(RestaurantViewer, BrandsThatArriveUnderAnotherScreenArePassedOverAndAskedForAgain)
{
    StartDietOnline();
    RestaurantViewerWindow& viewer = Open();
    StepFrames(2);
    Toolbar::Instance->ShowMessage("In the way", "OK", "Covering");
    // The wait after these frames has a condition that is never met, so it runs its full length
    // and gives the reply time to arrive under the popup.
    StepFrames(2);
    (void)RunUntil([] { return false; }, 2);
    EXPECT_TRUE(viewer.RestaurantNames().isEmpty()) << "the reply came while the browser was covered";

    // Closing the popup is enough: the viewer asks again by itself when it comes back to the top.
    Top<Popup>().ButtonPressed(1);
    AwaitPage(viewer);
    EXPECT_TRUE(viewer.RestaurantNames().contains(SeededBrand));
    EXPECT_EQ(viewer.Problem(), "");
}

TEST_F(RestaurantViewer, AnItemQuickAddedOfflineIsStoredAndOutlastsARestart)
{
    StartDiet();
    RestaurantViewerWindow& viewer = Open();
    viewer.ShowMenu("Harbor Grill", {MenuItem("Harbor Grill Burger", 640)});
    Button(viewer, "Burger")->QuickAddTapped();
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);
    const CustomFoodPtr added =
        std::dynamic_pointer_cast<CustomFood>(FoodDatabase::Instance->FindByName("harbor grill burger"));
    ASSERT_TRUE(added);
    const QString id = added->UniqueID();
    EXPECT_TRUE(added->Dirty()) << "it goes up once online";

    Relaunch(false);
    const FoodPtr kept = FoodDatabase::Instance->GetObject(id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Calories(), 640);
    EXPECT_TRUE(kept->ServerID().isEmpty()) << "still to go up";
}

} // namespace
