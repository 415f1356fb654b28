/*
 * Searches the food service from the grid's field and follows a term from typing through
 * suggestions and the wait to cards or a "No Results" dialog. While a search runs the field is
 * empty and the term is kept aside; it comes back when the grid is on top again. Requests pass
 * through a proxy, which lets the cases read what was sent, hold an answer or supply their own.
 * Suggestions and searches take time to arrive, so checks run until a state is reached instead of
 * reading it at once. The view fixture repeats the setup with a window and works the controls
 * through a driver.
 */
#include "GridSandbox.h"
#include "backend/rest/HttpClient.h"
#include "backend/rest/ParseConfig.h"
#include "base/Deployment.h"
#include "catalogue/ElasticDatabase.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/nutrition/VerifyNutritionWindow.h"
#include "common/grid/GridLink.h"
#include "driver/Driver.h"
#include "foodgrid/v8FoodGrid.h"
#include "foodgrid/v9FoodGrid.h"
#include "support/FaultyProxy.h"

#include <QQuickItem>

namespace {

// The search service's paths as the proxy names them: below the length of its mount path.
constexpr QByteArrayView SearchPath = "/v1/engines/basefood/search";
constexpr QByteArrayView SuggestionPath = "/v1/engines/basefood/query_suggestion";

} // namespace

/// The grid online, through a proxy, with the diet scene's search client.
class GridSearchTest : public GridSandbox {
protected:
    void SetUp() override
    {
        // The address must be known before StartDiary, and the driver has to exist before OpenGrid
        // so that the scene opens into its window.
        m_serverUrl = m_proxy.Url();
        StartDiary();
        if (m_withWindow)
            m_driver.emplace(TheDevice());
        Make<GridLink>();
        Make<ElasticDatabase>();
        OpenGrid();
        GoOnline();
        // The configuration holds the service's key; the offline start could not fetch it.
        ParseConfig::GetAsync();
        Settle();
    }
    void TearDown() override
    {
        m_proxy.Heal();
        m_proxy.Release();
        // The deployment is shared by the whole process, so an address changed by one case would
        // carry over into the next.
        Deployment::Current().SearchAddress = {};
    }

    static GridSearch& Search() { return *Grid().Search(); }

    /// Types into the field as the view does: the field has the keyboard.
    static void Type(const QString& text)
    {
        Search().SetEditing(true);
        Browser().UpdateSearch(text);
    }
    static bool SuggestionsArrive()
    {
        return RunUntil([] { return !Search().Suggestions().isEmpty(); }, 60);
    }
    /// Submits the field and waits for the answer.
    static bool Submit(double seconds = 60)
    {
        Search().OnSearchSubmit(Browser().SearchText());
        return RunUntil([] { return !Search().IsSearching(); }, seconds);
    }
    // Finds a tile's current row by its ID, or -1 when the grid does not list it; rows shift with
    // the order of the tiles.
    static int RowOf(const QString& id)
    {
        for (int row = 0; row < Browser().Tiles()->Count(); ++row) {
            if (Browser().Tiles()->At(row)->ID == id)
                return row;
        }
        return -1;
    }
    QList<QByteArray> SentBodies(QByteArrayView path) const { return m_proxy.Bodies("POST", path.toByteArray()); }

    FaultyProxy m_proxy;
    // Has to be set before GridSearchTest::SetUp runs, which reads it once to decide whether to
    // build the driver.
    bool m_withWindow = false;
    std::optional<Driver> m_driver;
};

/// The same in the window.
class GridSearchViewTest : public GridSearchTest {
protected:
    void SetUp() override
    {
        m_withWindow = true;
        // "My Foods" belongs to a later feature; a bare stand-in answers to its name where the scene has none.
        RegisterScreens();
        if (!UIManager::HasScreen("CustomFoodWindow"))
            ScreenRegistry::Instance().AddAs<UIState>("CustomFoodWindow", {});
        GridSearchTest::SetUp();
    }

    /// The texts that the item and those in it draw.
    static QList<QQuickItem*> TextsIn(QQuickItem* item, const QString& text)
    {
        QList<QQuickItem*> found;
        // Qt has no public header for QQuickText, so the type is checked by its class name.
        if (item->inherits("QQuickText") && item->property("text").toString() == text)
            found << item;
        for (QQuickItem* child : item->childItems())
            found << TextsIn(child, text);
        return found;
    }
};

