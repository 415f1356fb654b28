/*
 * Runs the two pages of the restaurant browser: an empty m_selectedRestaurant means the list of
 * brands, a set one means that brand's menu. A load is a routine kept in m_loading that shows the
 * loading text, waits a limited time for the server, stores the names or foods and rebuilds the
 * buttons. Every rebuild ends in the search filter, which decides what the list model shows.
 * Loading, problem and "no items" are kept exclusive by ShowLoading, HideLoading, ShowProblem and
 * UpdateNoItems.
 */
#include "catalogue/restaurants/RestaurantViewerWindow.h"

#include "backend/records/Server.h"
#include "backend/rest/ParseCloud.h"
#include "backend/rest/ParseQuery.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "engine/Waits.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "ui/stack/UIManager.h"

namespace {

// The query sorts by DisplayName, so a brand with 1200 foods would show the first 1000 by name.
constexpr int MostMenuItems = 1000;

/// A new food of the user's own with the menu item's facts and picture, under an id of its own.
std::shared_ptr<CustomFood> CopyOfMenuItem(const BrandedFoodPtr& item)
{
    auto food = std::make_shared<CustomFood>(item);
    food->SetID(NewGuid());
    return food;
}

} // namespace

void RestaurantViewerWindow::Start()
{
    UIState::Start();
    // Being uncovered on the push may have asked already: a second request would run on unwatched, and its answer
    // could rebuild the page under a brand that the user opened meanwhile.
    if (!m_restaurantsGiven && m_selectedRestaurant.isEmpty() && !m_loading.IsRunning())
        m_loading = LoadRestaurants();
}

void RestaurantViewerWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    if (m_selectedRestaurant.isEmpty()) {
        // A load that finished while the window was covered left m_restaurantsGiven false, and so
        // did one that failed; both are asked for again here.
        if (!m_restaurantsGiven && !m_loading.IsRunning())
            m_loading = LoadRestaurants();
        return;
    }
    // Back from the editor or the quick-add message: what the user now has is drawn faintly, and every button shows.
    for (RestaurantPickerButton* button : m_allRestaurantButtons) {
        if (auto* item = qobject_cast<RestaurantMenuItemButton*>(button))
            item->CheckDatabaseForItem();
    }
    SearchInputUpdate({});
}

bool RestaurantViewerWindow::HandleBackKey()
{
    TappedBack();
    return true;
}

QString RestaurantViewerWindow::NoItemsTitle() const
{
    if (!m_searchTerm.isEmpty())
        return QStringLiteral("No matches");
    return m_selectedRestaurant.isEmpty() ? QStringLiteral("No restaurants yet") : QStringLiteral("No menu items yet");
}

QString RestaurantViewerWindow::NoItemsText() const
{
    if (!m_searchTerm.isEmpty())
        return QStringLiteral("Check the spelling, or try a shorter word.");
    return m_selectedRestaurant.isEmpty() ? QStringLiteral("The catalogue lists no restaurants for now.")
                                          : QStringLiteral("The catalogue lists no foods of this restaurant for now.");
}

void RestaurantViewerWindow::ShowLoading(const QString& text)
{
    m_loadingText = text;
    m_loadingShown = true;
    m_problem.clear();
    m_noItems = false;
    emit changed();
}

void RestaurantViewerWindow::HideLoading()
{
    // The flag must fall before UpdateNoItems runs, because that never reports an empty page while
    // loading is shown.
    m_loadingShown = false;
    UpdateNoItems();
    emit changed();
}

void RestaurantViewerWindow::ShowProblem(const QString& text)
{
    m_problem = text;
    m_loadingShown = false;
    m_noItems = false;
    emit changed();
}

ResponsePromise RestaurantViewerWindow::WithinTime(const ResponsePromise& request)
{
    // The reply and the timer both settle this one promise, and the first to do so decides what
    // the waiting routine sees. The timer is not cancelled by an answer: after a reply at 3
    // seconds it still fires at 20 and rejects a promise that is already settled, which must have
    // no effect. The request itself is not cancelled by the timeout either.
    const ResponsePromise limited;
    request.Then(this, [limited](const ResponseHelper& reply) { limited.Resolve(reply); })
        .Catch(this, [limited](const ResponseHelper& reply) { limited.Reject(reply); });
    FrameLoop::Instance().After(RequestSeconds, this, [limited] {
        ResponseHelper late = ResponseHelper::Failure("No answer in time");
        late.TimedOut = true;
        limited.Reject(late);
    });
    return limited;
}

