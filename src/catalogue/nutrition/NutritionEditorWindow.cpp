/*
 * Edits one food in place: popup answers are written straight into the shared food object, and a
 * snapshot taken by SetEditedFood allows the edit to be undone. SetValue opens the popup for a
 * field name, and its callback ends in SetName, SetServing, SetCategory or SetNumber. The flag
 * m_settled rules the way out: Save sets it and stores the food, while leaving without it set runs
 * RestoreOriginal. A database search hands its hits to a chooser window, and FoodCreated closes
 * the editor with a finished food.
 */
#include "catalogue/nutrition/NutritionEditorWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "backend/services/ServiceRecords.h"
#include "base/Deployment.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "catalogue/ElasticDatabase.h"
#include "catalogue/ElasticFood.h"
#include "catalogue/nutrition/VerifyNutritionWindow.h"
#include "common/grid/GridLink.h"
#include "common/portions/PortionPopup.h"
#include "device/Device.h"
#include "engine/Waits.h"
#include "model/food/BrandedFood.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

#include <QRandomGenerator>

namespace {

// Stands in for an empty name on the food. SearchDatabase compares with it, so that the
// placeholder itself is not searched for.
const QString MissingName = QStringLiteral("Missing Name");
constexpr float MostGrams = 9999;
constexpr int MostCalories = 99999;
constexpr double SecondsToStoreOne = 30;

// A name not listed here falls through to protein, so callers must pass a known one; SetValue
// checks its own table first.
float Grams(const BaseFood& food, QStringView field)
{
    if (field == u"Fat")
        return food.Fat();
    if (field == u"Carbs")
        return food.Carbs();
    if (field == u"Fiber")
        return food.Fiber();
    if (field == u"SugarAlcohol")
        return food.SugarAlcohol();
    return food.Protein();
}

// Only the shown text differs; the stored category stays "custom".
QString CategoryText(const QString& category)
{
    return category == u"custom" ? QStringLiteral("My Foods") : category;
}

} // namespace

// The stored values, in the order of the category popup's rows. SetValue turns a category into a
// row and a row back into a category by position, so both must use this same list.
QStringList NutritionEditorWindow::Categories()
{
    return QStringLiteral("custom|Carbs|Fats|Protein|Dairy|Dessert|Drinks|Fruit|Misc.|Sauce|Snacks|Veggies")
        .split(u'|');
}

void NutritionEditorWindow::SetEditedFood(const FoodPtr& food)
{
    if (!food)
        return;
    // The window can be given a food more than once; without the unique connection a single toggle
    // would then be handled several times.
    connect(m_label, &NutritionLabel::favoriteToggled, this, &NutritionEditorWindow::FavoriteToggled,
            Qt::UniqueConnection);
    m_label->SetManager(Manager());
    m_food = food;
    // Opens a new edit: with the flag still set from an earlier one, Save and RestoreOriginal
    // would do nothing.
    m_settled = false;
    // Each field that a popup can change must be kept here and put back in RestoreOriginal, or a
    // cancelled edit would leave its change in the shared food.
    m_original = Snapshot{
        .name = food->DisplayName(),
        .category = food->Category(),
        .calories = food->Calories(),
        .carbs = food->Carbs(),
        .fat = food->Fat(),
        .protein = food->Protein(),
        .fiber = food->Fiber(),
        .sugarAlcohol = food->SugarAlcohol(),
        .servingSizeWeight = food->ServingSizeWeight(),
        .servingSizeLabelWeight = food->ServingSizeLabelWeight(),
        .iconName = food->IconName(),
        .icon = food->Icon(),
        .favorite = LocalUser::Instance && LocalUser::Instance->IsFavorite(food->ID()),
    };
    // The row starts hidden for a food without sugar alcohol, until UncoverSugarAlcohol shows it.
    m_sugarAlcoholHidden = food->SugarAlcohol() == 0;
    m_label->SetFood(food, false);
    m_foodName = food->DisplayName();
    emit changed();
}

// Depends on m_alreadyMadeAlternateBaseFood, which Start works out; that is one reason why Start
// emits changed.
bool NutritionEditorWindow::SearchShown() const
{
    return m_food && !OpenedViaNutritionCard && !OpenedViaRestaurantViewer && !m_alreadyMadeAlternateBaseFood
           && NewFoodFromBase.isEmpty();
}

QString NutritionEditorWindow::SourceLink() const
{
    return Deployment::Current().NutritionSourceAddress;
}