TEST_F(GridSearchTest, SuggestionsShowWhileTheFieldIsEditedAndATappedOneIsSearched)
{
    Type("Banan");
    ASSERT_TRUE(SuggestionsArrive());
    EXPECT_TRUE(Search().SuggestionsShown());
    for (const QString& suggestion : Search().Suggestions())
        EXPECT_TRUE(suggestion.contains("banan")) << suggestion;
    Search().SetEditing(false);
    EXPECT_FALSE(Search().SuggestionsShown());
    // Spaces count as an empty term: no suggestions show, and no search or loading message starts.
    Type("   ");
    EXPECT_FALSE(Search().SuggestionsShown());
    Search().ActivateWebSearch();
    EXPECT_FALSE(Search().IsSearching()) << "spaces are no term";
    EXPECT_FALSE(Grid().IsLoading());

    Type("banan");
    ASSERT_TRUE(SuggestionsArrive());
    const QString picked = Search().Suggestions().back();
    // A tap searches at once. The field empties and the picked term moves to the saved string,
    // until closing the cards puts it back and clears that string.
    Search().SuggestionTapped(picked);
    EXPECT_TRUE(Grid().IsLoading());
    EXPECT_EQ(Grid().LoadingMessage, "Searching...");
    EXPECT_EQ(Browser().SearchText(), "") << "the term waits for the grid's return";
    EXPECT_FALSE(Search().SuggestionsShown());
    ASSERT_TRUE(RunUntil([] { return !Search().IsSearching(); }, 60));
    EXPECT_FALSE(Grid().IsLoading());
    // value(0) gives an empty array when nothing was sent, so a missing request fails the check
    // instead of reading past the end.
    EXPECT_TRUE(SentBodies(SearchPath).value(0).contains(picked.toUtf8()));

    auto* cards = qobject_cast<VerifyNutritionWindow*>(Top());
    ASSERT_TRUE(cards);
    EXPECT_TRUE(cards->OpenedViaFoodGrid);
    // One card is the blank one, so more than one row means that the search found something.
    EXPECT_GT(cards->Cards()->rowCount(), 1);
    EXPECT_TRUE(Grid().ActivateSearchTriggered);
    cards->PopFromStack();
    StepFrames(2);
    EXPECT_EQ(Top(), &Grid());
    EXPECT_EQ(Browser().SearchText(), picked);
    EXPECT_EQ(Search().SavedSearchString(), "");
}

TEST_F(GridSearchTest, TheOlderGridsSuggestionsTakeTheFiguresPlaceAndTheAlternateNamesOnlyTheFirst)
{
    Type("banan");
    ASSERT_TRUE(SuggestionsArrive());
    EXPECT_TRUE(Grid().StatsShown()) << "the current grid shows both";

    // The older grid has one place for both the figures and the suggestions, so they take turns:
    // suggestions hide the figures, and an emptied field brings them back.
    Toolbar::Instance->SwitchDefaultToV8FoodGrid({});
    PassTime(0.5);
    ASSERT_TRUE(v8FoodGrid::Instance);
    FoodGrid& older = *v8FoodGrid::Instance;
    EXPECT_TRUE(older.StatsShown());
    older.Search()->SetEditing(true);
    older.Browser()->UpdateSearch("banan");
    ASSERT_TRUE(RunUntil([&older] { return older.Search()->SuggestionsShown(); }, 60));
    EXPECT_FALSE(older.StatsShown());
    older.Browser()->UpdateSearch({});
    EXPECT_TRUE(older.StatsShown());

    Toolbar::Instance->ReplaceDefault("v9FoodGrid");
    PassTime(0.5);
    ASSERT_TRUE(v9FoodGrid::Instance);
    v9FoodGrid& alternate = *v9FoodGrid::Instance;
    alternate.Search()->SetEditing(true);
    // The alternate grid lists no suggestions. It shows a single highlighted text, first the typed
    // term and then a suggestion in its place.
    alternate.Browser()->UpdateSearch("banan");
    EXPECT_EQ(alternate.Search()->HighlightText(), "banan") << "the term, until the suggestions come";
    ASSERT_TRUE(RunUntil([&alternate] { return alternate.Search()->HighlightText() != "banan"; }, 60));
    EXPECT_TRUE(alternate.Search()->HighlightText().contains("banan"));
    EXPECT_TRUE(alternate.Search()->Suggestions().isEmpty());
    EXPECT_FALSE(alternate.Search()->SuggestionsShown());
    // Rows made without a suggestion are kept, and this grid lists none under its field.
    alternate.CreateSuggestionButtons();
    EXPECT_EQ(alternate.Search()->Suggestions(), QStringList(3, QString()));
    EXPECT_EQ(alternate.Search()->ShownSuggestions(), QStringList());
    alternate.RefreshValues(false);
    EXPECT_EQ(alternate.Search()->HighlightText(), "");
}