std::optional<QStringList> RestaurantViewerWindow::ReadRestaurantNames(const ResponseHelper& reply)
{
    const Json& result = JsonMember(reply.Body(), "result");
    // The function's result may be an array or a string that holds one as JSON text. Text that
    // does not parse becomes a null value and fails the array check below.
    const Json list =
        result.is_string() ? ParseJson(QByteArray::fromStdString(result.get<std::string>())).value_or(Json()) : result;
    // No value means failure and leads to the problem text, whereas an empty array is a valid
    // answer and leads to "No restaurants yet".
    if (!list.is_array())
        return std::nullopt;
    QStringList names;
    for (const Json& name : list) {
        if (name.is_string())
            names.append(QString::fromStdString(name.get<std::string>()).trimmed());
    }
    return names;
}

Routine RestaurantViewerWindow::LoadRestaurants()
{
    ShowLoading("Loading Restaurants...");
    // Yielding a frame here lets the loading text appear before the request is made.
    co_await NextFrame();
    m_allRestaurantNames.clear();
    const ResponsePromise reply = WithinTime(ParseCloud::CallFunctionAsync("GetAvailableFoodBrands", {}));
    co_await reply;
    if (Supressed()) {
        // Another screen is on top: the list is asked for again when the browser is uncovered.
        Log::Debug(Log::Network, "The restaurants arrived under another screen and were passed over.");
        co_return;
    }
    // A failed or late request and an unreadable reply end the same way, with m_restaurantsGiven
    // still false, so the next uncovering or TryAgain loads again.
    const std::optional<QStringList> names = reply.IsFaulted() ? std::nullopt : ReadRestaurantNames(reply.Result());
    if (!names) {
        Log::Warning(Log::Network, "The restaurants could not be loaded: " + reply.Result().Error());
        ShowProblem("The restaurants could not be loaded. Check your connection, then try again.");
        co_return;
    }
    m_allRestaurantNames = *names;
    Log::Debug(Log::Network, QString("Added %1 items.").arg(m_allRestaurantNames.size()));
    std::sort(m_allRestaurantNames.begin(), m_allRestaurantNames.end(), TextLess());
    m_restaurantsGiven = true;
    // The rebuild runs while loading is still shown, so its own UpdateNoItems leaves the empty
    // notice off; HideLoading then works it out from the new buttons.
    RebuildGridDisplay();
    HideLoading();
}

void RestaurantViewerWindow::ShowRestaurants(QStringList names)
{
    // A load still running would otherwise replace these names when its answer came.
    m_loading.Stop();
    m_allRestaurantNames = std::move(names);
    std::sort(m_allRestaurantNames.begin(), m_allRestaurantNames.end(), TextLess());
    m_restaurantsGiven = true;
    m_selectedRestaurant.clear();
    RebuildGridDisplay();
    HideLoading();
}

void RestaurantViewerWindow::ShowMenu(const QString& brand, std::vector<BrandedFoodPtr> items)
{
    m_loading.Stop();
    // Raising the number makes fills still under way for an earlier menu fail their check, so they
    // cannot add foods to this one.
    ++m_menuRequest;
    m_selectedRestaurant = brand;
    m_allSelectedMenuItems = std::move(items);
    // Marks the given items as the whole menu, so that going back and opening the brand again
    // redraws them without a request.
    m_loadedMenu = brand;
    RebuildGridDisplay();
    HideLoading();
}

void RestaurantViewerWindow::GetAllMenuItemsFromRestaurant(const QString& brand)
{
    if (brand.isEmpty())
        return;
    // This has to be worked out before the next line sets m_selectedRestaurant. After going back
    // from "Harbor Grill", the selection is empty and the last brand is "Harbor Grill", so tapping
    // it again counts as reopening; m_loadedMenu then tells whether its foods can be reused.
    const bool reopening = m_selectedRestaurant.isEmpty() && brand == m_lastSelectedRestaurant;
    m_selectedRestaurant = brand;
    if (reopening && m_loadedMenu == brand) {
        RebuildGridDisplay();
        return;
    }
    m_loading.Stop();
    m_loading = LoadMenu(brand);
}

