#include "daylog/meals/MealCreatorWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/services/IconManager.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "common/logging/FoodLogging.h"
#include "daylog/portions/MealPortionWindow.h"
#include "daylog/portions/v9QuickPortionPopup.h"
#include "model/food/FoodDatabase.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/UIManager.h"

namespace {

/// The tiles are made after the screen's first frames, so that it opens at once however many foods there are.
constexpr double SecondsBeforeTiles = 0.1;
constexpr float MostServings = 9999;

QString QuickGramsPrompt(const QString& foodID)
{
    return QHash<QString, QString>{
        {"quickcarbs", "Enter Quick Carbs"}, {"quickfat", "Enter Quick Fat"}, {"quickprotein", "Enter Quick Protein"}}
        .value(foodID);
}

} // namespace

void MealCreatorWindow::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    UIState::Awake();
    connect(m_parts, &MealParts::changed, this, &MealCreatorWindow::UpdateNutrition);
    connect(m_browser, &FoodBrowser::tapped, this, &MealCreatorWindow::TileTapped);
    connect(FoodDatabase::Instance, &FoodDatabase::serverLoadEnded, m_parts, &MealParts::Refresh);
}

void MealCreatorWindow::Start()
{
    Invoke(SecondsBeforeTiles, [this] { AddFoodButtons(); });
}

void MealCreatorWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    m_parts->Refresh();
}

void MealCreatorWindow::LoadMeal(const MealPtr& meal)
{
    if (!meal)
        return;
    m_meal = meal;
    m_name = meal->DisplayName();
    m_servings = meal->NumberOfServings();
    // Its picture may still be on the way.
    connect(meal.get(), &BaseFood::updated, this, &UIState::changed);
    if (meal->FoodCount() == 0)
        Log::Debug(Log::Ui, "Meal has no food!");
    m_parts->Load(meal->GetFoods());
}

bool MealCreatorWindow::IsStored() const
{
    return FoodDatabase::Instance && FoodDatabase::Instance->GetObject(m_meal->ID());
}

QString MealCreatorWindow::MissingText() const
{
    const int missing = MissingCount();
    if (missing <= 0)
        return {};
    if (missing == 1)
        return "One more food is not on this device. It stays in the meal, but is not counted.";
    return QString::number(missing) + " more foods are not on this device. They stay in the meal, but are not counted.";
}

QString MealCreatorWindow::ServingText() const
{
    return FormatNumber(m_servings, u"#####0.#") + (m_servings > 1 ? " Servings" : " Serving");
}

QUrl MealCreatorWindow::MealIcon() const
{
    return (m_newIcon ? m_newIcon : m_meal->IconSprite()).Url();
}

bool MealCreatorWindow::UsesAutocorrect() const
{
    return LocalUser::Instance && LocalUser::Instance->UseAutocorrectOnInput();
}

void MealCreatorWindow::UpdateNutrition()
{
    // A stand-in does the sums, so that they are exactly those of the saved record.
    Meal draft;
    draft.SetID(m_meal->ID());
    draft.SetFiber(m_meal->Fiber());
    draft.SetSugarAlcohol(m_meal->SugarAlcohol());
    draft.SetNumberOfServings(m_servings);
    draft.SetFoods(m_parts->All());
    m_totals = MealTotals::Of(draft);
    emit changed();
}

void MealCreatorWindow::AddFoodButtons()
{
    if (m_tilesReady)
        return;
    const QString ownID = m_meal->ID();
    const bool stored = IsStored();
    std::vector<FoodPtr> foods = FoodDatabase::Instance->GetAll();
    std::erase_if(foods, [&](const FoodPtr& food) {
        const QString id = food->ID();
        // A meal that holds this one, however deep, would come to hold itself.
        const auto* meal = stored ? dynamic_cast<const Meal*>(food.get()) : nullptr;
        return QuickFoods::IsQuick(id) || food->Category() == u"quick" || id == ownID
               || (meal && meal->ContainsFood(ownID));
    });
    m_browser->Tiles()->SetFixedTiles(
        {{QuickFoods::QuickAddID, "Quick Add", Sprite::BuiltIn("high-voltage"), nullptr}});
    m_browser->Tiles()->Load(foods);
    Set(m_tilesReady, true);
}

void MealCreatorWindow::EnableEditFoodPanel(bool show)
{
    if (show == m_editingFood)
        return;
    if (show)
        m_browser->SetAlphabeticalButtonShown("A");
    else
        AddFoodButtons();
    Set(m_editingFood, show);
}

void MealCreatorWindow::TileTapped(const FoodTile& tile)
{
    if (Supressed())
        return;
    if (tile.IsFixed)
        return OpenQuickAdd();
    auto* window = Manager()->Push<MealPortionWindow>();
    window->SetUpPortionWindow(tile.Food, ContainsFood(tile.Food));
    window->OnSubmit = {
        this, [this](const FoodPtr& food, float portion, const QString& unit) { AddFood(food, portion, unit); }};
}