void NutritionEditorWindow::OpenSourceLink()
{
    // Without an address in the deployment the link does nothing; only a failed opening is logged.
    if (const QString address = SourceLink(); !address.isEmpty() && !Device::Instance().OpenUrl(QUrl(address)))
        Log::Warning(Log::Ui, "The nutrition source page could not be opened.");
}

void NutritionEditorWindow::Start()
{
    UIState::Start();
    if (!m_food)
        return;
    if (FoodDatabase::Instance && LocalUser::Instance
        && FoodDatabase::Instance->BaseFoodNames().contains(m_food->DisplayName())) {
        const FoodPtr base = FoodDatabase::Instance->FindBaseFoodByName(m_food->DisplayName());
        // A food that shares its name with a base food the user has hidden counts as the
        // replacement already made for it.
        if (base && LocalUser::Instance->HiddenFoods().contains(base->ID()))
            m_alreadyMadeAlternateBaseFood = true;
    }
    emit changed();
    // A food without a name asks for one at once, and SetName then leads on to the serving size.
    if (m_food->DisplayName().isEmpty())
        SetValue("DisplayName");
}

void NutritionEditorWindow::UncoverSugarAlcohol()
{
    Set(m_sugarAlcoholHidden, false);
}

void NutritionEditorWindow::SetValue(const QString& fieldName)
{
    if (!m_food || !IsOnStack())
        return;
    UIManager* manager = Manager();
    if (fieldName == u"DisplayName") {
        if (!NameEditable())
            return;
        StringPopup* popup =
            manager->PushStringPopup("Enter your food name...", "Food Name",
                                     {this, [this](QString text) { SetName(text); }}, m_food->DisplayName());
        // The push may give no popup, so its settings are applied only when there is one.
        if (popup) {
            popup->SetPlaceholder("Food Name");
            popup->OnCancelledCallback = {this, &NutritionEditorWindow::NameCancelled};
        }
    } else if (fieldName == u"ServingSize" || fieldName == u"ServingType") {
        if (auto* popup = manager->Push<PortionPopup>()) {
            popup->Setup(m_food->ServingSizeWeight(), m_food->ServingSizeLabelWeight());
            popup->OnPortionCompleteCallback = {this, [this](float size, QString label) { SetServing(size, label); }};
        }
    } else if (fieldName == u"Calories") {
        NumberPopupText* popup = manager->PushNumericPopup(
            "Calories", true, {this, [this](int value) { SetNumber("Calories", float(value)); }});
        if (popup) {
            // A food with no calories starts the popup at 1, although 0 can still be entered.
            popup->StartingValue = m_food->Calories() > 0 ? float(m_food->Calories()) : 1.f;
            popup->Min = 0;
            popup->Max = MostCalories;
        }
    } else if (fieldName == u"Category") {
        const QStringList categories = Categories();
        QStringList rows;
        for (const QString& category : categories)
            rows.append(CategoryText(category));
        // Row 0 reads "My Foods" and stores "custom". A row outside the list gives an empty text,
        // which SetCategory ignores.
        manager->PushListSelectionPopup("Food Category", rows, int(categories.indexOf(m_food->Category())),
                                        {this, [this](int chosen) { SetCategory(Categories().value(chosen)); }});
    } else {
        static const QHash<QString, QString> messages = {{"Fat", "Fat"},
                                                         {"Carbs", "Carbohydrates"},
                                                         {"Fiber", "Fiber"},
                                                         {"SugarAlcohol", "Sugar Alcohol"},
                                                         {"Protein", "Protein"}};
        // The table also serves as the check: a field name that is not in it opens nothing.
        const auto message = messages.constFind(fieldName);
        if (message == messages.cend())
            return;
        // fieldName is captured by value, because the answer comes after this call has returned.
        NumberPopupText* popup = manager->PushNumericPopup(
            *message, {this, [this, fieldName](float value) { SetNumber(fieldName, value); }});
        if (popup) {
            popup->StartingValue = Grams(*m_food, fieldName);
            popup->Min = 0;
            popup->Max = MostGrams;
            popup->IncrementAmount = 0.1f;
        }
    }
}

void NutritionEditorWindow::SetName(const QString& text)
{
    if (!m_food)
        return;
    const QString name = text.trimmed();
    // The food gets the placeholder, while m_foodName keeps the empty text, so that a later search
    // asks for a term.
    m_food->SetDisplayName(name.isEmpty() ? MissingName : name);
    Set(m_foodName, name);
    m_nameChanged = true;
    m_label->Refresh();
    SetValue("ServingSize");
}

