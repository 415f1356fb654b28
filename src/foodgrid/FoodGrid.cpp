#include "foodgrid/FoodGrid.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "daylog/portions/v9QuickPortionPopup.h"
#include "foodgrid/tiles/QuickFoods.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/Calculator.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "shell/navigation/Toolbar.h"
#include "shell/startup/QuickStart.h"
#include "ui/stack/UIManager.h"

namespace {

QString MealOfHour(int hour)
{
    return hour >= 4 && hour <= 10 ? "Breakfast" : hour >= 11 && hour <= 15 ? "Lunch" : "Dinner";
}

void EatMealParts(const Meal& meal, float portion)
{
    LocalUser& user = *LocalUser::Instance;
    Log::Debug(Log::Ui, "Meal food count is " + QString::number(meal.FoodCount()));
    const QString group = user.CurrentLog()->NextGroup(meal.ID());
    for (const EatenFood& part : meal.GetFoods()) {
        if (const FoodPtr food = part.Food()) {
            EatenFood entry(food, (1 / meal.NumberOfServings()) * (part.Portion * portion), {});
            entry.Group = group;
            user.EatFood(entry);
        }
    }
}

/// "+1.5cup"; in servings when the food has no such unit.
QString EatenAmountText(const BaseFood& food, float portion, const QString& label)
{
    using Nutrition::Calculator;
    const bool forceML = food.IsDrink();
    const auto table = dynamic_cast<const CustomFood*>(&food)
                           ? Calculator::GetAllPossibleConversions(food.ServingSizeLabelWeight(),
                                                                   food.ServingSizeWeight(), forceML, false)
                           : Calculator::GetAllPossibleConversions(&food, forceML, false);
    const float perServing = label.isEmpty() ? 0 : table.AmountIn(label);
    return '+'
           + (perServing > 0 ? FormatNumber(perServing * portion, u"0.###") + label : FormatNumber(portion, u"0.###"));
}

} // namespace

void FoodGrid::Awake()
{
    if (!Server::Instance || !LocalUser::Instance || !FoodDatabase::Instance) {
        UIManager::Reboot();
        return;
    }
    Instance = this;
    UIState::Awake();
    m_header = new GridHeader(this);
    m_browser = new GridTiles(this);
    m_day = new DayPrompt(this);
    m_fast = new FastBanner(this);
    m_status = new SyncStatus(this);
    m_refresh = new RefreshGesture(this);
    m_currentMeal = MealOfHour(DateTime::Now().Hour());

    connect(m_browser, &FoodBrowser::tapped, this, &FoodGrid::Tapped);
    connect(m_status, &SyncStatus::changed, m_refresh, &RefreshGesture::CheckTutorial);
    connect(m_refresh, &RefreshGesture::refreshRequested, this, [] {
        if (QuickStart::Instance)
            QuickStart::Instance->Refresh(true);
    });
    FollowModel();
    FollowToolbar();
}

void FoodGrid::FollowToolbar()
{
    const Toolbar* toolbar = Toolbar::Instance;
    if (!toolbar)
        return;
    connect(toolbar, &Toolbar::gridRefreshRequested, this, [this] { RefreshValues(false); });
    connect(toolbar, &Toolbar::fastsChanged, this, &FoodGrid::EndOfFastCheck);
    connect(toolbar, &Toolbar::gridButtonTapped, m_browser, &GridTiles::UpdateHiddenFoodButtons);
}