TEST_F(GridSearchTest, NoSuggestionIsAskedForWhileASearchWaits)
{
    m_proxy.Spoil(FaultyProxy::Hang, "POST", SearchPath.toByteArray());
    // The search starts before any time passes, so not even the suggestions for "banan" have been
    // asked for. The two seconds after "apple" would be enough to send its request if the waiting
    // search did not prevent it.
    Type("banan");
    Search().ActivateWebSearch();
    Type("apple");
    PassTime(2);
    EXPECT_TRUE(Search().IsSearching());
    EXPECT_TRUE(SentBodies(SuggestionPath).isEmpty());
    EXPECT_EQ(Toolbar::Instance->LoadingMessage(), "Searching...");
    m_proxy.Heal();
    m_proxy.Release();
    ASSERT_TRUE(RunUntil([] { return !Search().IsSearching(); }, 60));
    EXPECT_FALSE(Grid().IsLoading());
    EXPECT_EQ(Toolbar::Instance->LoadingMessage(), "");
    EXPECT_TRUE(qobject_cast<VerifyNutritionWindow*>(Top()));
}

TEST_F(GridSearchTest, ASearchWithoutHitsSaysSoLeavesARecordAndGivesTheTermBack)
{
    // The dialog shows a term of 20 characters whole. The one of 25 is cut to its first 19 with
    // three dots after them. Spaces at the ends and capitals are gone before the search.
    const std::pair<QString, QString> cases[] = {
        {"  QQXZZYVV ", "qqxzzyvv"},
        {"qqxzzyvvqqxzzyvvqqxz", "qqxzzyvvqqxzzyvvqqxz"},
        {"qqxzzyvvqqxzzyvvqqxzzyvvq", "qqxzzyvvqqxzzyvvqqx..."},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed.toStdString());
        Type(typed);
        ASSERT_TRUE(Submit());
        EXPECT_FALSE(Grid().IsLoading());
        const auto* dialog = qobject_cast<DialogState*>(Top());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Title(), "No Results");
        EXPECT_EQ(dialog->Message(), "No search results found in our database for:\n\n\"" + shown + '"');
        Answer(0);
        // The field gets the full term back, not the shortened one of the dialog, and the record
        // sent to the server holds it in full as well.
        EXPECT_EQ(Browser().SearchText(), typed.trimmed().toLower());
    }
    Settle();
    const QList<QByteArray> records = SentBodies("classes/SearchRecord");
    ASSERT_EQ(records.size(), 3);
    EXPECT_TRUE(records[2].contains("qqxzzyvvqqxzzyvvqqxzzyvvq"));
}

TEST_F(GridSearchTest, EveryFailureEndsTheWaitWithNoResults)
{
    // The seconds say how long the wait may last. A refused connection or a wrong page ends it
    // almost at once, a held request ends it at the client's timeout, and a lost answer at the
    // search's own limit.
    const struct {
        const char* what;
        std::function<void(FaultyProxy&)> spoil;
        double seconds;
    } cases[] = {
        {"server down", [](FaultyProxy&) { Deployment::Current().SearchAddress = "http://127.0.0.1:1"; }, 1},
        {"HTML page", [](FaultyProxy& proxy) { proxy.Spoil(FaultyProxy::HtmlPage, "POST", SearchPath.toByteArray()); },
         1},
        {"hanging", [](FaultyProxy& proxy) { proxy.Spoil(FaultyProxy::Hang, "POST", SearchPath.toByteArray()); },
         HttpClient::TimeoutSeconds + 1},
        {"answer taken by a later search", nullptr, GridSearch::MostSecondsWaiting + 1},
    };
    for (const auto& [what, spoil, seconds] : cases) {
        SCOPED_TRACE(what);
        if (spoil)
            spoil(m_proxy);
        Type("banan");
        Search().ActivateWebSearch();
        // The later call takes over the answer, so the grid's search never hears back and nothing
        // but its own time limit can end it.
        if (!spoil)
            ElasticDatabase::Instance->CallSearch("apple", {Scene(), [](std::vector<ElasticResult>) {}});
        // For the two slow cases the clock first stops two seconds short, one second before the
        // limit, where the search must still be waiting. The two seconds after that cross it.
        if (seconds > 2) {
            PassTime(seconds - 2);
            EXPECT_TRUE(Search().IsSearching());
        }
        PassTime(2);
        ASSERT_TRUE(RunUntil([] { return !Search().IsSearching(); }, 10));
        EXPECT_FALSE(Grid().IsLoading());
        EXPECT_TRUE(Question().startsWith("No search results found")) << Question().toStdString();
        Answer(0);
        m_proxy.Heal();
        m_proxy.Release();
        Deployment::Current().SearchAddress = {};
        // The search's record goes out before the clock runs on.
        Settle();
    }
}

