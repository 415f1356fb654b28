/*
 * Shapes another variant of the home grid through m_generation and overrides, and borrows its
 * fixed tiles and their messages from v8FoodGrid. RefreshValues brings the header, its profile
 * caption and the day's foods up to date. The choice of a profile runs from PromptForProfile
 * through the list popup to ProfileSelected, which sets the profile and then refreshes. At the
 * end, v9Test answers its buttons with log lines and mirrors its search text.
 */
#include "foodgrid/v9FoodGrid.h"

#include "base/AppInfo.h"
#include "base/Log.h"
#include "daylog/portions/QuickPortionPopup.h"
#include "foodgrid/day/DeveloperTools.h"
#include "foodgrid/v8FoodGrid.h"
#include "model/diary/NutritionProfile.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr int SimulatedEntries = 10;

} // namespace

v9FoodGrid::v9FoodGrid()
{
    m_generation.eatenFoodFlies = false;
    m_generation.fiberShown = false;
    m_generation.countsFromGoal = true;
    m_generation.answersLink = false;
    m_generation.scanFollowsPermission = false;
    m_generation.searchHiddenWhenCovered = true;
    m_generation.logsCategoryTaps = true;
    // With this style GridSearch does not save a submitted term, and it names one suggestion in
    // HighlightText instead of showing rows.
    m_generation.search = {.remembersTerm = false, .highlightsSuggestion = true};
    m_generation.day = {.versionNotice = false, .quickAdd = false};
}

void v9FoodGrid::Start()
{
    LocalUser::Instance->VerifyNutritionGoalExists();
    // The base class starts first, so the stored categories are applied on top of the state it
    // leaves.
    FoodGrid::Start();
    // The categories stored for the grid are the ones it opens on, and show as chosen.
    Browser()->SetFilter(LocalUser::Instance->FoodGridFiltersActive() + u'~');
    Browser()->SetUpCategoryDropdownButtons(LocalUser::Instance->FoodGridFiltersActive());
    // The letters that no tile begins with are left out of the letter bar.
    Browser()->Letters()->SetMissingLettersHidden(true);
}

std::vector<FoodTile> v9FoodGrid::FixedTiles() const
{
    return v8FoodGrid::QuickTiles();
}

void v9FoodGrid::OpenPortionPanel(const FoodPtr&)
{
    Log::Debug(Log::Ui, "This grid opens no portion panel");
}

void v9FoodGrid::OpenQuickAdd(const FoodTile& tile)
{
    // The popup is shown, and what it takes goes nowhere.
    if (auto* popup = Manager()->Push<v8QuickPortionPopup>())
        popup->SetMessage(v8FoodGrid::QuickTileMessage(tile.ID));
}

void v9FoodGrid::EatFood(const FoodPtr& food, float portion)
{
    EatFood(food, portion, {}, false);
}

void v9FoodGrid::RefreshValues(bool animate)
{
    // Unlike the current grid, it leaves a day without a goal as it is, and names the nutrition profile.
    Header()->Refresh(animate);
    // The caption is written from outside the header, so the header's signal is emitted by hand,
    // after the assignment, for bindings to read the new text.
    Header()->MyGoalsButtonText = ProfileCaption();
    emit Header()->changed();
    if (LocalUser::Instance->LogSet())
        LocalUser::Instance->TriggerFoodUpdate();
    Search()->ClearHighlight();
}

// No profile, an unnamed one and the default one all read as "Edit Goals"; only a name that the
// user can tell apart is shown.
QString v9FoodGrid::ProfileCaption()
{
    const std::shared_ptr<NutritionProfile>& profile = LocalUser::Instance->CurrentProfile;
    if (!profile || profile->Name.isEmpty() || profile->Name == DefaultProfileName)
        return "Edit Goals";
    return profile->Name;
}

void v9FoodGrid::PromptForProfile()
{
    // The choice of profiles belongs to one app id; under any other the goal window opens instead.
    if (UIManager::AppID != QLatin1String(AppInfo::Calories)) {
        Manager()->Push("GoalWindow");
        return;
    }
    const std::vector<NutritionProfile> profiles = LocalUser::Instance->NutritionProfiles();
    // With fewer than two profiles there is nothing to choose between, so a message explains them
    // instead.
    if (profiles.size() < 2) {
        Manager()->ShowMessage(
            "Nutrition profiles let you have a different set of goals on different days. Add more in Settings.", "OK",
            "Profile");
        return;
    }
    ListSelectionPopup* list = Manager()->PushListSelectionPopup("Choose a nutrition profile..");
    bool first = true;
    for (const NutritionProfile& profile : profiles) {
        // An unnamed profile must stay out of the list, since its empty tag would make
        // ProfileSelected create a new profile.
        if (profile.Name.isEmpty())
            continue;
        // The exchange gives true to the first row added and false to the rest. If the first
        // profile has no name, the second one gets the true.
        list->AddData(profile.Name, profile.Name, std::exchange(first, false));
    }
    list->OnSelectedCallback = {this, [this](const QVariant& tag) { ProfileSelected(tag); }};
}

void v9FoodGrid::ProfileSelected(const QVariant& data)
{
    // An empty tag asks for a new profile, and the method ends without a refresh.
    if (data.toString().isEmpty()) {
        DeveloperTools::CreateNewProfile(this);
        return;
    }
    // The tag is the profile's name, so the profile is looked up again by it. A name that matches
    // none leaves the current profile in place, and only the refresh below runs.
    for (const NutritionProfile& profile : LocalUser::Instance->NutritionProfiles()) {
        if (profile.Name == data.toString())
            LocalUser::Instance->SetProfile(profile);
    }
    RefreshValues(false);
}

void v9FoodGrid::CreateSuggestionButtons()
{
    constexpr int rows = 3;
    // The rows are appended, so each call adds three more until a new list or a search replaces
    // them.
    Search()->AddBlankSuggestions(rows);
}

Routine v9FoodGrid::SimulateDays(int amount)
{
    return DeveloperTools::SimulateDays(this, amount, SimulatedEntries);
}

void v9Test::BackButtonPressed()
{
    Log::Debug(Log::Ui, "The back button has been pressed");
}

void v9Test::ButtonPressed()
{
    Log::Debug(Log::Ui, "The other button has been pressed");
}

void v9Test::SearchTextChanged()
{
    Log::Debug(Log::Ui, SearchField);
    // The copy is made before the signal, so that whoever reacts to it reads the new text.
    OptionText = SearchField;
    emit changed();
}