void FoodGrid::FollowModel()
{
    LocalUser* user = LocalUser::Instance;
    user->GridMeal = {this, [this] { return m_currentMeal; }};
    connect(user, &LocalUser::valuesChanged, this, [this] { RefreshValues(false); });
    connect(user, &LocalUser::dayCompletedWithCaloriesLeft, this,
            [this] { emit m_header->bankAnimationTriggered(GridHeader::Happy); });
    connect(user, &LocalUser::OnNutritionUpdated, this, [this, user] {
        m_browser->Tiles()->SetGramsLeft(user->CarbsLeft(), user->FatLeft(), user->ProteinLeft());
    });
    connect(FoodDatabase::Instance, &FoodDatabase::reloadRequested, this, &FoodGrid::ReloadFood);
    connect(FoodLogManager::Instance, &FoodLogManager::recentFoodsRescanned, this, &FoodGrid::ReloadFood);
    // Foods and days that arrive from the server change the totals and the bank.
    connect(FoodDatabase::Instance, &FoodDatabase::OnServerLoadEnded, this, [this] { RefreshValues(false); });
    connect(FoodLogManager::Instance, &FoodLogManager::OnServerLoadEnded, this, [this] { RefreshValues(false); });
    if (FitnessLibrary* library = FitnessLibrary::Manager) {
        connect(library, &FitnessLibrary::OnLibraryLoaded, this, &FoodGrid::ReFilter);
        connect(library, &FitnessLibrary::OnLibraryLoaded, m_refresh, &RefreshGesture::CheckTutorial);
    }
}

void FoodGrid::Start()
{
    if (Instance != this)
        return;
    CheckForLostLogin();
    ReloadFood();
    m_day->ManageDayPrompt(false);
    if (const FastLogPtr latest = FastLogManager::Instance ? FastLogManager::Instance->LatestLog() : nullptr)
        LocalUser::Instance->CurrentFast = latest;
    EndOfFastCheck();
    m_refresh->CheckTutorial();
}

void FoodGrid::CheckForLostLogin()
{
    if (!FitnessUser::Instance || FitnessUser::LoggedIntoAccount() || !FitnessUser::WasLoggedIn())
        return;
    if (Toolbar::Instance)
        Toolbar::Instance->PushAccountMenu();
    Manager()->ShowMessage(
        "You have been logged out of your account. Please re-enter your password and login again to restore your data.",
        "Okay", "Information");
}

void FoodGrid::OnUnsupressed()
{
    UIState::OnUnsupressed();
    if (Instance != this || !HasStarted())
        return;
    m_selection.reset();
    // The counters that a logged food set running go on, now that they can be seen.
    RefreshValues(m_foodEaten);
    if (!m_foodOpened)
        m_browser->ClearSearchField();
    // A portion panel can only take a star away; walking thousands of tiles for nothing would slow every logging.
    if (!m_foodOpened || m_browser->SelectedCategory() == FoodBrowser::FavoritesFilter)
        ReFilter();
    m_foodEaten = m_foodOpened = false;
    EndOfFastCheck();
    if (std::exchange(UpdatedHiddenFoods, false))
        m_browser->UpdateHiddenFoodButtons();
}

void FoodGrid::OnApplicationPause(bool paused)
{
    if (paused || Instance != this)
        return;
    RefreshValues(false);
    m_refresh->CheckTutorial();
    m_day->ManageDayPrompt(true);
    Invoke(0.75, [this] { EndOfFastCheck(); });
}

void FoodGrid::RefreshValues(bool animate)
{
    LocalUser& user = *LocalUser::Instance;
    if (!user.NutritionGoal())
        user.SetNutritionGoalForToday();
    m_header->Refresh(animate);
    if (user.LogSet())
        user.TriggerFoodUpdate();
}

void FoodGrid::ChangeTressinCount()
{
    LocalUser::Instance->SetTressinCountingDown(!LocalUser::Instance->TressinCountingDown());
    RefreshValues(false);
}

void FoodGrid::ReloadFood()
{
    // The day's quick entries count only once their foods are in the database.
    QuickFoods::Macros();
    m_browser->Tiles()->SetFixedTiles(FixedTiles());
    m_browser->LoadFoods();
    RefreshValues(false);
}

std::vector<FoodTile> FoodGrid::FixedTiles() const
{
    return {{QuickFoods::QuickAddID, "Quick Add", Sprite::BuiltIn("high-voltage"), nullptr},
            {QuickFoods::WaterID, "Water", Sprite::BuiltIn("droplet"), QuickFoods::Water()}};
}