void NutritionEditorWindow::NameCancelled()
{
    // Once a name has been entered, cancelling a later name popup leaves the editor open.
    if (!m_nameChanged && OpenInFoodGrid && !OpenedViaNutritionCard) {
        // A new food from a grid is abandoned with its name.
        PopToDefault();
        return;
    }
    if (m_foodName.isEmpty())
        Set(m_foodName, MissingName);
}

void NutritionEditorWindow::SetServing(float size, const QString& label)
{
    if (!m_food)
        return;
    m_food->SetServingSizeWeight(size);
    m_food->SetServingSizeLabelWeight(label);
    m_label->Refresh();
}

void NutritionEditorWindow::SetCategory(const QString& category)
{
    if (!m_food || category.isEmpty())
        return;
    m_food->SetCategory(category);
    m_label->Refresh();
}

void NutritionEditorWindow::SetNumber(const QString& fieldName, float value)
{
    // Tested before the clamp, which would let not-a-number through unchanged.
    if (!m_food || !std::isfinite(value))
        return;
    // Applies the popups' limits again, so that 12,000 g of fat is stored as 9,999 and a negative
    // amount as 0.
    value = std::clamp(value, 0.f, fieldName == u"Calories" ? float(MostCalories) : MostGrams);
    if (fieldName == u"Calories")
        m_food->SetCalories(RoundToInt(value));
    else if (fieldName == u"Fat")
        m_food->SetFat(value);
    else if (fieldName == u"Carbs")
        m_food->SetCarbs(value);
    else if (fieldName == u"Fiber")
        m_food->SetFiber(value);
    else if (fieldName == u"SugarAlcohol")
        m_food->SetSugarAlcohol(value);
    else if (fieldName == u"Protein")
        m_food->SetProtein(value);
    else
        return;
    m_label->Refresh();
}

// Changes the user's favorites at once rather than on save. m_faveChanged records that
// RestoreOriginal has something to undo.
void NutritionEditorWindow::FavoriteToggled(bool favorite)
{
    if (!m_food || !LocalUser::Instance)
        return;
    if (favorite)
        LocalUser::Instance->AddFavorite(m_food->ID());
    else
        LocalUser::Instance->RemoveFavorite(m_food->ID());
    m_faveChanged = true;
}

void NutritionEditorWindow::SearchDatabase()
{
    if (!m_food || !IsOnStack())
        return;
    // A real name is searched for directly; an empty one or the placeholder leads to a popup for
    // the term.
    if (!m_foodName.isEmpty() && m_foodName != MissingName)
        return FindFoodValues(m_foodName);
    Manager()->PushStringPopup("Enter the food name to search for...", "Search Food",
                               {this, [this](QString term) { FindFoodValues(term); }});
}

void NutritionEditorWindow::FindFoodValues(const QString& term)
{
    if (term.trimmed().isEmpty() || !ElasticDatabase::Instance)
        return;
    LoadingMessage = "Searching Extended Database...";
    SetIsLoading(true);
    // Registered before the search starts, so a search without hits is recorded too.
    std::make_shared<SearchRecord>(term)->Register();
    ElasticDatabase::Instance->CallSearch(term,
                                          {this,
                                           [this](std::vector<ElasticResult> results) {
                                               // Comes before the checks below, so that an empty
                                               // reply or an editor that has left the stack does
                                               // not keep the loading state on.
                                               SetIsLoading(false);
                                               std::vector<FoodPtr> foods;
                                               for (const ElasticResult& result : results)
                                                   foods.push_back(ElasticFood(result).ToCustomFood());
                                               // Without hits the editor simply stays as it was,
                                               // and its food keeps its values.
                                               if (foods.empty() || !IsOnStack())
                                                   return;
                                               if (auto* chooser = Manager()->Push<VerifyNutritionWindow>()) {
                                                   chooser->OpenedViaFoodGrid = true;
                                                   chooser->LoadResults(foods);
                                               }
                                           }},
                                          20, 1);
}