void MealCreatorWindow::OpenQuickAdd()
{
    const auto held = [this](const QString& id) {
        const EatenFood* part = m_parts->FirstOfFood(id);
        return part ? part->Portion : 0;
    };
    auto* popup = Manager()->Push<v9QuickPortionPopup>();
    popup->SetAsMealCreator(true);
    if (const float protein = held("quickprotein"), fat = held("quickfat"), carbs = held("quickcarbs");
        protein + fat + carbs > 0)
        popup->SetTextInput(protein, fat, carbs);
    const auto addGrams = [this, popup](const v9QuickPortionPopup::QuickPortionCallbackInfo& typed) {
        const std::pair<QString, float> fields[] = {
            {"quickprotein", typed.ProteinPortion}, {"quickfat", typed.FatPortion}, {"quickcarbs", typed.CarbsPortion}};
        for (const auto& [id, grams] : fields) {
            if (const EatenFood* cleared = grams > 0 ? nullptr : m_parts->FirstOfFood(id))
                RemoveFood(cleared->InstanceID);
        }
        for (const auto& [food, grams] : typed.Portions())
            AddFood(food, grams, {});
        Manager()->Remove(popup);
    };
    popup->OnClosedCallbackfloat = {this, addGrams};
}

void MealCreatorWindow::AddFood(const FoodPtr& food, float portion, const QString& unit)
{
    if (!food || !std::isfinite(portion))
        return;
    m_browser->ClearSearchField();
    if (const EatenFood* held = m_parts->FirstOfFood(food->ID()))
        EditFoodPortion(held->InstanceID, portion, {});
    else
        m_parts->Append(EatenFood(food, portion, unit));
    EnableEditFoodPanel(true);
}

void MealCreatorWindow::EditFoodPortion(const QString& instanceID, float portion, const QString& unit)
{
    if (std::isfinite(portion))
        m_parts->SetPortion(instanceID, portion, unit);
}

void MealCreatorWindow::OpenEditFoodPortion(const QString& instanceID)
{
    const EatenFood* found = m_parts->Find(instanceID);
    if (Supressed() || !found || !found->Food())
        return;
    const EatenFood part = *found;
    if (QuickFoods::IsQuick(part.FoodID)) {
        NumberPopupText* popup = Manager()->PushNumericPopup(
            QuickGramsPrompt(part.FoodID),
            {this, [this, instanceID](float grams) { EditFoodPortion(instanceID, grams, {}); }});
        popup->SetTitle("Tressin");
        popup->SetLabel("g");
        popup->StartingValue = part.Portion;
        return;
    }
    auto* window = Manager()->Push<MealPortionWindow>();
    window->SetupEatenFoodPortion(part);
    window->OnSubmit = {this, [this, instanceID](const FoodPtr&, float portion, const QString& unit) {
                            EditFoodPortion(instanceID, portion, unit);
                        }};
}

void MealCreatorWindow::ChangeName()
{
    Manager()->PushStringPopup("Name your meal, this will be visible on the food grid.", "Meal Name",
                               {this, [this](const QString& text) { NameSet(text.trimmed()); }}, m_name);
}

void MealCreatorWindow::NameSet(const QString& text)
{
    if (text.isEmpty())
        return;
    Set(m_name, text);
    if (std::exchange(m_saveAfterChange, false))
        Save();
}

void MealCreatorWindow::ChangePortion()
{
    const auto setServings = [this](float servings) {
        m_servings = servings;
        UpdateNutrition();
    };
    NumberPopupText* popup =
        Manager()->PushNumericPopup("How many servings does this meal produce?", {this, setServings});
    popup->Min = 1;
    popup->Max = MostServings;
    popup->StartingValue = m_servings;
    popup->IncrementAmount = 0.5f;
}

void MealCreatorWindow::ChangeIcon()
{
    const auto iconChanged = [this](const Sprite& sprite) {
        if (sprite && sprite.Url() != MealIcon())
            Set(m_newIcon, sprite);
    };
    Manager()->Push<IconPickerWindow>()->ImagePickedCallback = {this, iconChanged};
}

void MealCreatorWindow::StoreMeal()
{
    if (m_newIcon) {
        Sprite builtIn;
        m_meal->SetIcon(std::make_shared<CloudFileReference>("icon", m_newIcon.Texture()));
        m_meal->SetIconName(IconManager::Instance->GetSpriteByName(m_newIcon.Name(), builtIn) ? m_newIcon.Name()
                                                                                              : QString());
    }
    m_meal->SetDisplayName(m_name);
    m_meal->SetNumberOfServings(m_servings);
    m_meal->SetFoods(m_parts->All());
    m_meal->SetDirty(true);
    if (!m_meal->Registered())
        FoodDatabase::Instance->AddObject(m_meal);
}

void MealCreatorWindow::Save()
{
    // A second press while the screen slides away must not save, or leave, again.
    if (!IsOnStack())
        return;
    if (!IsNamed()) {
        m_saveAfterChange = true;
        return ChangeName();
    }
    LoadingMessage = "Saving your food...";
    SetIsLoading(true);
    StoreMeal();

    if (OpenInFoodGrid && FoodLogging::Instance) {
        PopToDefault();
        FoodLogging::Instance->OpenFood(m_meal->ID());
        return;
    }
    Manager()->Remove(this);
    if (!ConnectionMonitor::IsOnline())
        Manager()->ShowMessage("Your new meal will be syncronized next time you are online.", "OK", "Meal Saved");
}

void MealCreatorWindow::Exit()
{
    if (Supressed())
        return;
    if (IsEmpty())
        return Manager()->Remove(this);
    Manager()->ConfirmLoss(
        "Your edits to this meal will be lost if you proceed. Are you sure you want to exit without saving?",
        "Discard Changes?", {this, [this] { Manager()->Remove(this); }});
}

void MealCreatorWindow::Back()
{
    if (m_editingFood)
        Exit();
    else
        EnableEditFoodPanel(true);
}

bool MealCreatorWindow::HandleBackKey()
{
    Back();
    return true;
}