std::vector<FoodPtr> FoodGrid::QuickAddMacroFood() const
{
    return QuickFoods::Macros();
}

void FoodGrid::HiddenFoodsInfoTapped()
{
    Manager()->ShowMessage("Foods can be marked as Hidden via the Food Grid Editor in Settings.\n\nTo view a Hidden "
                           "Food, you can search for it by name, or use this category to view it on the Food Grid "
                           "directly.",
                           "OK", "Hidden Food");
}

bool FoodGrid::TapFood(const QString& id)
{
    const auto tile = m_browser->Tiles()->Find(id);
    if (tile)
        Tapped(*tile, {});
    return tile != nullptr;
}

void FoodGrid::Tapped(const FoodTile& tile, QPointF origin)
{
    const Selection selection{tile.Picture(), origin};
    if (QuickFoods::IsQuick(tile.ID) && tile.ID != QuickFoods::WaterID) {
        m_selection = selection;
        OpenQuickAdd(tile);
        return;
    }
    m_fast->AskBeforeEating({this, [this, selection, food = tile.Food] {
                                 m_selection = selection;
                                 OpenPortionPanel(food);
                                 FoodOpened();
                             }});
}

void FoodGrid::OpenSatMode()
{
    LocalUser::Instance->RunSatModeOnStart = true;
    TapFood(QuickFoods::QuickAddID);
}

void FoodGrid::OpenPortionPanel(const FoodPtr& food)
{
    Manager()->Push<PortionPanelWindow>()->SetUpPortionWindow(food);
}

void FoodGrid::OpenQuickAdd(const FoodTile&)
{
    auto* popup = Manager()->Push<v9QuickPortionPopup>();
    const auto logGrams = [this, popup](const v9QuickPortionPopup::QuickPortionCallbackInfo& typed) {
        const auto portions = typed.Portions();
        for (const auto& [food, grams] : portions)
            EatFood(food, grams, "g", false);
        if (!portions.empty())
            AnimateFoodEatenIndicator("+ Tressin");
        Manager()->Remove(popup);
    };
    popup->OnClosedCallbackfloat = {this, logGrams};
}

void FoodGrid::EatFood(const FoodPtr& food, float portion, const QString& measurementLabel, bool autoDisplayIndicator)
{
    LocalUser& user = *LocalUser::Instance;
    if (!food || !std::isfinite(portion))
        return;
    if (!user.LogSet())
        return UIManager::Reboot();

    const auto custom = std::dynamic_pointer_cast<CustomFood>(food);
    if (custom) {
        custom->SetUnhideDate(DateTime::Now());
        custom->SetDirty(true);
    }
    if (const auto meal = std::dynamic_pointer_cast<Meal>(food))
        EatMealParts(*meal, portion);
    else
        user.EatFood(food, portion, measurementLabel);

    if (autoDisplayIndicator)
        AnimateFoodEatenIndicator(EatenAmountText(*food, portion, measurementLabel));
    emit m_header->bankAnimationTriggered(user.CaloriesEaten() < user.CalorieGoal() ? GridHeader::Eating
                                                                                    : GridHeader::Shake);
    if (custom && !FoodLogManager::Instance->IsFoodRecent(food)) {
        FoodLogManager::Instance->AddRecentFood(food->ID());
        ReFilter();
    }
    m_foodEaten = true;
    RefreshValues(true);

    if (const QString key = "SeenEatenTutorial"; user.DayCount() == 1 && !SaveSystem::GetBool(key)) {
        SaveSystem::SetBool(key, true);
        if (Toolbar::Instance)
            Toolbar::Instance->SetTutorialPanelShown(true);
    }
}

void FoodGrid::AnimateFoodEatenIndicator(const QString& text)
{
    if (const auto selection = std::exchange(m_selection, std::nullopt); selection && Toolbar::Instance)
        emit foodEaten(selection->picture.Url(), text, selection->origin, Toolbar::Instance->DayLogsButtonCentre);
    else
        Log::Debug(Log::Ui, "Animate Food Indicator aborted! NULL Selected button");
}