// The brand is taken by value because the routine outlives the call: callers pass a button's name
// or m_selectedRestaurant, and the button is deleted and the selection may be cleared while the
// routine waits.
Routine RestaurantViewerWindow::LoadMenu(QString brand)
{
    const int request = ++m_menuRequest;
    ShowLoading("Loading " + brand + "...");
    // Nothing of another brand may show while this one loads, nor be taken for its menu later.
    DestroyButtons();
    m_allSelectedMenuItems.clear();
    m_loadedMenu.clear();
    m_brandedFoodsReturned = 0;
    emit changed();
    co_await NextFrame();

    ParseQuery query("BrandedFood");
    query.WhereExists("DisplayName").WhereEqualTo("Brand", brand).Limit(MostMenuItems).OrderBy("DisplayName");
    const ResponsePromise reply = WithinTime(query.FindAsync());
    co_await reply;
    // Server::Instance is tested here because the loop below uses it unchecked; without it the
    // load ends as a failure.
    const auto objects = reply.IsFaulted() || !Server::Instance
                             ? std::nullopt
                             : reply.Result().ListResults(QStringLiteral("BrandedFood"));
    if (!objects) {
        Log::Warning(Log::Network, "fault error, unable to load branded food!");
        ShowProblem("The menu of " + brand + " could not be loaded. Check your connection, then try again.");
        co_return;
    }

    const int expected = int(objects->size());
    for (const ParseObjectPtr& object : *objects) {
        const auto food = std::make_shared<BrandedFood>();
        // The callback compares its own request number with the current one. If this is load 3 and
        // the user goes back, the number becomes 4, and fills that arrive later change neither the
        // count nor the foods of the next menu.
        Server::Instance->MergeData(food, object, {this, [this, request](RecordPtr record, bool failed) {
                                                       if (request == m_menuRequest)
                                                           BrandedFoodReturned(record, failed);
                                                   }});
    }
    // An empty menu has 0 expected and is complete at once. Otherwise the wait ends when every row
    // has been answered or the time runs out, and what has arrived by then is shown.
    const bool complete =
        co_await Until([this, &expected] { return m_brandedFoodsReturned >= expected; }, RequestSeconds);
    // Foods are appended as their fills come in, which need not be the order of the query, so they
    // are sorted again.
    std::sort(m_allSelectedMenuItems.begin(), m_allSelectedMenuItems.end(),
              [](const BrandedFoodPtr& a, const BrandedFoodPtr& b) {
                  return CompareText(a->DisplayName(), b->DisplayName()) < 0;
              });
    // A menu that came in part is shown, but asked for again when the brand is next opened.
    if (complete)
        m_loadedMenu = brand;
    co_await NextFrameSoon();
    RebuildGridDisplay();
    HideLoading();
}

void RestaurantViewerWindow::BrandedFoodReturned(const RecordPtr& record, bool failed)
{
    // Counted before the failure check, so that a bad record does not hold up the wait in
    // LoadMenu: 40 rows with 2 failures count as 40 returned and show 38 foods.
    ++m_brandedFoodsReturned;
    const auto food = std::dynamic_pointer_cast<BrandedFood>(record);
    if (failed || !food) {
        Log::Debug(Log::Network, QString("Failed on #%1").arg(m_brandedFoodsReturned));
        return;
    }
    m_allSelectedMenuItems.push_back(food);
}

void RestaurantViewerWindow::TryAgain()
{
    m_loading.Stop();
    // A failed menu load keeps m_selectedRestaurant, which is how a retry knows what to ask for.
    if (m_selectedRestaurant.isEmpty())
        m_loading = LoadRestaurants();
    else
        m_loading = LoadMenu(m_selectedRestaurant);
}