TEST_F(GridSearchTest, AFoodFromASearchFliesFromTheMiddleOnce)
{
    std::vector<QPointF> starts;
    QObject::connect(&Grid(), &FoodGrid::foodEaten, Scene(),
                     [&](const QUrl&, const QString&, QPointF start, QPointF) { starts.push_back(start); });
    const FoodPtr banana = Foods().GetObject("banana");
    const QPointF tile(40, 300);
    // Marks the next food eaten as coming from a search. That one starts from an empty point
    // instead of the tapped tile and uses up the mark, so the second starts from the tile at (40,
    // 300).
    GridLink::Instance->NoteSearchTriggered();
    Browser().Tap(RowOf("banana"), tile);
    Grid().EatFood(banana, 1, "", true);
    Browser().Tap(RowOf("banana"), tile);
    Grid().EatFood(banana, 1, "", true);
    EXPECT_EQ(starts, std::vector<QPointF>({QPointF(), tile}));
    EXPECT_FALSE(Grid().ActivateSearchTriggered);
}

TEST_F(GridSearchTest, CreateFoodOpensTheEditorOnANewUnsavedFood)
{
    const size_t stored = Foods().GetAll().size();
    Grid().CreateFood();
    auto* editor = qobject_cast<NutritionEditorWindow*>(Top());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->OpenInFoodGrid);
    ASSERT_TRUE(editor->EditedFood());
    // The new food already has an ID, yet the number of stored foods stays the same while the
    // editor is open.
    EXPECT_FALSE(editor->EditedFood()->ID().isEmpty());
    EXPECT_EQ(Foods().GetAll().size(), stored);
}

TEST_F(GridSearchViewTest, MyFoodsOpensByNameFromTheButtonBesideTheCategories)
{
    EXPECT_TRUE(FoodGrid::CustomFoodsOffered());
    m_driver->Tap("@MyFoodsButton");
    ASSERT_NE(Top(), &Grid());
    EXPECT_EQ(Top()->objectName(), "CustomFoodWindow");
}

TEST_F(GridSearchViewTest, ASuggestionShowsAsPlainTextAndAPressOnItSearches)
{
    const QString odd = "<b>crisp</b> & co";
    m_proxy.Answer(200, R"({"meta": {}, "results": {"documents": [{"suggestion": "<b>crisp</b> & co"}]}})", "POST",
                   SuggestionPath.toByteArray());
    // The server's words would find crisps.
    m_proxy.Answer(200, R"({"meta": {}, "results": []})", "POST", SearchPath.toByteArray());
    m_driver->Tap("Search");
    m_driver->Type("cri");
    // Suggestions are asked for a moment after the last key, so time has to pass before the row is
    // there.
    m_driver->Wait(1);
    QQuickItem* row = m_driver->Reach(odd);
    const QList<QQuickItem*> labels = TextsIn(row, odd);
    ASSERT_EQ(labels.size(), 1);
    // Text in Qt Quick detects markup by default and would draw "crisp" in bold without its tags;
    // as plain text the suggestion reads exactly as it was sent.
    EXPECT_EQ(labels[0]->property("textFormat").toInt(), Qt::PlainText);

    // The keyboard reaches the row and comes back from it.
    m_driver->Key("Down");
    QQuickItem* focused = m_driver->Window().activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), "SearchSuggestionButton");
    // The field has lost the keyboard to the row, but the list must stay open or the row would
    // vanish under the focus.
    EXPECT_TRUE(Search().SuggestionsShown());
    EXPECT_EQ(Browser().SearchText(), "cri");
    m_driver->Key("Up");
    EXPECT_NE(m_driver->Window().activeFocusItem(), focused);
    // The new letter shows that the keyboard is back in the field, behind the "cri" already there.
    m_driver->Type("p");
    m_driver->See("crip");

    m_driver->Tap(odd);
    ASSERT_TRUE(RunUntil([] { return !Search().IsSearching(); }, 60));
    // The term goes out with its tags and ampersand untouched. At 17 characters it is also short
    // enough for the dialog to show it whole.
    EXPECT_TRUE(SentBodies(SearchPath).value(0).contains(odd.toUtf8()));
    EXPECT_EQ(Question(), "No search results found in our database for:\n\n\"" + odd + '"');
    m_driver->Tap("OK");
    m_driver->See(odd);
    m_driver->Gone("@SuggestionHolder");
}