void NutritionEditorWindow::Save()
{
    // A second press while the editor slides away must not store, or leave, again.
    if (!m_food || !IsOnStack() || m_settled)
        return;
    UIManager* manager = Manager();
    // Stays up while screens are popped and pushed. Each way out from here must lower it again:
    // the offline one does so inside ReturnAfterSave, the others at the end.
    manager->SetForceLoadingScreen(true);
    // Must precede ReturnAfterSave: its pops take this window off the stack, and OnSupression
    // would then undo the very edit being saved.
    m_settled = true;

    // Carbohydrate includes fiber and sugar alcohol, so it is raised to at least their sum: 5 g
    // with 4 g of fiber and 3 g of sugar alcohol becomes 7 g.
    if (m_food->Carbs() < m_food->Fiber() + m_food->SugarAlcohol())
        m_food->SetCarbs(m_food->Fiber() + m_food->SugarAlcohol());
    m_food->SetIsDeleted(false);
    if (LocalUser::Instance) {
        // Written in both directions, so that the user's list matches the label whether or not it
        // was toggled in this edit.
        if (m_label->IsFavorite())
            LocalUser::Instance->AddFavorite(m_food->ID());
        else
            LocalUser::Instance->RemoveFavorite(m_food->ID());
    }
    // Set before the food is handed to the database, which thus receives it marked as changed.
    m_food->SetDirty(true);
    if (FoodDatabase::Instance)
        FoodDatabase::Instance->AddObject(m_food);

    if (!ReturnAfterSave())
        return;

    const auto custom = std::dynamic_pointer_cast<CustomFood>(m_food);
    // Only a custom food with a barcode qualifies, and only when the opener asked for it. The
    // record is built after the save steps, so it carries the adjusted carbohydrate.
    if (CreateNewBrandedFood && custom && !custom->UPC().isEmpty())
        std::make_shared<NewBrandedFood>(*custom)->Register();
    manager->SetForceLoadingScreen(false);
}

// Leaves by the way the editor was entered, tested in this order: the restaurant viewer, a food
// grid or a scan, then "My Foods". False tells Save to stop there, with the loading screen already
// lowered.
bool NutritionEditorWindow::ReturnAfterSave()
{
    UIManager* manager = Manager();
    GridLink* grid = GridLink::Instance;
    // Kept in a local, so that the food is still at hand after the pops below.
    const FoodPtr food = m_food;
    if (OpenedViaRestaurantViewer) {
        PopFromStack();
        if (grid)
            grid->ReloadFood();
        return true;
    }
    if (OpenInFoodGrid || ScannedFromFoodGrid) {
        manager->PopToDefault();
        // The new food replaces a base food, which is hidden before the grid reloads so that the
        // reload finds the list up to date. The contains check keeps its ID from being listed
        // twice.
        if (!NewFoodFromBase.isEmpty() && LocalUser::Instance) {
            QStringList hidden = LocalUser::Instance->HiddenFoods();
            if (!hidden.contains(NewFoodFromBase)) {
                hidden.append(NewFoodFromBase);
                LocalUser::Instance->SetHiddenFoods(hidden);
            }
        }
        if (grid)
            grid->ReloadFood();
        // A scanned food goes on to its portion panel. Another one is tapped in the grid, and the
        // custom food window opens when there is no grid or the tap does not succeed.
        if (ScannedFromFoodGrid) {
            if (grid)
                grid->OpenPortionPanel(food);
        } else if (!grid || !grid->TapFood(food->ID())) {
            manager->Push("CustomFoodWindow");
        }
        return true;
    }
    // The edit began in "My Foods".
    manager->PopToDefault();
    // On this path the grid is reloaded only when a name was entered; other edits leave it as it
    // is.
    if (m_nameChanged && grid)
        grid->ReloadFood();
    manager->Push("CustomFoodWindow");
    if (!ConnectionMonitor::IsOnline()) {
        manager->SetForceLoadingScreen(false);
        manager->ShowMessage(
            "You are working offline. This food will be synchronized to the cloud next time you connect.", "OK",
            "Connection");
        // Offline, nothing is proposed for the shared catalogue.
        return false;
    }
    return true;
}

void NutritionEditorWindow::Cancel()
{
    if (!IsOnStack())
        return;
    // Restores before popping; the OnSupression that follows the pop finds the edit settled and
    // does nothing more.
    RestoreOriginal();
    PopFromStack();
}

bool NutritionEditorWindow::HandleBackKey()
{
    Cancel();
    return true;
}

void NutritionEditorWindow::PopFromStack()
{
    // Kept in a local because it is needed again after the window has been popped.
    UIManager* manager = Manager();
    if (!manager)
        return;
    manager->Pop();
    // One level only; the editor beneath puts its food back as it leaves.
    if (qobject_cast<NutritionEditorWindow*>(manager->CurrentState()))
        manager->Pop();
}

void NutritionEditorWindow::OnSupression()
{
    // A window that is suppressed but still on the stack, as beneath a popup, is still being
    // edited, so its changes must stay.
    UIState::OnSupression();
    // Every way out but a save puts the food back: the back key, a pop, a return to the home screen beneath it.
    if (!IsOnStack())
        RestoreOriginal();
}