void RestaurantViewerWindow::TappedBack()
{
    if (m_selectedRestaurant.isEmpty()) {
        m_loading.Stop();
        PopFromStack();
        return;
    }
    // A menu that is still loading is abandoned.
    m_loading.Stop();
    // Stopping the routine does not take back fills already handed to the server object; the new
    // number makes their callbacks do nothing.
    ++m_menuRequest;
    // Kept for two uses: the brand's button is marked "Opened last", and
    // GetAllMenuItemsFromRestaurant can recognise a reopening. A menu left in mid-load has an
    // empty m_loadedMenu, so it is loaded afresh.
    m_lastSelectedRestaurant = m_selectedRestaurant;
    m_selectedRestaurant.clear();
    m_problem.clear();
    if (!m_restaurantsGiven) {
        m_loading = LoadRestaurants();
        return;
    }
    ShowLoading("Loading Restaurants...");
    RebuildGridDisplay();
    HideLoading();
}

void RestaurantViewerWindow::DestroyButtons()
{
    // The model is emptied first so that it never holds pointers to deleted buttons.
    m_buttons->Show({});
    for (RestaurantPickerButton* button : std::exchange(m_allRestaurantButtons, {}))
        button->deleteLater();
}

void RestaurantViewerWindow::RebuildGridDisplay()
{
    DestroyButtons();
    if (m_selectedRestaurant.isEmpty()) {
        for (const QString& name : m_allRestaurantNames) {
            // An empty brand could not be opened, since an empty selection stands for the brand
            // page.
            if (name.isEmpty())
                continue;
            auto* button = new RestaurantPickerButton(this);
            button->SetUpRestaurantPickerButton(name, this, name == m_lastSelectedRestaurant);
            m_allRestaurantButtons.push_back(button);
        }
    } else {
        // Added first, so the way back stands above the menu items.
        auto* title = new RestaurantPickerButton(this);
        title->SetUpRestaurantTitleButton(m_selectedRestaurant, this);
        m_allRestaurantButtons.push_back(title);
        for (const BrandedFoodPtr& food : m_allSelectedMenuItems) {
            auto* button = new RestaurantMenuItemButton(this);
            button->SetUpMenuItemButton(food, this, m_selectedRestaurant);
            m_allRestaurantButtons.push_back(button);
        }
    }
    // Each rebuild clears the search, so a word typed on one page does not filter the next, and
    // this call also puts the new buttons into the model.
    SearchInputUpdate({});
    emit changed();
}

void RestaurantViewerWindow::SearchInputUpdate(const QString& text)
{
    // The text is kept as typed for the view, while matching uses a trimmed, lower-case form: "
    // TACO " searches for "taco".
    m_searchText = text;
    m_searchTerm = text.trimmed().toLower();
    ApplyFilter();
}

void RestaurantViewerWindow::ApplyFilter()
{
    std::vector<RestaurantPickerButton*> shown;
    for (RestaurantPickerButton* button : m_allRestaurantButtons) {
        // The match is against the whole name, brand included. In a "Harbor Grill" menu, "burger"
        // hides the title card too, while "harbor" keeps it along with any item whose name holds
        // the brand.
        if (m_searchTerm.isEmpty() || button->GetDisplayName().toLower().contains(m_searchTerm))
            shown.push_back(button);
    }
    m_buttons->Show(std::move(shown));
    UpdateNoItems();
    emit changed();
}

void RestaurantViewerWindow::UpdateNoItems()
{
    // Only what has loaded can be missing: a page that is loading or failed says so itself. A brand's title card
    // is a button too, so a menu that holds only its title is not empty.
    m_noItems = !m_loadingShown && m_problem.isEmpty() && m_buttons->Shown().empty();
}

void RestaurantViewerWindow::QuickAddMenuItemFood(const BrandedFoodPtr& food)
{
    if (!food || !FoodDatabase::Instance)
        return;
    const auto copy = CopyOfMenuItem(food);
    copy->SetDirty(true);
    FoodDatabase::Instance->AddObject(copy);
    // The item's owned mark is not updated here; OnUnsupressed checks every menu button again once
    // the browser is uncovered.
    Manager()->ShowMessage(copy->DisplayName() + "\nadded to your foods.", "OK", "Added New Food");
}

void RestaurantViewerWindow::OpenMenuItemFood(const BrandedFoodPtr& food)
{
    if (!food)
        return;
    // The editor is filled only if the push returned one. It receives a separate copy under a new
    // id, so the food object held by the menu is not the one being edited.
    if (auto* editor = Manager()->Push<NutritionEditorWindow>()) {
        editor->OpenedViaRestaurantViewer = true;
        editor->SetEditedFood(CopyOfMenuItem(food));
    }
}