void NutritionEditorWindow::RestoreOriginal()
{
    // Lets the undo run once per edit at most, however many of the ways out reach it, and not at
    // all after a save.
    if (!m_food || m_settled)
        return;
    m_settled = true;
    // Without a toggle in this editor the favorites are left alone, so a change made elsewhere is
    // not overwritten.
    if (m_faveChanged && LocalUser::Instance) {
        if (m_original.favorite)
            LocalUser::Instance->AddFavorite(m_food->ID());
        else
            LocalUser::Instance->RemoveFavorite(m_food->ID());
    }
    m_food->SetDisplayName(m_original.name);
    m_food->SetCategory(m_original.category);
    m_food->SetCalories(m_original.calories);
    m_food->SetCarbs(m_original.carbs);
    m_food->SetFat(m_original.fat);
    m_food->SetProtein(m_original.protein);
    m_food->SetFiber(m_original.fiber);
    m_food->SetSugarAlcohol(m_original.sugarAlcohol);
    m_food->SetServingSizeWeight(m_original.servingSizeWeight);
    m_food->SetServingSizeLabelWeight(m_original.servingSizeLabelWeight);
    m_food->SetIconName(m_original.iconName);
    if (m_food->Icon() != m_original.icon)
        m_food->SetIcon(m_original.icon);
    // Sent after the last field is back, so that listeners read the food fully restored.
    emit m_food->updated();
}

void NutritionEditorWindow::FoodCreated(const std::shared_ptr<CustomFood>& food, bool failed)
{
    SetIsLoading(false);
    // Without a food only the loading state ends; the editor stays open and the edit can go on.
    if (!food)
        return;
    // Settled without restoring: the popping below would otherwise write the snapshot back into
    // m_food, which may be the food just created.
    m_settled = true;
    if (FoodDatabase::Instance)
        FoodDatabase::Instance->AddObject(food);
    // Fetched before the pop, as the messages below are shown after the editor has left.
    UIManager* manager = Manager();
    PopFromStack();
    if (!manager)
        return;
    // The food has been handed to the database either way; a failed upload only changes the
    // message.
    if (failed)
        manager->ShowMessage(
            "There was a network error saving this food to the cloud. It will sync next time you start the app.", "OK",
            "Syncing");
    else
        manager->ShowMessage(food->DisplayName() + " has been added to the " + CategoryText(food->Category())
                                 + " category.",
                             "OK", "Added to Category");
}

// Makes numbered test foods one after another: a count of 3 gives TestFood_0 to TestFood_2 with 1
// to 3 calories. A count of zero or less does nothing.
Routine NutritionEditorWindow::CreateSimulatedCustomFoods(int count)
{
    if (count <= 0)
        co_return;
    LoadingMessage = "Saving...";
    SetIsLoading(true);
    QRandomGenerator* random = QRandomGenerator::global();
    for (int i = 0; i < count; ++i) {
        auto food = std::make_shared<CustomFood>();
        food->SetDisplayName("TestFood_" + QString::number(i));
        food->SetCalories(i + 1);
        // The upper bound is excluded, so this lies from 0 to just under 5 before it is narrowed
        // to float.
        food->SetCarbs(float(random->bounded(5.0)));
        food->SetProtein(float(random->bounded(10.0)));
        food->SetFat(float(random->bounded(3.0)));
        food->SetID(NewGuid());
        LoadingMessage = "Saving " + food->DisplayName() + "...";
        emit changed();
        food->Register({this, [this](RecordPtr record, bool failed) {
                            if (failed) {
                                Log::Error(Log::Sync, "Something went wrong...");
                                PopFromStack();
                            } else if (const auto saved = std::dynamic_pointer_cast<CustomFood>(record);
                                       saved && FoodDatabase::Instance) {
                                FoodDatabase::Instance->AddObject(saved);
                            }
                        }});
        // Holds the next food back until this one is stored, or for 30 seconds at most. The
        // reference is good throughout the wait, since food lives in the coroutine's frame.
        co_await Until([&food] { return !food->Dirty() && !food->Syncing(); }, SecondsToStoreOne);
        // Ends the run once the editor has gone, whether the user left or a failed registration
        // popped it; going on would pop another screen at the end.
        if (!IsOnStack())
            co_return;
    }
    SetIsLoading(false);
    Log::Debug(Log::Sync, "Successfully created " + QString::number(count) + " debug custom foods!");
    PopFromStack();
}
